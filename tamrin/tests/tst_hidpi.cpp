// Tests of Tamrin at 2 and 1.5 device pixels per logical pixel: the pictures at the screen's
// pixels with the look they have at 1 (the flight's figures at a ratio are tested with the orbit
// picture), the window's canvases at its screen's ratio, a move to another screen and a print
// drawing them again at theirs.
#include "TamrinWindow.h"
#include "DeviceRatio.h"
#include "MainWindowKit.h"
#include "PictureBox.h"
#include "RatioTestSupport.h"
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/paint/OrbitPicture.h"
#include "tamrin/paint/TermAndLinePictures.h"
#include "tamrin/ui/About.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <functional>

using namespace tamrin;

namespace {

using platform::Canvas;
using namespace tamrin_test;
using ratio_test::HasNear;

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
// The views at the layout of a 1920 x 1050 client; the orbit view's place on it.
constexpr int W2 = 976, H2 = 837, W3 = 950, H3 = 60;
const Box Image1{1, 85, 585, 585};
// How far a feature of the finer picture may lie from its place at ratio 1, in logical pixels:
// one for the rounding of the scale's lengths at the ratio; at 1.5 a logical pixel is one or
// two device pixels and a line two, which can move a line by half a pixel more.
int FeatureToleranceLogicalPx(double ratio) {
    return ratio == 2.0 ? 1 : 2;
}

enum class Picture { Orbit, Term, Spectrum };

Canvas Draw(Picture picture, double ratio) {
    Canvas canvas(0, 0, ratio);
    switch (picture) {
    case Picture::Orbit:
        canvas.SetSize(Image1.width, Image1.width);
        PaintOrbitPicture(canvas, Image1, 40, 3, OrbitModel::Elliptic);
        break;
    case Picture::Term:
        PaintTermScheme(canvas, W2, H2, 2);
        break;
    case Picture::Spectrum:
        PaintSpectrum(canvas, SpectrumWidthFor(4.0), W3, H3, 4.0);
        break;
    }
    return canvas;
}

// The logical areas left out of the comparison of features: the strips that hold the texts,
// whose glyphs are drawn at the finer size, not moved pixel by pixel, and the nucleus, around
// which the ellipses of the elliptic model crowd so that each covers the others' dots.
QList<QRect> LeftOut(Picture picture, const Canvas& canvas) {
    const int w = canvas.LogicalWidth(), h = canvas.LogicalHeight();
    switch (picture) {
    case Picture::Orbit:
        return {QRect(6, 0, 28, h), QRect(0, 6, w, 17), QRect(w / 2 - 24, h / 2 - 24, 49, 49)};
    case Picture::Term:
        return {QRect(0, 0, w, 17), QRect(0, 0, 30, h)};
    case Picture::Spectrum:
        return {QRect(0, 0, w, 15), QRect(0, h - 13, w, 13)};
    }
    return {};
}

// Whether the block of device pixels of logical pixel (x, y) holds a drawn pixel.
bool CoversBlock(const Canvas& canvas, int x, int y) {
    for (int dy = canvas.Px(y); dy < canvas.Px(y + 1); ++dy)
        for (int dx = canvas.Px(x); dx < canvas.Px(x + 1); ++dx)
            if (canvas.Pixel(dx, dy) != White) return true;
    return false;
}

// Every drawn (not white) pixel of either picture outside `texts` has its colour in the other
// within `radius` logical pixels, or lies where the other has a line of another colour: where
// two lines cross, the later one covers more of the earlier at 1 than at a finer ratio. Empty
// when they agree, else the first place they do not.
QString Disagreement(const Canvas& coarse, const Canvas& fine, int radius,
                     const QList<QRect>& texts) {
    for (int y = 0; y < coarse.Height(); ++y)
        for (int x = 0; x < coarse.Width(); ++x) {
            if (std::any_of(texts.begin(), texts.end(),
                            [&](const QRect& text) { return text.contains(x, y); }))
                continue;
            const QRgb color = coarse.Pixel(x, y);
            const bool crossing = color != White;
            if (color != White && !HasNear(fine, x, y, radius, color) && !CoversBlock(fine, x, y))
                return QStringLiteral("(%1,%2) %3 at 1, not at the ratio")
                    .arg(x)
                    .arg(y)
                    .arg(color, 0, 16);
            for (int dy = fine.Px(y); dy < fine.Px(y + 1); ++dy)
                for (int dx = fine.Px(x); dx < fine.Px(x + 1); ++dx) {
                    const QRgb fineColor = fine.Pixel(dx, dy);
                    if (fineColor != White && !HasNear(coarse, x, y, radius, fineColor) &&
                        !crossing)
                        return QStringLiteral("(%1,%2) %3 at the ratio, not at 1")
                            .arg(x)
                            .arg(y)
                            .arg(fineColor, 0, 16);
                }
        }
    return {};
}

// The box around the pixels of `color` inside `area` (device pixels).
QRect BoundsOf(const Canvas& canvas, const QRect& area, QRgb color) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (canvas.Pixel(x, y) == color) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Device pixels of `color` in a row from x1 to x2 (exclusive), or in a column.
int RunOf(const Canvas& canvas, bool row, int at, int from, int to, QRgb color) {
    int count = 0;
    for (int i = from; i < to; ++i)
        count += (row ? canvas.Pixel(i, at) : canvas.Pixel(at, i)) == color;
    return count;
}

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

void ExpectAtRatio(const Canvas& canvas, double ratio, QSize logical) {
    QCOMPARE(canvas.DevicePixelRatio(), ratio);
    QCOMPARE(QSize(canvas.LogicalWidth(), canvas.LogicalHeight()), logical);
    QCOMPARE(canvas.Image().size(), QSize(canvas.Px(logical.width()), canvas.Px(logical.height())));
}

// The part of a rendering at `ratio` that shows `box`, as an image of that ratio.
QImage PartShowing(const QImage& rendering, const QWidget* window, const QRect& area,
                   const QWidget* box, double ratio, QSize devicePixels) {
    const QPoint origin = (box->mapTo(window, QPoint(0, 0)) - area.topLeft()) * ratio;
    QImage part = rendering.copy(QRect(origin, devicePixels));
    part.setDevicePixelRatio(ratio);
    return part;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    // Each picture at the ratio: its image has the ratio's pixels, and its frames, axes, ticks,
    // orbits, levels and lines lie where they lie at 1, within a logical pixel.
    void picturesAgreeWithRatioOne_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<double>("ratio");
        for (double ratio : {2.0, 1.5, 1.25}) {
            const QByteArray at = QByteArray::number(ratio);
            QTest::newRow("orbit " + at) << Picture::Orbit << ratio;
            QTest::newRow("term " + at) << Picture::Term << ratio;
            QTest::newRow("spectrum " + at) << Picture::Spectrum << ratio;
        }
    }
    void picturesAgreeWithRatioOne() {
        QFETCH(Picture, picture);
        QFETCH(double, ratio);
        const Canvas coarse = Draw(picture, 1.0);
        const Canvas fine = Draw(picture, ratio);
        ExpectAtRatio(fine, ratio, QSize(coarse.Width(), coarse.Height()));
        const QString where =
            Disagreement(coarse, fine, FeatureToleranceLogicalPx(ratio), LeftOut(picture, coarse));
        QVERIFY2(where.isEmpty(), qPrintable(where));
    }

