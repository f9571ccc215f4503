// Tests of "short|long" hints: tool tips only where asked, long hints in the window's hint line.
#include "Hints.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <QVBoxLayout>

using platform::HintLine;
using platform::SetHint;
using platform::SplitHint;

namespace {

// sendEvent delivers before it returns, so a test can compare the label on the next line without
// running the event loop. It does not take ownership, so the event may live on the stack.
void SendStatusTip(QWidget* target, const QString& tip) {
    QStatusTipEvent event(tip);
    QApplication::sendEvent(target, &event);
}

// A frame like the programs' main windows: a panel with a hinted field, an MDI area with one
// child window, a hint label and a menu bar.
struct Frame {
    // The window is held by value and the widgets below start without a parent. The constructor
    // hands them to the layout or the MDI area, so they are destroyed with the window.
    QMainWindow window;
    QLabel* hintLabel = new QLabel;
    QPushButton* button = new QPushButton(QStringLiteral("Draw"));
    QMdiArea* area = new QMdiArea;
    QLabel* childContent = new QLabel(QStringLiteral("picture"));
    QMenu* fileMenu = nullptr;
    QAction* exitAction = nullptr;
    HintLine* hints = nullptr;

    Frame() {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        layout->addWidget(button);
        layout->addWidget(area);
        layout->addWidget(hintLabel);
        window.setCentralWidget(central);
        // The leading bar leaves the short part empty, so only the long part can reach the line.
        // The tests compare the label with this text letter by letter, so a change here has to be
        // made there too.
        SetHint(button, QStringLiteral("|Draw an resize all windows anew"));
        // addSubWindow wraps the label in a child window and returns that wrapper, which is what
        // gets shown. The hint goes on the label inside it, so its tip starts deeper than the
        // button's.
        area->addSubWindow(childContent)->show();
        SetHint(childContent, QStringLiteral("Picture|Dot intensity picture"));
        fileMenu = window.menuBar()->addMenu(QStringLiteral("&File"));
        exitAction = fileMenu->addAction(QStringLiteral("&Close"));
        SetHint(exitAction, QStringLiteral("Anwendung beenden"));
        hints = new HintLine(&window, hintLabel);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
    }
};

} // namespace

class TestHints : public QObject {
    Q_OBJECT

private slots:
    void splitsAtTheFirstBar_data();
    void splitsAtTheFirstBar();
    void toolTipOnlyWhereAsked();
    void widgetHintsReachTheHintLine();
    void menuEntryHintReachesTheHintLine();
    void otherWindowsAreIgnored();
};

void TestHints::splitsAtTheFirstBar_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortPart");
    QTest::addColumn<QString>("longPart");
    QTest::addRow("both") << "n|Hauptquantenzahl"
                          << "n"
                          << "Hauptquantenzahl";
    // Without a bar the whole text serves as both parts, which is why the one-part hint of the
    // Close entry still gives a long hint.
    QTest::addRow("no bar") << "Hauptquantenzahl"
                            << "Hauptquantenzahl"
                            << "Hauptquantenzahl";
    QTest::addRow("long only") << "|Draw"
                               << ""
                               << "Draw";
    // A bar at the end gives an empty long part. It does not fall back to the short one, unlike a
    // text with no bar.
    QTest::addRow("short only") << "Draw|"
                                << "Draw"
                                << "";
    // Only the first bar splits: "a|b|c" gives "a" and "b|c", so a long hint may itself contain
    // bars.
    QTest::addRow("two bars") << "a|b|c"
                              << "a"
                              << "b|c";
    QTest::addRow("empty") << ""
                           << ""
                           << "";
}

void TestHints::splitsAtTheFirstBar() {
    QFETCH(QString, hint);
    QFETCH(QString, shortPart);
    QFETCH(QString, longPart);
    const platform::HintParts parts = SplitHint(hint);
    QCOMPARE(parts.shortHint, shortPart);
    QCOMPARE(parts.longHint, longPart);
}

