// TermAndLinePictures: the term-scheme and line-spectrum bitmaps and the views cut out of them.
#include "tamrin/paint/TermAndLinePictures.h"

#include "Numbers.h"
#include "Presentation.h"
#include "WorkerPool.h"
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/OrbitPhysics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tamrin {

namespace {

using platform::BrushStyle;
using platform::Canvas;
using platform::PenStyle;

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Silver = 0xffc0c0c0u;

using platform::Presentation;

int Grown(double logical) {
    return static_cast<int>(std::lround(logical * Presentation::TextScale()));
}

// Labels placed so far, each grown by the gap (device pixels, at least one) a reader needs
// between two.
class PlacedLabels {
public:
    explicit PlacedLabels(int gap) : gap_(std::max(gap, 1)) {}
    bool Free(const QRect& ink) const {
        return std::none_of(placed_.begin(), placed_.end(),
                            [&ink](const QRect& r) { return r.intersects(ink); });
    }
    void Add(const QRect& ink) { placed_.push_back(ink.adjusted(-gap_, -gap_, gap_, gap_)); }

private:
    int gap_;
    std::vector<QRect> placed_;
};

void ResetPen(Canvas& canvas) {
    canvas.SetPenMode(platform::PenMode::Copy);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
}

// Solid pen of `framePen`, copy mode, the white brush and the pictures' font (Arial 8 pt bold).
void PrepareFigures(Canvas& canvas, QRgb framePen) {
    ResetPen(canvas);
    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontSize(8);
    canvas.SetFontBold(true);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(White);
    canvas.SetPenColor(framePen);
}

// Sizes the bitmap (logical size, at its own ratio) and clears it white, framed in `framePen`;
// the figures' pen, brush and font follow.
void StartPicture(Canvas& canvas, int width, int height, QRgb framePen) {
    canvas.SetSize(width, height);
    PrepareFigures(canvas, framePen);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}

// Rows a band of a view's copy holds; views of fewer pixels than a band's worth are copied by
// the calling thread alone.
constexpr int CopyBandRows = 64;
constexpr long long CopyBandPixels = 1 << 18;

// Copies columns source x0.. of `rows` rows into view columns destX.., `width` wide; columns
// outside the source become white. Row copies, since the views are copied on every scroll; a
// large view (a term view at a ratio is millions of pixels) in bands of rows on the worker
// pool, as the copy is bound by memory bandwidth, which one core does not fill. Device pixels
// throughout.
void CopyColumns(Canvas& view, const Canvas& source, int sourceX, int destX, int width, int rows) {
    const Canvas::ImageEdit edit(view);
    QImage& out = edit.Image();
    const QImage in = source.Image();
    rows = std::min({rows, view.Height(), source.Height()});
    width = std::min(width, view.Width() - destX);
    if (rows <= 0 || width <= 0 || destX < 0) return;
    // The part of [sourceX, sourceX + width) that the source has.
    const long long from = std::clamp<long long>(sourceX, 0, source.Width());
    const long long to =
        std::clamp<long long>(static_cast<long long>(sourceX) + width, 0, source.Width());
    const int lead = static_cast<int>(std::max<long long>(from - sourceX, 0));
    const int copied = static_cast<int>(std::max<long long>(to - from, 0));
    // Detached once here, so that the bands only write into the view's own pixels.
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    const uchar* const inBits = in.constBits();
    const qsizetype inStride = in.bytesPerLine();
    const auto copyRows = [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            QRgb* dst = reinterpret_cast<QRgb*>(outBits + y * outStride) + destX;
            const QRgb* src = reinterpret_cast<const QRgb*>(inBits + y * inStride);
            std::fill(dst, dst + std::min(lead, width), White);
            if (copied > 0) std::memcpy(dst + lead, src + from, copied * sizeof(QRgb));
            if (lead + copied < width) std::fill(dst + lead + copied, dst + width, White);
        }
    };
    if (static_cast<long long>(rows) * width < CopyBandPixels) {
        copyRows(0, rows);
        return;
    }
    const int bands = (rows + CopyBandRows - 1) / CopyBandRows;
    platform::WorkerPool::Shared().Run(bands, [&](int band) {
        copyRows(band * CopyBandRows, std::min(rows, (band + 1) * CopyBandRows));
    });
}

// The spectrum's figures on a cleared picture whose column 0 is the spectrum's device column
// `firstColumnPx`: the whole bitmap from 0, or only the part a view shows.
void DrawSpectrum(Canvas& spectrum, int spectrumWidth, int image3Width, int image3Height,
                  double scale, int firstColumnPx, int freeLeftPx = 0) {
    const auto px = [&spectrum](int logical) { return spectrum.Px(logical); };
    const bool large = Presentation::On();
    const int sw = std::max(spectrumWidth, 0);
    const int h3 = std::max(image3Height, 0);
    // Large text: the lines between the names' row and the numbers' row, both as high as the
    // text; a label that would touch another or run off the spectrum is left out.
    const int baseline =
        large ? px(h3) - spectrum.TextPx(15) : px(SpectrumBaselineY(h3));
    const int linesTop = spectrum.TextPx(15);
    const int zero = px(sw - image3Width / 2) - firstColumnPx;
    const double ratio = spectrum.DevicePixelRatio();
    auto x = [&](double wavelengthA) { return SpectrumColumnPx(wavelengthA, zero, scale, ratio); };
    // Labels stay whole on the spectrum and the picture, right of what a view keeps free.
    QRect inside = QRect(-firstColumnPx, 0, px(sw), spectrum.Height()) & spectrum.Image().rect();
    inside.setLeft(std::max(inside.left(), freeLeftPx));
    PlacedLabels names(spectrum.TextPx(3)), numbers(spectrum.TextPx(3));

    spectrum.SetPenColor(Black);
    spectrum.MoveTo(-firstColumnPx, baseline);
    spectrum.LineTo(px(sw) - firstColumnPx, baseline);

    for (int lower = 1; lower <= 5; ++lower) {
        spectrum.SetPenColor(LevelColor(lower));
        spectrum.SetFontColor(LevelColor(lower));
        for (int upper = lower + 1; upper <= 30 * lower; ++upper) {
            const bool limit = upper == 30 * lower;
            const double wavelength = limit ? SeriesLimit(lower) : SeriesLine(lower, upper);
            spectrum.SetPenStyle(limit ? PenStyle::Dot : PenStyle::Solid);
            spectrum.MoveTo(x(wavelength), linesTop);
            spectrum.LineTo(x(wavelength), baseline);
            if (upper != lower + 1) continue;
            const QString name =
                QString::fromStdString(SeriesName(lower)) + QStringLiteral("->");
            if (large) {
                const QRect ink = spectrum.TextInk(name).translated(x(wavelength), 0);
                if (!inside.contains(ink) || !names.Free(ink)) continue;
                names.Add(ink);
            }
            spectrum.TextOut(x(wavelength), 0, name);
        }
    }

    // The scale keeps the pen and colours of the last series: dotted gray.
    const int tickLogical = PictureFontHeight + h3 - 3;
    const int tickTop = large ? baseline + px(1) : px(tickLogical);
    const int tickEnd = large ? tickTop + px(3) : px(tickLogical + 3);
    for (int i = 1; i <= 16; ++i) {
        const int wavelength = i <= 14 ? 5000 * i : (i == 15 ? 2500 : 1000);
        spectrum.MoveTo(x(wavelength), tickTop);
        spectrum.LineTo(x(wavelength), tickEnd);
        if (i % 2 == 1 && scale >= 8) continue;
        const QString text = QString::number(wavelength) + QStringLiteral("\u00c5");
        if (large) {
            // Centred on its tick, below it.
            const QRect ink = spectrum.TextInk(text);
            const int left = x(wavelength) - ink.center().x();
            const int top = tickEnd + 1 - ink.top();
            const QRect placed = ink.translated(left, top);
            if (!inside.contains(placed) || !numbers.Free(placed))
                continue;
            numbers.Add(placed);
            spectrum.TextOut(left, top, text);
            continue;
        }
        spectrum.TextOut(x(wavelength) - px(20), px(tickLogical + 1), text);
    }
    spectrum.SetPenStyle(PenStyle::Solid);
}

// The arrow head at the view's baseline pointing left, and the Greek lambda beside it.
void DrawWavelengthArrow(Canvas& view, int viewHeight) {
    const auto px = [&view](int logical) { return view.Px(logical); };
    const bool large = Presentation::On();
    // At the baseline, which large text lifts.
    const int tip = large ? px(viewHeight) - view.TextPx(15) + px(1) : px(viewHeight - 14);
    // For a class the head grows with the lambda beside it: as long as each wing is high.
    const int head = large ? view.TextPx(5) : px(5);
    ResetPen(view);
    view.SetPenColor(Black);
    view.SetBrushStyle(BrushStyle::Solid);
    view.SetBrushColor(White);
    view.SetFontColor(Black);
    view.SetFontName(QStringLiteral("Symbol"));
    view.SetFontSize(10);
    view.SetFontBold(true);
    QPoint lambda(px(6), px(viewHeight - 30));
    if (large) {
        // Above the upper wing and right of the head, a pixel clear of its wide pen, on white as
        // far as a gap beyond its ink: the lines that end on the baseline there would touch it,
        // and a tick of the scale the lower wing.
        const int pen = view.DevicePenWidth();
        const QRect ink = view.TextInk(QStringLiteral("l"));
        lambda = {std::max(px(6), head + pen - ink.left()),
                  std::max(tip - head - pen - 1 - ink.bottom(), -ink.top())};
        const int right = ink.translated(lambda).right() + 1 + view.TextPx(2);
        const int baseline = tip - px(1);
        view.FillRect(0, 0, right, baseline + pen);
        view.FillRect(0, baseline, head + pen, tip + head + pen);
        view.MoveTo(0, baseline);
        view.LineTo(right, baseline);
    }
    view.MoveTo(0, tip);
    view.LineTo(head, large ? tip + head : px(viewHeight - 9));
    view.MoveTo(0, tip);
    view.LineTo(head, large ? tip - head : px(viewHeight - 19));
    // The lambda's cell would cut into the baseline under it; the white is laid already.
    if (large) view.SetBrushStyle(BrushStyle::Clear);
    view.TextOut(lambda.x(), lambda.y(), QStringLiteral("l"));
    view.SetBrushStyle(BrushStyle::Solid);
    view.SetFontName(QStringLiteral("Arial"));
}

// Clears the whole picture white (every byte of a white RGB32 pixel is 0xff): what the
// frame's brush would do, at the speed of memset. More threads gain nothing here, the writes
// fill the memory bandwidth.
void ClearWhite(Canvas& canvas) {
    const Canvas::ImageEdit edit(canvas);
    QImage& image = edit.Image();
    if (image.isNull()) return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y)
        std::memset(bits + y * stride, 0xff, rowBytes);
}

