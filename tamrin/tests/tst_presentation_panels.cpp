// Tests that the presentation mode enlarges Tamrin's top panel, status line and menus so that
// every control still shows its whole text, lays the pictures out below the panel, and that
// leaving the mode gives back every place and font.
#include "TamrinWindow.h"
#include "ControlTexts.h"
#include "Presentation.h"
#include "tamrin/ui/About.h"
#include "tamrin/ui/Uhr.h"

#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

using platform::Presentation;

class TestPresentationPanels : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Presentation::SetOn(false); }

    void panelsGrowWithWholeTextsAndComeBack() {
        auto window = tamrin_test::StartedWindow();
        QVERIFY(window);
        auto* top = tamrin_test::Control<QWidget>(*window, "SpeedPanel");
        auto* status = tamrin_test::Control<QWidget>(*window, "StatusBar");
        auto* orbit = tamrin_test::Control<QWidget>(*window, "Panel3");
        QVERIFY(top && status && orbit);
        const QStringList normalTop = platform::PlacesAndFonts(top);
        const QStringList normalStatus = platform::PlacesAndFonts(status);
        const int normalHeight = top->height();
        const QRect normalOrbit = orbit->geometry();

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        QCOMPARE(top->height(), qRound(normalHeight * Presentation::TextScale()));
        for (QWidget* panel : {top, status}) {
            const QStringList cut = platform::CutControlTexts(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
        const QFont menuFont = window->menuBar()->font();
        const int large = Presentation::TextPixelSize(menuFont.family(), menuFont.bold());
        QCOMPARE(QFontInfo(menuFont).pixelSize(), large);
        for (const QMenu* menu : window->findChildren<QMenu*>())
            QCOMPARE(QFontInfo(menu->font()).pixelSize(), large);
        // The pictures start below the panel and end above the status line.
        QVERIFY(orbit->geometry().top() >= top->geometry().bottom());
        QVERIFY(orbit->geometry().bottom() < status->geometry().top());

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(platform::PlacesAndFonts(top), normalTop);
        QCOMPARE(platform::PlacesAndFonts(status), normalStatus);
        QCOMPARE(orbit->geometry(), normalOrbit);
    }

    // One round trip gives back every window's and control's place and every pixel: from a
    // fresh start, and with the views scrolled to their ends, where a narrower range in the mode
    // would clamp them.
    void roundTripRestoresPlacesAndPixels_data() {
        QTest::addColumn<QString>("scrolledToEnd");
        QTest::newRow("fresh start") << QString();
        QTest::newRow("spectrum at its end") << QStringLiteral("ScrollBar2");
        QTest::newRow("term scheme at its end") << QStringLiteral("ScrollBar1");
    }
    void roundTripRestoresPlacesAndPixels() {
        QFETCH(QString, scrolledToEnd);
        auto window = tamrin_test::StartedWindow();
        QVERIFY(window);
        if (!scrolledToEnd.isEmpty()) {
            auto* bar = tamrin_test::Control<QScrollBar>(*window, qPrintable(scrolledToEnd));
            QVERIFY(bar);
            bar->setValue(bar->maximum());
        }
        QCoreApplication::processEvents();
        // The electron moves on with every layout: it is left out of both records.
        auto* electron = tamrin_test::Control<QWidget>(*window, "Elektron");
        QVERIFY(electron);
        const QList<QWidget*> windows = {window.get(), window->Stopuhr(), window->AboutBox()};
        const auto record = [&] {
            electron->hide();
            QStringList lines = platform::PlacesAndFonts(window.get());
            // So is the menu bar's hidden overflow button, which Qt places only when it shows.
            lines.removeIf([](const QString& line) {
                return line.startsWith(QLatin1String("Elektron ")) ||
                       line.startsWith(QLatin1String("qt_menubar_ext_button "));
            });
            QList<QImage> pixels;
            for (QWidget* each : windows) pixels << each->grab().toImage();
            return std::pair{lines, pixels};
        };
        const auto [places, pixels] = record();

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        Presentation::SetOn(false);
        QCoreApplication::processEvents();

        const auto [placesAfter, pixelsAfter] = record();
        QStringList moved;
        for (qsizetype i = 0; i < std::min(places.size(), placesAfter.size()); ++i)
            if (placesAfter[i] != places[i]) moved << places[i] + QLatin1String(" -> ") + placesAfter[i];
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
        QCOMPARE(placesAfter.size(), places.size());
        for (qsizetype i = 0; i < windows.size(); ++i)
            QVERIFY2(pixelsAfter[i] == pixels[i], qPrintable(windows[i]->objectName()));
    }
};

QTEST_MAIN(TestPresentationPanels)
#include "tst_presentation_panels.moc"
