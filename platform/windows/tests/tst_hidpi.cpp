// Tests of sharp pictures on screens of 1, 1.5 and 2 device pixels per logical pixel: the picture
// box shows its canvas pixel for pixel, a window moved to another ratio draws again at it, a
// print renders pictures afresh at its own ratio, and icons and overlay lines follow the ratio.
#include "AboutBox.h"
#include "Canvas.h"
#include "CanvasChildWindow.h"
#include "DeviceRatio.h"
#include "DrawnIcon.h"
#include "FigureOverlay.h"
#include "PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

using namespace platform;

namespace {

constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kRed = 0xffff0000u;

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

// Puts a top-level window onto the screen of that ratio, as a user dragging it there.
void MoveToRatio(QWidget& window, double ratio) {
    QScreen* screen = ScreenOfRatio(ratio);
    QVERIFY(screen);
    window.move(screen->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(DevicePixelRatioOf(&window), ratio);
}

// Every device pixel of the canvas alternates: what an enlarged picture cannot show.
void Checkerboard(Canvas& canvas) {
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.SetPixel(x, y, (x + y) % 2 ? kBlack : kRed);
}

bool IsCheckerboard(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != ((x + y) % 2 ? kBlack : kRed)) return false;
    return true;
}

// A child window whose drawing is a checkerboard of its canvas, counting its drawings.
class CheckerWindow : public CanvasChildWindow {
public:
    CheckerWindow(QMdiArea* area, bool ratioAware)
        : CanvasChildWindow(area, QStringLiteral("Checker"), QStringLiteral("Image1")) {
        if (ratioAware) EnableScreenRatio([](Canvas& target) { Checkerboard(target); });
        SetClientSize(40, 30);
        EnableDrawing();
    }
    int drawings = 0;

protected:
    void Redraw() override {
        FitCanvasToClient();
        Checkerboard(Picture());
        ++drawings;
        ShowPicture();
    }
};

struct Frame {
    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    Frame() {
        window.setCentralWidget(area);
        window.resize(400, 300);
    }
};

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void pictureBoxShowsItsCanvasPixelForPixel_data();
    void pictureBoxShowsItsCanvasPixelForPixel();
    void windowMovedToAnotherRatioDrawsAgainAtIt();
    void renderingAtAnotherRatioDrawsPicturesAfresh();
    void drawnIconsAreDrawnAtTheRatioAskedFor();
    void aboutBoxIconFollowsItsScreen();
    void overlayLinesCoverTheBlocksOfTheirPixels();
    void logicalAreasCoverTheDeviceAreas();
};

void TestHiDpi::pictureBoxShowsItsCanvasPixelForPixel_data() {
    QTest::addColumn<double>("ratio");
    QTest::addRow("2") << 2.0;
    QTest::addRow("1.5") << 1.5;
}

// The box shows the canvas made at its screen's ratio without any resampling, and a canvas of
// another ratio at its logical size.
void TestHiDpi::pictureBoxShowsItsCanvasPixelForPixel() {
    QFETCH(double, ratio);
    QWidget window;
    window.resize(120, 90);
    MoveToRatio(window, ratio);
    Canvas canvas(41, 31);
    PictureBox box(&canvas, &window);
    box.setGeometry(3, 5, 60, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box.ScreenRatio(), ratio);
    canvas.SetDevicePixelRatio(box.ScreenRatio());
    canvas.SetSize(41, 31);
    Checkerboard(canvas);
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.devicePixelRatio(), ratio);
    QVERIFY(IsCheckerboard(shot, QRect(0, 0, canvas.Width(), canvas.Height())));

    Canvas plain(20, 10);
    plain.SetBrushColor(kRed);
    plain.FillRect(0, 0, 20, 10);
    box.SetCanvas(&plain);
    const QImage enlarged = box.grab().toImage();
    QCOMPARE(enlarged.pixel(ToDevicePixels(19.5, ratio), ToDevicePixels(9.5, ratio)), kRed);
    QVERIFY(enlarged.pixel(ToDevicePixels(20.5, ratio), 1) != kRed);
}