// The term scheme, frame and figures, on a picture whose column 0 is the scheme's device
// column `firstColumnPx`: the whole bitmap from 0, or only the part a view shows. The frame
// fills the scheme's inside white unless the picture is `cleared` (all white) already; what
// lies right of the scheme is left as it is.
void DrawTermScheme(Canvas& term, int image2Width, int image2Height, int seriesLevel,
                    int firstColumnPx, bool cleared = false) {
    const auto px = [&term](int logical) { return term.Px(logical); };
    const bool large = Presentation::On();
    const TermMargins margins = TermPictureMargins();
    const int shift = margins.axisShift;
    const int tw = TermPictureWidth(image2Width);
    const int th = std::max(image2Height, 0);
    const int s = std::clamp(seriesLevel, 1, 5);
    const double ratio = term.DevicePixelRatio();
    const int limitRow = px(margins.top);
    // The levels between the margins: the documented rows while they are 15 and 10.
    const int levelsHeight = th - (margins.top - 15) - (margins.bottom - 10);
    auto y = [&](int level) { return TermLevelRowPx(level, s, levelsHeight, ratio, limitRow); };
    // Columns of the scheme in the picture; those right of the axis's labels move with it.
    const auto cx = [&](int logical) { return px(logical) - firstColumnPx; };
    const auto sx = [&](int logical) { return cx(logical + shift); };
    const int right = cx(tw);
    PrepareFigures(term, Black);
    if (cleared) term.SetBrushStyle(BrushStyle::Clear);
    term.Rectangle(cx(0), 0, right, px(th));
    // Solid again: a text's cell is filled white.
    term.SetBrushStyle(BrushStyle::Solid);
    // Large labels stay inside the frame's lines, a logical pixel clear of the wide pen, and
    // apart; one that cannot is left out. In a view (drawn from a later column) the axis
    // strip is laid over its left part.
    const int clear = large ? term.DevicePenWidth() + px(1) : px(1) + 1;
    QRect inside = QRect(cx(0) + clear, clear, right - cx(0) - 2 * clear, px(th) - 2 * clear) &
                   term.Image().rect();
    // Where a label's ink would reach into the frame, it moves in from it.
    const auto inFrom = [&](int at, int frameInside, int inkOffset) {
        return large ? std::max(at, frameInside - inkOffset) : at;
    };
    if (firstColumnPx > 0)
        inside.setLeft(std::max(inside.left(), px(TermAxisStripWidth + shift) + 1));
    PlacedLabels labels(term.TextPx(3));
    const auto fits = [&](const QString& text, int x, int top) {
        if (!large) return true;
        const QRect ink = term.TextInk(text).translated(x, top);
        if (!inside.contains(ink) || !labels.Free(ink)) return false;
        labels.Add(ink);
        return true;
    };

    term.SetFontColor(Black);
    for (int i = 1; i <= s + 10; ++i) {
        term.SetPenStyle(PenStyle::Dot);
        term.SetPenColor(Silver);
        // Large labels of the levels reach the axis: their lines start there.
        term.MoveTo(large ? sx(40) : cx(30), y(i));
        term.LineTo(right, y(i));
        if (i >= 4) continue;
        const QString text = QString::fromStdString(LevelLabelText(i));
        int top = y(i) - term.TextPx(6);
        if (large) {
            // Centred on its row, but inside the frame; a row below the picture (a level
            // under the series' own) gets no number that would stand at another row.
            if (y(i) > inside.bottom()) continue;
            const QRect ink = term.TextInk(text);
            top = std::min(y(i) - ink.center().y(), inside.bottom() - ink.bottom());
        }
        const int left = inFrom(cx(2), cx(0) + clear, term.TextInk(text).left());
        if (fits(text, left, top)) term.TextOut(left, top, text);
    }

    term.SetPenStyle(PenStyle::Solid);
    for (int series = s; series <= 9; ++series) {
        term.SetFontColor(LevelColor(series));
        QString name = QString::fromStdString(SeriesName(series));
        // A large name too wide for the room before the next name (and a space's gap, so
        // the two read apart) is shortened to the series' number.
        if (large && series < 6 &&
            sx(90 * series) + term.TextInk(name).right() >=
                sx(90 * (series + 1)) - term.TextPx(4))
            name = name.section(QLatin1Char(' '), 0, 0);
        const int nameTop = inFrom(px(2), clear, term.TextInk(name).top());
        if ((!large || !name.isEmpty()) && fits(name, sx(90 * series), nameTop))
            term.TextOut(sx(90 * series), nameTop, name);
        term.SetPenColor(LevelColor(series));
        for (int upper = series + 1; upper <= series + 7; ++upper) {
            const int x = sx(TermLineX(series, upper));
            term.MoveTo(x, upper == series + 7 ? limitRow : y(upper));
            term.LineTo(x, y(series));
        }
    }

    term.SetFontColor(Black);
    term.SetPenColor(Black);
    term.MoveTo(sx(30), limitRow);
    term.LineTo(right, limitRow);
    term.MoveTo(sx(40), px(th));
    term.LineTo(sx(40), 0);
    term.LineTo(sx(35), px(5));
    term.MoveTo(sx(40), 0);
    term.LineTo(sx(45), px(5));
    const QString unit = QStringLiteral("[eV]");
    const int unitTop = inFrom(px(3), clear, term.TextInk(unit).top());
    if (fits(unit, cx(8), unitTop)) term.TextOut(cx(8), unitTop, unit);
    if (large) {
        // The wide frame once more over the labels' cells and the rows' dots that ran into it.
        term.SetBrushStyle(BrushStyle::Clear);
        term.SetPenStyle(PenStyle::Solid);
        term.Rectangle(cx(0), 0, right, px(th));
        term.SetBrushStyle(BrushStyle::Solid);
    }
}

} // namespace

