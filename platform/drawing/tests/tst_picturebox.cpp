// Tests of the picture box: it shows the canvas unscaled and reports left clicks.
#include "Canvas.h"
#include "PictureBox.h"

#include <QSignalSpy>
#include <QTest>

using platform::Canvas;
using platform::PictureBox;

class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    void showsCanvasAtTopLeftWithoutRecomputing();
    void clickOnLeftReleaseInside();
};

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
