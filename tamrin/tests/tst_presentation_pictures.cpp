// Tests of the pictures in the presentation mode at the sizes the window gives them on the
// screens of a classroom (small, full HD and 4K, each at 100 %, 150 % and 200 %): the spectrum's
// arrow head grows with its lambda, the orbit view's ticks stand apart from their numbers, and
// its column of numbers is labelled at both ends.
#include "Presentation.h"
#include "ScreenSize.h"
#include "TamrinWindow.h"
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/OrbitAnimation.h"
#include "tamrin/paint/OrbitPicture.h"
#include "tamrin/paint/TermAndLinePictures.h"

#include "Numbers.h"

using platform::Presentation;

namespace {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Silver = 0xffc0c0c0u;

QString Number(int value) {
    return QString::fromStdString(platform::FormatInt(value));
}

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

// The first pixel of `color` met going from `from` in steps of `step`, within `limit` steps;
// -1 where none is.
int StepsTo(const platform::Canvas& c, QPoint from, QPoint step, int limit, QRgb color) {
    for (int i = 1; i <= limit; ++i)
        if (c.Pixel(from.x() + i * step.x(), from.y() + i * step.y()) == color) return i;
    return -1;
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

    // Every number along the orbit view's frame stands at least a third of its height apart
    // from the nearest tick, left of it in its rows and above it in its columns; the ticks stand
    // inside the wide frame, which stays whole.
    void ticksStandApartFromTheirNumbers() {
        for (const int scale : {MassStabMin, 25, 40, 55, MassStabMax}) {
            const Picture p = Orbit(scale);
            const platform::Canvas& c = *p.canvas;
            const QString at = QStringLiteral("scale %1").arg(scale);
            const int band = c.Px(Presentation::LineWidth());
            for (int i = 0; i < band; ++i) {
                for (int x = 0; x < c.Width(); ++x)
                    for (const int y : {i, c.Height() - 1 - i})
                        if (c.Pixel(x, y) != Black)
                            QFAIL(qPrintable(QStringLiteral("%1: the frame is broken at (%2, %3)")
                                                 .arg(at).arg(x).arg(y)));
                for (int y = 0; y < c.Height(); ++y)
                    for (const int x : {i, c.Width() - 1 - i})
                        if (c.Pixel(x, y) != Black)
                            QFAIL(qPrintable(QStringLiteral("%1: the frame is broken at (%2, %3)")
                                                 .arg(at).arg(x).arg(y)));
            }
            int shown = 0;
            for (const auto& text : p.log.texts) {
                const QRect ink = text.ink;
                const int least = (ink.height() + 2) / 3;
                bool ticked = false;
                for (int y = ink.top(); y <= ink.bottom(); ++y) {
                    const int gap = StepsTo(c, {ink.left(), y}, {-1, 0}, ink.left(), Silver) - 1;
                    ticked = ticked || gap >= 0;
                    if (gap >= 0 && gap < least)
                        QFAIL(qPrintable(QStringLiteral("%1: \"%2\" %3 px right of a tick, "
                                                        "%4 high").arg(at, text.text).arg(gap)
                                             .arg(ink.height())));
                }
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    const int gap = StepsTo(c, {x, ink.top()}, {0, -1}, ink.top(), Silver) - 1;
                    ticked = ticked || gap >= 0;
                    if (gap >= 0 && gap < least)
                        QFAIL(qPrintable(QStringLiteral("%1: \"%2\" %3 px below a tick, "
                                                        "%4 high").arg(at, text.text).arg(gap)
                                             .arg(ink.height())));
                }
                shown += ticked;
            }
            QVERIFY2(shown * 2 > p.log.texts.size(), qPrintable(at));
        }
    }

    // The column of numbers reads the same way up as down: the outermost labelled tick above
    // the nucleus and the one below it both carry their numbers.
    void columnIsLabelledAtBothEnds() {
        for (const int scale : {MassStabMin, 25, 40, 55, MassStabMax}) {
            const Picture p = Orbit(scale);
            const int half = scale / 10;
            const int step = TickLabelStep(scale);
            const int end = half * half / step * step;
            bool top = false, bottom = false;
            const QPoint middle(p.canvas->Width() / 2, p.canvas->Height() / 2);
            QStringList column;
            for (const auto& text : p.log.texts) {
                if (text.ink.center().x() >= middle.x()) continue;
                column << text.text;
                top = top || (text.text == Number(end) && text.ink.center().y() < middle.y());
                bottom = bottom || (text.text == Number(-end) && text.ink.center().y() > middle.y());
            }
            QVERIFY2(top && bottom, qPrintable(QStringLiteral("scale %1: %2 expected at both ends, "
                                                              "the left half shows %3")
                                                   .arg(scale).arg(end).arg(column.join(' '))));
        }
    }

private:
    struct Picture {
        std::unique_ptr<platform::Canvas> canvas;
        platform::DrawingLog log;
    };
    Picture Orbit(int scale) const {
        Picture p;
        p.canvas = std::make_unique<platform::Canvas>(sizes_.image1.width(),
                                                      sizes_.image1.height(), sizes_.ratio);
        p.canvas->SetLog(&p.log);
        PaintOrbitPicture(*p.canvas, Box{1, 85, sizes_.image1.width(), sizes_.image1.height()},
                          scale, 1, OrbitModel::Circular);
        p.canvas->SetLog(nullptr);
        return p;
    }

    Sizes sizes_;
};

int main(int argc, char* argv[]) {
    return platform::RunOnClassroomScreens<PresentationPicturesTest>(argc, argv);
}

#include "tst_presentation_pictures.moc"