void TestHints::toolTipOnlyWhereAsked() {
    QLabel withTip;
    QLabel withoutTip;
    // Planting an old tip shows that SetHint without its third argument clears the tool tip, which
    // a fresh label could not reveal.
    withoutTip.setToolTip(QStringLiteral("stale"));
    SetHint(&withTip, QStringLiteral("n:|Hauptquantenzahl"), true);
    SetHint(&withoutTip, QStringLiteral("Radial|Setting for the radialfunction"));
    QCOMPARE(withTip.toolTip(), QStringLiteral("n:"));
    QCOMPARE(withTip.statusTip(), QStringLiteral("Hauptquantenzahl"));
    QCOMPARE(withoutTip.toolTip(), QString());
    QCOMPARE(withoutTip.statusTip(), QStringLiteral("Setting for the radialfunction"));
}

void TestHints::widgetHintsReachTheHintLine() {
    Frame frame;
    QVERIFY(QTest::qWaitForWindowExposed(&frame.window));
    // The spy has to exist before the first tip is sent, because the count below covers each
    // change from here on.
    QSignalSpy changed(frame.hints, &HintLine::HintChanged);

    // The tip is read back from the widget, so this step also depends on SetHint having stored the
    // long part there.
    SendStatusTip(frame.button, frame.button->statusTip());
    QCOMPARE(frame.hintLabel->text(), QStringLiteral("Draw an resize all windows anew"));
    SendStatusTip(frame.button, QString());
    QCOMPARE(frame.hintLabel->text(), QString());

    SendStatusTip(frame.childContent, frame.childContent->statusTip());
    QCOMPARE(frame.hints->CurrentHint(), QStringLiteral("Dot intensity picture"));
    // Three changes: the button's hint, the empty text, the picture's hint.
    QCOMPARE(changed.count(), 3);

    // Leaving a hinted widget clears the line, as the mouse does.
    QEvent leave(QEvent::Leave);
    // QWidget answers a Leave with an empty status tip only if it has a status tip of its own, so
    // this step relies on the hint set in Frame.
    QApplication::sendEvent(frame.childContent, &leave);
    QCOMPARE(frame.hintLabel->text(), QString());
}

void TestHints::menuEntryHintReachesTheHintLine() {
    Frame frame;
    QVERIFY(QTest::qWaitForWindowActive(&frame.window));
    QMenuBar* bar = frame.window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(frame.fileMenu->menuAction()).center());
    // The popup opens through the event loop, so its state is polled. It must also be exposed
    // before the entry's rectangle is used as a mouse target.
    QTRY_VERIFY(frame.fileMenu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(frame.fileMenu));

    QTest::mouseMove(frame.fileMenu, frame.fileMenu->actionGeometry(frame.exitAction).center());
    QTRY_COMPARE(frame.hintLabel->text(), QStringLiteral("Anwendung beenden"));
    // An open popup grabs the mouse, so it is closed before the context menu opens.
    frame.fileMenu->close();

    // A context menu of a child window reports to the same line.
    QMenu context(frame.childContent);
    QAction* clear = context.addAction(QStringLiteral("Clear"));
    SetHint(clear, QStringLiteral("Clear the picture"));
    // popup returns at once, where exec would block the test until the menu closed. It expects
    // global coordinates, hence the mapping.
    context.popup(frame.childContent->mapToGlobal(QPoint(2, 2)));
    QVERIFY(QTest::qWaitForWindowExposed(&context));
    QTest::mouseMove(&context, context.actionGeometry(clear).center());
    QTRY_COMPARE(frame.hintLabel->text(), QStringLiteral("Clear the picture"));
    context.close();
}

void TestHints::otherWindowsAreIgnored() {
    Frame frame;
    QLabel stranger;
    SetHint(&stranger, QStringLiteral("not ours"));
    // A known text goes in first, so the final comparison notices both a stranger's tip that
    // overwrites the line and one that clears it.
    SendStatusTip(frame.button, frame.button->statusTip());
    SendStatusTip(&stranger, stranger.statusTip());
    QCOMPARE(frame.hintLabel->text(), QStringLiteral("Draw an resize all windows anew"));
}

QTEST_MAIN(TestHints)
#include "tst_hints.moc"
