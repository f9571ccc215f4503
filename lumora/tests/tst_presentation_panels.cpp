// Tests that the presentation mode enlarges the main window's panels and menus so that every
// control still shows its whole text, lets the pictures take the area below, and that leaving
// the mode gives back every place and font.
#include "MainFormFixture.h"
#include "ChildWindow.h"
#include "lumora/core/Random.h"
#include "lumora/formulas/FormulaPictures.h"
#include "ControlTexts.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "ScreenSize.h"

#include <QAccessible>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QtMath>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QToolTip>

using platform::Presentation;

namespace {

bool CaptionIsCut(QMdiSubWindow* window) {
    const auto* child = qobject_cast<platform::ChildWindow*>(window);
    return child && child->CaptionIsCut();
}

QList<QRect> PicturePlaces(QMdiArea* area) {
    QList<QRect> places;
    for (const QMdiSubWindow* window : area->subWindowList()) places << window->geometry();
    return places;
}

// The dark columns of `widget` as drawn, from `fromX` on, as runs [first, last] in the
// coordinates of `panel`, and the rows of ink [top, bottom] of each run.
struct InkRun {
    int left, right, top, bottom;
};

QList<InkRun> InkRuns(QWidget* widget, QWidget* panel, int fromX = 0) {
    const QImage image = widget->grab().toImage();
    const QPoint origin = widget->mapTo(panel, QPoint(0, 0));
    const qreal ratio = image.devicePixelRatio();
    QList<InkRun> runs;
    bool inRun = false;
    for (int x = fromX; x < widget->width(); ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < widget->height(); ++y)
            if (qGray(image.pixel(qFloor(x * ratio), qFloor(y * ratio))) < 96) {
                if (top < 0) top = y;
                bottom = y;
            }
        if (top < 0) {
            inRun = false;
            continue;
        }
        if (!inRun) runs.push_back({x + origin.x(), x + origin.x(), top + origin.y(), bottom + origin.y()});
        InkRun& run = runs.back();
        run.right = x + origin.x();
        run.top = std::min(run.top, top + origin.y());
        run.bottom = std::max(run.bottom, bottom + origin.y());
        inRun = true;
    }
    return runs;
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
        for (QMenu* menu : form->findChildren<QMenu*>()) {
            QCOMPARE(QFontInfo(menu->font()).pixelSize(), large);
            // Each item's text whole, also beside a shortcut.
            const QStringList cut = platform::CutMenuTexts(menu);
            QVERIFY2(cut.isEmpty(), qPrintable(menu->objectName() + QLatin1String(": ") + cut.join(QLatin1String(", "))));
        }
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

