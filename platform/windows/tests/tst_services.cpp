// Tests of the services: message hook, guarded handlers, hourglass, help viewer, information box.
#include "AboutBox.h"
#include "CentredDialog.h"
#include "Fonts.h"
#include "HelpViewer.h"
#include "HelpWindow.h"
#include "Presentation.h"
#include "Services.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>
#include <QWindow>

#include <stdexcept>

using namespace platform;

namespace {

// One call of the message hook, kept so that a test can check afterwards what the user would have
// seen and in which order.
struct Box {
    MessageKind kind;
    QString title;
    QString text;
};

// Records every box and answers with `answer` for as long as it lives.
class BoxRecorder {
public:
    // The hook holds a pointer to this object, so the recorder must outlive each box raised under
    // it. The hook that was set before is kept for the destructor.
    explicit BoxRecorder(MessageAnswer answer = MessageAnswer::Ok) {
        previous_ = SetMessageHook(
            [this, answer](MessageKind kind, const QString& title, const QString& text) {
                boxes.push_back({kind, title, text});
                return answer;
            });
    }
    // Puts the former hook back, also when a failed check returns early from a test. Recorders
    // that are nested must end in reverse order, as scopes do, or an older hook would come back at
    // the wrong time.
    ~BoxRecorder() { SetMessageHook(previous_); }
    QList<Box> boxes;

private:
    MessageHook previous_;
};

// The file closes as the function returns, which flushes the content to disk before a viewer reads
// it.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Counts hidden viewers too, because topLevelWidgets() lists widgets whether they are shown or
// not. A count of 0 therefore means the windows are gone and not just closed.
int HelpWindowCount() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<HelpWindow*>(w) != nullptr ? 1 : 0;
    return count;
}

} // namespace

// Qt Test runs the private slots in their declared order within one process. A slot ending in
// _data fills the table of the test with the same name, which then runs once per row. Environment,
// message hook and presentation mode are shared by all tests, so a test that changes one must set
// it for itself or put it back.
class TestServices : public QObject {
    Q_OBJECT

private slots:
    void beepIsCounted();
    void hookAnswersTheBoxes_data();
    void hookAnswersTheBoxes();
    void runGuardedReportsOneFaultAndGoesOn();
    void hourglassOverrides();
    void missingHelpFileIsReported();
    void helpContentsOpenOnceAndAtTheirAnchor();
    void closedHelpGivesTheKeyboardBack();
    void helpTextZoomsFromTheKeyboardAndTheWheel();
    void helpOpensInsideTheAvailableArea_data();
    void helpOpensInsideTheAvailableArea();
    void helpOpensLargeInThePresentationMode();
    void aboutBoxLayout();
    void messageBoxButtonsGrowWithThePresentationMode();
    void dialogStandsInTheMiddleOrKeepsItsTitleOnTheScreen();
};

void TestServices::beepIsCounted() {
    // The counter is compared with its value at the start, so beeps from earlier tests do not
    // matter.
    const int before = BeepCount();
    Beep();
    Beep();
    QCOMPARE(BeepCount(), before + 2);
}

void TestServices::hookAnswersTheBoxes_data() {
    // The enum travels as an int and is cast back in the test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("yes");
    QTest::addRow("yes") << int(MessageAnswer::Yes) << true;
    QTest::addRow("no") << int(MessageAnswer::No) << false;
    // An answer that is neither Yes nor No must count as a refusal: only Yes may confirm a
    // question.
    QTest::addRow("ok is not yes") << int(MessageAnswer::Ok) << false;
}

void TestServices::hookAnswersTheBoxes() {
    QFETCH(int, answer);
    QFETCH(bool, yes);
    // With the recorder in place both boxes are answered by the hook, so the test runs on without
    // anyone to click a button.
    BoxRecorder recorder(static_cast<MessageAnswer>(answer));
    QCOMPARE(YesNoBox(nullptr, QStringLiteral("Confirm"), QStringLiteral("Delete?")), yes);
    InformationBox(nullptr, QStringLiteral("Info"), QStringLiteral("Done"));
    QCOMPARE(recorder.boxes.size(), 2);
    QCOMPARE(recorder.boxes[0].kind, MessageKind::Question);
    QCOMPARE(recorder.boxes[0].title, QStringLiteral("Confirm"));
    QCOMPARE(recorder.boxes[0].text, QStringLiteral("Delete?"));
    QCOMPARE(recorder.boxes[1].kind, MessageKind::Information);
    QCOMPARE(recorder.boxes[1].title, QStringLiteral("Info"));
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
}

