// Tests that the presentation mode enlarges Tamrin's top panel, status line and menus so that
// every control still shows its whole text, lays the pictures out below the panel, and that
// leaving the mode gives back every place and font.
#include "ControlTexts.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "ScreenSize.h"
#include "TamrinWindow.h"
#include "tamrin/ui/About.h"
#include "tamrin/ui/Uhr.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionSlider>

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
        QVERIFY(top->height() > normalHeight &&
                top->height() <= qRound(normalHeight * Presentation::TextScale()));
        for (QWidget* panel : {top, status}) {
            const QStringList cut = platform::CutControlTexts(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
        const QFont menuFont = window->menuBar()->font();
        const int large = Presentation::TextPixelSize(menuFont.family(), menuFont.bold());
        QCOMPARE(QFontInfo(menuFont).pixelSize(), large);
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            QCOMPARE(QFontInfo(menu->font()).pixelSize(), large);
            // Each item's text whole, also beside a shortcut.
            const QStringList cut = platform::CutMenuTexts(menu);
            QVERIFY2(cut.isEmpty(), qPrintable(menu->objectName() + QLatin1String(": ") + cut.join(QLatin1String(", "))));
        }
        // The pictures start below the panel and end above the status line.
        QVERIFY(orbit->geometry().top() >= top->geometry().bottom());
        QVERIFY(orbit->geometry().bottom() < status->geometry().top());

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(platform::PlacesAndFonts(top), normalTop);
        QCOMPARE(platform::PlacesAndFonts(status), normalStatus);
        QCOMPARE(orbit->geometry(), normalOrbit);
    }

    // A field written while the mode is on takes the panel's growth, which a narrow screen
    // makes less than the text's; a font kind chosen in the mode (the Ion box writes n' in the
    // Symbol font) is shown at its design size once the mode is off.
    void fieldsFollowThePanelsGrowth() {
        auto window = tamrin_test::StartedWindow();
        QVERIFY(window);
        auto* top = tamrin_test::Control<QWidget>(*window, "SpeedPanel");
        auto* newN = tamrin_test::Control<QWidget>(*window, "Edit4");
        QVERIFY(top && newN);
        tamrin_test::Do(*window, tamrin_test::Steps("ion"));
        const QFont ionFont = newN->font();
        tamrin_test::Do(*window, tamrin_test::Steps("ion"));

        const auto fieldFonts = [&] {
            QList<QFont> fonts;
            for (const char* name : {"Aktquantenzahl", "Edit1", "Edit4", "Edit5"})
                fonts << tamrin_test::Control<QWidget>(*window, name)->font();
            return fonts;
        };
        // As the panel grew them, before the window writes anything.
        Presentation::SetOn(true);
        const QList<QFont> grown = fieldFonts();
        QCoreApplication::processEvents();
        tamrin_test::Do(*window, tamrin_test::Steps("up down"));
        QCOMPARE(fieldFonts(), grown);

        tamrin_test::Do(*window, tamrin_test::Steps("ion"));
        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(newN->font(), ionFont);
    }

    // The information box grows for a class too, inside the screen, with its texts whole.
    void informationBoxGrows() {
        auto window = tamrin_test::StartedWindow();
        QVERIFY(window);
        QDialog* box = window->AboutBox();
        const QSize normal = box->size();
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        QVERIFY(box->width() > normal.width() && box->height() > normal.height());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(box->width() <= screen.width() && box->height() <= screen.height());
        // The check measures one line; the credits' lines by the label's own hint.
        QStringList cut = platform::CutControlTexts(box);
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().contains(QLatin1Char('\n'))) continue;
            cut.removeIf([label](const QString& fault) {
                return fault.startsWith(label->objectName() + QLatin1Char(':'));
            });
            if (label->sizeHint().width() > label->width() ||
                label->sizeHint().height() > label->height())
                cut << label->objectName();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The views' captions take the pictures' large text, whole, in a bar high enough for it,
    // white on blue; the views move down below them and the spectrum's zoom buttons stay
    // under its caption.
    void captionsFollowTheMode() {
        auto window = tamrin_test::StartedWindow();
        QVERIFY(window);
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const struct {
            const char* caption;
            const char* text;
            const char* view;
        } rows[] = {{"Panel3", "Animation", "Image1"},
                    {"Panel4", "Term Scheme", "Image2"},
                    {"Panel6", "Lines Spectrum", "Image3"}};
        for (const auto& row : rows) {
            auto* caption = tamrin_test::Control<QLabel>(*window, row.caption);
            auto* view = tamrin_test::Control<QWidget>(*window, row.view);
            QVERIFY(caption && view);
            QCOMPARE(caption->text(), QString::fromLatin1(row.text));
            QVERIFY2(QFontMetricsF(caption->font()).capHeight() >= Presentation::MinCapitalPixels(),
                     row.caption);
            const QStringList cut = platform::CutControlTexts(caption);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            const QPalette colours = caption->palette();
            QVERIFY(Presentation::Contrast(colours.color(QPalette::WindowText).rgb(),
                                           colours.color(QPalette::Window).rgb()) >=
                    Presentation::MinContrast);
            QVERIFY2(caption->geometry().bottom() < view->geometry().top(), row.caption);
            // The white ink stays inside the bar, a pixel clear of its top and bottom.
            const QImage grab = caption->grab().toImage();
            int top = grab.height(), bottom = -1;
            for (int y = 0; y < grab.height(); ++y)
                for (int x = 0; x < grab.width(); ++x)
                    if (qGray(grab.pixel(x, y)) > 160) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            QVERIFY2(top >= 1 && bottom <= grab.height() - 2, row.caption);
            QVERIFY2(bottom - top + 1 >= Presentation::MinCapitalPixels() - 1, row.caption);
        }
        const QRect spectrumCaption = tamrin_test::Control<QWidget>(*window, "Panel6")->geometry();
        QCOMPARE(tamrin_test::Control<QWidget>(*window, "SpeedButton1")->y(),
                 spectrumCaption.bottom() + 1);
    }

    // The term scheme's and the spectrum's scroll bars grow as the panel's own did, thick and
    // with large arrows, and the views beside them are laid out again around them: the term
    // scheme ends on its bar, the spectrum's caption and view follow it, and the spectrum's bar
    // still ends four pixels below the orbit view. Off, the application's style comes back.
    void lowerScrollBarsGrowAsThePanels() {
        auto window = tamrin_test::StartedWindow();
        QVERIFY(window);
        auto* top = tamrin_test::Control<QWidget>(*window, "SpeedPanel");
        auto* status = tamrin_test::Control<QWidget>(*window, "StatusBar");
        const auto geometry = [&](const char* name) {
            return tamrin_test::Control<QWidget>(*window, name)->geometry();
        };
        const QList<QScrollBar*> bars{tamrin_test::Control<QScrollBar>(*window, "ScrollBar1"),
                                      tamrin_test::Control<QScrollBar>(*window, "ScrollBar2")};
        QVERIFY(top && status && bars[0] && bars[1]);
        QList<QImage> normal;
        for (QScrollBar* bar : bars) normal << bar->grab().toImage();
        const int normalButton = ArrowButton(bars[0]).width();

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const double factor = platform::GrowthFactor(top);
        QVERIFY(factor > 1.2);
        for (QScrollBar* bar : bars) {
            const QString name = bar->objectName();
            QCOMPARE(bar->height(), platform::GrownHeight(top, 17));
            const QRect button = ArrowButton(bar);
            QVERIFY2(button.width() >= normalButton * factor - 1, qPrintable(name));
            // Dark ink across a third of the button's height, not the style's few pixels.
            const QImage arrow = bar->grab().toImage().copy(button.adjusted(2, 2, -2, -2));
            QRect ink;
            for (int y = 0; y < arrow.height(); ++y)
                for (int x = 0; x < arrow.width(); ++x)
                    if (qGray(arrow.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
            QVERIFY2(ink.height() >= button.height() / 3,
                     qPrintable(QStringLiteral("%1: arrow %2 high in a button %3 high")
                                    .arg(name).arg(ink.height()).arg(button.height())));
        }
        QCOMPARE(geometry("Image2").bottom() + 1, geometry("ScrollBar1").top());
        QCOMPARE(geometry("Panel6").top(), geometry("ScrollBar1").bottom() + 4);
        QCOMPARE(geometry("Image3").top(), geometry("Panel6").bottom() + 2);
        QCOMPARE(geometry("ScrollBar2").top(), geometry("Image3").bottom() + 1);
        QCOMPARE(geometry("ScrollBar2").bottom(), geometry("Image1").bottom() + 4);
        QVERIFY(geometry("ScrollBar2").bottom() < status->geometry().top());
        QVERIFY(geometry("Image2").height() > 0);

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < bars.size(); ++i) {
            QCOMPARE(bars[i]->style(), QApplication::style());
            QVERIFY2(bars[i]->grab().toImage() == normal[i], qPrintable(bars[i]->objectName()));
        }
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
        // A steady text cursor: a blink between the two grabs is no difference.
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto blinkAgain =
            qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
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
            for (QWidget* each : windows)
                pixels << each->grab().toImage();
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
            if (placesAfter[i] != places[i])
                moved << places[i] + QLatin1String(" -> ") + placesAfter[i];
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
        QCOMPARE(placesAfter.size(), places.size());
        for (qsizetype i = 0; i < windows.size(); ++i)
            QVERIFY2(pixelsAfter[i] == pixels[i], qPrintable(windows[i]->objectName()));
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
        for (const QWidget* w :
             window->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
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
        QVERIFY2(
            band <= qRound(normalBand * factor) + 1,
            qPrintable(QStringLiteral("band %1, without the mode %2").arg(band).arg(normalBand)));
        const int gap = platform::RowsAbove(status, pictures);
        QVERIFY2(gap >= 0 && gap <= normalGap + 1,
                 qPrintable(QStringLiteral("gap %1, without the mode %2").arg(gap).arg(normalGap)));

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(Places(fixed), normalPlaces);
    }

private:
    static QRect ArrowButton(QScrollBar* bar) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                            QStyle::SC_ScrollBarAddLine, bar);
    }

    static QList<QRect> Places(const QList<const QWidget*>& widgets) {
        QList<QRect> places;
        for (const QWidget* w : widgets)
            places << w->geometry();
        return places;
    }
};

int main(int argc, char* argv[]) {
    return platform::RunOnScreenOfSize<TestPresentationPanels>(1024, 768, argc, argv);
}
#include "tst_presentation_panels.moc"
