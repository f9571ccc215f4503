// Tests of the window layout of Lumora's main window on a 1024 x 768 screen.
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Kugel.h"
#include "lumora/ui/MainForm.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/Psifkt.h"
#include "lumora/ui/Radial.h"

#include <QAction>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
std::unique_ptr<TMainForm> MakeForm() {
    auto form = std::make_unique<TMainForm>();
    form->CreateWindows();
    form->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    form->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

QMdiSubWindow* Window(TMainForm& form, const QString& name) {
    return form.MdiArea()->findChild<QMdiSubWindow*>(name);
}
} // namespace

class TestMainFormLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
    }

    // W = 1024, H = 768 - 89 - 24 - 20 = 635.
    void layout_data() {
        QTest::addColumn<bool>("allVisible");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("geometry");
        const struct {
            const char* name;
            QRect start;
            QRect allVisible;
        } windows[] = {
            {"Form1", {0, 0, 336, 417}, {0, 0, 336, 417}},
            {"Form2", {682, 0, 336, 417}, {682, 0, 336, 417}},
            {"Form5", {0, 422, 409, 191}, {0, 422, 409, 211}},
            {"Form6", {419, 422, 191, 191}, {419, 422, 211, 211}},
            {"Form3", {341, 0, 336, 417}, {341, 0, 336, 417}},
        };
        for (const auto& w : windows) {
            QTest::addRow("start %s", w.name) << false << w.name << w.start;
            QTest::addRow("all visible %s", w.name) << true << w.name << w.allVisible;
        }
    }
    void layout() {
        QFETCH(bool, allVisible);
        QFETCH(QString, window);
        QFETCH(QRect, geometry);
        auto form = MakeForm();
        QVERIFY(form);
        QCOMPARE(form->State().UsableScreenHeight, 635);
        if (allVisible) {
            // Disturb the layout first: the command gives every window its place and normal state.
            form->MdiArea()->tileSubWindows();
            Window(*form, QStringLiteral("Form2"))->showMaximized();
            Window(*form, QStringLiteral("Form6"))->showMinimized();
            form->State().ClearAllRedrawFlags();
            form->findChild<QAction*>(QStringLiteral("NormalEinstellung1"))->trigger();
            const AtomState& s = form->State();
            QVERIFY(s.RedrawFormula && s.RedrawRadial && s.RedrawSpherical);
            QCOMPARE(s.MaximizedView, 0);
        }
        QMdiSubWindow* sub = Window(*form, window);
        QVERIFY(sub);
        QVERIFY(!sub->isMinimized() && !sub->isMaximized());
        QCOMPARE(sub->geometry(), geometry);
    }

    void formulaWindowPlace() {
        auto form = MakeForm();
        QVERIFY(form);
        // Start: (2W) div 5 + H div 3 + 30; "&All visible": (2W) div 3; both at (H div 3) * 2.
        QCOMPARE(form->Form4()->pos(), QPoint(650, 422));
        form->findChild<QAction*>(QStringLiteral("NormalEinstellung1"))->trigger();
        QCOMPARE(form->Form4()->pos(), QPoint(682, 422));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + ATOM_TEST_DATA_DIR "/screen1024x768.json");
    QApplication app(argc, argv);
    TestMainFormLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainform_layout.moc"
