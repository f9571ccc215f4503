// Tests of the pictures in the presentation mode at the sizes the window gives them on the
// screens of a classroom (small, full HD and 4K, each at 100 %, 150 % and 200 %): the spectrum's
// arrow head grows with its lambda.
#include "Presentation.h"
#include "ScreenSize.h"
#include "TamrinWindow.h"
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/paint/TermAndLinePictures.h"

using platform::Presentation;

namespace {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;

// The pictures' logical sizes and ratio as the started window lays them out in the mode.
struct Sizes {
    QSize image1, image3;
    double ratio = 1.0;
};

Sizes WindowSizesInTheMode() {
    auto window = tamrin_test::StartedWindow();
    if (!window) return {};
    Presentation::SetOn(true);
    QCoreApplication::processEvents();
    const auto& orbit = window->Image1Picture();
    const auto& spectrum = window->Image3Picture();
    return {{orbit.LogicalWidth(), orbit.LogicalHeight()},
            {spectrum.LogicalWidth(), spectrum.LogicalHeight()},
            orbit.DevicePixelRatio()};
}

} // namespace

class PresentationPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        sizes_ = WindowSizesInTheMode();
        QVERIFY(!sizes_.image1.isEmpty() && !sizes_.image3.isEmpty());
        Presentation::SetOn(true);
    }
    void cleanupTestCase() { Presentation::SetOn(false); }

    // The arrow head at the spectrum's left end is about as high as the lambda beside it and
    // touches neither the lambda nor a number; the baseline runs whole from the arrow's tip.
    void arrowHeadGrowsWithTheLambda() {
        const int w = sizes_.image3.width(), h = sizes_.image3.height();
        for (const double scale : {1.0, 4.0}) {
            const int sw = SpectrumWidthFor(scale);
            for (const int position : {0, SpectrumScrollMax(sw, w) / 3, SpectrumScrollMax(sw, w)}) {
                platform::Canvas view(w, h, sizes_.ratio);
                platform::DrawingLog log;
                view.SetLog(&log);
                PaintSpectrumView(view, sw, w, h, scale, position);
                const QString at = QStringLiteral("scale %1, position %2").arg(scale).arg(position);
                QRect lambda;
                for (const auto& text : log.texts)
                    if (text.text == QStringLiteral("\u03bb")) lambda = text.ink;
                QVERIFY2(!lambda.isNull(), qPrintable(at));
                // Right of the lambda the white strip holds only the baseline.
                const int strip = lambda.right() + 2;
                QList<int> baseline;
                for (int y = 0; y < view.Height(); ++y)
                    if (view.Pixel(strip, y) == Black) baseline << y;
                QVERIFY2(!baseline.isEmpty(), qPrintable(at));
                for (int x = 0; x <= strip; ++x)
                    for (const int y : baseline)
                        if (view.Pixel(x, y) != Black)
                            QFAIL(qPrintable(QStringLiteral("%1: the baseline is broken at (%2, %3)")
                                                 .arg(at).arg(x).arg(y)));
                QRect head;
                for (int y = 0; y < view.Height(); ++y)
                    for (int x = 0; x < strip; ++x)
                        if (!baseline.contains(y) && !lambda.contains(x, y) &&
                            view.Pixel(x, y) == Black)
                            head |= QRect(x, y, 1, 1);
                const QString sizes = QStringLiteral("%1: head %2 x %3, lambda %4 high")
                                          .arg(at).arg(head.width()).arg(head.height())
                                          .arg(lambda.height());
                QVERIFY2(head.height() * 5 >= lambda.height() * 4, qPrintable(sizes));
                QVERIFY2(head.width() * 5 >= lambda.height() * 2, qPrintable(sizes));
                const QRect ring = lambda.adjusted(-1, -1, 1, 1) & view.Image().rect();
                for (int y = ring.top(); y <= ring.bottom(); ++y)
                    for (int x = ring.left(); x <= ring.right(); ++x)
                        if (!lambda.contains(x, y) && view.Pixel(x, y) != White)
                            QFAIL(qPrintable(QStringLiteral("%1: (%2, %3) beside the lambda")
                                                 .arg(at).arg(x).arg(y)));
                for (const auto& text : log.texts)
                    QVERIFY2(text.text == QStringLiteral("\u03bb") ||
                                 !text.ink.intersects(head.adjusted(-1, -1, 1, 1)),
                             qPrintable(at + QStringLiteral(": the head touches ") + text.text));
            }
        }
    }

private:
    Sizes sizes_;
};

int main(int argc, char* argv[]) {
    return platform::RunOnClassroomScreens<PresentationPicturesTest>(argc, argv);
}

#include "tst_presentation_pictures.moc"
