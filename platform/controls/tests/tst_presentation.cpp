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

using platform::Canvas;
using platform::ControlKind;
using platform::ControlRow;
using platform::Presentation;

namespace {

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
};

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
