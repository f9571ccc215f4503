// Tests of the presentation mode: contrast, the text, lines and colours a canvas draws in it, and
// the check item that switches it.
#include "Canvas.h"
#include "ControlTable.h"
#include "ControlTexts.h"
#include "Fonts.h"
#include "MainWindowKit.h"
#include "PixelWriter.h"
#include "Presentation.h"
#include "PresentationGrowth.h"
#include "SpinButton.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QStyleOptionSlider>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QCheckBox>
#include <QtMath>
#include <QToolButton>

using platform::Canvas;
using platform::ControlKind;
using platform::ControlRow;
using platform::Presentation;

namespace {

// Where a horizontal scroll bar's right arrow button lies, as its style lays it out.
QRect AddLineButton(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
}

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Silver = 0xffc0c0c0u;
constexpr QRgb Red = 0xffff0000u;
constexpr QRgb Yellow = 0xffffff00u;

// Rows and columns of `color` in the picture.
QRect Extent(const QImage& image, QRgb color) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

// A panel as the programs build them: tight documented places, own fonts and inherited ones,
// a label sized to its text, a long label near the end, a fixed width set after the table.
const ControlRow PanelRows[] = {
    {.kind = ControlKind::Label, .name = "Caption", .left = 8, .top = 4, .text = "n:"},
    {.kind = ControlKind::Field, .name = "Field", .left = 24, .top = 2, .width = 40, .height = 21,
     .text = "12"},
    {.kind = ControlKind::GroupBox, .name = "Group", .left = 80, .top = 0, .width = 120,
     .height = 56, .text = "Radial", .font = {"Arial", 8, true}},
    {.kind = ControlKind::RadioButton, .name = "Radio", .parent = "Group", .left = 8, .top = 18,
     .width = 90, .height = 17, .text = "remain"},
    {.kind = ControlKind::CheckBox, .name = "Check", .left = 210, .top = 4, .width = 80,
     .height = 17, .text = "automatic"},
    {.kind = ControlKind::Button, .name = "Button", .left = 300, .top = 4, .width = 60,
     .height = 25, .text = "Start", .font = {"Arial", 8, true}},
    {.kind = ControlKind::Label, .name = "Long", .left = 370, .top = 8,
     .text = "A remark that runs past the end of the panel when its text grows", .font = {"Arial", 10, true}},
};

// The controls whose indicator or arrows the style draws at a fixed size.
const ControlRow IndicatorRows[] = {
    {.kind = ControlKind::RadioButton, .name = "Radio", .left = 8, .top = 4, .width = 90,
     .height = 17, .text = "remain"},
    {.kind = ControlKind::CheckBox, .name = "Check", .left = 110, .top = 4, .width = 80,
     .height = 17, .text = "automatic"},
    {.kind = ControlKind::ScrollBar, .name = "Bar", .left = 200, .top = 4, .width = 120,
     .height = 17},
};

// A 1200 px window with a grown panel of the indicator rows along its top.
struct IndicatorPanel {
    QWidget window;
    QFrame* panel = new QFrame(&window);
    platform::Controls controls;
    IndicatorPanel() {
        window.resize(1200, 200);
        panel->setFixedHeight(30);
        panel->resize(1200, 30);
        controls = platform::BuildControls(panel, IndicatorRows);
        platform::GrowWithPresentation(panel);
    }
};

// A field with its arrows beside it, as the programs' panels have them.
const ControlRow SpinRows[] = {
    {.kind = ControlKind::Field, .name = "Edit1", .left = 18, .top = 20, .width = 31, .height = 25,
     .text = "1"},
    {.kind = ControlKind::SpinButton, .name = "SpinButton1", .left = 48, .top = 20, .width = 16,
     .height = 25},
};

// The arrow drawn in `image` (device pixels), inside the button's frame: the box of its dark
// pixels, and the darkest pixel of the outermost row it touches on the side of its base.
struct Ink {
    QRect box;
    int baseRowDarkest = 255;
};

Ink ArrowInk(const QImage& image, bool pointsUp, int frame) {
    Ink ink;
    int first = -1, last = -1;
    for (int y = frame; y < image.height() - frame; ++y)
        for (int x = frame; x < image.width() - frame; ++x) {
            const int gray = qGray(image.pixel(x, y));
            if (gray < 100) ink.box |= QRect(x, y, 1, 1);
            if (gray < 200) {
                if (first < 0) first = y;
                last = y;
            }
        }
    const int base = pointsUp ? last : first;
    for (int x = frame; base >= 0 && x < image.width() - frame; ++x)
        ink.baseRowDarkest = std::min(ink.baseRowDarkest, qGray(image.pixel(x, base)));
    return ink;
}

// `widget` drawn at `ratio`, one logical pixel in from the image's corner: at 150 % it starts
// between two device pixels, as a control in a panel often does.
QImage Rendered(QWidget* widget, qreal ratio) {
    QImage image((widget->size() + QSize(2, 2)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget->render(&image, QPoint(1, 1));
    return image;
}

} // namespace

class TestPresentation : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Presentation::SetOn(false); }