TermMargins TermPictureMargins() {
    if (!Presentation::On()) return {};
    // The documented room, grown with the text.
    return {Grown(15), Grown(10), Grown(40) - 40};
}

int TermPictureWidth(int image2Width) {
    return TermWidth(image2Width) + TermPictureMargins().axisShift;
}

Box TermLevelsBox(const Box& image2) {
    const TermMargins m = TermPictureMargins();
    const TermMargins documented;
    Box box = image2;
    box.top += m.top - documented.top;
    box.height -= (m.top - documented.top) + (m.bottom - documented.bottom);
    return box;
}

FlightFrame FlightFrameFor(const Box& image2, const Box& image3) {
    FlightFrame frame{image2.left + TermPictureMargins().axisShift, image3};
    if (!Presentation::On()) return frame;
    // The marker runs from 15 below the top to the baseline, 11 above the bottom.
    const int top = Grown(15) - 15;
    frame.image3.top += top;
    frame.image3.height -= top + Grown(15) + PictureFontHeight;
    return frame;
}

int SpectrumMinHeight() {
    if (!Presentation::On()) return 50;
    // Two rows of text and the lines between them.
    return std::max(50, Grown(30) + 20);
}

void PaintTermScheme(Canvas& term, int image2Width, int image2Height, int seriesLevel) {
    term.SetSize(TermPictureWidth(image2Width), std::max(image2Height, 0));
    DrawTermScheme(term, image2Width, image2Height, seriesLevel, 0);
}

