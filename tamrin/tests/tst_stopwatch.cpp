// Tests of Tamrin's stopwatch window: beside the main window, counting on, New, hiding.
#include "TamrinWindow.h"
#include "tamrin/ui/Uhr.h"

#include "Presentation.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace tamrin;

namespace {

using namespace tamrin_test;

// The stopwatch of a started window, on a clock the test moves by hand (tenths of a second).
struct Watch {
    std::unique_ptr<TTamrin> window = StartedWindow();
    TStopuhr* uhr = nullptr;
    int now = 1000;

    Watch() {
        if (!window) return;
        uhr = window->Stopuhr();
        uhr->SetClock([this] { return now; });
        Item(*window, "Stopuhr1")->trigger();
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    QPushButton* Button(const char* name) const {
        return uhr->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString Display() const { return uhr->findChild<QLabel*>(QStringLiteral("Label2"))->text(); }
    // Time passes; the timer ticks only while it runs.
    void Wait(int tenths) {
        now += tenths;
        if (uhr->Timer()->isActive()) uhr->uhrtimerTimer();
    }
};

} // namespace

class TestStopwatch : public QObject {
    Q_OBJECT
private slots:
    void opensBesideTheMainWindow() {
        Watch watch;
        QVERIFY(watch.window);
        TStopuhr* uhr = watch.uhr;
        QVERIFY(QTest::qWaitForWindowExposed(uhr));
        QCOMPARE(uhr->windowTitle(), QStringLiteral("Stopwatch"));
        QVERIFY(!uhr->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(uhr->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(uhr->size(), QSize(185, 140));
        QCOMPARE(watch.Display(), QStringLiteral("0"));
        const QStringList captions = {QStringLiteral("Start"), QStringLiteral("Stop"),
                                      QStringLiteral("New"), QStringLiteral("&Close")};
        const char* names[] = {"OKBtn", "CancelBtn", "HelpBtn", "BitBtn1"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(watch.Button(names[i])->text(), captions[i]);
            QVERIFY(!watch.Button(names[i])->icon().isNull());
        }
        QVERIFY(watch.Button("OKBtn")->isDefault());
        // The main window goes on meanwhile.
        Do(*watch.window, Steps("up"));
        QCOMPARE(TextOf(*watch.window, "Edit4"), QStringLiteral("2"));
    }

    // Start, 2.5 s, Stop; Start 10 s later continues from 2.5; New while stopped counts from 0.
    void continuesFromItsLastValue() {
        Watch watch;
        QVERIFY(watch.window);
        watch.Button("OKBtn")->click();
        for (int i = 0; i < 25; ++i)
            watch.Wait(1);
        QCOMPARE(watch.Display(), QStringLiteral("2.5"));
        watch.Button("CancelBtn")->click();
        watch.Wait(100);
        QCOMPARE(watch.Display(), QStringLiteral("2.5"));
        watch.Button("OKBtn")->click();
        watch.Wait(1);
        QCOMPARE(watch.Display(), QStringLiteral("2.6"));
        watch.Wait(12);
        QCOMPARE(watch.Display(), QStringLiteral("3.8"));

        watch.Button("CancelBtn")->click();
        watch.Button("HelpBtn")->click();
        QCOMPARE(watch.Display(), QStringLiteral("0"));
        watch.Wait(50);
        watch.Button("OKBtn")->click();
        watch.Wait(7);
        QCOMPARE(watch.Display(), QStringLiteral("0.7"));
    }

    // New while running shows 0 until the next tick, then the running time.
    void newWhileRunning() {
        Watch watch;
        QVERIFY(watch.window);
        watch.Button("OKBtn")->click();
        watch.Wait(30);
        watch.Button("HelpBtn")->click();
        QCOMPARE(watch.Display(), QStringLiteral("0"));
        QVERIFY(watch.uhr->Timer()->isActive());
        watch.Wait(1);
        QCOMPARE(watch.Display(), QStringLiteral("3.1"));
    }

    // "&Close" and the close box hide the window; a running measurement goes on, and the
    // keyboard goes back to the field the watch was opened from.
    void hidingKeepsCounting_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("Close button") << "button";
        QTest::addRow("close box") << "box";
    }
    void hidingKeepsCounting() {
        QFETCH(QString, how);
        Watch watch;
        QVERIFY(watch.window);
        QVERIFY(QTest::qWaitForWindowExposed(watch.uhr));
        watch.uhr->hide();
        Item(*watch.window, "Sommerfeld1")->trigger(); // shows the l' field
        auto* field = Control<QLineEdit>(*watch.window, "Edit5");
        QApplication::setActiveWindow(watch.window.get());
        QTRY_COMPARE(QApplication::activeWindow(), watch.window.get());
        field->setFocus();
        Item(*watch.window, "Stopuhr1")->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), watch.uhr);
        watch.Button("OKBtn")->click();
        watch.Wait(10);
        if (how == QLatin1String("button"))
            watch.Button("BitBtn1")->click();
        else
            watch.uhr->close();
        QVERIFY(!watch.uhr->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), watch.window.get());
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(watch.uhr->Timer()->isActive());
        watch.Wait(15);
        Item(*watch.window, "Stopuhr1")->trigger();
        QVERIFY(watch.uhr->isVisible());
        QCOMPARE(watch.Display(), QStringLiteral("2.5"));
    }

