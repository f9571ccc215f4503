// Tests that the presentation mode enlarges Tamrin's top panel, status line and menus so that
// every control still shows its whole text, lays the pictures out below the panel, and that
// leaving the mode gives back every place and font.
#include "TamrinWindow.h"
#include "ControlTexts.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "ScreenSize.h"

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
        // By the text's factor, or less where the screen is too narrow for it.
        QCOMPARE(top->height(), platform::GrownHeight(top, normalHeight));
        QVERIFY(top->height() > normalHeight && top->height() <= qRound(normalHeight * Presentation::TextScale()));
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

    // The panels take as much room as they have grown: no empty band below the top panel's
    // controls, and the pictures end as close to the status line as without the mode.
    void noBandAboveOrBelowThePictures() {
        auto window = tamrin_test::StartedWindow();
        QVERIFY(window);
        auto* top = tamrin_test::Control<QWidget>(*window, "SpeedPanel");
        auto* status = tamrin_test::Control<QWidget>(*window, "StatusBar");
        QVERIFY(top && status);
        QList<const QWidget*> pictures;
        // The overlay that figures are drawn on covers the whole client, the lines too.
        for (const QWidget* w : window->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != top && w != status && !w->geometry().contains(status->geometry()))
                pictures << w;
        // The electron's place on its orbit is drawn anew at a switch; the rest must come back.
        QList<const QWidget*> fixed = pictures;
        fixed.removeAll(tamrin_test::Control<QWidget>(*window, "Elektron"));
        const int normalGap = platform::RowsAbove(status, pictures);
        const int normalBand = platform::RowsBelowControls(top);
        const QList<QRect> normalPlaces = Places(fixed);

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const double factor = platform::GrownHeight(top, 1000) / 1000.0;
        const int band = platform::RowsBelowControls(top);
        QVERIFY2(band <= qRound(normalBand * factor) + 1,
                 qPrintable(QStringLiteral("band %1, without the mode %2").arg(band).arg(normalBand)));
        const int gap = platform::RowsAbove(status, pictures);
        QVERIFY2(gap >= 0 && gap <= normalGap + 1,
                 qPrintable(QStringLiteral("gap %1, without the mode %2").arg(gap).arg(normalGap)));

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(Places(fixed), normalPlaces);
    }

private:
    static QList<QRect> Places(const QList<const QWidget*>& widgets) {
        QList<QRect> places;
        for (const QWidget* w : widgets) places << w->geometry();
        return places;
    }
};

int main(int argc, char* argv[]) {
    return platform::RunOnScreenOfSize<TestPresentationPanels>(1024, 768, argc, argv);
}
#include "tst_presentation_panels.moc"
