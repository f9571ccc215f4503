// OrbitPicture: the orbit view's picture (Bahnen) and the photon flight's figures on a canvas.
#include "tamrin/paint/OrbitPicture.h"

#include "Numbers.h"
#include "Presentation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tamrin {

namespace {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Silver = 0xffc0c0c0u;

const QString Digits = QStringLiteral("-0123456789");

QString Number(int value) {
    return QString::fromStdString(platform::FormatInt(value));
}

// A shell that is not the current one, for a class: a one-pixel dotted line is lost on a
// projector and a wide pen draws solid, so dashes of the wide pen (as long as the gaps between
// them) keep the two kinds apart.
void DashedEllipse(platform::Canvas& picture, int x1, int y1, int x2, int y2) {
    const double a = std::abs(x2 - x1) / 2.0, b = std::abs(y2 - y1) / 2.0;
    if (a < 1 || b < 1) return;
    // Ramanujan's perimeter, in device pixels.
    const double h = (a - b) * (a - b) / ((a + b) * (a + b));
    const double perimeter = std::numbers::pi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    const int dashes = std::max(6, static_cast<int>(perimeter / (2.0 * picture.Px(12))));
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0, reach = 4 * (a + b);
    const auto ray = [&](double angle, int& x, int& y) {
        x = static_cast<int>(std::lround(cx + reach * std::cos(angle)));
        y = static_cast<int>(std::lround(cy - reach * std::sin(angle)));
    };
    const double step = 2 * std::numbers::pi / dashes;
    for (int i = 0; i < dashes; ++i) {
        int x3, y3, x4, y4;
        ray(i * step, x3, y3);
        ray((i + 0.5) * step, x4, y4);
        picture.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    }
}

// Where the ticks and numbers along the frame go, in device pixels from the picture's edge.
struct FrameMarks {
    int frame = 1;  // the frame's width, and the ticks' thickness
    int tickTo = 0; // where the ticks end
    int gap = 0;    // between a tick's end and its number's ink
    int clear = 0;  // numbers keep this far from the edge
};

// For a class the ticks start inside the wide frame and grow with the text, and a number stands
// a third of its height clear of its tick, so "-4" does not read as a long dash.
FrameMarks LargeMarks(const platform::Canvas& picture) {
    FrameMarks marks;
    marks.frame = picture.DevicePenWidth();
    marks.tickTo = marks.frame + picture.TextPx(4);
    marks.gap = std::max(picture.TextPx(2), (picture.TextInk(Digits).height() + 2) / 3);
    marks.clear = marks.frame + picture.Px(1);
    return marks;
}

// The margin (logical pixels) that holds the large numbers as the 20 pixels hold the small
// ones: the top row above the view's extent, so that a shell there crosses none of them, and the
// column's outermost numbers beside their ticks, the bottom one clear of the frame, so that the
// column reads the same both ways.
int LargeLabelMargin(const platform::Canvas& picture, const FrameMarks& marks) {
    const QRect ink = picture.TextInk(Digits);
    const int lift = picture.TextPx(7);
    // Two device pixels for the rounding of the nucleus' place and of the ticks' offsets.
    const int above = marks.tickTo + 2 * marks.gap + ink.height() + 2;
    const int below = ink.bottom() - lift + 1 + marks.clear + 2;
    const double need = std::max(above, below) / picture.DevicePixelRatio();
    return std::max(OrbitLabelMargin, static_cast<int>(std::ceil(need)));
}

} // namespace