// The canvas of a ratio-aware window takes the ratio of each screen it is moved to and is drawn
// again there, once per change of ratio; a window that is not ratio-aware stays at ratio 1.
void TestHiDpi::windowMovedToAnotherRatioDrawsAgainAtIt() {
    Frame frame;
    auto* aware = new CheckerWindow(frame.area, true);
    auto* plain = new CheckerWindow(frame.area, false);
    MoveToRatio(frame.window, 1.0);
    frame.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame.window));
    const QSize client = aware->ClientSize();
    QVERIFY(!client.isEmpty());
    aware->drawings = plain->drawings = 0;

    for (const double ratio : {2.0, 1.5, 1.0}) {
        const int before = aware->drawings;
        MoveToRatio(frame.window, ratio);
        QTRY_COMPARE(aware->drawings, before + 1);
        QCOMPARE(aware->Picture().DevicePixelRatio(), ratio);
        QCOMPARE(aware->Picture().Width(), ToDevicePixels(client.width(), ratio));
        QCOMPARE(aware->Picture().LogicalHeight(), client.height());
    }
    // On along the same screen: nothing to draw again.
    frame.window.move(frame.window.pos() + QPoint(30, 10));
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QCOMPARE(plain->drawings, 0);
    QCOMPARE(plain->Picture().DevicePixelRatio(), 1.0);
    const int settled = aware->drawings;
    MoveToRatio(frame.window, 1.0);
    QTest::qWait(50);
    QCOMPARE(aware->drawings, settled);
}

// Rendered at ratio 3, a box with a redraw function shows the picture drawn afresh at 3 (every
// device pixel alternates), a box without one shows its canvas enlarged (3 x 3 blocks); the
// canvases on the screen are left as they were and normal paints never redraw.
void TestHiDpi::renderingAtAnotherRatioDrawsPicturesAfresh() {
    QWidget window;
    window.resize(100, 40);
    MoveToRatio(window, 1.0);
    Canvas fineCanvas(40, 30), coarseCanvas(40, 30);
    Checkerboard(fineCanvas);
    Checkerboard(coarseCanvas);
    PictureBox fine(&fineCanvas, &window), coarse(&coarseCanvas, &window);
    fine.setGeometry(0, 0, 40, 30);
    coarse.setGeometry(50, 0, 40, 30);
    int redraws = 0;
    double redrawnAt = 0;
    fine.SetRedrawAt([&](Canvas& target) {
        ++redraws;
        redrawnAt = target.DevicePixelRatio();
        QCOMPARE(RenderingRatio(), 3.0);
        QCOMPARE(QSize(target.LogicalWidth(), target.LogicalHeight()), QSize(40, 30));
        Checkerboard(target);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fine.repaint();
    QCOMPARE(redraws, 0);

    const QImage printed = RenderAtRatio(&window, QRect(), 3.0);
    QCOMPARE(RenderingRatio(), 0.0);
    QCOMPARE(printed.size(), QSize(300, 120));
    QCOMPARE(printed.devicePixelRatio(), 3.0);
    QCOMPARE(redraws, 1);
    QCOMPARE(redrawnAt, 3.0);
    const QImage rgb = printed.convertToFormat(QImage::Format_RGB32);
    QVERIFY(IsCheckerboard(rgb, QRect(0, 0, 120, 90)));
    for (int y = 0; y < 90; ++y)
        for (int x = 150; x < 270; ++x)
            QCOMPARE(rgb.pixel(x, y), coarseCanvas.Pixel((x - 150) / 3, y / 3));
    QCOMPARE(fineCanvas.DevicePixelRatio(), 1.0);

    const QImage part = RenderAtRatio(&window, QRect(50, 0, 40, 30), 2.0);
    QCOMPARE(part.size(), QSize(80, 60));
    QCOMPARE(part.pixel(3, 1), coarseCanvas.Pixel(1, 0));
}

// A drawn icon paints at the pixels asked of it: the border of a half-filled box falls exactly
// on the device pixel of the half at 1.5 and 2, which no enlarged 32-pixel picture does.
void TestHiDpi::drawnIconsAreDrawnAtTheRatioAskedFor() {
    int drawings = 0;
    const QIcon icon = DrawnIcon([&drawings](QPainter& painter, const QRectF& box) {
        ++drawings;
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()), Qt::red);
    });
    for (const double ratio : {1.0, 1.5, 2.0}) {
        const QImage picture = icon.pixmap(QSize(32, 32), ratio).toImage();
        const int device = ToDevicePixels(32, ratio);
        QCOMPARE(picture.size(), QSize(device, device));
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.pixel(device / 2 - 1, device / 2), kRed);
        QCOMPARE(qAlpha(picture.pixel(device / 2, device / 2)), 0);
    }
    // A button asks again on every repaint: each size and ratio is drawn once.
    QCOMPARE(drawings, 3);
    for (const double ratio : {1.0, 1.5, 2.0})
        QCOMPARE(icon.pixmap(QSize(32, 32), ratio).size(), QSize(32, 32) * ratio);
    QCOMPARE(drawings, 3);
    icon.pixmap(QSize(16, 16), 2.0);
    QCOMPARE(drawings, 4);
    const QImage disabled = icon.pixmap(QSize(32, 32), 2.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), QSize(64, 64));
    QVERIFY(disabled.pixel(10, 10) != kRed);
    const QPixmap strip = DrawnPixmap(QSize(10, 4), 2.0, [](QPainter& painter, const QRectF& box) {
        painter.fillRect(box, Qt::red);
    });
    QCOMPARE(strip.size(), QSize(20, 8));
    QCOMPARE(strip.deviceIndependentSize(), QSizeF(10, 4));
}