void TestServices::runGuardedReportsOneFaultAndGoesOn() {
    BoxRecorder recorder;
    int restored = 0;
    bool afterFault = false;
    // The second argument is the guarded work, the third the restore step that is to run only
    // after a fault. The result tells whether the work ran to its end.
    const bool finished = RunGuarded(
        nullptr,
        [&] {
            // The throw leaves the body at once, so the assignment below it must not be reached.
            // The text given here is expected in the error box word for word.
            throw std::domain_error("Floating point division by zero");
            afterFault = true;
        },
        [&] { ++restored; });
    QVERIFY(!finished);
    QVERIFY(!afterFault);
    QCOMPARE(restored, 1);
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes[0].kind, MessageKind::Error);
    QCOMPARE(recorder.boxes[0].text, QStringLiteral("Floating point division by zero"));

    // A body that ends normally runs no restore and shows nothing.
    QVERIFY(RunGuarded(
        nullptr, [] {}, [&] { ++restored; }));
    // Both counts keep their values from the faulty run; a restore called by mistake would have
    // made this 2.
    QCOMPARE(restored, 1);
    QCOMPARE(recorder.boxes.size(), 1);

    // Faults that are no std::exception, and a restore that fails itself, still end in one box.
    QVERIFY(!RunGuarded(
        nullptr, [] { throw 42; }, [] { throw std::runtime_error("again"); }));
    // One more box, not two: the int thrown by the body is reported, the second exception from the
    // restore is not. An int carries no message, so the text only has to be something other than
    // empty and other than "again".
    QCOMPARE(recorder.boxes.size(), 2);
    QVERIFY(!recorder.boxes[1].text.isEmpty());
    QVERIFY(recorder.boxes[1].text != QStringLiteral("again"));
}

void TestServices::hourglassOverrides() {
    QVERIFY(!HourglassShown());
    {
        // The guard shows the hourglass for its scope. Releasing it early must take the cursor
        // away at once, and the destructor that follows must leave that state alone.
        HourglassCursor guard;
        QVERIFY(HourglassShown());
        guard.Release();
        QVERIFY(!HourglassShown());
    }
    QVERIFY(!HourglassShown());

    // Builds up a pile of overrides: the hourglass asked for twice, a foreign cross cursor on top,
    // then a guard. A single SetHourglass(false) has to clear them all.
    SetHourglass(true);
    SetHourglass(true);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    {
        HourglassCursor guard;
        // The guard is still alive here, so its destructor runs after the cursor has been cleared
        // and must neither bring the hourglass back nor fail.
        SetHourglass(false);
    }
    QVERIFY(!HourglassShown());
    // Qt returns a null pointer only when its stack of override cursors is empty, so this also
    // proves that the cross cursor is gone.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestServices::missingHelpFileIsReported() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The variable stays set for the rest of the process while the folder is deleted with this
    // test, so each test that opens help through ShowHelpContents points it at a folder of its
    // own.
    qputenv("ATOM_HELP_DIR", folder.path().toLocal8Bit());
    QCOMPARE(HelpFolder(), folder.path());

    BoxRecorder recorder;
    // The folder is empty, so the lookup must fail with one box that names both the file and the
    // folder searched.
    QVERIFY(!ShowHelpContents(nullptr, QStringLiteral("Lumora.HLP")));
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes[0].kind, MessageKind::Information);
    QVERIFY(recorder.boxes[0].text.contains(QStringLiteral("Lumora.HLP")));
    QVERIFY(recorder.boxes[0].text.contains(folder.path()));
    QCOMPARE(HelpWindowCount(), 0);

    // An empty name is reported as well, with a box of its own, and is not passed over in silence.
    QVERIFY(!ShowHelpContents(nullptr, QString()));
    QCOMPARE(recorder.boxes.size(), 2);
}

