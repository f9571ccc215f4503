// Tests that the presentation mode enlarges Tamrin's top panel, status line and menus so that
// every control still shows its whole text, lays the pictures out below the panel, and that
// leaving the mode gives back every place and font.
#include "TamrinWindow.h"
#include "ControlTexts.h"
#include "Presentation.h"

#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>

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
};

QTEST_MAIN(TestPresentationPanels)
#include "tst_presentation_panels.moc"
