// AnimationPicture: the set-up of the experiment and the scintillation screen, and the step of
// their animation.
#include "kestavo/paint/AnimationPicture.h"

#include "kestavo/paint/PaintTools.h"
#include "Presentation.h"
#include "VectorState.h"

#include <algorithm>
#include <cmath>

namespace kestavo {

using namespace kestavo_paint;

namespace {

// The path of the current particle: the emission mark at the source, the beam to the foil and
// the scattered path, all in XOR so that drawing it again removes it.
void DrawPath(Canvas& setup, const AnimationState& s) {
    const int cy = s.AnimCenterY;
    const auto px = [&setup](int logical) { return setup.Px(logical); };
    setup.SetPenMode(PenMode::Xor);
    setup.SetPenStyle(PenStyle::Solid);
    setup.SetPenColor(Red);
    setup.SetPenWidth(s.PathPenWidth);
    setup.MoveTo(px(21), cy);
    setup.LineTo(px(29), cy);
    setup.LineTo(px(29), cy + px(6));
    setup.LineTo(px(29), cy - px(6));
    setup.MoveTo(px(38), cy);
    setup.LineTo(s.AnimCenterX, cy);
    setup.LineTo(s.PathEndX, s.PathEndY);
}

// The flash: 2 x 2 logical pixels from (FlashX, FlashY); in the presentation mode a square of
// Presentation::MinFlashPixels around that place (FlashArea).
void SetFlash(Canvas& screen, const AnimationState& s, QRgb color) {
    const QRect area = FlashArea(s, screen.DevicePixelRatio());
    if (platform::Presentation::On() && color == Black) {
        // The large flash lies over the screen's circles and labels: they come back.
        Canvas fresh(screen.LogicalWidth(), screen.LogicalHeight(), screen.DevicePixelRatio());
        AnimationState drawn = s;
        PaintScreen(fresh, drawn);
        screen.CopyRect(area, fresh.Image(), area);
        return;
    }
    FillBlock(screen, area.left(), area.top(), area.right() + 1, area.bottom() + 1, color);
}

// The free logical pixels between a grown label and the line or edge next to it, and the
// length of the tick that points at "0°".
constexpr int kLabelGap = 4;
constexpr int kZeroTick = 8;

// `text` drawn with the top left of its letters (not of its cell) at (inkLeft, inkTop).
void PlaceInk(Canvas& canvas, const QString& text, int inkLeft, int inkTop) {
    const QRect ink = canvas.TextInk(text);
    canvas.TextOut(inkLeft - ink.left(), inkTop - ink.top(), text);
}

// Green fading towards black over the path's life: full at frame 1, a quarter at the end.
QRgb FadedGreen(int frame, int lifetime) {
    const double left = 1.0 - 0.75 * std::clamp(double(frame - 1) / std::max(1, lifetime), 0.0, 1.0);
    return qRgb(0, static_cast<int>(std::lround(255 * left)), 0);
}

} // namespace

SetupShapes PaintSetup(Canvas& setup, AnimationState& s) {
    // The layout is worked out in logical pixels, where the shapes over the picture lie, and
    // drawn at the blocks of those pixels; the centre and the radius kept for the animation
    // are device pixels.
    const int w = setup.LogicalWidth();
    const int h = setup.LogicalHeight();
    const auto px = [&setup](int logical) { return setup.Px(logical); };
    s.AnimFrame = 0;
    FillWith(setup, Black);

    const int cx = w / 2;
    const int cy = h / 2;
    const bool large = platform::Presentation::On();
    setup.SetFontName(QStringLiteral("MS Sans Serif"));
    setup.SetFontSize(8);
    setup.SetFontBold(false);
    int r = std::max(0, std::min(cx, cy) - 10);
    // For a class the ring leaves room for its grown labels: "0°" with its tick to the right,
    // "90°" and "-90°" above and below.
    if (large) {
        const double ratio = setup.DevicePixelRatio();
        const auto logical = [ratio](int device) { return int(std::ceil(device / ratio)); };
        const int zeroWidth = logical(setup.TextInk(QStringLiteral("0°")).width());
        const int labelHeight = logical(setup.TextInk(QStringLiteral("-90°")).height());
        r = std::max(0, std::min({r, cx - zeroWidth - 2 * kLabelGap - kZeroTick - 3,
                                  2 * (cy - labelHeight - 2 * kLabelGap - 16)}));
    }
    s.AnimCenterX = px(cx);
    s.AnimCenterY = px(cy);
    s.AnimRadius = px(r);

    SetupShapes shapes;
    shapes.Goldfolie = QRect(cx - 5, cy - 5, 10, 10);
    shapes.AlphaStrahler = QRect(1, cy - 5, 20, 10);
    shapes.Shape1 = QRect(cx - r, cy - r / 2 - 10, 2 * r, r + 20);
    shapes.Blende1 = QRect(30, cy - 20, 18, 37);

    // The screen ring: 21 flat ellipses one row apart, a band 21 pixels high. At a ratio one
    // ellipse per device row, so that no row of the band is left out where the logical rows
    // fall 2 device rows apart and the pen is 1 (at 1.25, say).
    setup.SetPenColor(Silver);
    setup.SetBrushStyle(BrushStyle::Clear);
    const int firstTop = px(cy - r / 2 - 10);
    const int ellipseHeight = px(cy + r / 2 - 10) - firstTop;
    for (int top = firstTop; top <= px(cy - r / 2 + 10); ++top)
        setup.Ellipse(px(cx - r), top, px(cx + r), top + ellipseHeight);

    // The ring is open where the beam comes in.
    setup.SetPenColor(Black);
    setup.SetBrushColor(Black);
    setup.SetBrushStyle(BrushStyle::Solid);
    setup.Rectangle(px(cx - r - 30), px(cy - r - 20), px(cx - r + 15), px(cy + r + 20));

    setup.SetPenColor(Red);
    setup.SetFontColor(Red);
    if (large) {
        // The grown labels stand clear of the ring, its ticks and the edges; the "- " before
        // "0°" becomes a tick of its own, apart from the number.
        setup.SetBrushStyle(BrushStyle::Clear);
        const int gap = px(kLabelGap);
        Line(setup, px(cx + r + 3), px(cy), px(cx + r + 3 + kZeroTick), px(cy));
        const QRect zero = setup.TextInk(QStringLiteral("0°"));
        PlaceInk(setup, QStringLiteral("0°"), px(cx + r + 3 + kZeroTick) + gap + setup.DevicePenWidth(),
                 px(cy) - zero.height() / 2);
        Line(setup, px(cx), px(cy - r / 2 - 11), px(cx), px(cy - r / 2 - 16));
        const QRect up = setup.TextInk(QStringLiteral("90°"));
        PlaceInk(setup, QStringLiteral("90°"), px(cx) - up.width() / 2,
                 px(cy - r / 2 - 16) - gap - up.height());
        Line(setup, px(cx), px(cy + r / 2 + 11), px(cx), px(cy + r / 2 + 16));
        const QRect down = setup.TextInk(QStringLiteral("-90°"));
        PlaceInk(setup, QStringLiteral("-90°"), px(cx) - down.width() / 2,
                 px(cy + r / 2 + 16) + gap + setup.DevicePenWidth());
        const QRect vacuum = setup.TextInk(QStringLiteral("Vakuum"));
        PlaceInk(setup, QStringLiteral("Vakuum"), setup.Width() - gap - vacuum.width(),
                 setup.Height() - gap - vacuum.height());
        setup.SetBrushStyle(BrushStyle::Solid);
        return shapes;
    }
    setup.TextOut(px(cx + r + 3), px(cy), QStringLiteral("- 0°"));
    Line(setup, px(cx), px(cy - r / 2 - 11), px(cx), px(cy - r / 2 - 16));
    setup.TextOut(px(cx - 10), px(cy - r / 2 - 30), QStringLiteral("90°"));
    Line(setup, px(cx), px(cy + r / 2 + 11), px(cx), px(cy + r / 2 + 16));
    setup.TextOut(px(cx - 10), px(cy + r / 2 + 26), QStringLiteral("-90°"));
    setup.TextOut(px(w - 60), px(h - 15), QStringLiteral("Vakuum"));
    return shapes;
}

namespace {

// Every how many k of the screen's circles (2: every 20 degrees) a grown label fits between a
// circle and the next.
int ScreenLabelStep(const Canvas& screen) {
    const int widest = screen.TextInk(QStringLiteral("-160°")).width();
    const double room = screen.Width() / 18.0 - 2 * (screen.Px(kLabelGap) + screen.DevicePenWidth());
    if (room >= widest) return 2;
    // Standing on their circles, two labels are 20 degrees apart for every 2 of the step.
    int every = 4;
    while (every < 16 && screen.Width() / 36.0 * every - 2 * screen.Px(kLabelGap) < widest)
        every *= 2;
    return every;
}

// The grown labels, below the ticks. Where they fit between two circles, each stands beside
// its circle on the side away from the centre, where the circle does not run through it; on a
// narrower screen every second or fourth one stands on its circle, which it interrupts.
void PlaceScreenLabels(Canvas& screen) {
    const int w = screen.Width();
    const int h = screen.Height();
    const int every = ScreenLabelStep(screen);
    const int gap = screen.Px(kLabelGap);
    const int pen = screen.DevicePenWidth();
    const int top = h / 2 + h / 12 + gap + pen;
    for (int k = -16; k <= 16; k += 2) {
        if (k % every != 0) continue;
        const int xk = RoundPx(w / 2 + w * k / 36.0);
        const QString label = QString::number(k * 10) + QStringLiteral("°");
        const int inkWidth = screen.TextInk(label).width();
        int left = xk - inkWidth / 2;
        if (every == 2 && k != 0) left = k > 0 ? xk + gap + pen : xk - gap - pen - inkWidth;
        // Inside the picture, away from its circle if need be.
        left = std::max(gap, std::min(left, w - gap - inkWidth));
        if (every != 2) {
            const QRect ink = screen.TextInk(label);
            FillBlock(screen, left - gap, top - gap, left + ink.width() + gap,
                      top + ink.height() + gap, Black);
        }
        PlaceInk(screen, label, left, top);
    }
}

} // namespace

int ScreenLabelsHeight(double ratio) {
    if (!platform::Presentation::On()) return 0;
    Canvas probe(1, 1, ratio);
    probe.SetFontName(QStringLiteral("Arial"));
    probe.SetFontSize(10);
    probe.SetFontBold(true);
    probe.SetPenWidth(1);
    const double ink = probe.TextInk(QStringLiteral("-160°")).height() / probe.DevicePixelRatio();
    const double below = ink + 2 * kLabelGap + 2 * probe.DevicePenWidth() / probe.DevicePixelRatio();
    // The labels begin h / 12 below the middle: they have 5/12 of the height.
    return int(std::ceil(below * 12 / 5)) + 1;
}

void PaintScreen(Canvas& screen, AnimationState& s) {
    // Circles and ticks are fractions of the device size; the labels' offset is scaled.
    const int w = screen.Width();
    const int h = screen.Height();
    s.FlashShown = false;
    FillWith(screen, Black);

    screen.SetFontName(QStringLiteral("Arial"));
    screen.SetFontSize(10);
    screen.SetFontBold(true);
    screen.SetFontColor(Red);
    screen.SetPenColor(Silver);
    Line(screen, 0, h / 2, w, h / 2);

    screen.SetBrushStyle(BrushStyle::Clear);
    const bool large = platform::Presentation::On();
    // On a narrow screen (a small one at a large scale) the numbers of every 20° would run
    // into each other: then those of every 40° (80° ...) stand, 0° among them.
    const int widest = screen.TextExtent(QStringLiteral("-160°")).width();
    int every = 2;
    while (every < 16 && widest + screen.Px(4) > every * w / 36.0) every *= 2;
    for (int k = -17; k <= 17; ++k) {
        const double offset = w * k / 36.0;
        const int xk = RoundPx(w / 2 + offset);
        if (k % 2 == 0) {
            screen.Ellipse(RoundPx(w / 2 - offset), RoundPx(h / 2 - offset), xk,
                           RoundPx(h / 2 + offset));
            if (!large && k % every == 0)
                screen.TextOut(xk - screen.Px(6), h / 2 + h / 6,
                               QString::number(k * 10) + QStringLiteral("°"));
        } else {
            Line(screen, xk, h / 2 - h / 12, xk, h / 2 + h / 12);
        }
    }
    if (large) PlaceScreenLabels(screen);
    screen.SetBrushStyle(BrushStyle::Solid);
}

void AnimationStep(AnimationState& s, Canvas& setup, Canvas& screen, UniformRandom& random,
                   int penWidth, bool remain) {
    platform::CleanVectorState();
    if (setup.Width() <= 0 || setup.Height() <= 0 || screen.Width() <= 0 || screen.Height() <= 0)
        return;

    // A redrawn set-up forgot the path, but its flash is still on the screen.
    if (s.AnimFrame == 0 && s.FlashShown) {
        if (!remain) SetFlash(screen, s, Black);
        s.FlashShown = false;
    }

    if (s.AnimFrame != 0) {
        ++s.AnimFrame;
        // For a class the flash fades over the path's life, so a new one stands out.
        if (platform::Presentation::On() && s.FlashShown && s.AnimFrame <= s.ActivityLevel)
            SetFlash(screen, s, FadedGreen(s.AnimFrame, s.ActivityLevel));
        if (s.AnimFrame > s.ActivityLevel) {
            DrawPath(setup, s);
            s.AnimFrame = 0;
            setup.SetPenMode(PenMode::Copy);
            setup.SetPenColor(Black);
            setup.SetBrushColor(Black);
            setup.SetBrushStyle(BrushStyle::Solid);
            setup.Rectangle(0, 0, setup.Px(1), setup.Px(1));
            if (s.PathHit) {
                if (remain)
                    FillBlock(setup, s.PathEndX, s.PathEndY, s.PathEndX + setup.Px(1),
                              s.PathEndY + setup.Px(1), Grey);
                else if (s.FlashShown)
                    SetFlash(screen, s, Black);
            }
            s.FlashShown = false;
        }
        return;
    }

    if (random.NextBelow(s.ActivityLevel + 1) != 1) return;
    s.AnimFrame = 1;
    const double u = random.NextDouble();
    const int azimuthDeg = random.NextBelow(360);
    AimParticle(s, u, azimuthDeg, screen.Width(), screen.Height(), setup.DevicePixelRatio());
    if (s.PathHit) {
        SetFlash(screen, s, Green);
        s.FlashShown = true;
    }
    s.PathPenWidth = std::max(1, penWidth);
    DrawPath(setup, s);
}

QRegion PathArea(const AnimationState& s, double ratio) {
    const auto px = [ratio](int logical) { return platform::ToDevicePixels(logical, ratio); };
    const int cy = s.AnimCenterY;
    const int w = std::max(1, px(s.PathPenWidth));
    QRegion area = LineArea({px(21), cy}, {px(29), cy}, w);
    area += LineArea({px(29), cy - px(6)}, {px(29), cy + px(6)}, w);
    area += LineArea({px(38), cy}, {s.AnimCenterX, cy}, w);
    area += LineArea({s.AnimCenterX, cy}, {s.PathEndX, s.PathEndY}, w);
    area += QRect(0, 0, px(1), px(1));
    area += QRect(s.PathEndX, s.PathEndY, px(1), px(1));
    return area;
}

QRect FlashArea(const AnimationState& s, double ratio) {
    if (platform::Presentation::On()) {
        const int size = platform::ToDevicePixels(platform::Presentation::MinFlashPixels, ratio);
        const int centre = platform::ToDevicePixels(1, ratio);
        return QRect(s.FlashX + centre - size / 2, s.FlashY + centre - size / 2, size, size);
    }
    const int size = platform::ToDevicePixels(2, ratio);
    return QRect(s.FlashX, s.FlashY, size, size);
}

} // namespace kestavo
