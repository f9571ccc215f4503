// Tests that the presentation mode enlarges Kestavo's panels and menus so that every control
// still shows its whole text, keeps the pictures in the area below, and that leaving the mode
// gives back every place and font.
#include "KestavoFormFixture.h"
#include "ControlTexts.h"
#include "Presentation.h"

#include <QFontInfo>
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
        for (const QMenu* menu : form->findChildren<QMenu*>())
            QCOMPARE(QFontInfo(menu->font()).pixelSize(), large);
        const QRect area = form->findChild<QMdiArea*>()->rect();
        for (const QRect& place : PicturePlaces(*form)) QVERIFY(area.contains(place));

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < panels.size(); ++i)
            QCOMPARE(platform::PlacesAndFonts(panels[i]), normal[i]);
        QCOMPARE(PicturePlaces(*form), normalPictures);
    }
};

QTEST_MAIN(TestPresentationPanels)
#include "tst_presentation_panels.moc"
