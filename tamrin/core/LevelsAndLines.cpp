// LevelsAndLines: level colours, series names and the geometry of the term scheme and spectrum.
#include "tamrin/core/LevelsAndLines.h"

#include "Numbers.h"
#include "tamrin/core/OrbitPhysics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tamrin {

using platform::RoundHalfEven;

namespace {

// Turns level numbers, spectrum scales and mouse positions into colours, labels and pixel
// positions, holding no state beyond two constant tables. The logical-pixel functions for term
// rows and spectrum columns call their Px counterparts with ratio 1, so both forms share one
// formula. A spectrum scale fixes the bitmap width, which with the view width fixes the scroll
// range and the column of wavelength zero; a zoom step recomputes this chain. Hovering runs the
// column formula backwards, so the two must change together.
constexpr std::array<Rgb, 10> LevelColors = {
    0xff000080u, // navy
    0xff00ff00u, // lime
    0xffff0000u, // red
    0xff008000u, // green
    0xff808080u, // gray
    0xff808000u, // olive
    0xff008080u, // teal
    0xff0000ffu, // blue
    0xff800000u, // maroon
    0xffff0000u, // red
};

constexpr std::array<const char*, 10> SeriesNames = {
    "1 Lyman", "2 Balmer", "3 Paschen", "4 Brackett", "5 Pfund", "... weitere Serien...",
    "",        "",         "",          "",
};

// Results beyond 1e9 either way stick at that bound, which fits an int, so the narrowing cast
// cannot change the value.
int Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -1000000000LL, 1000000000LL));
}

} // namespace

Rgb LevelColor(int level) {
    return LevelColors[static_cast<std::size_t>(std::clamp(level, 1, 10) - 1)];
}

std::string SeriesName(int index) {
    if (index < 1 || index > 10) return {};
    return SeriesNames[static_cast<std::size_t>(index - 1)];
}

int TermWidth(int image2Width) {
    return std::max(image2Width, 0) + 450;
}

int TermLevelY(int level, int seriesLevel, int termHeight) {
    return TermLevelRowPx(level, seriesLevel, termHeight, 1.0, 15);
}

// Levels below 1 count as 1, which keeps the divisor from zero. With S = 2, TH = 425, ratio 1 and
// the limit at 15, level 2 lies at 400 + 15 = 415 and level 3 at 178 + 15 = 193; higher levels
// crowd towards the limit row.
int TermLevelRowPx(int level, int seriesLevel, int termHeight, double ratio, int limitRowPx) {
    if (level < 1) level = 1;
    const long long product = static_cast<long long>(seriesLevel) * seriesLevel * (termHeight - 25);
    return Clamped(
        RoundHalfEven(static_cast<double>(product) * ratio / (static_cast<double>(level) * level)) +
        limitRowPx);
}

int TermLineX(int series, int upper) {
    return 90 * series + 7 * (upper - series - 1);
}

int TermScrollMin(int seriesLevel) {
    return 70 * (seriesLevel - 1);
}

int TermScrollMax(int termWidth, int image2Width) {
    return std::max(termWidth - image2Width, 0);
}

std::string LevelLabelText(int level) {
    if (level < 1 || level >= 4) return {};
    return platform::FormatFixed(LevelLabelEnergyEv(level), 0, 2);
}

int SpectrumWidthFor(double scale) {
    // The negated test also catches NaN, which `scale <= 0` would let through.
    if (!(scale > 0)) scale = 1.0;
    const long long width = RoundHalfEven(8000 / scale) + (scale > 2 ? 160 : 0);
    return Clamped(width);
}

// With width 8000, view 600 and scale 1, wavelength zero is at column 7700 and 6563 A at 7700 -
// 656 = 7044.
int SpectrumColumn(double wavelengthA, int spectrumWidth, int image3Width, double scale) {
    return SpectrumColumnPx(wavelengthA, spectrumWidth - image3Width / 2, scale, 1.0);
}

int SpectrumColumnPx(double wavelengthA, int zeroColumnPx, double scale, double ratio) {
    return Clamped(zeroColumnPx - RoundHalfEven(wavelengthA / 10 / scale * ratio));
}

