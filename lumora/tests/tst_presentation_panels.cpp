// Tests that the presentation mode enlarges the main window's panels and menus so that every
// control still shows its whole text, lets the pictures take the area below, and that leaving
// the mode gives back every place and font.
#include "MainFormFixture.h"
#include "ControlTexts.h"
#include "Presentation.h"

#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

using platform::Presentation;

namespace {

QList<QRect> PicturePlaces(QMdiArea* area) {
    QList<QRect> places;
    for (const QMdiSubWindow* window : area->subWindowList()) places << window->geometry();
    return places;
}

} // namespace

class TestPresentationPanels : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Presentation::SetOn(false); }

    void panelsGrowWithWholeTextsAndComeBack() {
        main_form_test::AnswerBoxesWithOk();
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        // The picture windows reuse the names: the panels are the ones in the window's bars.
        auto* top = form->findChild<QToolBar*>(QStringLiteral("Panel1Bar"))
                        ->findChild<QWidget*>(QStringLiteral("Panel1"));
        auto* status = form->findChild<QToolBar*>(QStringLiteral("Panel2Bar"))
                           ->findChild<QWidget*>(QStringLiteral("Panel2"));
        QVERIFY(top && status);
        const QStringList normalTop = platform::PlacesAndFonts(top);
        const QStringList normalStatus = platform::PlacesAndFonts(status);
        const QList<QRect> normalPictures = PicturePlaces(form->MdiArea());
        const int normalHeight = top->height();

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        // Grown by the text's factor, or less where the screen is too narrow for it: every
        // control stays on the panel.
        QVERIFY(top->height() > normalHeight * 1.5);
        QVERIFY(top->height() <= qRound(normalHeight * Presentation::TextScale()));
        for (const QWidget* control : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isHidden() && !qobject_cast<const QLabel*>(control))
                QVERIFY2(top->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
        for (QWidget* panel : {top, status}) {
            const QStringList cut = platform::CutControlTexts(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
        const QFont menuFont = form->menuBar()->font();
        const int large = Presentation::TextPixelSize(menuFont.family(), menuFont.bold());
        QCOMPARE(QFontInfo(menuFont).pixelSize(), large);
        for (const QMenu* menu : form->findChildren<QMenu*>())
            QCOMPARE(QFontInfo(menu->font()).pixelSize(), large);
        // The pictures lie in the area left below the panel.
        const QRect area = form->MdiArea()->rect();
        for (const QRect& place : PicturePlaces(form->MdiArea()))
            QVERIFY2(area.contains(place), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                          .arg(place.x())
                                                          .arg(place.y())
                                                          .arg(place.width())
                                                          .arg(place.height())));

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(platform::PlacesAndFonts(top), normalTop);
        QCOMPARE(platform::PlacesAndFonts(status), normalStatus);
        QCOMPARE(PicturePlaces(form->MdiArea()), normalPictures);
    }

    // Inside the colour window: the caption takes the mode's text, the colour scale grows with
    // its texts whole and the picture keeps the rest of the client; off, all is as before.
    void captionAndColourScaleGrowAndComeBack() {
        main_form_test::AnswerBoxesWithOk();
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        auto* window = form->findChild<QMdiSubWindow*>(QStringLiteral("Form3"));
        QVERIFY(window);
        auto* scale = window->findChild<QWidget*>(QStringLiteral("Panel1"));
        auto* picture = window->findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(scale && picture);
        const QStringList normal = platform::PlacesAndFonts(window->widget());
        const int normalCaption = QFontInfo(window->font()).pixelSize();
        const int normalHeight = scale->height();

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const QFont caption = window->font();
        QCOMPARE(QFontInfo(caption).pixelSize(),
                 Presentation::TextPixelSize(caption.family(), caption.bold()));
        QVERIFY(QFontInfo(caption).pixelSize() > normalCaption);
        QVERIFY(scale->height() > normalHeight);
        const QStringList cut = platform::CutControlTexts(scale);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        for (const QWidget* box : scale->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(scale->rect().contains(box->geometry()), qPrintable(box->objectName()));
        QCOMPARE(picture->geometry().bottom() + 1, scale->y());
        QCOMPARE(scale->geometry().bottom() + 1, window->widget()->height());

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(QFontInfo(window->font()).pixelSize(), normalCaption);
        QCOMPARE(platform::PlacesAndFonts(window->widget()), normal);
    }
};

int main(int argc, char* argv[]) {
    return main_form_test::RunOnScreen<TestPresentationPanels>("screen1024x768.json", argc,
                                                               argv);
}

#include "tst_presentation_panels.moc"
