// Tests of the multiple-document frame: window commands, the keyboard walk through the frame,
// child windows, hidden entries, what a screen reader finds, the control table and the overlay.
#include "Accessibility.h"
#include "ChildWindow.h"
#include "ControlTable.h"
#include "EditField.h"
#include "FigureOverlay.h"
#include "FileDialogs.h"
#include "MainWindowKit.h"
#include "MdiFrame.h"
#include "PixelCounts.h"
#include "Presentation.h"
#include "SpinButton.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace platform;

namespace {

// A widget whose every pixel differs from its neighbours'.
class Gradient : public QWidget {
public:
    using QWidget::QWidget;
    // Draws strips four pixels wide and one high, coloured by their position: the one at (8, 2)
    // gets the colour (8, 6, 10). A part painted in the wrong place therefore shows up in an image
    // comparison. The remainders keep the values in the range that QColor accepts.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); x += 4)
                painter.fillRect(x, y, 4, 1, QColor(x % 256, (3 * y) % 256, (x + y) % 256));
    }
};

// A frame with a panel of controls (field, arrows, two radio buttons, a scroll bar, a button)
// and three child windows, built from a table as the programs build theirs.
struct Frame {
    QMainWindow window;
    // Has no parent until the constructor makes it the central widget, from when on the window
    // owns it.
    QMdiArea* area = new QMdiArea;
    MdiFrame* frame = nullptr;
    Controls controls;
    QList<ChildWindow*> children;
    QMenu* windows = nullptr;
    QAction* hidden = nullptr;
    int hiddenFired = 0;

    // Builds the whole frame in the order the parts need: the area before its rules, the controls
    // before one is checked or made the home control, and the menu before the window list is
    // attached. The window is shown last, and Ready() then waits for it.
    Frame() {
        window.setCentralWidget(area);
        frame = new MdiFrame(&window, area);
        auto* panel = new QFrame;
        panel->setFixedHeight(60);
        controls = BuildControls(
            panel, {
                       {ControlKind::Label, "Label3", nullptr, 4, 22, 0, 0, "n:"},
                       {ControlKind::Field, "Edit1", nullptr, 18, 20, 41, 25, "1"},
                       {ControlKind::SpinButton, "SpinButton1", nullptr, 48, 20, 16, 25},
                       {ControlKind::GroupBox, "RadioGroup1", nullptr, 80, 0, 70, 58, "Mode"},
                       {ControlKind::RadioButton, "Item0", "RadioGroup1", 4, 16, 60, 18, "A"},
                       {ControlKind::RadioButton, "Item1", "RadioGroup1", 4, 36, 60, 18, "B"},
                       {ControlKind::ScrollBar,
                        "ScrollBar1",
                        nullptr,
                        160,
                        20,
                        100,
                        16,
                        nullptr,
                        {},
                        nullptr,
                        false,
                        "size"},
                       {ControlKind::LabelField, "Edit5", nullptr, 270, 20, 60, 18, "size:"},
                       {ControlKind::Button, "Button1", nullptr, 340, 10, 80, 40, "Draw"},
                   });
        // With one button checked, the group offers a single Tab stop, Item0.
        controls.Get<QRadioButton>(QStringLiteral("Item0"))->setChecked(true);
        AddPanelBar(&window, Qt::TopToolBarArea, QStringLiteral("Panel1Bar"), panel);
        windows = AddMenu(window.menuBar(), QStringLiteral("Window1"), QStringLiteral("&Window"));
        AddItem(windows, QStringLiteral("WindowTileItem"), QStringLiteral("&Tile"));
        // The list is filled when the menu is about to open, so it may be attached before the
        // child windows exist.
        frame->AttachWindowList(windows);
        hidden = AddHiddenItem(&window, QStringLiteral("Hilfe1"), QStringLiteral("Hilfe"),
                               QKeySequence(Qt::Key_F1));
        // Counts the triggers, so a test can tell one from several.
        QObject::connect(hidden, &QAction::triggered, [this] { ++hiddenFired; });
        for (int i = 0; i < 3; ++i) {
            auto* child = new ChildWindow(area, QStringLiteral("Form%1").arg(i + 1));
            child->setWindowTitle(QStringLiteral("Picture %1").arg(i + 1));
            // Each window lies 20 pixels lower and further right than the one before: the third
            // starts at (40, 40).
            child->SetOuterGeometry(20 * i, 20 * i, 200, 150);
            child->show();
            children << child;
        }
        frame->SetHomeControl(controls.Widget(QStringLiteral("Edit1")));
        window.resize(640, 440);
        window.show();
        window.activateWindow();
    }
    // The keyboard tests need an active window, as there is no focus widget without one. The wait
    // ends with false after a timeout, which stops the test at its QVERIFY.
    bool Ready() { return QTest::qWaitForWindowActive(&window); }
    // Asked anew for each key, since the key before may have moved the focus.
    QWidget* Focus() const { return QApplication::focusWidget(); }
};