    // Reference values of the web's contrast formula.
    void contrastAndReadableColours_data() {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<double>("contrast");
        QTest::addColumn<QRgb>("readable");
        QTest::addRow("black on white") << Black << White << 21.0 << Black;
        QTest::addRow("same colour") << Red << Red << 1.0 << Black;
        QTest::addRow("silver on white") << Silver << White << 1.82 << Black;
        QTest::addRow("red on black") << Red << Black << 5.25 << White;
        QTest::addRow("yellow on black") << Yellow << Black << 19.56 << Yellow;
    }
    void contrastAndReadableColours() {
        QFETCH(QRgb, color);
        QFETCH(QRgb, background);
        QFETCH(double, contrast);
        QFETCH(QRgb, readable);
        QVERIFY(qAbs(Presentation::Contrast(color, background) - contrast) < 0.01);
        QCOMPARE(Presentation::Readable(color, background), readable);
    }

    // Capitals of at least 24 px on 1080 device rows, as many more as the screen has; silver on
    // white becomes black; a thin solid line is 3 pixels wide, a dotted one stays fine; off,
    // the drawing is the one without the mode.
    void canvasDrawsForTheBackOfTheRoom_data() {
        QTest::addColumn<double>("ratio");
        QTest::addRow("100 %%") << 1.0;
        QTest::addRow("200 %%") << 2.0;
    }
    void canvasDrawsForTheBackOfTheRoom() {
        QFETCH(double, ratio);
        const auto draw = [ratio] {
            Canvas canvas(300, 200, ratio);
            canvas.SetFontName(QStringLiteral("Arial"));
            canvas.SetFontSize(8);
            canvas.SetBrushStyle(platform::BrushStyle::Clear);
            canvas.SetFontColor(Silver);
            canvas.TextOut(canvas.Px(10), canvas.Px(10), QStringLiteral("H"));
            canvas.SetPenColor(Red);
            canvas.MoveTo(canvas.Px(10), canvas.Px(150));
            canvas.LineTo(canvas.Px(200), canvas.Px(150));
            canvas.SetPenStyle(platform::PenStyle::Dot);
            canvas.SetPenColor(Yellow);
            canvas.MoveTo(canvas.Px(10), canvas.Px(180));
            canvas.LineTo(canvas.Px(200), canvas.Px(180));
            return canvas.Image();
        };
        const QImage normal = draw();
        Presentation::SetOn(true);
        const QImage large = draw();
        const double screenRows = QGuiApplication::primaryScreen()->geometry().height() * ratio;
        const QRect capital = Extent(large, Black);
        QVERIFY2(capital.height() >= 24 * screenRows / 1080 - 1,
                 qPrintable(QString::number(capital.height())));
        QCOMPARE(Extent(large, Silver), QRect());
        QCOMPARE(Extent(large, Red).height(), qRound(3 * ratio));
        QCOMPARE(Extent(large, Yellow).height(), qRound(ratio));
        Presentation::SetOn(false);
        QVERIFY(draw() == normal);
        QCOMPARE(Extent(normal, Red).height(), qRound(ratio));
    }

    // A canvas whose pen was set before the mode went on draws its fast lines thick too.
    void lineWriterFollowsTheModeOfAnEarlierPen() {
        Canvas canvas(100, 50, 1.0);
        canvas.SetPenColor(Red);
        Presentation::SetOn(true);
        canvas.MoveTo(10, 20);
        platform::LineWriter pen(canvas);
        pen.LineTo(90, 20);
        QCOMPARE(Extent(canvas.Image(), Red).height(), Presentation::MinLineWidth);
    }

