// Tests of the window layout of Lumora's main window on a 1024 x 768 screen.
#include "MainFormFixture.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Kugel.h"
#include "lumora/ui/MainForm.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/Psifkt.h"
#include "lumora/ui/Radial.h"
#include "lumora/ui/ScreenArea.h"
#include "lumora/ui/Teilchen.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <memory>

using namespace lumora;

namespace {
// The form covers the primary screen's available area, and Timer1 is stopped so that it can't fire
// during a test. The result is null when the window is not exposed in time, so callers check it
// with QVERIFY before they use it.
std::unique_ptr<TMainForm> MakeForm() {
    auto form = std::make_unique<TMainForm>();
    form->CreateWindows();
    form->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    form->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

// Null when the MDI area holds no subwindow of that object name.
QMdiSubWindow* Window(TMainForm& form, const QString& name) {
    return form.MdiArea()->findChild<QMdiSubWindow*>(name);
}

// How much of the caption's width the title bar's label lacks, as the style lays it out.
int CaptionShortBy(QMdiSubWindow* window) {
    // A positive result is the number of pixels missing, zero or less means the caption fits. The
    // flags and the state matter because they decide which buttons take room from the label. The
    // rectangle is set after initFrom, which would otherwise overwrite it with the widget's own.
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = window->windowFlags();
    option.titleBarState = window->windowState();
    option.text = window->windowTitle();
    option.rect = QRect(0, 0, window->width(),
                        window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
    const int label = window->style()
                          ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, window)
                          .width();
    return window->fontMetrics().horizontalAdvance(window->windowTitle()) - label;
}

// Types a quantum number into its field and leaves it, as the user does.
void Enter(TMainForm& form, const char* field, const QString& value) {
    // The handler's name is built from the field's number: "Edit2" loses its first four letters
    // and gives "Edit2Change". It is called by name because setText alone does not count as the
    // user finishing the edit.
    auto* edit = form.findChild<QToolBar*>(QStringLiteral("Panel1Bar"))->findChild<QLineEdit*>(field);
    edit->setText(value);
    const QByteArray exit = "Edit" + QByteArray(field).mid(4) + "Change";
    QMetaObject::invokeMethod(&form, exit.constData());
}
} // namespace

class TestMainFormLayout : public QObject {
    Q_OBJECT
private slots:
    // Runs after every data row, also after a failed one, so an area set by one row can't leak
    // into the next.
    void cleanup() { SetLayoutAreaOverride(QRect()); }

    // The expected numbers below hold for this screen size only. When this check fails, Qt Test
    // runs none of the test functions.
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
    }