void PaintSpectrum(Canvas& spectrum, int spectrumWidth, int image3Width, int image3Height,
                   double scale) {
    StartPicture(spectrum, std::max(spectrumWidth, 0), std::max(image3Height, 0), White);
    DrawSpectrum(spectrum, spectrumWidth, image3Width, image3Height, scale, 0);
}

void ShowTermView(Canvas& view, const Canvas& term, int position, int viewWidth, int viewHeight) {
    const auto px = [&view](int logical) { return view.Px(logical); };
    CopyColumns(view, term, px(position), 0, px(viewWidth), px(viewHeight));
    const int strip = TermAxisStripWidth + TermPictureMargins().axisShift;
    CopyColumns(view, term, 0, 0, std::min(px(strip), px(viewWidth)), px(viewHeight));
}

void PaintTermView(Canvas& view, int image2Width, int image2Height, int seriesLevel, int position,
                   const Canvas* term) {
    ClearWhite(view);
    DrawTermScheme(view, image2Width, image2Height, seriesLevel, view.Px(position), true);
    // The axis strip as it stands at the scheme's left edge: out of the bitmap when it is the
    // view's, else drawn.
    const int stripLogical = TermAxisStripWidth + TermPictureMargins().axisShift;
    const int stripWidth = std::min(view.Px(stripLogical), view.Px(image2Width));
    if (term && term->DevicePixelRatio() == view.DevicePixelRatio() &&
        term->LogicalWidth() == TermPictureWidth(image2Width) &&
        term->LogicalHeight() == std::max(image2Height, 0)) {
        CopyColumns(view, *term, 0, 0, stripWidth, view.Px(image2Height));
        return;
    }
    Canvas strip(stripLogical, std::max(image2Height, 0), view.DevicePixelRatio());
    DrawTermScheme(strip, image2Width, image2Height, seriesLevel, 0);
    CopyColumns(view, strip, 0, 0, stripWidth, strip.Height());
}