void TestServices::helpContentsOpenOnceAndAtTheirAnchor() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    qputenv("ATOM_HELP_DIR", folder.path().toLocal8Bit());
    // The anchor stands below an introduction, so opening at the anchor differs from opening at
    // the top of the text.
    WriteFile(folder.filePath(QStringLiteral("Lumora.HLP")),
              "<html><body><p>Intro</p><h1><a name=\"contents\">Contents</a></h1>"
              "<p>Quantum numbers</p></body></html>");
    // The installed name may differ in case from the one asked for.
    WriteFile(folder.filePath(QStringLiteral("vasmeri.hlp")),
              "<html><body><h1>Revision</h1><p>Bohr</p></body></html>");

    BoxRecorder recorder;
    QVERIFY(ShowHelpContents(nullptr, QStringLiteral("Lumora.HLP")));
    // The second request for the same file must find the open viewer: the count stays at 1.
    QVERIFY(ShowHelpContents(nullptr, QStringLiteral("Lumora.HLP")));
    QCOMPARE(HelpWindowCount(), 1);
    QVERIFY(ShowHelpContents(nullptr, QStringLiteral("Vasmeri.HLP")));
    QCOMPARE(HelpWindowCount(), 2);
    QVERIFY(recorder.boxes.isEmpty());

    // The list is a copy made before the loop, so closing viewers in the body does not disturb the
    // iteration.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* help = qobject_cast<HelpWindow*>(w);
        if (!help) continue;
        QVERIFY(help->isVisible());
        QVERIFY(!help->isModal());
        const QString text = help->Browser()->toPlainText();
        if (help->windowTitle() == QStringLiteral("Lumora.HLP")) {
            QVERIFY(text.contains(QStringLiteral("Quantum numbers")));
            QCOMPARE(help->Browser()->source().fragment(), QStringLiteral("contents"));
        } else {
            // The title shows the name as stored on disk, not the spelling that was asked for.
            QCOMPARE(help->windowTitle(), QStringLiteral("vasmeri.hlp"));
            QVERIFY(text.contains(QStringLiteral("Bohr")));
            // This text has no contents anchor, so the address must be left without a fragment.
            QVERIFY(!help->Browser()->source().hasFragment());
        }
        // Escape closes the viewer, as there may be no window manager with a close box.
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
    }
    // Closed windows may be destroyed only when later events are handled, hence the wait instead
    // of a plain comparison.
    QTRY_COMPARE(HelpWindowCount(), 0);
}

// Without a window manager the keyboard goes nowhere when a window closes: the help hands it
// back to the field it was opened from last (F1 pressed again from another field).
void TestServices::closedHelpGivesTheKeyboardBack() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    qputenv("ATOM_HELP_DIR", folder.path().toLocal8Bit());
    WriteFile(folder.filePath(QStringLiteral("Lumora.HLP")), "<html><body>Help</body></html>");
    QWidget program;
    auto* first = new QLineEdit(&program);
    auto* field = new QLineEdit(&program);
    // Moves the second field below the first, as without a layout both would lie at the same spot.
    field->move(0, 40);
    program.show();
    // Help is asked for twice without closing it in between, first from one field and then from
    // the other. The keyboard must go back to the second field, so the place to return to has to
    // be renewed on each request.
    for (QLineEdit* from : {first, field}) {
        program.activateWindow();
        // In the second round the help window is the active one, so the program must be active
        // again before its field can take the focus.
        QTRY_COMPARE(QApplication::activeWindow(), &program);
        from->setFocus();
        QVERIFY(ShowHelpContents(&program, QStringLiteral("Lumora.HLP")));
        QTRY_VERIFY(qobject_cast<HelpWindow*>(QApplication::activeWindow()));
    }
    // The loop ended with the help window active, so this is the viewer that receives Escape.
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), &program);
    QCOMPARE(QApplication::focusWidget(), field);
    QTRY_COMPARE(HelpWindowCount(), 0);
}