    // The whole 1024 x 768 screen: W = 1024, H = 768 - 89 - 24 - 20 = 635. A desktop with a
    // 100 px panel at the left and a 28 px bar at the bottom: every window takes its place from
    // what is left, W = 924 and H = 740 - 89 - 24 - 20 = 607.
    void layout_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("usableHeight");
        QTest::addColumn<bool>("allVisible");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("geometry");
        // Expected geometry in the MDI area's coordinates: `start` for a newly made form,
        // `allVisible` after NormalEinstellung1 has been triggered.
        struct Place {
            const char* name;
            QRect start;
            QRect allVisible;
        };
        // The numbers fit thirds and fifths of W and H in integer division. Form1 is 1024 div 3 -
        // 5 = 336 wide and (635 div 3) * 2 - 5 = 417 high. The lower row starts at 211 * 2 = 422,
        // Form5 is 2048 div 5 = 409 wide, and Form6 follows 10 px after it. The lower windows are
        // 211 high, or 20 less at the start.
        const Place screen[] = {
            {"Form1", {0, 0, 336, 417}, {0, 0, 336, 417}},
            {"Form2", {682, 0, 336, 417}, {682, 0, 336, 417}},
            {"Form5", {0, 422, 409, 191}, {0, 422, 409, 211}},
            {"Form6", {419, 422, 191, 191}, {419, 422, 211, 211}},
            {"Form3", {341, 0, 336, 417}, {341, 0, 336, 417}},
        };
        // The same sums with W = 924 and H = 607, for instance 924 div 3 - 5 = 303. The panel's
        // 100 px do not show in the positions, which count from the MDI area and not from the
        // screen.
        const Place desktop[] = {
            {"Form1", {0, 0, 303, 399}, {0, 0, 303, 399}},
            {"Form2", {616, 0, 303, 399}, {616, 0, 303, 399}},
            {"Form5", {0, 404, 369, 182}, {0, 404, 369, 202}},
            {"Form6", {379, 404, 182, 182}, {379, 404, 202, 202}},
            {"Form3", {308, 0, 303, 399}, {308, 0, 303, 399}},
            // Only its place: the formula window sizes itself to its picture.
            {"Form4", {601, 404, 0, 0}, {616, 404, 0, 0}},
        };
        // The empty rectangle means no override, so the whole screen counts. Form4 has no row here
        // because formulaWindowPlace checks it.
        for (const Place& w : screen) {
            QTest::addRow("start %s", w.name) << QRect() << 635 << false << w.name << w.start;
            QTest::addRow("all visible %s", w.name)
                << QRect() << 635 << true << w.name << w.allVisible;
        }
        const QRect panels(100, 0, 924, 740);
        for (const Place& w : desktop) {
            QTest::addRow("panels, start %s", w.name)
                << panels << 607 << false << w.name << w.start;
            QTest::addRow("panels, all visible %s", w.name)
                << panels << 607 << true << w.name << w.allVisible;
        }
    }
    void layout() {
        QFETCH(QRect, area);
        QFETCH(bool, allVisible);
        QFETCH(QString, window);
        QFETCH(QRect, geometry);
        // Has to come before MakeForm, because the rows without the command check the places the
        // windows get while the form is made and shown.
        SetLayoutAreaOverride(area);
        auto form = MakeForm();
        QVERIFY(form);
        // QTEST compares with the row's "usableHeight" column itself, so that column is not
        // fetched above.
        QTEST(form->State().UsableScreenHeight, "usableHeight");
        if (allVisible) {
            // Disturb the layout first: the command gives every window its place and normal state.
            form->MdiArea()->tileSubWindows();
            Window(*form, QStringLiteral("Form2"))->showMaximized();
            Window(*form, QStringLiteral("Form6"))->showMinimized();
            // Cleared after the disturbance, so that the flags checked below can only come from
            // the command.
            form->State().ClearAllRedrawFlags();
            form->findChild<QAction*>(QStringLiteral("NormalEinstellung1"))->trigger();
            const AtomState& s = form->State();
            QVERIFY(s.RedrawFormula && s.RedrawRadial && s.RedrawSpherical);
            QCOMPARE(s.MaximizedView, 0);
        }
        QMdiSubWindow* sub = Window(*form, window);
        QVERIFY(sub);
        QVERIFY(!sub->isMinimized() && !sub->isMaximized());
        // A width of 0 marks the Form4 rows, where only the position is compared.
        if (geometry.width() > 0)
            QCOMPARE(sub->geometry(), geometry);
        else
            QCOMPARE(sub->pos(), geometry.topLeft());
    }

    // The square of 191 px is too narrow for the caption: the window grows to the right until
    // it is whole (for the associated functions too), the picture keeps the square's width in
    // the middle, and the formula window moves on beside it. Only the width changes.
    void sphericalCaptionIsWhole() {
        auto form = MakeForm();
        QVERIFY(form);
        QMdiSubWindow* spherical = Window(*form, QStringLiteral("Form6"));
        QMdiSubWindow* formula = Window(*form, QStringLiteral("Form4"));
        auto* picture = spherical->findChild<QWidget*>(QStringLiteral("Image1"));
        // Taken before the first Button1Click, while the window still is the 191 px square. The
        // frame keeps its width, so a square of 211 gives a picture 20 px wider than this.
        const int squareClient = spherical->widget()->width();
        // `square` is the place the window would have without growing for its caption. A failed
        // check leaves only this lambda, and the test goes on with its next step.
        const auto check = [&](const QRect& square, const QString& caption) {
            QCOMPARE(spherical->windowTitle(), caption);
            QVERIFY2(CaptionShortBy(spherical) <= 0,
                     qPrintable(QStringLiteral("short by %1").arg(CaptionShortBy(spherical))));
            QCOMPARE(spherical->geometry().topLeft(), square.topLeft());
            QCOMPARE(spherical->height(), square.height());
            QVERIFY(spherical->width() > square.width());
            // right() is the last column inside the window, hence the strict comparison.
            QVERIFY(spherical->geometry().right() < form->MdiArea()->viewport()->width());
            QCOMPARE(picture->width(), squareClient + square.width() - 191);
            // Halving an odd width can shift the centre by one pixel.
            QVERIFY(std::abs(picture->geometry().center().x() - spherical->widget()->width() / 2) <= 1);
            QCOMPARE(picture->height(), spherical->widget()->height());
            QVERIFY(!formula->geometry().intersects(spherical->geometry()));
            QCOMPARE(formula->y(), square.y());
        };
        form->Button1Click();
        check(QRect(419, 422, 191, 191), QStringLiteral("|Y(0,0)|^2: |Spherical Function|^2"));
        // Entered so that each number fits those before it: 2 is below 3, and -1 lies within
        // -2..2. The caption then shows the last two as Y(2,-1).
        Enter(*form, "Edit1", QStringLiteral("3"));
        Enter(*form, "Edit2", QStringLiteral("2"));
        Enter(*form, "Edit3", QStringLiteral("-1"));
        form->Button1Click();
        check(QRect(419, 422, 191, 191),
              QStringLiteral("|Y(2,-1)|^2: |associated Spherical Function|^2"));
        // The larger square needs the caption check again, with the quantum numbers unchanged.
        form->findChild<QAction*>(QStringLiteral("NormalEinstellung1"))->trigger();
        check(QRect(419, 422, 211, 211),
              QStringLiteral("|Y(2,-1)|^2: |associated Spherical Function|^2"));
    }

    void dialogsStandInTheMiddleOfTheAvailableArea() {
        // The centre of this area is (561, 369), that of the whole screen (511, 383), so a dialog
        // centred on the screen would fail.
        const QRect area(100, 0, 924, 740);
        SetLayoutAreaOverride(area);
        auto form = MakeForm();
        QVERIFY(form);
        QWidget* dialog = form->findChild<QWidget*>(QStringLiteral("BtnBottomDlg"));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(std::abs(dialog->frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(dialog->frameGeometry().center().y() - area.center().y()) <= 1);
        dialog->hide();
    }

    // Traced for W = 1024 and H = 635: 409 + 211 + 30 = 650 at the start, 2048 div 3 = 682 after
    // the command, and 211 * 2 = 422 down in both cases.
    void formulaWindowPlace() {
        auto form = MakeForm();
        QVERIFY(form);
        // Start: (2W) div 5 + H div 3 + 30; "&All visible": (2W) div 3; both at (H div 3) * 2.
        QCOMPARE(form->Form4()->pos(), QPoint(650, 422));
        form->findChild<QAction*>(QStringLiteral("NormalEinstellung1"))->trigger();
        QCOMPARE(form->Form4()->pos(), QPoint(682, 422));
    }
};

// The screen description named here must give the 1024 x 768 that initTestCase insists on.
int main(int argc, char* argv[]) {
    return main_form_test::RunOnScreen<TestMainFormLayout>("screen1024x768.json", argc, argv);
}

#include "tst_mainform_layout.moc"
