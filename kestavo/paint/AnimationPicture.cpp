// AnimationPicture: the set-up of the experiment and the scintillation screen, and the step of
// their animation.
#include "kestavo/paint/AnimationPicture.h"

#include "kestavo/paint/PaintTools.h"

#include <algorithm>

using namespace kestavo_paint;

namespace {

// The path of the current particle: the emission mark at the source, the beam to the foil and
// the scattered path, all in XOR so that drawing it again removes it.
void DrawPath(Canvas& setup, const AnimationState& s) {
    const int cy = s.AnimCenterY;
    setup.SetPenMode(PenMode::Xor);
    setup.SetPenStyle(PenStyle::Solid);
    setup.SetPenColor(Red);
    setup.SetPenWidth(s.PathPenWidth);
    setup.MoveTo(21, cy);
    setup.LineTo(29, cy);
    setup.LineTo(29, cy + 6);
    setup.LineTo(29, cy - 6);
    setup.MoveTo(38, cy);
    setup.LineTo(s.AnimCenterX, cy);
    setup.LineTo(s.PathEndX, s.PathEndY);
}

void SetFlash(Canvas& screen, const AnimationState& s, QRgb color) {
    screen.SetPixel(s.FlashX, s.FlashY, color);
    screen.SetPixel(s.FlashX + 1, s.FlashY, color);
    screen.SetPixel(s.FlashX + 1, s.FlashY + 1, color);
    screen.SetPixel(s.FlashX, s.FlashY + 1, color);
}

} // namespace

SetupShapes PaintSetup(Canvas& setup, AnimationState& s) {
    const int w = setup.Width();
    const int h = setup.Height();
    s.AnimFrame = 0;
    FillWith(setup, Black);

    const int cx = w / 2;
    const int cy = h / 2;
    const int r = std::max(0, std::min(cx, cy) - 10);
    s.AnimCenterX = cx;
    s.AnimCenterY = cy;
    s.AnimRadius = r;

    SetupShapes shapes;
    shapes.Goldfolie = QRect(cx - 5, cy - 5, 10, 10);
    shapes.AlphaStrahler = QRect(1, cy - 5, 20, 10);
    shapes.Shape1 = QRect(cx - r, cy - r / 2 - 10, 2 * r, r + 20);
    shapes.Blende1 = QRect(30, cy - 20, 18, 37);

    // The screen ring: 21 flat ellipses one row apart, a band 21 pixels high.
    setup.SetPenColor(Silver);
    setup.SetBrushStyle(BrushStyle::Clear);
    for (int k = -10; k <= 10; ++k)
        setup.Ellipse(cx - r, cy - r / 2 + k, cx + r, cy + r / 2 + k);

    // The ring is open where the beam comes in.
    setup.SetPenColor(Black);
    setup.SetBrushColor(Black);
    setup.SetBrushStyle(BrushStyle::Solid);
    setup.Rectangle(cx - r - 30, cy - r - 20, cx - r + 15, cy + r + 20);

    setup.SetPenColor(Red);
    setup.SetFontName(QStringLiteral("MS Sans Serif"));
    setup.SetFontSize(8);
    setup.SetFontBold(false);
    setup.SetFontColor(Red);
    setup.TextOut(cx + r + 3, cy, QStringLiteral("- 0°"));
    Line(setup, cx, cy - r / 2 - 11, cx, cy - r / 2 - 16);
    setup.TextOut(cx - 10, cy - r / 2 - 30, QStringLiteral("90°"));
    Line(setup, cx, cy + r / 2 + 11, cx, cy + r / 2 + 16);
    setup.TextOut(cx - 10, cy + r / 2 + 26, QStringLiteral("-90°"));
    setup.TextOut(w - 60, h - 15, QStringLiteral("Vakuum"));
    return shapes;
}

void PaintScreen(Canvas& screen, AnimationState& s) {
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
    for (int k = -17; k <= 17; ++k) {
        const double offset = w * k / 36.0;
        const int xk = RoundPx(w / 2 + offset);
        if (k % 2 == 0) {
            screen.Ellipse(RoundPx(w / 2 - offset), RoundPx(h / 2 - offset), xk,
                           RoundPx(h / 2 + offset));
            screen.TextOut(xk - 6, h / 2 + h / 6, QString::number(k * 10) + QStringLiteral("°"));
        } else {
            Line(screen, xk, h / 2 - h / 12, xk, h / 2 + h / 12);
        }
    }
    screen.SetBrushStyle(BrushStyle::Solid);
}

void AnimationStep(AnimationState& s, Canvas& setup, Canvas& screen, UniformRandom& random,
                   int penWidth, bool remain) {
    if (setup.Width() <= 0 || setup.Height() <= 0 || screen.Width() <= 0 || screen.Height() <= 0)
        return;

    // A redrawn set-up forgot the path, but its flash is still on the screen.
    if (s.AnimFrame == 0 && s.FlashShown) {
        if (!remain) SetFlash(screen, s, Black);
        s.FlashShown = false;
    }

    if (s.AnimFrame != 0) {
        ++s.AnimFrame;
        if (s.AnimFrame > s.ActivityLevel) {
            DrawPath(setup, s);
            s.AnimFrame = 0;
            setup.SetPenMode(PenMode::Copy);
            setup.SetPenColor(Black);
            setup.SetBrushColor(Black);
            setup.SetBrushStyle(BrushStyle::Solid);
            setup.Rectangle(0, 0, 1, 1);
            if (s.PathHit) {
                if (remain)
                    setup.SetPixel(s.PathEndX, s.PathEndY, Grey);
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
    AimParticle(s, u, azimuthDeg, screen.Width(), screen.Height());
    if (s.PathHit) {
        SetFlash(screen, s, Green);
        s.FlashShown = true;
    }
    s.PathPenWidth = std::max(1, penWidth);
    DrawPath(setup, s);
}

QRegion PathArea(const AnimationState& s) {
    const int cy = s.AnimCenterY;
    const int w = s.PathPenWidth;
    QRegion area = LineArea({21, cy}, {29, cy}, w);
    area += LineArea({29, cy - 6}, {29, cy + 6}, w);
    area += LineArea({38, cy}, {s.AnimCenterX, cy}, w);
    area += LineArea({s.AnimCenterX, cy}, {s.PathEndX, s.PathEndY}, w);
    area += QRect(0, 0, 1, 1);
    return area;
}

QRect FlashArea(const AnimationState& s) {
    return QRect(s.FlashX, s.FlashY, 2, 2);
}