OrbitPictureShapes PaintOrbitPicture(platform::Canvas& picture, const Box& image1,
                                     int scalePosition, int currentN, OrbitModel model) {
    using platform::BrushStyle;
    using platform::PenStyle;
    const bool large = platform::Presentation::On();
    OrbitPictureShapes shapes;
    picture.SetPenMode(platform::PenMode::Copy);
    picture.SetPenWidth(1);
    picture.SetPenStyle(PenStyle::Solid);
    picture.SetFontName(QStringLiteral("Arial"));
    picture.SetFontSize(8);
    picture.SetFontBold(true);
    const FrameMarks marks = large ? LargeMarks(picture) : FrameMarks{};
    shapes.view = MakeOrbitView(image1.width, image1.height, scalePosition,
                                large ? LargeLabelMargin(picture, marks) : OrbitLabelMargin);
    shapes.nucleus = NucleusBox(shapes.view, image1);
    shapes.electronSizePx = ElectronSizePx(shapes.view.scalePosition);
    if (large) {
        // Seen from the back of the room: the electron grows with the text, and the nucleus is
        // never smaller than the text's share of its least radius.
        const double k = platform::Presentation::TextScale();
        shapes.electronSizePx = static_cast<int>(std::lround(shapes.electronSizePx * k));
        const int least = static_cast<int>(std::lround(2 * k));
        Box& nucleus = shapes.nucleus;
        if (nucleus.width < 2 * least) {
            const int grow = least - nucleus.width / 2;
            nucleus = {nucleus.left - grow, nucleus.top - grow, 2 * least, 2 * least};
        }
    }
    // Device pixels of the picture: the documented places through Px, the scale's lengths
    // times the ratio.
    const auto px = [&picture](int logical) { return picture.Px(logical); };
    const PictureScale at{picture.DevicePixelRatio(),
                          {px(shapes.view.originX), px(shapes.view.originY)}};
    const int ox = at.nucleus.x, oy = at.nucleus.y;

    picture.SetBrushStyle(BrushStyle::Solid);
    picture.SetBrushColor(White);
    picture.SetPenColor(Black);
    picture.Rectangle(0, 0, px(image1.width), px(image1.height));
    picture.SetBrushStyle(BrushStyle::Clear);

    picture.SetFontColor(Silver);
    picture.SetPenColor(Silver);
    // A number stands beside its tick when it is whole there: the left column's first, each
    // kept below the top row's ticks; one of the top row that would touch one of them (in the
    // corner where the rows meet) or another of its row (where the ticks crowd) is left out, and
    // so is a number that would run off the picture.
    const std::vector<AxisTick> ticks = OrbitTicks(shapes.view, currentN, at.ratio);
    const QRect inside = QRect(0, 0, picture.Width(), picture.Height())
                             .adjusted(marks.clear, marks.clear, -marks.clear, -marks.clear);
    // The numbers drawn, each grown by the gap a reader needs between two: side by side, large
    // ones as far apart as from their ticks, or "32" and "40" read as "3240".
    const int apart = large ? marks.gap : 1;
    std::vector<QRect> placed;
    const auto free = [&placed](const QRect& ink) {
        return std::none_of(placed.begin(), placed.end(),
                            [&ink](const QRect& r) { return r.intersects(ink); });
    };
    // A tick for a class: a bar of the frame's width inside the frame, drawn exactly.
    const QRect withinFrame = QRect(0, 0, picture.Width(), picture.Height())
                                  .adjusted(marks.frame, marks.frame, -marks.frame, -marks.frame);
    const auto largeTick = [&](const QRect& bar) {
        const QRect shown = bar & withinFrame;
        if (shown.isEmpty()) return;
        picture.SetBrushColor(Silver);
        picture.FillRect(shown.left(), shown.top(), shown.right() + 1, shown.bottom() + 1);
        picture.SetBrushColor(White);
    };
    const int numbersFrom = marks.tickTo + marks.gap;
    for (const AxisTick& tick : ticks) {
        const int t = tick.offsetPx;
        if (!large) picture.MoveTo(px(1), oy - t);
        if (!tick.labelled) continue;
        const QString text = Number(tick.valueA0);
        const QRect ink = picture.TextInk(text);
        int x = px(7), y = std::max(oy - t - picture.TextPx(7), px(5) + 1 - ink.top());
        if (large) {
            largeTick(
                {marks.frame, oy - t - marks.frame / 2, marks.tickTo - marks.frame, marks.frame});
            x = numbersFrom - ink.left();
            y = std::max(oy - t - picture.TextPx(7), numbersFrom - ink.top());
        } else {
            picture.LineTo(px(5), oy - t);
        }
        const QRect placedInk = ink.translated(x, y);
        if (oy - t >= 0 && inside.contains(placedInk) && free(placedInk)) {
            picture.TextOut(x, y, text);
            placed.push_back(placedInk.adjusted(-apart, -1, apart, 1));
        }
    }
    for (const AxisTick& tick : ticks) {
        const int t = tick.offsetPx;
        if (!large) picture.MoveTo(ox - t, px(1));
        if (!tick.labelled) continue;
        const QString text = Number(-tick.valueA0);
        const int x = ox - t - picture.TextPx(4);
        int y = px(7), left = px(5);
        if (large) {
            largeTick(
                {ox - t - marks.frame / 2, marks.frame, marks.frame, marks.tickTo - marks.frame});
            y = numbersFrom - picture.TextInk(text).top();
            left = numbersFrom - 1;
        } else {
            picture.LineTo(ox - t, px(5));
        }
        const QRect ink = picture.TextInk(text).translated(x, y);
        if (ox - t >= 0 && inside.contains(ink) && ink.left() > left && free(ink)) {
            picture.TextOut(x, y, text);
            placed.push_back(ink.adjusted(-apart, -1, apart, 1));
        }
    }

    for (const ShellEllipse& shell : OrbitShells(shapes.view, currentN, model, at)) {
        picture.SetPenColor(shell.color);
        if (!shell.solid && platform::Presentation::On()) {
            picture.SetPenStyle(PenStyle::Solid);
            DashedEllipse(picture, shell.x1, shell.y1, shell.x2, shell.y2);
            continue;
        }
        picture.SetPenStyle(shell.solid ? PenStyle::Solid : PenStyle::Dot);
        picture.Ellipse(shell.x1, shell.y1, shell.x2, shell.y2);
    }
    picture.SetPenStyle(PenStyle::Solid);
    return shapes;
}