void TestServices::helpTextZoomsFromTheKeyboardAndTheWheel() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Lumora.HLP"));
    WriteFile(path, "<html><body><p>Quantum numbers</p></body></html>");
    // The viewer is made directly from a full path, so this test depends on neither the help
    // folder variable nor a window left by another test.
    HelpWindow help(path);
    help.ShowContents();
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTextBrowser* browser = help.Browser();
    const qreal normal = QFontInfo(browser->font()).pointSizeF();
    // Reads the font anew on each call. QFontInfo gives the size really in use, which may differ
    // from the size requested.
    const auto size = [browser] { return QFontInfo(browser->font()).pointSizeF(); };

    QTest::keyClick(browser, Qt::Key_Plus, Qt::ControlModifier);
    // The equals key zooms in too, since on many keyboards plus is the shifted form of that key.
    QTest::keyClick(browser, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(help.ZoomSteps(), 2);
    // Two steps must enlarge the text by more than 30 percent: from 10 points to above 13, for
    // example.
    QVERIFY(size() > normal * 1.3);
    QTest::keyClick(browser, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(help.ZoomSteps(), 1);
    QTest::keyClick(browser, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(help.ZoomSteps(), 0);
    QCOMPARE(size(), normal);

    // Ctrl+wheel zooms a step per notch, half notches add up; the plain wheel scrolls.
    const auto wheel = [browser](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(10, 10);
        // Qt counts the wheel in eighths of a degree and a usual notch is 120 of them. The pixel
        // delta is left empty, so only the angle can drive the zoom.
        QWheelEvent event(at, browser->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        // A text browser is a scroll area, which gets its wheel events through the viewport.
        QApplication::sendEvent(browser->viewport(), &event);
    };
    wheel(120, Qt::ControlModifier);
    QCOMPARE(help.ZoomSteps(), 1);
    // Half a notch leaves the zoom at 1 and is remembered; the next 60 completes 120 and makes it
    // 2. Then -360 is three notches back, from 2 to -1.
    wheel(60, Qt::ControlModifier);
    QCOMPARE(help.ZoomSteps(), 1);
    wheel(60, Qt::ControlModifier);
    QCOMPARE(help.ZoomSteps(), 2);
    wheel(-360, Qt::ControlModifier);
    QCOMPARE(help.ZoomSteps(), -1);
    wheel(-120, Qt::NoModifier);
    QCOMPARE(help.ZoomSteps(), -1);
    // Forty steps run well past the lower limit, where the count must stop. The text must keep a
    // real size there, as a font size of zero or less is not valid.
    for (int i = 0; i < 40; ++i) help.ZoomOut();
    QCOMPARE(help.ZoomSteps(), HelpWindow::kMinZoomSteps);
    QVERIFY(size() > 2);
}

// The areas are logical pixels: 1920x1080 at 200 % leaves 960x540 minus a panel.
void TestServices::helpOpensInsideTheAvailableArea_data() {
    QTest::addColumn<QRect>("area");
    QTest::addRow("1920x1080") << QRect(0, 0, 1920, 1040);
    // addRow takes a printf format, so the doubled sign prints one percent sign.
    QTest::addRow("1920x1080 at 200 %%") << QRect(0, 0, 960, 540);
    QTest::addRow("1920x1080 at 150 %%") << QRect(0, 0, 1280, 720);
    // This area does not start at the origin, so a placement that forgets to add its left and top
    // edge would fall outside it.
    QTest::addRow("second screen with a panel") << QRect(1920, 30, 1024, 738);
    // Smaller than the wanted 640 x 560 both ways, so the window has to shrink: its height may be
    // 160 at most.
    QTest::addRow("tiny") << QRect(0, 0, 300, 200);
}

void TestServices::helpOpensInsideTheAvailableArea() {
    QFETCH(QRect, area);
    const QRect placed = HelpWindow::PlaceInside(QSize(640, 560), area);
    QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(placed.width())
                                                   .arg(placed.height())));
    // Room is left for a window manager's frame, and no more is taken than the text needs.
    QVERIFY(placed.height() <= area.height() - 40);
    QVERIFY(placed.width() <= 640 && placed.height() <= 560);
    // The full size is due once the area has 40 pixels to spare each way, 640 + 40 and 560 + 40.
    // The 960 x 540 row is too low for that and may give at most 500 in height.
    if (area.width() >= 680 && area.height() >= 600) QCOMPARE(placed.size(), QSize(640, 560));
    // Halving whole pixels can move the centre by one, hence the tolerance.
    QVERIFY(qAbs(placed.center().x() - area.center().x()) <= 1);

    // The file need not exist: only the geometry the constructor chose is looked at, before the
    // window is shown.
    HelpWindow help(QStringLiteral("none.HLP"));
    QVERIFY(help.screen()->availableGeometry().contains(help.geometry()));
}

// Zoomed for a class, the help text needs a larger window than 640 x 560 (on a 4K screen it
// showed a few words a line): two thirds of the area, inside it.
void TestServices::helpOpensLargeInThePresentationMode() {
    const QRect uhd(0, 0, 3840, 2120);
    // With the mode off even a very large area does not make the window larger.
    QCOMPARE(HelpWindow::WantedSize(uhd), QSize(640, 560));
    Presentation::SetOn(true);
    // The mode is global, so it is switched off on every way out, including the early return of a
    // failed check.
    const auto off = qScopeGuard([] { Presentation::SetOn(false); });
    const QRect placed = HelpWindow::PlaceInside(HelpWindow::WantedSize(uhd), uhd);
    QVERIFY(uhd.contains(placed));
    // In whole numbers the bounds are 2560 and 1413 pixels.
    QVERIFY(placed.width() >= 3840 * 2 / 3 && placed.height() >= 2120 * 2 / 3);
    // On a small area the mode still opens it inside.
    HelpWindow help(QStringLiteral("none.HLP"));
    QVERIFY(help.screen()->availableGeometry().contains(help.geometry()));
}

void TestServices::aboutBoxLayout() {
    AboutInfo info;
    info.programName = QStringLiteral("Lumora");
    info.version = QStringLiteral("Version 1.1");
    info.description =
        QStringLiteral("A program for understanding the atomic model of wave mechanics");
    info.credits = {QStringLiteral("one"), QStringLiteral("two")};
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    info.icon = icon;

    AboutBox box(info);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("Informations"));
    // Equal minimum and maximum sizes below mean that the user cannot resize the box.
    QCOMPARE(box.size(), QSize(305, 250));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    // The box is centred on the whole screen, panels included, and measured with its window frame.
    const QRect screen = box.screen()->geometry();
    QVERIFY(qAbs(box.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(box.frameGeometry().center().y() - screen.center().y()) <= 1);

    // The parts are found by object name, so renaming one in the box breaks these lookups.
    auto* panel = box.findChild<QFrame*>(QStringLiteral("Panel1"));
    QVERIFY(panel);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    auto* picture = panel->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(32, 32));
    QVERIFY(picture->x() < 16 && picture->y() < 16);
    auto* name = panel->findChild<QLabel*>(QStringLiteral("ProductName"));
    QCOMPARE(name->text(), QStringLiteral("Lumora"));
    QCOMPARE(name->font(), MakeFont(QStringLiteral("Arial"), 14, true));
    auto* version = panel->findChild<QLabel*>(QStringLiteral("Version"));
    QCOMPARE(version->font(), MakeFont(QStringLiteral("Arial"), 10, true));
    auto* comments = panel->findChild<QLabel*>(QStringLiteral("Comments"));
    // The rest of the box speaks in the form font of the programs, not the desktop's.
    QCOMPARE(QFontInfo(comments->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(comments->font()).pixelSize(), 11);
    QVERIFY(comments->wordWrap());
    QVERIFY(comments->alignment() & Qt::AlignHCenter);
    // Each credit stands on a line of its own, in the order given.
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("Credits"))->text(),
             QStringLiteral("one\ntwo"));

    // Every part lies inside the box, the button under the panel.
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
    QVERIFY(ok->geometry().top() > panel->geometry().bottom());
    QVERIFY(box.rect().contains(ok->geometry()));
    // On failure the message names the widget that sticks out of the panel.
    for (QWidget* child : panel->findChildren<QWidget*>())
        QVERIFY2(panel->rect().contains(child->geometry()), qPrintable(child->objectName()));

    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