    // At 2 a line is two device pixels across: the orbit picture's frame, the term scheme's
    // energy axis and the spectrum's baseline.
    void linesAreTwoDevicePixelsWide() {
        const Canvas orbit = Draw(Picture::Orbit, 2.0);
        const int middle = orbit.Height() / 2 + 31;
        QCOMPARE(RunOf(orbit, true, middle, 0, 4, Black), 2);
        QCOMPARE(RunOf(orbit, true, middle, orbit.Width() - 4, orbit.Width(), Black), 2);
        const Canvas term = Draw(Picture::Term, 2.0);
        QCOMPARE(RunOf(term, true, term.Height() / 2 + 3, 76, 86, Black), 2);
        QCOMPARE(term.Pixel(80, term.Height() / 2 + 3), Black);
        const Canvas spectrum = Draw(Picture::Spectrum, 2.0);
        const int column = spectrum.Width() - 7;
        // Only the baseline crosses this column, right of the shortest line.
        QCOMPARE(RunOf(spectrum, false, column, 0, spectrum.Height(), Black), 2);
        QCOMPARE(spectrum.Pixel(column, spectrum.Px(SpectrumBaselineY(H3))), Black);
    }

    // A text is the same text at twice the size: the term scheme's "[eV]" and the orbit
    // picture's first number on the left scale.
    void textIsTwiceAsLarge() {
        const Canvas coarse = Draw(Picture::Term, 1.0);
        const Canvas fine = Draw(Picture::Term, 2.0);
        const QRect unit = BoundsOf(coarse, QRect(8, 3, 26, 12), Black);
        const QRect twice = BoundsOf(fine, QRect(16, 6, 52, 24), Black);
        QVERIFY(unit.width() > 10);
        // Glyphs drawn at the double size round their own edges: two device pixels of slack.
        QVERIFY2(std::abs(twice.width() - 2 * unit.width()) <= 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(twice.width()).arg(unit.width())));
        QVERIFY2(std::abs(twice.height() - 2 * unit.height()) <= 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(twice.height()).arg(unit.height())));
        QVERIFY(std::abs(twice.left() - 2 * unit.left()) <= 2);
        QVERIFY(std::abs(twice.top() - 2 * unit.top()) <= 2);
    }

    // The spectrum view drawn straight at a ratio (as a print draws it) is the view cut out of
    // the spectrum's bitmap at that ratio, pixel for pixel, wherever the view stands.
    void spectrumViewDrawnStraightIsTheCutOut_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("position");
        for (double ratio : {1.0, 1.5, 2.0, 3.0})
            for (double scale : {1.0, 16.0}) {
                const int end = SpectrumScrollMax(SpectrumWidthFor(scale), W3);
                for (int position : {0, end / 2 + 3, end})
                    QTest::addRow("%g %g %d", ratio, scale, position) << ratio << scale << position;
            }
    }
    void spectrumViewDrawnStraightIsTheCutOut() {
        QFETCH(double, ratio);
        QFETCH(double, scale);
        QFETCH(int, position);
        const int sw = SpectrumWidthFor(scale);
        Canvas bitmap(0, 0, ratio), cut(W3, H3, ratio), straight(W3, H3, ratio);
        PaintSpectrum(bitmap, sw, W3, H3, scale);
        ShowSpectrumView(cut, bitmap, position, W3, H3);
        PaintSpectrumView(straight, sw, W3, H3, scale, position);
        QCOMPARE(straight.Image(), cut.Image());
    }

    // The term view drawn straight at a ratio (as a scroll draws it) is the view cut out of
    // the term scheme's bitmap at that ratio, pixel for pixel, axis strip included.
    void termViewDrawnStraightIsTheCutOut_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("position");
        for (double ratio : {1.0, 1.5, 2.0, 1.25})
            for (int series : {1, 3, 5}) {
                const int low = TermScrollMin(series);
                const int end = TermScrollMax(TermWidth(W2), W2);
                for (int position : {low, (low + end) / 2 + 3, end, end + 40})
                    QTest::addRow("%g S=%d %d", ratio, series, position)
                        << ratio << series << position;
            }
    }
    void termViewDrawnStraightIsTheCutOut() {
        QFETCH(double, ratio);
        QFETCH(int, series);
        QFETCH(int, position);
        Canvas term(0, 0, ratio), cut(W2, H2, ratio), straight(W2, H2, ratio);
        PaintTermScheme(term, W2, H2, series);
        ShowTermView(cut, term, position, W2, H2);
        // Over an old picture, as a scroll draws it; the axis strip drawn, or taken out of the
        // bitmap of the view's ratio (and drawn when the bitmap has another).
        PaintTermView(straight, W2, H2, series, 0);
        PaintTermView(straight, W2, H2, series, position);
        QCOMPARE(straight.Image(), cut.Image());
        Canvas fromBitmap(W2, H2, ratio), otherRatio(W2, H2, ratio);
        PaintTermView(fromBitmap, W2, H2, series, position, &term);
        QCOMPARE(fromBitmap.Image(), cut.Image());
        Canvas coarser(0, 0, ratio == 1.0 ? 2.0 : 1.0);
        PaintTermScheme(coarser, W2, H2, series);
        PaintTermView(otherRatio, W2, H2, series, position, &coarser);
        QCOMPARE(otherRatio.Image(), cut.Image());
    }

    // In the window on the projector every picture and bitmap has the screen's pixels at the
    // logical layout, and the buttons' glyphs are drawn at them.
    void windowDrawsAtItsScreensRatio() {
        auto w = StartedWindow();
        QVERIFY(w);
        QCOMPARE(platform::DevicePixelRatioOf(w.get()), 2.0);
        const LowerLayout& layout = w->Layout();
        ExpectAtRatio(w->Image1Picture(), 2.0, QSize(layout.image1.width, layout.image1.width));
        ExpectAtRatio(w->Image2Picture(), 2.0, QSize(layout.image2.width, layout.image2.height));
        ExpectAtRatio(w->Image3Picture(), 2.0, QSize(layout.image3.width, layout.image3.height));
        ExpectAtRatio(w->TermBitmap(), 2.0,
                      QSize(TermWidth(layout.image2.width), layout.image2.height));
        QCOMPARE(w->SpectrumBitmap().DevicePixelRatio(), 2.0);

        Canvas orbit(layout.image1.width, layout.image1.width, 2.0);
        PaintOrbitPicture(orbit, layout.image1, 40, 1, OrbitModel::Circular);
        QCOMPARE(w->Image1Picture().Image(), orbit.Image());

        auto* photon = Control<QToolButton>(*w, "Photon");
        const QPixmap glyph = photon->icon().pixmap(photon->iconSize(), 2.0);
        QCOMPARE(glyph.size(), photon->iconSize() * 2);
        QCOMPARE(glyph.devicePixelRatio(), 2.0);
        // The information box's picture too, drawn at the ratio, not enlarged.
        const auto* icon = w->AboutBox()->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        QVERIFY(icon);
        const QPixmap picture = icon->pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), QSize(64, 64));
        const QImage fine = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        QImage enlarged = TamrinIcon()
                              .pixmap(QSize(32, 32), 1.0)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32)
                              .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        enlarged.setDevicePixelRatio(2.0);
        QVERIFY(fine != enlarged);
    }

    // A photon's flight at ratio 2 shows over the term scheme and the spectrum while it flies
    // and leaves no pixel behind when it ends: the views show their pictures again exactly.
    void flightLeavesNoTraceAtTheRatio() {
        auto w = StartedWindow();
        QVERIFY(w);
        const auto shown = [&](const char* name) {
            const QWidget* box = Control<QWidget>(*w, name);
            return w->Client()
                ->grab(QRect(box->mapTo(w->Client(), QPoint()), box->size()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto matches = [&](const char* name, const Canvas& picture) {
            return shown(name) == picture.Image().convertToFormat(QImage::Format_RGB32);
        };
        Do(*w, Steps("up launch"));
        QVERIFY(w->Flight().InFlight);
        bool seen = false;
        for (int tick = 0; tick < 20 && w->Flight().InFlight; ++tick) {
            w->Timer1Timer();
            seen = seen || !matches("Image2", w->Image2Picture()) ||
                   !matches("Image3", w->Image3Picture());
        }
        QVERIFY(!w->Flight().InFlight);
        QVERIFY(seen);
        QCOMPARE(shown("Image2").size(),
                 QSize(w->Image2Picture().Width(), w->Image2Picture().Height()));
        QVERIFY(matches("Image2", w->Image2Picture()));
        QVERIFY(matches("Image3", w->Image3Picture()));
    }

    // Moved to a screen of 1.5 the window draws its pictures again there, the term view at the
    // column it showed; back on one of 1 they are what they are at 1.
    void aMoveToAnotherScreenDrawsAtItsRatio() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("sommerfeld up up lup photon balmer"));
        Control<QScrollBar>(*w, "ScrollBar1")->setValue(200);
        const LowerLayout layout = w->Layout();
        for (double ratio : {1.5, 1.0}) {
            QScreen* screen = ScreenOfRatio(ratio);
            QVERIFY(screen);
            w->showNormal();
            w->setGeometry(QRect(screen->geometry().topLeft(), QSize(1200, 780)));
            QTRY_COMPARE(platform::DevicePixelRatioOf(w.get()), ratio);
            QTRY_COMPARE(w->Image3Picture().DevicePixelRatio(), ratio);
            QTRY_COMPARE(w->Image1Picture().DevicePixelRatio(), ratio);
            QTRY_COMPARE(w->Image2Picture().DevicePixelRatio(), ratio);
            // The logical layout stays as it was laid out at the start.
            QCOMPARE(w->Layout().image2.width, layout.image2.width);

            Canvas orbit(layout.image1.width, layout.image1.width, ratio);
            PaintOrbitPicture(orbit, layout.image1, Control<QScrollBar>(*w, "MassStabBar")->value(),
                              w->State().CurrentN, OrbitModel::Elliptic);
            QCOMPARE(w->Image1Picture().Image(), orbit.Image());
            Canvas term(0, 0, ratio), view(layout.image2.width, layout.image2.height, ratio);
            PaintTermScheme(term, layout.image2.width, layout.image2.height, 2);
            ShowTermView(view, term, 200, layout.image2.width, layout.image2.height);
            QCOMPARE(w->Image2Picture().Image(), view.Image());
            Canvas spectrum(layout.image3.width, layout.image3.height, ratio);
            PaintSpectrumView(spectrum, w->Zoom().width, layout.image3.width, layout.image3.height,
                              w->Zoom().scale, Control<QScrollBar>(*w, "ScrollBar2")->value());
            QCOMPARE(w->Image3Picture().Image(), spectrum.Image());
        }
    }

    // A print at ratio 3 draws the three pictures afresh there, from what the screen's were
    // drawn from: each the picture drawn at 3 directly.
    void aPrintDrawsThePicturesAgainAtItsRatio() {
        auto w = StartedWindow();
        QVERIFY(w);
        Do(*w, Steps("up photon balmer"));
        Control<QScrollBar>(*w, "ScrollBar1")->setValue(150);
        const LowerLayout& layout = w->Layout();
        // The electron and the nucleus are controls over the orbit picture.
        for (const char* shape : {"Elektron", "Atomkern"})
            Control<QWidget>(*w, shape)->hide();
        const QRect area = platform::ClientAreaBelowMenu(w.get());
        const QImage printed =
            platform::RenderAtRatio(w.get(), area, 3.0).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(printed.size(), area.size() * 3);
        QCOMPARE(w->Image1Picture().DevicePixelRatio(), 2.0);

        Canvas orbit(layout.image1.width, layout.image1.width, 3.0);
        PaintOrbitPicture(orbit, layout.image1, Control<QScrollBar>(*w, "MassStabBar")->value(),
                          w->State().CurrentN, OrbitModel::Circular);
        Canvas term(0, 0, 3.0), view(layout.image2.width, layout.image2.height, 3.0);
        PaintTermScheme(term, layout.image2.width, layout.image2.height, 2);
        ShowTermView(view, term, 150, layout.image2.width, layout.image2.height);
        Canvas spectrum(layout.image3.width, layout.image3.height, 3.0);
        PaintSpectrumView(spectrum, w->Zoom().width, layout.image3.width, layout.image3.height,
                          w->Zoom().scale, Control<QScrollBar>(*w, "ScrollBar2")->value());
        // The orbit picture is square; the box shows what of it fits.
        const auto* image1 = Control<QWidget>(*w, "Image1");
        const QSize shown(orbit.Width(), std::min(orbit.Height(), image1->height() * 3));
        QCOMPARE(PartShowing(printed, w.get(), area, image1, 3.0, shown),
                 orbit.Image().copy(QRect(QPoint(), shown)));
        QCOMPARE(PartShowing(printed, w.get(), area, Control<QWidget>(*w, "Image2"), 3.0,
                             view.Image().size()),
                 view.Image());
        QCOMPARE(PartShowing(printed, w.get(), area, Control<QWidget>(*w, "Image3"), 3.0,
                             spectrum.Image().size()),
                 spectrum.Image());
    }
};

int main(int argc, char** argv) {
    // The off-screen platform makes the first screen by name the primary one: the projector.
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + ATOM_TEST_DATA_DIR "/screens_hidpi.json");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