// Comparing names and not pointers makes a failed comparison readable.
QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* w : widgets)
        names << w->objectName();
    return names;
}

} // namespace

// Qt Test runs the private slots one after another in one process. Tests that need a frame build
// their own, so windows and menus do not carry over. The file dialog hook and the presentation
// mode are shared by the whole program, so a test that sets them puts them back at its end.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void tabWalksTheFrameAndComesBackFromAChild();
    void ctrlTabAndCtrlF6MoveBetweenChildWindows();
    void windowListAndEnabling();
    void arrangeIconsWrapsIntoRowsThatFit();
    void geometrySetWhileMinimizedWaitsForTheRestore();
    void closeBoxMinimizesOrFrees();
    void hiddenEntriesKeepTheirKeysAndStayUnlisted();
    void screenReaderFindsAName();
    void overlayNotXorTwiceRestores();
    void overlayRepaintsOnlyWhereFiguresChange();
    void fileDialogFilterAndDefaultExtension();
    void captionsGrowWithPresentationAndComeBack();
    void captionsShrinkToTheirLabelBeforeTheyAreCut();
};

void TestFrame::tabWalksTheFrameAndComesBackFromAChild() {
    Frame f;
    QVERIFY(f.Ready());
    f.frame->FocusHome();
    QCOMPARE(f.Focus()->objectName(), QStringLiteral("Edit1"));
    // Only the checked radio button of the group is a stop; label-like fields are none.
    // The arrows beside a field are none either: Up and Down in the field step them.
    const QStringList expected = {QStringLiteral("Edit1"), QStringLiteral("Item0"),
                                  QStringLiteral("ScrollBar1"), QStringLiteral("Button1")};
    // The list is checked before any key is sent, so a wrong stop shows apart from a wrong move of
    // the focus.
    QCOMPARE(Names(f.frame->TabStops()), expected);
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        // The name is noted before the key, so the walk starts with Edit1. Four keys for four
        // stops also take the step from Button1 back to Edit1, which is checked after the loop.
        walked << f.Focus()->objectName();
        QTest::keyClick(f.Focus(), Qt::Key_Tab);
    }
    QCOMPARE(walked, expected);
    QCOMPARE(f.Focus()->objectName(), QStringLiteral("Edit1"));
    // Shift+Tab reaches a widget as Backtab with Shift. From the first stop it wraps to the last.
    QTest::keyClick(f.Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.Focus()->objectName(), QStringLiteral("Button1"));

    // A child window takes the focus; Tab brings it back to the control that had it.
    f.area->setActiveSubWindow(nullptr);
    // With no window active just before, this is a real change of activation, whichever child was
    // active earlier.
    f.area->setActiveSubWindow(f.children[1]);
    // The focus may be on the child window itself or on a widget inside it; both count.
    QVERIFY(f.Focus() == f.children[1] || f.children[1]->isAncestorOf(f.Focus()));
    // The focus is not among the stops now, so MoveFocus takes the remembered control, which is
    // Button1 since the Backtab above.
    QTest::keyClick(f.Focus(), Qt::Key_Tab);
    QCOMPARE(f.Focus()->objectName(), QStringLiteral("Button1"));
}