int SpectrumBaselineY(int image3Height) {
    return PictureFontHeight + image3Height - 4;
}

int SpectrumScrollMax(int spectrumWidth, int image3Width) {
    return std::max(spectrumWidth - image3Width, 0);
}

namespace {

ZoomStep Rezoom(const SpectrumZoom& zoom, int scrollPosition, int image3Width, bool in) {
    ZoomStep step;
    const int oldMax = SpectrumScrollMax(zoom.width, image3Width);
    const int position = std::clamp(scrollPosition, 0, oldMax);
    step.zoom = zoom;
    const bool atLimit =
        in ? RoundHalfEven(100 * zoom.scale) <= 25 : RoundHalfEven(zoom.scale) >= 16;
    if (!atLimit) {
        step.zoom.scale = in ? zoom.scale / 2 : zoom.scale * 2;
        step.zoom.width = SpectrumWidthFor(step.zoom.scale);
    }
    // Both flags follow from the resulting scale, so the step from 0.5 to 0.25 already disables
    // zooming in.
    step.zoom.zoomInEnabled = RoundHalfEven(100 * step.zoom.scale) > 25;
    step.zoom.zoomOutEnabled = RoundHalfEven(step.zoom.scale) < 16;
    step.scrollMax = SpectrumScrollMax(step.zoom.width, image3Width);
    if (atLimit) {
        step.scrollPosition = std::clamp(position, 0, step.scrollMax);
        return step;
    }
    // d is the distance in pixels from the middle of the view to wavelength zero, so it must
    // double when the scale halves. Zooming in from scale 1 with view 600 and position 3400: d =
    // 7400 - 3400 = 4000, the new maximum is 15400 and the position 15400 - 8000 = 7400.
    const long long d = static_cast<long long>(oldMax) - position;
    const long long moved = in ? step.scrollMax - 2 * d : step.scrollMax - d / 2;
    step.scrollPosition = static_cast<int>(std::clamp<long long>(moved, 0, step.scrollMax));
    return step;
}

} // namespace

ZoomStep ZoomIn(const SpectrumZoom& zoom, int scrollPosition, int image3Width) {
    return Rezoom(zoom, scrollPosition, image3Width, true);
}

ZoomStep ZoomOut(const SpectrumZoom& zoom, int scrollPosition, int image3Width) {
    return Rezoom(zoom, scrollPosition, image3Width, false);
}

// Inverts SpectrumColumn without its rounding: pixels left of wavelength zero, times nm per pixel,
// times 10 for Angstrom. With width 8000, position 7400, view 600 at left 0 and scale 1, x = 200
// gives (0 + 100) * 10 = 1000; right of wavelength zero the result is negative.
double HoverWavelengthA(int clientX, const Box& image3, int spectrumWidth, int scrollPosition,
                        double scale) {
    const double fromRight = static_cast<double>(spectrumWidth) - scrollPosition - image3.width;
    const double fromMiddle = clientX - image3.width / 2.0 - image3.left;
    return (fromRight - fromMiddle) * scale * 10;
}

std::string HoverHintText(double wavelengthA, double scale) {
    return "lambda= (" + platform::FormatInt(RoundHalfEven(wavelengthA)) + " \u00b1 " +
           platform::FormatInt(RoundHalfEven(10 * scale)) + ") \u00c5";
}

std::optional<HoverReading> HoverAt(PointPx mouse, int hoverX, const Box& image3,
                                    int speedButton1Width, int spectrumWidth, int scrollPosition,
                                    double scale) {
    const bool inside = image3.left < mouse.x && image3.top < mouse.y &&
                        mouse.x < image3.Right() - speedButton1Width;
    // Purely vertical movement leaves the wavelength unchanged, so it yields no new reading.
    if (!inside || mouse.x == hoverX) return std::nullopt;
    HoverReading reading;
    reading.x = mouse.x;
    reading.y = mouse.y;
    reading.wavelengthA = HoverWavelengthA(mouse.x, image3, spectrumWidth, scrollPosition, scale);
    reading.hint = HoverHintText(reading.wavelengthA, scale);
    return reading;
}

} // namespace tamrin
