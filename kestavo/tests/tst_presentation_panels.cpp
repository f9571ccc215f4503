// Tests that the presentation mode enlarges Kestavo's panels and menus so that every control
// still shows its whole text, keeps the pictures in the area below, and that leaving the mode
// gives back every place and font.
#include "KestavoFormFixture.h"
#include "ControlTexts.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "ScreenSize.h"

#include <QFontInfo>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

using platform::Presentation;

namespace {

QList<QRect> PicturePlaces(const QMainWindow& form) {
    QList<QRect> places;
    for (const QMdiSubWindow* window : form.findChild<QMdiArea*>()->subWindowList())
        places << window->geometry();
    return places;
}

// The panels the window shows now, each in its bar.
QList<QWidget*> ShownPanels(QMainWindow& form) {
    QList<QWidget*> panels;
    for (const char* name : {"SpeedPanel", "Panel3", "Panel1", "StatusBar"}) {
        auto* bar = form.findChild<QToolBar*>(QString::fromLatin1(name) + QStringLiteral("Bar"));
        if (!bar || !bar->isVisible()) continue;
        if (auto* panel = bar->findChild<QWidget*>(QString::fromLatin1(name))) panels << panel;
    }
    return panels;
}

} // namespace

class TestPresentationPanels : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Presentation::SetOn(false); }

    void panelsGrowWithWholeTextsAndComeBack() {
        auto form = kestavo_test::MakeForm();
        QVERIFY(form);
        const QList<QWidget*> panels = ShownPanels(*form);
        QVERIFY(panels.size() >= 2);
        QList<QStringList> normal;
        for (QWidget* panel : panels) normal << platform::PlacesAndFonts(panel);
        const QList<QRect> normalPictures = PicturePlaces(*form);

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        for (QWidget* panel : panels) {
            const QStringList cut = platform::CutControlTexts(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
        const QFont menuFont = form->menuBar()->font();
        const int large = Presentation::TextPixelSize(menuFont.family(), menuFont.bold());
        QCOMPARE(QFontInfo(menuFont).pixelSize(), large);
        for (QMenu* menu : form->findChildren<QMenu*>()) {
            QCOMPARE(QFontInfo(menu->font()).pixelSize(), large);
            // Each item's text whole, also beside a shortcut.
            const QStringList cut = platform::CutMenuTexts(menu);
            QVERIFY2(cut.isEmpty(), qPrintable(menu->objectName() + QLatin1String(": ") + cut.join(QLatin1String(", "))));
        }
        const QRect area = form->findChild<QMdiArea*>()->rect();
        for (const QRect& place : PicturePlaces(*form)) QVERIFY(area.contains(place));

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < panels.size(); ++i)
            QCOMPARE(platform::PlacesAndFonts(panels[i]), normal[i]);
        QCOMPARE(PicturePlaces(*form), normalPictures);
    }

    // Ctrl+Shift+P in each mode, also where the menu that holds the item is hidden.
    void shortcutSwitchesInEveryMode() {
        kestavo_test::Boxes boxes;
        auto form = kestavo_test::MakeForm();
        QVERIFY(form);
        for (const Qt::Key mode : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F5}) {
            QTest::keyClick(form.get(), mode);
            QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(Presentation::On());
            QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(!Presentation::On());
        }
    }

    // In every mode the pictures take what the panel shown and the status line leave as they
    // have grown (on a narrow screen a panel grows by less than the text): they end as close to
    // the status line as without the mode, and so they do after a change of mode in it.
    void picturesKeepTheirGapAboveTheStatusLine() {
        kestavo_test::Boxes boxes;
        auto form = kestavo_test::MakeForm();
        QVERIFY(form);
        auto* status = kestavo_test::Find<QWidget>(*form, "StatusBar");
        QVERIFY(status);
        const auto pictures = [&form] {
            QList<const QWidget*> windows;
            for (const QMdiSubWindow* window : form->findChild<QMdiArea*>()->subWindowList())
                windows << window;
            return windows;
        };
        const struct {
            const char* enter;
            const char* panel;
        } modes[] = {{"SimulationClick", "Panel1"},
                     {"BerechnungClick", "SpeedPanel"},
                     {"Trickfil1Click", "Panel3"}};
        QMap<QString, int> normalGaps;
        for (const auto& m : modes) {
            QVERIFY(QMetaObject::invokeMethod(form.get(), m.enter));
            QVERIFY(kestavo_test::CalibrationFinished(*form));
            QCoreApplication::processEvents();
            auto* panel = kestavo_test::Find<QWidget>(*form, m.panel);
            const int normalGap = platform::RowsAbove(status, pictures());
            const int normalBand = platform::RowsBelowControls(panel);
            normalGaps[QLatin1String(m.enter)] = normalGap;
            const QList<QRect> normalPictures = PicturePlaces(*form);
            const QRect normalStatus = status->geometry();

            Presentation::SetOn(true);
            QCoreApplication::processEvents();
            const int gap = platform::RowsAbove(status, pictures());
            QVERIFY2(gap >= 0 && gap <= normalGap + 1,
                     qPrintable(QStringLiteral("%1: gap %2, without the mode %3")
                                    .arg(QLatin1String(m.enter))
                                    .arg(gap)
                                    .arg(normalGap)));
            // Nor an empty band inside the panel, below its controls.
            const double factor = platform::GrownHeight(panel, 1000) / 1000.0;
            QVERIFY2(platform::RowsBelowControls(panel) <= qRound(normalBand * factor) + 1,
                     m.panel);

            Presentation::SetOn(false);
            QCoreApplication::processEvents();
            QCOMPARE(status->geometry(), normalStatus);
            QCOMPARE(PicturePlaces(*form), normalPictures);
        }
        // A change of mode in the presentation mode: the new panel's height counts.
        Presentation::SetOn(true);
        for (const auto& m : modes) {
            QVERIFY(QMetaObject::invokeMethod(form.get(), m.enter));
            QCoreApplication::processEvents();
            const int gap = platform::RowsAbove(status, pictures());
            const int normalGap = normalGaps[QLatin1String(m.enter)];
            QVERIFY2(gap >= 0 && gap <= normalGap + 1,
                     qPrintable(QStringLiteral("%1 in the mode: gap %2, without it %3")
                                    .arg(QLatin1String(m.enter))
                                    .arg(gap)
                                    .arg(normalGap)));
        }
    }
};

int main(int argc, char* argv[]) {
    return platform::RunOnScreenOfSize<TestPresentationPanels>(1024, 768, argc, argv);
}
#include "tst_presentation_panels.moc"