    // Ctrl+Shift+P twice, as a teacher switches: every picture window comes back at its place
    // and size, and once the pictures are drawn again, with every pixel as it was.
    void switchingOnAndOffGivesBackEveryPictureWindow() {
        main_form_test::AnswerBoxesWithOk();
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        // Drawn as the timer draws, the dots from the same point of the generator each time.
        // A frame draws its caption from the options of its last resize for 200 ms after it;
        // a teacher's next key press comes later than that.
        const auto windows = [&form] {
            LumoraRandom().Seed(0);
            form->Timer1Timer();
            QTest::qWait(300);
            QMap<QString, std::pair<QRect, QImage>> shown;
            for (QMdiSubWindow* window : form->MdiArea()->subWindowList())
                shown.insert(window->objectName(), {window->geometry(), window->grab().toImage()});
            return shown;
        };
        const auto switchMode = [&form] {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QCoreApplication::processEvents();
        };
        const auto before = windows();
        QCOMPARE(before.size(), 6);
        switchMode();
        QVERIFY(Presentation::On());
        QVERIFY(windows() != before);
        switchMode();
        QVERIFY(!Presentation::On());
        // At once, before the next redraw sizes the formula window to its picture again.
        for (QMdiSubWindow* window : form->MdiArea()->subWindowList())
            QVERIFY2(window->geometry() == before.value(window->objectName()).first,
                     qPrintable(window->objectName()));
        const auto after = windows();
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const auto& [place, pixels] = after.value(it.key());
            QCOMPARE(place, it->first);
            QVERIFY2(pixels == it->second, qPrintable(it.key()));
        }
    }

    // Every window keeps its whole caption as its name for a screen reader; in the mode too
    // the caption is whole on the title. Where the frame shortens it (a window the user made
    // narrow), it is the tooltip over the title; where it fits, the title shows the window's
    // own hint as before.
    void cutCaptionsStayWholeAsNameAndTooltip() {
        main_form_test::AnswerBoxesWithOk();
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        const auto tipOver = [](QMdiSubWindow* window) {
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(stays)");
            const QPoint at = qobject_cast<platform::ChildWindow*>(window)->CaptionLabelRect().center();
            QHelpEvent help(QEvent::ToolTip, at, window->mapToGlobal(at));
            QApplication::sendEvent(window, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        for (QMdiSubWindow* window : form->MdiArea()->subWindowList()) {
            QVERIFY2(!CaptionIsCut(window), qPrintable(window->objectName()));
            QCOMPARE(tipOver(window), window->toolTip());
        }
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        form->Timer1Timer(); // the redraw that lays the bottom row out for the mode
        for (QMdiSubWindow* window : form->MdiArea()->subWindowList()) {
            const QString caption = window->windowTitle();
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(window);
            QVERIFY(access);
            QCOMPARE(access->text(QAccessible::Name), caption);
            QVERIFY2(!CaptionIsCut(window), qPrintable(window->objectName()));
            QCOMPARE(tipOver(window), window->toolTip());
        }
        auto* spherical = form->findChild<QMdiSubWindow*>(QStringLiteral("Form6"));
        spherical->resize(spherical->height(), spherical->height());
        QVERIFY(CaptionIsCut(spherical));
        QCOMPARE(tipOver(spherical), spherical->windowTitle());
        QToolTip::hideText();
    }

    // In the mode the bottom row is laid out around the formula on each redraw: the formula
    // keeps at least its stored size, the spherical window takes what is left beside it up to
    // its whole caption (its picture at the square's width, in the middle) and the formula
    // follows 11 px to its right. Off, the row and the picture are as before.
    void sphericalCaptionTakesTheRoomTheFormulaLeaves_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("m");
        QTest::addRow("1s") << "1" << "0" << "0";
        QTest::addRow("widest, 4d m = -1") << "4" << "2" << "-1";
    }
    void sphericalCaptionTakesTheRoomTheFormulaLeaves() {
        QFETCH(QString, n);
        QFETCH(QString, l);
        QFETCH(QString, m);
        main_form_test::AnswerBoxesWithOk();
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        const std::pair<const char*, QString> fields[] = {{"Edit1", n}, {"Edit2", l}, {"Edit3", m}};
        for (const auto& [field, value] : fields) {
            main_form_test::Find<QLineEdit>(*form, field)->setText(value);
            QMetaObject::invokeMethod(form.get(), (QByteArray(field) + "Change").constData());
        }
        form->Timer1Timer();
        auto* spherical = form->MdiArea()->findChild<QMdiSubWindow*>(QStringLiteral("Form6"));
        auto* formula = form->MdiArea()->findChild<QMdiSubWindow*>(QStringLiteral("Form4"));
        QVERIFY(spherical && formula);
        auto* picture = spherical->findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(picture);
        const QList<QRect> normalPlaces = PicturePlaces(form->MdiArea());
        const QRect normalPicture = picture->geometry();

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        form->Timer1Timer();
        const QRect area(QPoint(0, 0), form->MdiArea()->viewport()->size());
        const int square = spherical->height();
        const QRect row = spherical->geometry();
        QVERIFY(row.width() >= square);
        QCOMPARE(formula->pos(), QPoint(row.right() + 11, row.y()));
        const QImage shown = formula->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
        const QSize stored =
            LoadFormulaPicture(FormulaPictureName(n.toInt(), l.toInt(), m.toInt())).size();
        const QSize logical = shown.deviceIndependentSize().toSize();
        QVERIFY(logical.width() >= stored.width() && logical.height() >= stored.height());
        const int client = spherical->widget()->width();
        const int pictureWidth = client - (row.width() - square);
        QCOMPARE(picture->geometry(), QRect((client - pictureWidth) / 2, 0, pictureWidth,
                                            spherical->widget()->height()));
        const QString where = QStringLiteral("spherical %1 wide from %2, formula %3 wide")
                                  .arg(row.width()).arg(row.x()).arg(formula->width());
        // The caption is whole; the formula stays inside the area, or where the row is too
        // short for both (the widest formula on a small screen), at least a quarter of it.
        QVERIFY2(!CaptionIsCut(spherical), qPrintable(where));
        if (n == QLatin1String("1"))
            QVERIFY2(area.contains(formula->geometry()), qPrintable(where));
        else
            QVERIFY2(formula->x() + formula->width() / 4 <= area.right() + 1, qPrintable(where));

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(PicturePlaces(form->MdiArea()), normalPlaces);
        QCOMPARE(picture->geometry(), normalPicture);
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

    // Started with the mode on, the scale takes the larger text against its window, not against
    // the screen: every box lies inside the window, and the picture keeps the rest of the client.
    void startedInTheModeTheColourScaleFitsItsWindow() {
        main_form_test::AnswerBoxesWithOk();
        Presentation::SetOn(true);
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        QCoreApplication::processEvents();
        auto* window = form->findChild<QMdiSubWindow*>(QStringLiteral("Form3"));
        QVERIFY(window);
        auto* scale = window->findChild<QWidget*>(QStringLiteral("Panel1"));
        auto* picture = window->findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(scale && picture);
        QVERIFY(scale->height() > 30);
        QCOMPARE(scale->width(), window->widget()->width());
        const QList<QWidget*> boxes = scale->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(boxes.size(), 11);
        for (const QWidget* box : boxes) {
            QVERIFY2(QFontInfo(box->font()).pixelSize() > 11, qPrintable(box->objectName()));
            QVERIFY2(scale->rect().contains(box->geometry()),
                     qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                                    .arg(box->objectName())
                                    .arg(box->x())
                                    .arg(box->geometry().right())
                                    .arg(scale->width())));
        }
        const QStringList cut = platform::CutControlTexts(scale);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QCOMPARE(picture->geometry().bottom() + 1, scale->y());
        QCOMPARE(scale->geometry().bottom() + 1, window->widget()->height());
    }

    void termNumberAndExponentsSitByTheirLettersInTheMode() {
        main_form_test::AnswerBoxesWithOk();
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        auto* top = form->findChild<QToolBar*>(QStringLiteral("Panel1Bar"))
                        ->findChild<QWidget*>(QStringLiteral("Panel1"));
        QVERIFY(top);
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        // The term number stays right-aligned at its place, left of the Radial group, also
        // where the panel grows by less than the text.
        const QRect group = top->findChild<QWidget*>(QStringLiteral("RadioGroup1"))->geometry();
        QVERIFY(top->findChild<QWidget*>(QStringLiteral("Label14"))->geometry().right() < group.left());
        // Which letter of which item each exponent squares: the first or the last letter.
        const struct {
            const char* exponent;
            const char* item;
            bool lastLetter;
        } cases[] = {{"Edit7", "RadioGroup1Item1", false},
                     {"Edit8", "RadioGroup1Item2", false},
                     {"Edit9", "RadioGroup1Item2", true}};
        for (const auto& c : cases) {
            auto* exponent = top->findChild<QWidget*>(QLatin1String(c.exponent));
            auto* item = top->findChild<QRadioButton*>(QLatin1String(c.item));
            QVERIFY(exponent && item);
            QStyleOptionButton option;
            option.initFrom(item);
            const int textLeft =
                item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item).left();
            const QList<InkRun> letters = InkRuns(item, top, textLeft);
            const QList<InkRun> digit = InkRuns(exponent, top);
            QVERIFY2(!letters.isEmpty() && digit.size() == 1, c.exponent);
            const InkRun letter = c.lastLetter ? letters.back() : letters.front();
            const int gap = digit.front().left - letter.right - 1;
            QVERIFY2(gap >= 1 && gap <= 3,
                     qPrintable(QStringLiteral("%1: gap %2").arg(QLatin1String(c.exponent)).arg(gap)));
            // The digit's field, painted over the item, covers none of its letters.
            for (const InkRun& run : letters)
                QVERIFY2(!exponent->geometry().intersects(
                             QRect(QPoint(run.left, run.top), QPoint(run.right, run.bottom))),
                         c.exponent);
            // Raised: the digit ends above the letter's middle and starts no higher than a
            // letter's height above it.
            const int middle = (letter.top + letter.bottom) / 2;
            QVERIFY2(digit.front().bottom < middle &&
                         digit.front().top >= letter.top - (letter.bottom - letter.top),
                     qPrintable(QStringLiteral("%1: digit rows %2-%3, letter rows %4-%5")
                                    .arg(QLatin1String(c.exponent))
                                    .arg(digit.front().top)
                                    .arg(digit.front().bottom)
                                    .arg(letter.top)
                                    .arg(letter.bottom)));
        }
    }

    // The area left for the pictures follows the panels' real growth: the pictures come as
    // close to the status line as without the mode, and the top panel has no empty band below
    // its controls, also where it grows by less than the text.
    void picturesKeepTheirGapAboveTheStatusLine() {
        main_form_test::AnswerBoxesWithOk();
        auto form = main_form_test::MakeStartedForm();
        QVERIFY(form);
        auto* top = form->findChild<QToolBar*>(QStringLiteral("Panel1Bar"))
                        ->findChild<QWidget*>(QStringLiteral("Panel1"));
        auto* status = form->findChild<QToolBar*>(QStringLiteral("Panel2Bar"))
                           ->findChild<QWidget*>(QStringLiteral("Panel2"));
        QVERIFY(top && status);
        const auto pictures = [&form] {
            QList<const QWidget*> windows;
            for (const QMdiSubWindow* window : form->MdiArea()->subWindowList()) windows << window;
            return windows;
        };
        form->NormalEinstellung1Click();
        QCoreApplication::processEvents();
        const int normalGap = platform::RowsAbove(status, pictures());
        const int normalBand = platform::RowsBelowControls(top);
        const QRect normalStatus = status->geometry();
        const QList<QRect> normalPictures = PicturePlaces(form->MdiArea());

        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        const int gap = platform::RowsAbove(status, pictures());
        // Inside the area, and at most the two rows lower that the thirds of the area lose.
        QVERIFY2(gap >= 0 && gap <= std::max(normalGap, 0) + 2,
                 qPrintable(QStringLiteral("gap %1, without the mode %2").arg(gap).arg(normalGap)));
        const double factor = platform::GrownHeight(top, 1000) / 1000.0;
        QVERIFY2(platform::RowsBelowControls(top) <= qRound(normalBand * factor) + 1,
                 qPrintable(QStringLiteral("band %1 below the panel's controls, without the mode %2")
                                .arg(platform::RowsBelowControls(top))
                                .arg(normalBand)));

        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCOMPARE(status->geometry(), normalStatus);
        QCOMPARE(PicturePlaces(form->MdiArea()), normalPictures);
    }
};

int main(int argc, char* argv[]) {
    return platform::RunOnScreenOfSize<TestPresentationPanels>(1024, 768, argc, argv);
}

#include "tst_presentation_panels.moc"