void DrawFlightSegments(platform::Canvas& canvas, const std::vector<Segment>& segments,
                        PointPx origin) {
    const platform::PenMode mode = canvas.GetPenMode();
    const platform::PenStyle style = canvas.GetPenStyle();
    const int width = canvas.PenWidth();
    const QRgb color = canvas.PenColor();
    canvas.SetPenMode(platform::PenMode::NotXor);
    canvas.SetPenStyle(platform::PenStyle::Solid);
    canvas.SetPenWidth(1);
    for (const Segment& segment : segments) {
        canvas.SetPenColor(segment.color);
        const int x1 = segment.from.x - origin.x, y1 = segment.from.y - origin.y;
        const int x2 = segment.to.x - origin.x, y2 = segment.to.y - origin.y;
        // A wide pen as parallel one-pixel lines side by side across the line's direction:
        // every pixel is touched once, and no painter (with its worker threads) is needed
        // for the few short strokes of a tick. At a ratio each line is the canvas's band of
        // Px(1) device lines through the device pixels of its logical ones.
        const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
        // A class sees the photon and the arrow at the wide pen's width at least.
        const int lines = std::max(segment.widthPx, platform::Presentation::On()
                                                        ? platform::Presentation::LineWidth()
                                                        : 1);
        for (int offset = 0; offset < lines; ++offset) {
            const int dx = xMajor ? 0 : offset, dy = xMajor ? offset : 0;
            canvas.MoveTo(canvas.Px(x1 + dx), canvas.Px(y1 + dy));
            canvas.LineTo(canvas.Px(x2 + dx), canvas.Px(y2 + dy));
        }
    }
    canvas.SetPenMode(mode);
    canvas.SetPenStyle(style);
    canvas.SetPenWidth(width);
    canvas.SetPenColor(color);
}

} // namespace tamrin
