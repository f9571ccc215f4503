// Tests of the picture box: it shows the canvas unscaled, also where it copies the canvas straight
// into the window's image, and reports left clicks.
#include "Canvas.h"
#include "PictureBox.h"
#include "PixelCounts.h"

#include <QBackingStore>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using platform::Canvas;
using platform::PictureBox;

class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    void showsCanvasAtTopLeftWithoutRecomputing();
    void copiesExactlyWhatTheUpdateAndTheWindowAllow();
    void rendersEveryDevicePixel_data();
    void rendersEveryDevicePixel();
    void clickOnLeftReleaseInside();
};

namespace {

// Every pixel its own colour, so that a copy from a wrong place or row shows.
void FillWithNoise(Canvas& canvas, quint32 seed) {
    QRandomGenerator random(seed);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.SetPixel(x, y, random.generate() & 0xffffffu);
}

} // namespace

void TestPictureBox::showsCanvasAtTopLeftWithoutRecomputing() {
    Canvas canvas(30, 20);
    canvas.SetBrushColor(0xff0000);
    canvas.FillRect(0, 0, 30, 20);
    canvas.SetPixel(29, 19, 0x00ff00);
    PictureBox box(&canvas);
    QPalette palette = box.palette();
    palette.setColor(box.backgroundRole(), Qt::blue);
    box.setPalette(palette);
    box.resize(50, 40);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QImage shot = box.grab().toImage();
    QCOMPARE(shot.pixel(0, 0), 0xffff0000u);
    QCOMPARE(shot.pixel(29, 19), 0xff00ff00u);
    QCOMPARE(shot.pixel(30, 5), 0xff0000ffu);
    QCOMPARE(shot.pixel(5, 20), 0xff0000ffu);
    QCOMPARE(shot.pixel(49, 39), 0xff0000ffu);

    // A repaint shows the canvas as it is now; nothing is drawn anew.
    canvas.SetPixel(3, 3, 0xffffff);
    box.Refresh();
    shot = box.grab().toImage();
    QCOMPARE(shot.pixel(3, 3), 0xffffffffu);

    box.SetCanvas(nullptr);
    QCOMPARE(box.grab().toImage().pixel(0, 0), 0xff0000ffu);
}

// A box at an offset in its window, partly under an opaque sibling: every pixel of the box shows
// its canvas pixel, the sibling stays on top, and an update of a part copies that part only.
void TestPictureBox::copiesExactlyWhatTheUpdateAndTheWindowAllow() {
    QWidget window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.setGeometry(20, 20, 300, 220);
    Canvas canvas(200, 150);
    FillWithNoise(canvas, 1);
    PictureBox box(&canvas, &window);
    box.setGeometry(7, 5, 200, 150);
    QWidget above(&window);
    above.setAutoFillBackground(true);
    QPalette palette = above.palette();
    palette.setColor(above.backgroundRole(), Qt::green);
    above.setPalette(palette);
    above.setGeometry(120, 60, 60, 50);
    above.raise();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    const QImage before = canvas.Image().copy();
    FillWithNoise(canvas, 2);
    const QRect part(10, 20, 150, 60);
    box.update(part);
    QCoreApplication::processEvents();

    const QImage shot = pixel_test::BackingImage(window);
    QVERIFY(!shot.isNull());
    const QPoint at = box.pos();
    int wrong = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            const QRgb expected = above.geometry().contains(p)  ? 0xff00ff00u
                                  : part.contains(QPoint(x, y)) ? canvas.Image().pixel(x, y)
                                                                : before.pixel(x, y);
            if (shot.pixel(p) != expected) ++wrong;
        }
    QCOMPARE(wrong, 0);
}

void TestPictureBox::rendersEveryDevicePixel_data() {
    QTest::addColumn<double>("ratio");
    QTest::addRow("ratio 1") << 1.0;
    QTest::addRow("ratio 2") << 2.0;
    QTest::addRow("ratio 3") << 3.0;
}

// Rendered into an image of the canvas's ratio at an offset, the whole box or a part of it, the
// box shows each canvas pixel of that part on one image pixel and nothing beside it.
void TestPictureBox::rendersEveryDevicePixel() {
    QFETCH(double, ratio);
    const int r = static_cast<int>(ratio);
    Canvas canvas(120, 90, ratio);
    FillWithNoise(canvas, 3);
    PictureBox box(&canvas);
    box.resize(130, 95);
    for (const QRect part : {QRect(0, 0, 130, 95), QRect(5, 7, 60, 40)}) {
        QImage image(QSize(150, 110) * r, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        const QPoint at(9, 4);
        box.render(&image, at, QRegion(part));
        const QRect partDevice(part.topLeft() * r, part.size() * r);
        int wrong = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                const QPoint p = (at - part.topLeft()) * r + QPoint(x, y);
                if (!image.rect().contains(p)) continue;
                const QRgb expected =
                    partDevice.contains(QPoint(x, y)) ? canvas.Image().pixel(x, y) : 0xff000000u;
                if (image.pixel(p) != expected) ++wrong;
            }
        QCOMPARE(wrong, 0);
    }
}

void TestPictureBox::clickOnLeftReleaseInside() {
    Canvas canvas(10, 10);
    PictureBox box(&canvas);
    box.resize(40, 40);
    QSignalSpy clicks(&box, &PictureBox::Click);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(60, 20));
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