// In the presentation mode a message box's margins grow with the text, and its button keeps
// room beside its large text (the application's style leaves it its small padding).
void TestServices::messageBoxButtonsGrowWithThePresentationMode() {
    // The values start at -1, which no real measurement is expected to give, so a box that was
    // never found fails the first check.
    struct Seen {
        int extra = -1, margin = -1;
    };
    // No recorder is set here, because a hook would answer in place of the real box.
    // InformationBox blocks until its box is closed, so a timer started beforehand does the
    // measuring from inside the box's own event loop and then accepts it, which lets the call
    // return.
    const auto look = [] {
        Seen seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            auto* ok = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
            QStyleOptionButton option;
            option.initFrom(ok);
            option.text = ok->text();
            option.icon = ok->icon();
            option.iconSize = ok->iconSize();
            // The bare content of the button: its text, plus the icon and a gap of 4 pixels if
            // there is one.
            const QSize contents(ok->fontMetrics().horizontalAdvance(ok->text()) +
                                     (ok->icon().isNull() ? 0 : ok->iconSize().width() + 4),
                                 ok->fontMetrics().height());
            // The same content is measured by the application's style and by the button's own
            // style; the difference in width is the extra room the mode gives.
            const QSize plain = QApplication::style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, ok);
            seen.extra = ok->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, ok).width() -
                         plain.width();
            seen.margin = box->layout()->contentsMargins().left();
            box->accept();
        });
        InformationBox(nullptr, QStringLiteral("Kestavo"), QStringLiteral("Data was stored in memory bank 1!"));
        return seen;
    };
    const Seen normal = look();
    QCOMPARE(normal.extra, 0);
    Presentation::SetOn(true);
    // Read while the mode is on, as the scale is needed for the limits checked below.
    const double factor = Presentation::TextScale();
    const Seen large = look();
    // Switched off before the checks, so a failing one cannot leave the mode on for the next test.
    Presentation::SetOn(false);
    QVERIFY(factor > 1.5);
    // Asks for padding of 6 pixels a side to grow with the text, less one pixel for rounding. At a
    // factor of 2 that is 2 * 6 * 1 - 1 = 11 pixels.
    QVERIFY2(large.extra >= 2 * 6 * (factor - 1) - 1 && large.margin >= normal.margin * 1.5,
             qPrintable(QStringLiteral("button %1 px wider, margin %2 (without the mode %3)")
                            .arg(large.extra).arg(large.margin).arg(normal.margin)));
    // A third look shows that the mode leaves no trace in boxes opened after it.
    const Seen again = look();
    QCOMPARE(again.extra, 0);
    QCOMPARE(again.margin, normal.margin);
}