    // Stop is the cancel button: Escape stops the count and the window stays with its reading.
    void escapeStops() {
        Watch watch;
        QVERIFY(watch.window);
        QApplication::setActiveWindow(watch.uhr);
        QVERIFY(QTest::qWaitForWindowActive(watch.uhr));
        watch.Button("OKBtn")->click();
        watch.Wait(12);
        QTest::keyClick(watch.uhr->focusWidget(), Qt::Key_Escape);
        QVERIFY(watch.uhr->isVisible());
        QVERIFY(!watch.uhr->Timer()->isActive());
        watch.Wait(30);
        QCOMPARE(watch.Display(), QStringLiteral("1.2"));
    }

    // Enter in the window as it opens presses Start.
    void enterStarts() {
        Watch watch;
        QVERIFY(watch.window);
        QApplication::setActiveWindow(watch.uhr);
        QVERIFY(QTest::qWaitForWindowActive(watch.uhr));
        QVERIFY(watch.uhr->focusWidget());
        QTest::keyClick(watch.uhr->focusWidget(), Qt::Key_Return);
        QVERIFY(watch.uhr->Timer()->isActive());
        QVERIFY(watch.uhr->isVisible());
    }

    // For a class the window, its controls and the reading grow with the text, every control
    // where it was, and come back as they were when the mode ends.
    void growsWithThePresentation() {
        Watch watch;
        QVERIFY(watch.window);
        const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
        QLabel* reading = watch.uhr->findChild<QLabel*>(QStringLiteral("Label2"));
        QPushButton* close = watch.Button("BitBtn1");
        const QRect readingAt = reading->geometry(), closeAt = close->geometry();
        const int readingPx = reading->font().pixelSize();
        QCOMPARE(watch.uhr->size(), QSize(185, 140));
        platform::Presentation::SetOn(true);
        const double scale = platform::Presentation::TextScale();
        QVERIFY(scale > 1);
        QCOMPARE(watch.uhr->width(), qRound(185 * scale));
        QCOMPARE(reading->x(), qRound(readingAt.x() * scale));
        QVERIFY(reading->font().pixelSize() >= qRound(readingPx * scale) - 1);
        // Nothing runs off the window.
        QVERIFY(watch.uhr->rect().contains(close->geometry()));
        QVERIFY(QFontMetrics(reading->font()).capHeight() >=
                platform::Presentation::MinCapitalPixels());
        platform::Presentation::SetOn(false);
        QCOMPARE(watch.uhr->size(), QSize(185, 140));
        QCOMPARE(reading->geometry(), readingAt);
        QCOMPARE(close->geometry(), closeAt);
        QCOMPARE(reading->font().pixelSize(), readingPx);
    }

    // The window stands over the pictures without a main menu: Ctrl+Shift+P typed in it
    // switches the mode as in the main window.
    void presentationKeyWorksInTheWindow() {
        Watch watch;
        QVERIFY(watch.window);
        const auto off = qScopeGuard([] { platform::Presentation::SetOn(false); });
        QApplication::setActiveWindow(watch.uhr);
        QVERIFY(QTest::qWaitForWindowActive(watch.uhr));
        QTest::keyClick(watch.uhr->focusWidget(), Qt::Key_P,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(platform::Presentation::On());
        QTest::keyClick(watch.uhr->focusWidget(), Qt::Key_P,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!platform::Presentation::On());
    }
};

QTEST_MAIN(TestStopwatch)
#include "tst_stopwatch.moc"