    // The check item switches the mode from the menu and by Ctrl+Shift+P, and shows the mode
    // however it was switched; the menus take the large text.
    void checkItemSwitchesTheMode() {
        QMainWindow window;
        QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
        QAction* item = platform::AddPresentationItem(options);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(item->objectName(), QStringLiteral("Presentation"));
        QCOMPARE(item->text(), QStringLiteral("&Presentation"));
        QVERIFY(item->isCheckable() && !item->isChecked());
        QSignalSpy changed(&Presentation::Instance(), &Presentation::Changed);
        const int normalPixels = QFontInfo(window.menuBar()->font()).pixelSize();

        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Presentation::On());
        QVERIFY(item->isChecked());
        QCOMPARE(changed.count(), 1);
        QVERIFY(QFontInfo(window.menuBar()->font()).pixelSize() > normalPixels);
        QVERIFY(QFontInfo(options->font()).pixelSize() > normalPixels);

        Presentation::SetOn(false);
        QVERIFY(!item->isChecked());
        QCOMPARE(QFontInfo(window.menuBar()->font()).pixelSize(), normalPixels);
        item->trigger();
        QVERIFY(Presentation::On());
        QCOMPARE(changed.count(), 3);
    }

    // In the mode a panel and its controls grow by the text's factor so that every text is
    // whole (a label that would run out of the panel breaks into lines), and the menus take
    // the mode's text size; off, every place, limit and font is what it was.
    void panelsAndMenusGrowAndComeBack() {
        QMainWindow window;
        window.setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
        QMenu* options = platform::AddMenu(window.menuBar(), QStringLiteral("Options1"),
                                           QStringLiteral("&Options"));
        QMenu* sub = platform::AddSubmenu(options, QStringLiteral("Sub1"), QStringLiteral("&More"));
        platform::AddPresentationItem(options);
        auto* panel = new QFrame;
        panel->setObjectName(QStringLiteral("Panel"));
        panel->setFixedHeight(60);
        const platform::Controls c = platform::BuildControls(panel, PanelRows);
        c.Widget(QStringLiteral("Caption"))->setFixedWidth(14);
        platform::AddPanelBar(&window, Qt::TopToolBarArea, QStringLiteral("PanelBar"), panel);
        window.resize(1800, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList normal = platform::PlacesAndFonts(panel);
        const QList<QWidget*> menus{window.menuBar(), options, sub};
        QList<int> menuPixels;
        for (QWidget* menu : menus) menuPixels << QFontInfo(menu->font()).pixelSize();

        Presentation::SetOn(true);
        QVERIFY(Presentation::TextScale() > 1.5);
        QCOMPARE(panel->height(), qRound(60 * Presentation::TextScale()));
        const QStringList cut = platform::CutControlTexts(panel);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QVERIFY(c.Get<QLabel>(QStringLiteral("Long"))->wordWrap());
        const int large =
            Presentation::TextPixelSize(window.font().family(), window.font().bold());
        QVERIFY(large > 2 * menuPixels[0]);
        for (QWidget* menu : menus) QCOMPARE(QFontInfo(menu->font()).pixelSize(), large);

        Presentation::SetOn(false);
        QCOMPARE(platform::PlacesAndFonts(panel), normal);
        QVERIFY(!c.Get<QLabel>(QStringLiteral("Long"))->wordWrap());
        for (qsizetype i = 0; i < menus.size(); ++i) {
            QCOMPARE(QFontInfo(menus[i]->font()).pixelSize(), menuPixels[i]);
            QVERIFY(!menus[i]->testAttribute(Qt::WA_SetFont));
        }
    }

    // What a window reserves for a panel follows the panel's own growth: the text's factor in a
    // wide window, less in a narrow one, nothing while the mode is off or for a panel that does
    // not grow; the menu bar's growth is about what the bar really grows.
    void reservedHeightsFollowTheRealGrowth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wholeFactor");
        QTest::newRow("wide") << 1800 << true;
        QTest::newRow("narrow") << 700 << false;
    }
    void reservedHeightsFollowTheRealGrowth() {
        QFETCH(int, width);
        QFETCH(bool, wholeFactor);
        QMainWindow window;
        window.setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
        QMenu* options = platform::AddMenu(window.menuBar(), QStringLiteral("Options1"),
                                           QStringLiteral("&Options"));
        platform::AddPresentationItem(options);
        auto* panel = new QFrame;
        panel->setFixedHeight(60);
        platform::BuildControls(panel, PanelRows);
        platform::AddPanelBar(&window, Qt::TopToolBarArea, QStringLiteral("PanelBar"), panel);
        QFrame plain;
        window.resize(width, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int normalBar = window.menuBar()->sizeHint().height();
        QCOMPARE(platform::GrownHeight(panel, 60), 60);
        QCOMPARE(platform::MenuBarGrowth(&window), 0);

        Presentation::SetOn(true);
        QCOMPARE(platform::GrownHeight(panel, 60), panel->height());
        QCOMPARE(panel->height() == qRound(60 * Presentation::TextScale()), wholeFactor);
        QVERIFY(panel->height() > 60);
        QCOMPARE(platform::GrownHeight(&plain, 30), 30);
        const int barGrowth = window.menuBar()->sizeHint().height() - normalBar;
        QVERIFY2(std::abs(platform::MenuBarGrowth(&window) - barGrowth) <= 1,
                 qPrintable(QStringLiteral("%1 for %2").arg(platform::MenuBarGrowth(&window)).arg(barGrowth)));

        Presentation::SetOn(false);
        QCOMPARE(platform::GrownHeight(panel, 60), 60);
        QCOMPARE(panel->height(), 60);
    }

    // In a grown panel the radio and check indicators, the spacing after them and the scroll
    // bar's arrow buttons and arrows grow by the panel's factor, the texts stay whole; off,
    // the application's style and every pixel are back.
    void indicatorsAndScrollArrowsGrowWithThePanel() {
        IndicatorPanel f;
        QWidget& window = f.window;
        QFrame* panel = f.panel;
        const platform::Controls& c = f.controls;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* radio = c.Get<QRadioButton>(QStringLiteral("Radio"));
        auto* check = c.Get<QCheckBox>(QStringLiteral("Check"));
        auto* bar = c.Get<QScrollBar>(QStringLiteral("Bar"));
        const auto indicator = [](QAbstractButton* button, QStyle::SubElement element) {
            QStyleOptionButton option;
            option.initFrom(button);
            return button->style()->subElementRect(element, &option, button);
        };
        const auto arrowButton = [bar] { return AddLineButton(bar); };
        const int normalRadio = indicator(radio, QStyle::SE_RadioButtonIndicator).width();
        const int normalCheck = indicator(check, QStyle::SE_CheckBoxIndicator).width();
        const int normalButton = arrowButton().width();
        const QImage normal = panel->grab().toImage();
        const QImage normalBar = bar->grab().toImage();

        Presentation::SetOn(true);
        const double factor = platform::GrownHeight(panel, 1000) / 1000.0;
        QVERIFY(factor > 1.5);
        QVERIFY(indicator(radio, QStyle::SE_RadioButtonIndicator).width() >= normalRadio * factor - 1);
        QVERIFY(indicator(check, QStyle::SE_CheckBoxIndicator).width() >= normalCheck * factor - 1);
        const QRect button = arrowButton();
        QVERIFY(button.width() >= normalButton * factor - 1);
        const QStringList cut = platform::CutControlTexts(panel);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // The right arrow is drawn across a third of its grown button, not the style's 4 px.
        const QImage grown = bar->grab().toImage().copy(button.adjusted(2, 2, -2, -2));
        QVERIFY2(ArrowInk(grown, false, 0).box.height() >= button.height() / 3,
                 qPrintable(QStringLiteral("arrow %1 high in a button %2 high")
                                .arg(ArrowInk(grown, false, 0).box.height())
                                .arg(button.height())));

        Presentation::SetOn(false);
        for (QWidget* w : {static_cast<QWidget*>(radio), static_cast<QWidget*>(check), static_cast<QWidget*>(bar)})
            QCOMPARE(w->style(), QApplication::style());
        QVERIFY(panel->grab().toImage() == normal);
        QVERIFY(bar->grab().toImage() == normalBar);
    }

    // A scroll bar its window places itself, below a grown panel, takes the panel's grown
    // arrows, also when the panel grows by less on a narrower window; off, it is as before.
    void controlOutsideGrowsLikeThePanel() {
        IndicatorPanel f;
        QWidget& window = f.window;
        QFrame* panel = f.panel;
        auto* bar = new QScrollBar(Qt::Horizontal, &window);
        bar->setGeometry(0, 150, 600, 17);
        platform::GrowLikePanel(bar, panel);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto arrowButton = [bar] { return AddLineButton(bar); };
        const int normalButton = arrowButton().width();
        const QImage normal = bar->grab().toImage();

        Presentation::SetOn(true);
        bar->resize(600, platform::GrownHeight(panel, 17));
        const double factor = platform::GrowthFactor(panel);
        QVERIFY(factor > 1.5);
        QCOMPARE(arrowButton().width(), qRound(normalButton * factor));
        const QImage grown = bar->grab().toImage().copy(arrowButton().adjusted(2, 2, -2, -2));
        QVERIFY(ArrowInk(grown, false, 0).box.height() >= arrowButton().height() / 3);
        // The panel's controls no longer fit at that factor: the panel and the bar grow less.
        panel->resize(500, panel->height());
        const double narrower = platform::GrowthFactor(panel);
        QVERIFY(narrower > 1.0 && narrower < factor);
        QCOMPARE(arrowButton().width(), qRound(normalButton * narrower));

        Presentation::SetOn(false);
        bar->resize(600, 17);
        QCOMPARE(bar->style(), QApplication::style());
        QVERIFY(bar->grab().toImage() == normal);
    }

    // The arrows beside a grown field grow with it, drawn on whole device pixels at every
    // ratio; they stay out of the Tab chain and keep their names; off, every pixel is as before.
    void spinArrowsGrowWithTheirField_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("200 %") << 2.0;
    }
    void spinArrowsGrowWithTheirField() {
        QFETCH(qreal, ratio);
        QWidget window;
        window.resize(1200, 200);
        auto* panel = new QFrame(&window);
        panel->setFixedHeight(60);
        panel->resize(1200, 60);
        const platform::Controls c = platform::BuildControls(panel, SpinRows);
        auto* spin = c.Get<platform::SpinButton>(QStringLiteral("SpinButton1"));
        spin->SetSubject(QStringLiteral("n"));
        platform::GrowWithPresentation(panel);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QToolButton*> arrows{spin->UpButton(), spin->DownButton()};
        const int frame = qCeil(4 * ratio);
        QList<QImage> normal;
        QList<int> normalWidths;
        for (QToolButton* arrow : arrows) {
            normal << Rendered(arrow, ratio);
            normalWidths << ArrowInk(normal.back(), arrow == spin->UpButton(), frame).box.width();
        }

        Presentation::SetOn(true);
        const double factor = static_cast<double>(spin->height()) / 25;
        QVERIFY(factor > 1.5);
        QCOMPARE(spin->height(), c.Widget(QStringLiteral("Edit1"))->height());
        for (qsizetype i = 0; i < arrows.size(); ++i) {
            QToolButton* arrow = arrows[i];
            const Ink ink = ArrowInk(Rendered(arrow, ratio), arrow == spin->UpButton(), frame);
            const QString where = arrow->objectName();
            // As much wider as the button has grown, and centred in it.
            QVERIFY2(ink.box.width() >= normalWidths[i] * factor * 0.9, qPrintable(where));
            QVERIFY2(std::abs(ink.box.center().x() - (arrow->width() / 2.0 + 1) * ratio) <= 1.5 * ratio,
                     qPrintable(where));
            QVERIFY2(std::abs(ink.box.center().y() - (arrow->height() / 2.0 + 1) * ratio) <= 1.5 * ratio,
                     qPrintable(where));
            // Sharp: the base lies on a row of device pixels, not blended into the next one.
            QVERIFY2(ink.baseRowDarkest < 40,
                     qPrintable(QStringLiteral("%1: base row %2").arg(where).arg(ink.baseRowDarkest)));
            QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(spin->UpButton()->accessibleName(), QStringLiteral("Increase n"));
        QCOMPARE(spin->DownButton()->accessibleName(), QStringLiteral("Decrease n"));

        Presentation::SetOn(false);
        for (qsizetype i = 0; i < arrows.size(); ++i)
            QVERIFY2(Rendered(arrows[i], ratio) == normal[i], qPrintable(arrows[i]->objectName()));
    }
};

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