void ShowSpectrumView(Canvas& view, const Canvas& spectrum, int position, int viewWidth,
                      int viewHeight) {
    CopyColumns(view, spectrum, view.Px(position), 0, view.Px(viewWidth), view.Px(viewHeight));
    DrawWavelengthArrow(view, viewHeight);
}

void PaintSpectrumView(Canvas& view, int spectrumWidth, int viewWidth, int viewHeight, double scale,
                       int position) {
    Canvas part(std::max(viewWidth, 0), std::max(viewHeight, 0), view.DevicePixelRatio());
    StartPicture(part, part.LogicalWidth(), part.LogicalHeight(), White);
    const int first = view.Px(position);
    // The large lambda and arrow keep the view's left end.
    const int freeLeft = Presentation::On() ? view.TextPx(22) : 0;
    DrawSpectrum(part, spectrumWidth, viewWidth, viewHeight, scale, first, freeLeft);
    // What lies outside the spectrum's own columns stays white, as in its bitmap's view.
    const int spectrumEnd = view.Px(std::max(spectrumWidth, 0)) - first;
    part.SetBrushStyle(BrushStyle::Solid);
    part.SetBrushColor(White);
    if (first < 0) part.FillRect(0, 0, std::min(-first, part.Width()), part.Height());
    if (spectrumEnd < part.Width())
        part.FillRect(std::max(spectrumEnd, 0), 0, part.Width(), part.Height());
    CopyColumns(view, part, 0, 0, part.Width(), part.Height());
    DrawWavelengthArrow(view, viewHeight);
}

} // namespace tamrin