void TestFrame::ctrlTabAndCtrlF6MoveBetweenChildWindows() {
    Frame f;
    QVERIFY(f.Ready());
    f.area->setActiveSubWindow(f.children[0]);
    // The focus starts in the panel, so the first key shows that the window keys work from outside
    // a child window too.
    f.frame->FocusHome();
    QTest::keyClick(f.Focus(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.area->activeSubWindow(), f.children[1]);
    // F6 continues from the second window that Tab reached, so both keys are seen to walk the same
    // order.
    QTest::keyClick(f.Focus(), Qt::Key_F6, Qt::ControlModifier);
    QCOMPARE(f.area->activeSubWindow(), f.children[2]);
    // With Shift the walk turns round, from the third window back to the second.
    QTest::keyClick(f.Focus(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.area->activeSubWindow(), f.children[1]);
}

void TestFrame::windowListAndEnabling() {
    Frame f;
    QVERIFY(f.Ready());
    auto* tile = f.window.findChild<QAction*>(QStringLiteral("WindowTileItem"));
    // The state is applied at once, without waiting for a window to come or go; three children
    // exist, so the action is enabled.
    f.frame->EnableWhileChildren({tile});
    QVERIFY(tile->isEnabled());
    QSignalSpy rebuilt(f.frame, &MdiFrame::WindowListRebuilt);
    // Done before the list is built, since the check mark is set at that moment.
    f.area->setActiveSubWindow(f.children[2]);
    // The rebuild hangs on this signal and runs within the call, so the menu need not be opened.
    emit f.windows->aboutToShow();
    QCOMPARE(rebuilt.count(), 1);
    QStringList items;
    // Selecting by name leaves out the Tile command and the separator.
    for (const QAction* a : f.windows->actions())
        if (a->objectName().startsWith(QStringLiteral("WindowListItem"))) items << a->text();
    QCOMPARE(items, (QStringList{QStringLiteral("&1 Picture 1"), QStringLiteral("&2 Picture 2"),
                                 QStringLiteral("&3 Picture 3")}));
    QVERIFY(f.window.findChild<QAction*>(QStringLiteral("WindowListItem3"))->isChecked());
    // The list brings a minimized window back.
    f.children[0]->showMinimized();
    // The item from the earlier rebuild still works: it looks at the window's state when it is
    // triggered, restores it and then activates it.
    f.window.findChild<QAction*>(QStringLiteral("WindowListItem1"))->trigger();
    QVERIFY(!f.children[0]->isMinimized());
    QCOMPARE(f.area->activeSubWindow(), f.children[0]);
    // Without children the commands are off.
    for (ChildWindow* child : f.children)
        delete child;
    // The update comes through a zero timer after the child is removed, so the check is repeated
    // until the event loop has run it.
    QTRY_VERIFY(!tile->isEnabled());
}

void TestFrame::arrangeIconsWrapsIntoRowsThatFit() {
    Frame f;
    QVERIFY(f.Ready());
    // Adds Form4 to Form7, which makes seven icons in all.
    for (int i = 3; i < 7; ++i) {
        auto* child = new ChildWindow(f.area, QStringLiteral("Form%1").arg(i + 1));
        child->show();
        f.children << child;
    }
    f.frame->MinimizeAll();
    for (ChildWindow* child : f.children)
        QVERIFY(child->isMinimized());
    f.frame->ArrangeIcons();
    const QSize area = f.area->viewport()->size();
    int rows = 0;
    // No icon ends at -1 once the area is filled from the bottom, so the first one counts as a new
    // row.
    int lastBottom = -1;
    for (ChildWindow* child : f.children) {
        const QRect icon = child->geometry();
        // right() is the last column inside the rectangle, so an icon that ends exactly at the
        // edge still passes.
        QVERIFY2(icon.right() < area.width(), qPrintable(child->objectName()));
        QVERIFY(icon.top() >= 0);
        // The icons of a row share their bottom edge, and the loop visits them in the order they
        // were placed, so a changed bottom means a new row.
        if (icon.bottom() != lastBottom) ++rows;
        lastBottom = icon.bottom();
    }
    const int perRow = area.width() / f.children[0]->width();
    // The division is rounded up: with four icons to a row, seven need (7 + 3) / 4 = 2 rows.
    QCOMPARE(rows, int((f.children.size() + perRow - 1) / perRow));
    // bottom() is the last row inside the rectangle, hence the 1 taken off the height.
    QCOMPARE(f.children.first()->geometry().bottom(), area.height() - 1);
}

void TestFrame::geometrySetWhileMinimizedWaitsForTheRestore() {
    Frame f;
    QVERIFY(f.Ready());
    ChildWindow* child = f.children[0];
    child->showMinimized();
    const QRect icon = child->geometry();
    // The size is asked for while the window is an icon; the icon must not change, and the size
    // must appear after the restore.
    child->SetClientSize(300, 120);
    QCOMPARE(child->geometry(), icon);
    child->showNormal();
    QTRY_COMPARE(child->ClientSize(), QSize(300, 120));
    child->showMinimized();
    child->SetOuterGeometry(10, 30, 250, 180);
    // Here the icon's size alone is compared, while the check above covers its position too.
    QCOMPARE(child->geometry().size(), icon.size());
    child->showNormal();
    // Position and size both come from the call made while the window was minimized.
    QTRY_COMPARE(child->geometry(), QRect(10, 30, 250, 180));
}

void TestFrame::closeBoxMinimizesOrFrees() {
    Frame f;
    QVERIFY(f.Ready());
    // The guarded pointer turns null if closing deletes the window, which tells minimizing from
    // freeing.
    QPointer<ChildWindow> kept = f.children[0];
    kept->close();
    QVERIFY(kept);
    QVERIFY(kept->isMinimized());
    QPointer<ChildWindow> freed =
        new ChildWindow(f.area, QStringLiteral("Trajectory"), ChildWindow::CloseAction::Free);
    // Turning the third button off removes the close button and the system menu as well, while the
    // maximize button stays.
    freed->SetTitleButtons(true, true, false);
    freed->show();
    QVERIFY(!(freed->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(freed->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!freed->systemMenu());
    QVERIFY(freed->windowFlags() & Qt::WindowMaximizeButtonHint);
    // close() works from the program even though the title bar offers no close button.
    freed->close();
    // The window need not be gone when close() returns, so the check is repeated while events run.
    QTRY_VERIFY(!freed);
}

void TestFrame::hiddenEntriesKeepTheirKeysAndStayUnlisted() {
    Frame f;
    QVERIFY(f.Ready());
    f.frame->FocusHome();
    // The key is sent to the field that has the focus, so it must reach the hidden entry as a
    // shortcut.
    QTest::keyClick(f.Focus(), Qt::Key_F1);
    QCOMPARE(f.hiddenFired, 1);
    QVERIFY(f.hidden->isEnabled());
    for (const AccessibleEntry& entry : AccessibleTree(&f.window))
        QVERIFY(entry.objectName != QStringLiteral("Hilfe1"));
    // A menu entry hidden the Qt way is exposed, and the audit says so.
    QAction* stray = AddItem(f.windows, QStringLiteral("Stray"), QStringLiteral("&Stray"));
    // An invisible action in an ordinary menu is the counterexample: the audit must name it, or
    // its silence about other entries would prove nothing.
    stray->setVisible(false);
    const QStringList faults = AccessibilityFaults(&f.window);
    QVERIFY2(faults.join(QLatin1Char('\n')).contains(QStringLiteral("hidden but exposed")),
             qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFrame::screenReaderFindsAName() {
    Frame f;
    QVERIFY(f.Ready());
    // The label before the field names it; the scroll bar has its own name.
    const QList<AccessibleEntry> tree = AccessibleTree(&f.window);
    // A missing entry gives "<absent>" and not an empty text, so a failed comparison tells a
    // control that is not in the tree from one without a name.
    const auto nameOf = [&tree](const QString& objectName) {
        for (const AccessibleEntry& entry : tree)
            if (entry.objectName == objectName) return entry.name;
        return QStringLiteral("<absent>");
    };
    // The table gives Edit1 no name of its own, so this one can come from the label "n:" before
    // it.
    QCOMPARE(nameOf(QStringLiteral("Edit1")), QStringLiteral("n:"));
    QCOMPARE(nameOf(QStringLiteral("ScrollBar1")), QStringLiteral("size"));
    // The arrows are unnamed until they are told what they change.
    QVERIFY(AccessibilityFaults(&f.window).join(' ').contains(QStringLiteral("SpinButton1Up")));
    // Once the arrows know what they change, the audit must find nothing left in the whole window.
    f.controls.Get<SpinButton>(QStringLiteral("SpinButton1"))->SetSubject(QStringLiteral("n"));
    QVERIFY2(AccessibilityFaults(&f.window).isEmpty(),
             qPrintable(AccessibilityFaults(&f.window).join(QLatin1Char('\n'))));
}

// A tick that takes one short figure away and draws the next repaints their surroundings only,
// and the window then shows what a repaint of everything would show.
void TestFrame::overlayRepaintsOnlyWhereFiguresChange() {
    Gradient host;
    host.resize(400, 300);
    FigureOverlay overlay(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Paints still waiting are done first, so that the reference picture below is complete and
    // holds no figures.
    QCoreApplication::processEvents();
    const QImage background = pixel_test::BackingImage(host);
    QVERIFY(!background.isNull());
    pixel_test::PaintRecorder recorder;
    // Installed after the first full paint, which therefore is not recorded.
    overlay.installEventFilter(&recorder);

    const auto mode = FigureOverlay::Mode::NotXor;
    overlay.DrawLine({100, 100}, {108, 104}, qRgb(255, 255, 0), 2, mode);
    overlay.DrawLine({104, 98}, {104, 110}, qRgb(0, 255, 255), 1, mode);
    QCoreApplication::processEvents();
    // ApplyTo() works out the expected picture from the untouched background, so the screen is
    // compared with a full drawing.
    QCOMPARE(pixel_test::BackingImage(host), overlay.ApplyTo(background));
    // Forgets the painting of the first two figures, so that what follows is measured alone.
    recorder.painted = QRegion();
    // The tick: the first figure goes, the next one comes, crossing the one that stays.
    overlay.DrawLine({100, 100}, {108, 104}, qRgb(255, 255, 0), 2, mode);
    // The same line moved by (2, 3), in the same colour, width and mode.
    overlay.DrawLine({102, 103}, {110, 107}, qRgb(255, 255, 0), 2, mode);
    QCoreApplication::processEvents();
    // An empty region has a bounding rectangle without size and would pass the next check, so it
    // is ruled out first.
    QVERIFY(!recorder.painted.isEmpty());
    // The line taken away and the new one span x from 100 to 110 and y from 100 to 107; the limit
    // of 30 leaves room for the pen width and a margin.
    QVERIFY2(recorder.painted.boundingRect().width() < 30 &&
                 recorder.painted.boundingRect().height() < 30,
             "the whole window was repainted for a few pixels");
    QCOMPARE(pixel_test::BackingImage(host), overlay.ApplyTo(background));
    overlay.Clear();
    QCoreApplication::processEvents();
    // Nothing of any figure may stay behind after clearing.
    QCOMPARE(pixel_test::BackingImage(host), background);
}

void TestFrame::overlayNotXorTwiceRestores() {
    QWidget host;
    host.resize(100, 60);
    FigureOverlay overlay(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QImage background(100, 60, QImage::Format_RGB32);
    // The largest values are 198 and 236, so no colour part overflows and neighbouring pixels
    // differ.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            background.setPixel(x, y, qRgb(x * 2, y * 4, 77));
    const QPoint a(5, 10), b(90, 40);
    overlay.DrawLine(a, b, qRgb(255, 0, 0), 2, FigureOverlay::Mode::NotXor);
    const QImage once = overlay.ApplyTo(background);
    // Makes sure the line draws something at all; otherwise the restored picture below would prove
    // nothing.
    QVERIFY(once != background);
    // not-XOR of red over a pixel: ~(background ^ red)
    const QRgb under = background.pixel(a);
    // At (5, 10) the background is (10, 40, 77); with red this gives (245, 40, 77), and inverted
    // (10, 215, 178). The mask drops the alpha byte, which the inversion changes too.
    QCOMPARE(once.pixel(a) & 0xffffff, ~(under ^ qRgb(255, 0, 0)) & 0xffffff);
    overlay.DrawLine(a, b, qRgb(255, 0, 0), 2, FigureOverlay::Mode::NotXor);
    QCOMPARE(overlay.ApplyTo(background), background);
    // The second line removes the first from the list; the two are not kept as a pair that cancels
    // out.
    QVERIFY(overlay.Figures().isEmpty());
    // A copy-mode line stays; a repaint of the host clears everything.
    overlay.DrawLine(a, b, qRgb(0, 0, 0), 1, FigureOverlay::Mode::Copy);
    overlay.DrawLine(a, b, qRgb(0, 0, 0), 1, FigureOverlay::Mode::Copy);
    // In copy mode an equal line is added and does not remove the first, so both are listed.
    QCOMPARE(overlay.Figures().size(), 2);
    overlay.Clear();
    QCOMPARE(overlay.ApplyTo(background), background);
    // Pen lines leave out their end point, so a polyline in not-XOR has no gaps at its joints;
    // a wide one lies side by side across its direction.
    overlay.DrawPenLine(QPoint(10, 10), QPoint(20, 10), qRgb(0, 0, 0), 2,
                        FigureOverlay::Mode::NotXor);
    // Starts at (20, 10), the point the first line left out. If both drew it, the second would
    // turn it back and leave a gap.
    overlay.DrawPenLine(QPoint(20, 10), QPoint(20, 20), qRgb(0, 0, 0), 2,
                        FigureOverlay::Mode::NotXor);
    const QImage polyline = overlay.ApplyTo(background);
    const auto changed = [&](int x, int y) {
        return polyline.pixel(x, y) != background.pixel(x, y);
    };
    // The level line covers x from 10 to 19 in rows 10 and 11, so (10, 12) lies just outside its
    // width of 2.
    QVERIFY(changed(10, 10) && changed(19, 10) && changed(19, 11) && !changed(10, 12));
    // The upright line covers columns 20 and 21 in rows 10 to 19. Its end point (20, 20) and the
    // column beside it at 22 stay as they were.
    QVERIFY(changed(20, 10) && changed(21, 19) && !changed(20, 20) && !changed(22, 15));
    overlay.Clear();
    // The overlay follows its host and never takes a click.
    host.resize(140, 80);
    QTRY_COMPARE(overlay.geometry(), QRect(0, 0, 140, 80));
    QVERIFY(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestFrame::fileDialogFilterAndDefaultExtension() {
    QCOMPARE(QtFilter(QStringLiteral("Simulationsdaten|*.dat")),
             QStringLiteral("Simulationsdaten (*.dat)"));
    QString asked;
    const FileDialogHook previous =
        SetFileDialogHook([&asked](FileDialogKind kind, const QString& filter) {
            // Notes the filter as the hook receives it, which is the program's own form and not
            // the converted one.
            asked = filter;
            return kind == FileDialogKind::Open ? QStringLiteral("/nonexistent/run")
                                                : QStringLiteral("/nonexistent/run2");
        });
    // The name comes back without an extension and gets "sim" from the third argument, not "dat"
    // from the filter.
    QCOMPARE(OpenFileName(nullptr, QStringLiteral("Simulationsdaten|*.dat"), QStringLiteral("sim")),
             QStringLiteral("/nonexistent/run.sim"));
    QCOMPARE(asked, QStringLiteral("Simulationsdaten|*.dat"));
    // Without a default extension the name is returned just as the hook gave it.
    QCOMPARE(SaveFileName(nullptr, QStringLiteral("Simulationsdaten|*.dat")),
             QStringLiteral("/nonexistent/run2"));
    // An empty name stands for a cancelled dialog; it must stay empty and not turn into ".sim".
    SetFileDialogHook([](FileDialogKind, const QString&) { return QString(); });
    QVERIFY(OpenFileName(nullptr, QStringLiteral("A|*.a"), QStringLiteral("sim")).isEmpty());
    // The hook is shared by the whole program, so the earlier one is put back for the tests that
    // follow.
    SetFileDialogHook(previous);
}

void TestFrame::captionsGrowWithPresentationAndComeBack() {
    Frame f;
    QVERIFY(f.Ready());
    ChildWindow* child = f.children[1];
    // A label inside the client shows whether the large caption font spreads to the window's
    // contents.
    auto* inside = new QLabel(QStringLiteral("inside"), child->Client());
    const QMargins margins = child->contentsMargins();
    const QRect client = child->Client()->geometry();
    // QFontInfo gives the size really used, even where a font was asked for in points.
    const int text = QFontInfo(child->font()).pixelSize();
    const int insideText = QFontInfo(inside->font()).pixelSize();

    Presentation::SetOn(true);
    const int large = Presentation::TextPixelSize(child->font().family(), child->font().bold());
    QVERIFY(large > text);
    QCOMPARE(QFontInfo(child->font()).pixelSize(), large);
    // The title bar is high enough for the large caption; the client keeps its own text size
    // and shares the frame with the grown bar.
    QVERIFY(child->contentsMargins().top() > margins.top());
    QVERIFY(child->contentsMargins().top() >= QFontMetrics(child->font()).height());
    QCOMPARE(QFontInfo(inside->font()).pixelSize(), insideText);
    // The outer size stays as the frame set it, so the higher title bar takes its room from the
    // client.
    QCOMPARE(child->size(), QSize(200, 150));

    Presentation::SetOn(false);
    QCOMPARE(child->contentsMargins(), margins);
    QCOMPARE(child->Client()->geometry(), client);
    QCOMPARE(QFontInfo(child->font()).pixelSize(), text);
    // Qt sets this attribute on a widget that was given a font of its own. It must be clear again,
    // as an explicit font of the right size would pass the check above and yet ignore later font
    // changes.
    QVERIFY(!child->testAttribute(Qt::WA_SetFont));
    QVERIFY(!child->Client()->testAttribute(Qt::WA_SetFont));
    QVERIFY(!inside->testAttribute(Qt::WA_SetFont));
}

namespace {

// The rows [top, bottom] inside `rect` of the window as drawn with ink that stands out from
// the bar at the rectangle's left end (the caption is centred, so that end is bare).
std::pair<int, int> InkRows(QWidget* window, const QRect& rect) {
    const QImage image = window->grab().toImage();
    // One pixel in from the left end, at half the height, gives the grey of the bare bar to
    // compare with.
    const int bar = qGray(image.pixel(rect.left() + 1, rect.center().y()));
    int top = -1, bottom = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - bar) > 80) {
                // The first row with ink sets the top, each later one moves the bottom, and one
                // such pixel settles a row. Without any ink both stay at -1.
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

QString TipOver(ChildWindow* child, QPoint at) {
    // A tooltip left from an earlier call could be taken for the new one. It may take a moment to
    // go, so its end is awaited; "(stays)" marks the case where it does not.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(stays)");
    // The event is sent directly, so no mouse has to rest over the title until the tooltip's delay
    // is over.
    QHelpEvent help(QEvent::ToolTip, at, child->mapToGlobal(at));
    QApplication::sendEvent(child, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// In the mode a caption too long for its label is drawn smaller, down to its normal size,
// before the frame shortens it; a caption shortened even then shows whole as the tooltip over
// the title (not over the buttons).
void TestFrame::captionsShrinkToTheirLabelBeforeTheyAreCut() {
    Frame f;
    QVERIFY(f.Ready());
    ChildWindow* child = f.children[2];
    child->setWindowTitle(QStringLiteral("ENERGY LEVELS OF THE ATOM"));
    child->raise();
    // Taken before the mode is switched on, as it is the lower limit for the shrinking.
    const int normal = QFontInfo(child->CaptionFont()).pixelSize();
    Presentation::SetOn(true);
    const int large = QFontInfo(child->font()).pixelSize();
    const int wide = child->WidthForCaption(child->windowTitle(), large);
    const int narrow = child->WidthForCaption(child->windowTitle(), normal);
    // There must be room between the two widths, or the middle width tested below would prove
    // nothing.
    QVERIFY(narrow < wide);

    // At exactly the width the large caption needs, it must neither shrink nor be cut.
    child->resize(wide, 150);
    QCOMPARE(QFontInfo(child->CaptionFont()).pixelSize(), large);
    QVERIFY(!child->CaptionIsCut());
    const auto [largeTop, largeBottom] = InkRows(child, child->CaptionLabelRect());

    // Halfway between the two widths: for 400 and 260 this is 330, too narrow for the large size
    // and wider than the normal one needs.
    child->resize((wide + narrow) / 2, 150);
    const int fitted = QFontInfo(child->CaptionFont()).pixelSize();
    QVERIFY2(fitted > normal && fitted < large, qPrintable(QString::number(fitted)));
    QVERIFY(!child->CaptionIsCut());
    // Drawn in that font: capitals lower than the large ones.
    const auto [top, bottom] = InkRows(child, child->CaptionLabelRect());
    // A top of -1 would mean that no ink was found, and the comparison of heights would be empty.
    QVERIFY(top >= 0 && largeTop >= 0);
    QVERIFY2(bottom - top < largeBottom - largeTop,
             qPrintable(QStringLiteral("%1 against %2").arg(bottom - top).arg(largeBottom - largeTop)));
    // The caption is smaller but whole, so there is no tooltip.
    QCOMPARE(TipOver(child, child->CaptionLabelRect().center()), QString());

    child->resize(narrow, 150);
    QCOMPARE(QFontInfo(child->CaptionFont()).pixelSize(), normal);
    QVERIFY(!child->CaptionIsCut());
    // Twenty pixels less than the normal size needs: the font shrinks no further, so the caption
    // is cut.
    child->resize(narrow - 20, 150);
    QVERIFY(child->CaptionIsCut());
    QCOMPARE(TipOver(child, child->CaptionLabelRect().center()), child->windowTitle());
    // Ten pixels from the right edge, at the height of the caption, lies over the title buttons.
    const QPoint button(child->width() - 10, child->CaptionLabelRect().center().y());
    QVERIFY(TipOver(child, button) != child->windowTitle());
    QToolTip::hideText();

    // The mode holds for the whole program, so it is switched off again before the test ends.
    Presentation::SetOn(false);
    QCoreApplication::processEvents(); // the application's font reaches the frame
    QCOMPARE(QFontInfo(child->CaptionFont()).pixelSize(), normal);
}

// The test class is defined in this source file and not in a header, so the code that moc makes
// for it is included after it.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