void TestHiDpi::aboutBoxIconFollowsItsScreen() {
    AboutInfo info;
    info.icon =
        DrawnIcon([](QPainter& painter, const QRectF& box) { painter.fillRect(box, Qt::red); });
    AboutBox box(info);
    auto* picture = box.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    QVERIFY(picture);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (const double ratio : {2.0, 1.0}) {
        box.windowHandle()->setScreen(ScreenOfRatio(ratio));
        QTRY_COMPARE(picture->pixmap().devicePixelRatio(), ratio);
        QCOMPARE(picture->pixmap().size(), QSize(32, 32) * ratio);
        QCOMPARE(picture->size(), QSize(32, 32));
    }
}

// A line over a host at ratio 2 lies on the device pixels of the logical pixels it covers, so it
// meets the canvas pictures below it, and drawing it again in not-XOR mode takes it away.
void TestHiDpi::overlayLinesCoverTheBlocksOfTheirPixels() {
    QWidget host;
    host.resize(60, 40);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, Qt::white);
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    MoveToRatio(host, 2.0);
    FigureOverlay overlay(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    overlay.DrawLine(QPoint(2, 5), QPoint(12, 5), kBlack, 1, FigureOverlay::Mode::Copy);
    overlay.DrawLine(QPoint(30, 3), QPoint(30, 9), kBlack, 1, FigureOverlay::Mode::NotXor);
    QImage shot = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int x = 4; x < 26; ++x) {
        QCOMPARE(shot.pixel(x, 9), kWhite);
        QCOMPARE(shot.pixel(x, 10), kBlack);
        QCOMPARE(shot.pixel(x, 11), kBlack);
        QCOMPARE(shot.pixel(x, 12), kWhite);
    }
    QCOMPARE(shot.pixel(3, 10), kWhite);
    QCOMPARE(shot.pixel(26, 10), kWhite);
    for (int y = 6; y < 20; ++y) {
        QCOMPARE(shot.pixel(59, y), kWhite);
        QCOMPARE(shot.pixel(60, y), kBlack);
        QCOMPARE(shot.pixel(61, y), kBlack);
        QCOMPARE(shot.pixel(62, y), kWhite);
    }
    overlay.DrawLine(QPoint(30, 3), QPoint(30, 9), kBlack, 1, FigureOverlay::Mode::NotXor);
    shot = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.pixel(60, 10), kWhite);
}

void TestHiDpi::logicalAreasCoverTheDeviceAreas() {
    const struct {
        QRect device;
        double ratio;
        QRect logical;
    } cases[] = {
        {{10, 10, 4, 4}, 2.0, {5, 5, 2, 2}}, {{11, 11, 2, 2}, 2.0, {5, 5, 2, 2}},
        {{3, 3, 1, 1}, 1.5, {2, 2, 1, 1}},   {{0, 0, 4, 3}, 1.5, {0, 0, 3, 2}},
        {{7, 9, 5, 6}, 1.0, {7, 9, 5, 6}},
    };
    for (const auto& c : cases) {
        QCOMPARE(LogicalRectOf(c.device, c.ratio), c.logical);
        // Every device pixel lies in the block of a logical pixel of the area.
        const QRect logical = LogicalRectOf(c.device, c.ratio);
        const auto px = [&c](int v) { return ToDevicePixels(v, c.ratio); };
        const QRect back(QPoint(px(logical.left()), px(logical.top())),
                         QPoint(px(logical.right() + 1) - 1, px(logical.bottom() + 1) - 1));
        QVERIFY(back.contains(c.device));
    }
    // An area is the union of its rectangles' covers.
    const QRegion device = QRegion(10, 10, 4, 4) + QRegion(31, 0, 1, 1);
    QCOMPARE(LogicalAreaOf(device, 2.0), QRegion(5, 5, 2, 2) + QRegion(15, 0, 1, 1));
}

int main(int argc, char** argv) {
    // Three screens side by side: ratio 1, 2 and 1.5.
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + ATOM_TEST_DATA_DIR "/screens_1_2_1.5.json");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