// A dialog stands in the middle of the available area; one larger than the area keeps its
// top-left corner, and so its title, on the screen.
void TestServices::dialogStandsInTheMiddleOrKeepsItsTitleOnTheScreen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QSize size;
        bool wider, higher; // than the area
    } cases[] = {
        {QSize(200, 100), false, false},
        {area.size() + QSize(100, 60), true, true},
        {QSize(200, area.height() + 60), false, true},
    };
    for (const auto& c : cases) {
        CentredDialog dialog(QStringLiteral("Dialog1"), QStringLiteral("Dialog"), c.size.width(),
                             c.size.height(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The frame is known only once the window is on the screen, so it is read after the wait.
        // It is zero where no window manager draws one.
        const QMargins frame = dialog.windowHandle()->frameMargins();
        const QSize outer = c.size.grownBy(frame);
        // Centres the dialog together with its frame. In an area of 1000 x 800 at the origin, a
        // frameless 200 x 100 dialog stands at (400, 350).
        const QPoint middle(area.left() + (area.width() - outer.width()) / 2,
                            area.top() + (area.height() - outer.height()) / 2);
        // Each direction is decided by itself: the last case is centred across but held at the top
        // edge, since only its height exceeds the area. For a top-level window pos() includes the
        // frame, which is why the frame was added above.
        QCOMPARE(dialog.pos(), QPoint(c.wider ? area.left() : middle.x(), c.higher ? area.top() : middle.y()));
    }
}

// Supplies main() with the application object that widgets need before any test slot runs.
QTEST_MAIN(TestServices)
#include "tst_services.moc"
