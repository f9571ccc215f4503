// FormulaRenderer: draws the formula of a psi(n,l,m) of the table as a 1-bit picture, at any
// device pixel ratio.
#include "lumora/formulas/FormulaRenderer.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace lumora {

namespace {

// Typesets a table entry as a tree of boxes and paints that tree into a 1-bit image. The builder
// creates the boxes from the inside out, because a container computes its own extent from its
// children's when it receives them; drawing then runs from the root down, each container passing
// its children a left edge and a baseline. The letter size is found by laying the formula out at
// falling sizes until it fits the picture at ratio 1, and another ratio reuses that size with
// scaled lengths. Painting goes through a grey image that is cut to black and white at the end.
const QString kFamily = QStringLiteral("Liberation Serif");
const QChar kMinus(0x2212);

// Smaller formulas below this letter size are no longer readable on a projector.
constexpr int kMinimumSizePx = 11;
// Free border around the formula, in pixels.
constexpr int kMarginPx = 2;

// Size of the base letters in logical pixels; scripts and their scripts are drawn smaller. Every
// length of the layout is in device pixels, `ratio` per logical pixel.
struct Style {
    // This stays the base letter size at each level and ratio; Px() gives the size actually drawn.
    double sizePx;
    int level = 0;
    double ratio = 1.0;

    // Level 0 is the main line, 1 a script, 2 a script of a script.
    double Scale() const { return level == 0 ? 1.0 : level == 1 ? 0.72 : 0.6; }
    // Scripts keep a floor size so that a 1-bit picture still shows their letters.
    double Px() const {
        // The floor is applied before the ratio, so a script keeps its proportion to the main line
        // at any ratio. With sizePx 11, level 1 gives 7.92, raised to 9, and at ratio 2 it becomes
        // 18.
        return (level == 0 ? sizePx : std::max(sizePx * Scale(), level == 1 ? 9.0 : 8.0)) * ratio;
    }
    // The level stops at 2, so deeper nesting does not shrink the letters further.
    Style Script() const { return {sizePx, std::min(level + 1, 2), ratio}; }
    // Whole device pixels, so that bars and strokes stay even in one bit per pixel.
    double LineWidth() const {
        // Rounded once in logical pixels and again in device pixels: sizePx 24 gives 1.5, hence 2,
        // and at ratio 1.5 it gives 3. It starts from sizePx and not Px(), so strokes in scripts
        // are as thick as those on the main line.
        return std::max(1.0, std::round(std::max(1.0, std::round(sizePx / 16.0)) * ratio));
    }
    // Height of the fraction bar and of the minus sign above the baseline.
    double Axis() const { return 0.27 * Px(); }
};

// A laid-out piece of the formula: its advance width and its extent above and below the baseline.
class Box {
public:
    // Boxes are owned and destroyed through pointers to this base, which requires the virtual
    // destructor.
    virtual ~Box() = default;
    // Here x is the left edge and y grows downwards, so a box covers baseline - ascent to baseline
    // + descent.
    virtual void Draw(QPainter& painter, double x, double baseline) const = 0;
    double Height() const { return ascent + descent; }

    // These must be final before the box is handed to a container, which reads them at that moment
    // and not again when drawing.
    double width = 0;
    double ascent = 0;
    double descent = 0;
};
using BoxPtr = std::unique_ptr<Box>;

class TextBox : public Box {
public:
    TextBox(const QString& text, const Style& style, bool italic) : text_(text) {
        font_.setFamily(kFamily);
        // Qt takes whole pixel sizes above zero, so the scaled size is rounded and kept at 1 or
        // more.
        font_.setPixelSize(std::max(1, int(std::lround(style.Px()))));
        font_.setItalic(italic);
        // Hinted outlines without grey edges stay even at small sizes in one bit per pixel.
        font_.setStyleStrategy(QFont::NoAntialias);
        font_.setHintingPreference(QFont::PreferFullHinting);
        const QFontMetricsF metrics(font_);
        // The rectangle is relative to the baseline origin, so its top is negative for ink above
        // the baseline. Using the ink instead of the font's general ascent lets fractions and
        // roots sit close to the letters really present.
        const QRectF ink = metrics.tightBoundingRect(text);
        // Italic letters lean past their advance; keep that overhang clear of the next box.
        width = std::max(metrics.horizontalAdvance(text), ink.right() + 0.5);
        // Clamped so that text with its ink wholly on one side of the baseline does not get a
        // negative extent on the other.
        ascent = std::max(-ink.top(), 0.0);
        descent = std::max(ink.bottom(), 0.0);
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        painter.setFont(font_);
        painter.drawText(QPointF(x, baseline), text_);
    }

private:
    QString text_;
    QFont font_;
};

class SpaceBox : public Box {
public:
    // Ascent and descent stay 0, so a space widens a row without changing its height.
    explicit SpaceBox(double widthPx) { width = widthPx; }
    void Draw(QPainter&, double, double) const override {}
};

class RowBox : public Box {
public:
    // The box's extent is added before ownership moves into the list; a row has to be filled
    // completely before it goes into another container.
    void Add(BoxPtr box) {
        width += box->width;
        ascent = std::max(ascent, box->ascent);
        descent = std::max(descent, box->descent);
        boxes_.push_back(std::move(box));
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        for (const auto& box : boxes_) {
            box->Draw(painter, x, baseline);
            // Advances by the same widths that Add() summed, so the last box ends at the row's
            // full width.
            x += box->width;
        }
    }

private:
    std::vector<BoxPtr> boxes_;
};

// A horizontal stroke at the formula's axis: the minus sign, drawn so that it matches the bars.
class BarBox : public Box {
public:
    BarBox(double lengthPx, double gapPx, const Style& style)
        : length_(lengthPx), gap_(gapPx), thickness_(style.LineWidth()), axis_(style.Axis()) {
        // The gap is kept on both sides of the stroke and counts towards the width.
        width = lengthPx + 2 * gapPx;
        // A whole thickness above the axis, although half would hold the stroke: the rest absorbs
        // the rounding in Draw(), which moves the bar by at most half a pixel.
        ascent = axis_ + thickness_;
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        painter.fillRect(
            QRectF(x + gap_, std::round(baseline - axis_ - thickness_ / 2), length_, thickness_),
            Qt::black);
    }

private:
    double length_, gap_, thickness_, axis_;
};

class FractionBox : public Box {
public:
    FractionBox(BoxPtr numerator, BoxPtr denominator, const Style& style)
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)),
          thickness_(style.LineWidth()), axis_(style.Axis()), gap_(0.14 * style.Px()),
          overhang_(0.1 * style.Px()) {
        // The bar reaches past the wider of the two parts by the overhang at each end.
        width = std::max(numerator_->width, denominator_->width) + 2 * overhang_;
        // Measured from the baseline up through the axis, half the bar, the gap and the numerator.
        // With Px() 20, thickness 1 and a numerator 14 high this is 5.4 + 0.5 + 2.8 + 14 = 22.7.
        ascent = axis_ + thickness_ / 2 + gap_ + numerator_->Height();
        // The bar lies above the baseline, so the axis height is subtracted; a very low
        // denominator could end above the baseline, and the extent then stays 0.
        descent = std::max(0.0, thickness_ / 2 + gap_ + denominator_->Height() - axis_);
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        // The bar is snapped to a whole pixel row and both parts are placed from the snapped
        // position, so the gaps above and below remain equal.
        const double barTop = std::round(baseline - axis_ - thickness_ / 2);
        painter.fillRect(QRectF(x, barTop, width, thickness_), Qt::black);
        // The narrower part is centred under or over the bar; the numerator's lowest ink ends one
        // gap above it.
        numerator_->Draw(painter, x + (width - numerator_->width) / 2,
                         barTop - gap_ - numerator_->descent);
        denominator_->Draw(painter, x + (width - denominator_->width) / 2,
                           barTop + thickness_ + gap_ + denominator_->ascent);
    }

private:
    BoxPtr numerator_, denominator_;
    double thickness_, axis_, gap_, overhang_;
};

// The radical sign: a short upstroke, the long stroke down to the baseline and up again, then the
// vinculum over the whole radicand.
class RootBox : public Box {
public:
    RootBox(BoxPtr radicand, const Style& style)
        : radicand_(std::move(radicand)), thickness_(style.LineWidth()),
          gap_(std::max(1.0, 0.1 * style.Px())), signWidth_(0.55 * style.Px()) {
        // The small addition on the right lets the vinculum run slightly past the radicand.
        width = signWidth_ + radicand_->width + 0.08 * style.Px();
        ascent = radicand_->ascent + gap_ + thickness_;
        descent = radicand_->descent + 0.05 * style.Px();
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        // The path is the centre line of the pen. Half a thickness below a whole pixel row, the
        // vinculum covers complete rows and does not blur across two.
        const double top = std::round(baseline - ascent) + thickness_ / 2;
        const double bottom = baseline + descent;
        // This is 45 percent of the total height above the bottom, where the short upstroke
        // begins.
        const double middle = baseline - 0.45 * (ascent + descent) + descent;
        QPainterPath sign;
        sign.moveTo(x + 0.05 * signWidth_, middle + 0.08 * signWidth_);
        sign.lineTo(x + 0.3 * signWidth_, middle - 0.08 * signWidth_);
        sign.lineTo(x + 0.55 * signWidth_, bottom);
        sign.lineTo(x + 0.92 * signWidth_, top);
        sign.lineTo(x + width, top);
        // Text is drawn with the painter's pen, so the pen set for the sign must not remain in
        // force for the boxes drawn afterwards.
        painter.save();
        painter.setPen(QPen(Qt::black, thickness_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(sign);
        painter.restore();
        radicand_->Draw(painter, x + signWidth_, baseline);
    }

private:
    BoxPtr radicand_;
    double thickness_, gap_, signWidth_;
};

// Base with a superscript and/or a subscript stacked at its right.
class ScriptBox : public Box {
public:
    ScriptBox(BoxPtr base, BoxPtr sup, BoxPtr sub, const Style& style)
        : base_(std::move(base)), sup_(std::move(sup)), sub_(std::move(sub)) {
        const double px = style.Px();
        // The superscript rises by at least 0.42 of the letter size; over a tall base it goes
        // higher, so that it stays at the base's upper edge. Either script may be null, but the
        // base may not.
        supShift_ = sup_ ? std::max(0.42 * px, base_->ascent - 0.55 * sup_->Height()) : 0.0;
        subShift_ = sub_ ? 0.25 * px : 0.0;
        if (sup_ && sub_) {
            // Keep a clear gap between the two scripts.
            const double overlap = (sub_->ascent - subShift_) - (supShift_ - sup_->descent);
            if (overlap > -0.1 * px) {
                supShift_ += (overlap + 0.1 * px) / 2;
                subShift_ += (overlap + 0.1 * px) / 2;
            }
        }
        const double scriptGap = 0.04 * px;
        // Both scripts start at the same left edge, so the wider one decides the width.
        width =
            base_->width + scriptGap + std::max(sup_ ? sup_->width : 0.0, sub_ ? sub_->width : 0.0);
        scriptX_ = base_->width + scriptGap;
        ascent = std::max(base_->ascent, sup_ ? supShift_ + sup_->ascent : 0.0);
        descent = std::max(base_->descent, sub_ ? subShift_ + sub_->descent : 0.0);
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        base_->Draw(painter, x, baseline);
        if (sup_) sup_->Draw(painter, x + scriptX_, baseline - supShift_);
        if (sub_) sub_->Draw(painter, x + scriptX_, baseline + subShift_);
    }

private:
    BoxPtr base_, sup_, sub_;
    double supShift_ = 0, subShift_ = 0, scriptX_ = 0;
};

// Round brackets drawn as curves that span the whole content.
class ParenBox : public Box {
public:
    ParenBox(BoxPtr content, const Style& style)
        : content_(std::move(content)), thickness_(style.LineWidth()),
          bracketWidth_(0.3 * style.Px()), inset_(0.05 * style.Px()) {
        const double pad = 0.06 * style.Px();
        // The minimum extents keep brackets around low content at about the height of a letter;
        // the pad lets them reach a little beyond the content.
        ascent = std::max(content_->ascent, 0.75 * style.Px()) + pad;
        descent = std::max(content_->descent, 0.2 * style.Px()) + pad;
        width = content_->width + 2 * (bracketWidth_ + inset_);
    }
    void Draw(QPainter& painter, double x, double baseline) const override {
        const double top = baseline - ascent;
        const double bottom = baseline + descent;
        // Both are distances from the bracket's outer side: the ends of the curve lie at the inner
        // one, and the control points are set slightly beyond the outer one.
        const double inner = 0.75 * bracketWidth_;
        const double outer = 0.2 * bracketWidth_;
        QPainterPath left;
        left.moveTo(x + inner, top);
        // A cubic curve does not reach its control points. Those lie at 0.1 of the bracket width,
        // while the curve's middle lies at (2 * 0.75 + 6 * 0.1) / 8 = 0.26 of it, inside the box.
        left.cubicTo(x + outer - 0.1 * bracketWidth_, top + 0.3 * (bottom - top),
                     x + outer - 0.1 * bracketWidth_, top + 0.7 * (bottom - top), x + inner,
                     bottom);
        const double right = x + width;
        QPainterPath rightPath;
        // The mirror image of the left bracket, measured from the box's right edge.
        rightPath.moveTo(right - inner, top);
        rightPath.cubicTo(right - outer + 0.1 * bracketWidth_, top + 0.3 * (bottom - top),
                          right - outer + 0.1 * bracketWidth_, top + 0.7 * (bottom - top),
                          right - inner, bottom);
        painter.save();
        painter.setPen(QPen(Qt::black, thickness_ * 1.15, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(left);
        painter.drawPath(rightPath);
        painter.restore();
        content_->Draw(painter, x + bracketWidth_ + inset_, baseline);
    }

private:
    BoxPtr content_;
    double thickness_, bracketWidth_, inset_;
};

// Builds the boxes of one formula at one letter size.
class FormulaBuilder {
public:
    FormulaBuilder(double sizePx, double ratio) : sizePx_(sizePx), ratio_(ratio) {}

    // Puts the factors in the order of the formula in the table's header. Factors that equal 1 for
    // an entry's quantum numbers, the angular part at l = 0 and the phase at m = 0, are left out
    // together with their space.
    BoxPtr Build(const FormulaEntry& e) const {
        const Style s{sizePx_, 0, ratio_};
        auto row = std::make_unique<RowBox>();
        QString index = QString::number(e.n) + QString::number(e.l);
        // For n = 2, l = 1, m = -1 the index reads 21 followed by a true minus sign and 1.
        index += e.m < 0 ? QString(kMinus) + QString::number(-e.m) : QString::number(e.m);
        row->Add(Script(Italic(QString(QChar(0x03C8)), s), nullptr, Upright(index, s.Script()), s));
        row->Add(Operator(QStringLiteral("="), s));
        // The sign is drawn here on its own because Normalisation() works with the absolute value.
        if (e.coefNumerator < 0) row->Add(Minus(s, 0.05));
        row->Add(Normalisation(e, s));
        row->Add(Thin(s));
        // The power of a0 is stored doubled, so -3 stands for the exponent -3/2.
        row->Add(Script(Italic(QStringLiteral("a"), s), Exponent(e.a0PowerTimesTwo, s.Script()),
                        Upright(QStringLiteral("0"), s.Script()), s));
        row->Add(Thin(s));
        row->Add(Radial(e, s));
        row->Add(Thin(s));
        row->Add(Exponential(e, s));
        if (e.l > 0) {
            row->Add(Thin(s));
            row->Add(Angular(e, s));
        }
        if (e.m != 0) {
            row->Add(Thin(s));
            row->Add(Phase(e.m, s));
        }
        return row;
    }

private:
    static BoxPtr Italic(const QString& text, const Style& s) {
        return std::make_unique<TextBox>(text, s, true);
    }
    static BoxPtr Upright(const QString& text, const Style& s) {
        return std::make_unique<TextBox>(text, s, false);
    }
    static BoxPtr Space(double em, const Style& s) {
        return std::make_unique<SpaceBox>(em * s.Px());
    }
    static BoxPtr Thin(const Style& s) { return Space(0.15, s); }
    static BoxPtr Minus(const Style& s, double gapEm) {
        return std::make_unique<BarBox>(0.5 * s.Px(), gapEm * s.Px(), s);
    }
    static BoxPtr Operator(const QString& op, const Style& s) {
        auto row = std::make_unique<RowBox>();
        row->Add(Space(0.22, s));
        row->Add(Upright(op, s));
        row->Add(Space(0.22, s));
        return row;
    }
    static BoxPtr Sign(bool negative, const Style& s) {
        // A minus between two terms is a bar like the fraction bars, with wider gaps than a
        // leading minus.
        if (negative) return Minus(s, 0.18);
        return Operator(QStringLiteral("+"), s);
    }
    static BoxPtr Script(BoxPtr base, BoxPtr sup, BoxPtr sub, const Style& s) {
        return std::make_unique<ScriptBox>(std::move(base), std::move(sup), std::move(sub), s);
    }
    static BoxPtr Fraction(BoxPtr numerator, BoxPtr denominator, const Style& s) {
        return std::make_unique<FractionBox>(std::move(numerator), std::move(denominator), s);
    }
    static BoxPtr Root(BoxPtr radicand, const Style& s) {
        return std::make_unique<RootBox>(std::move(radicand), s);
    }

    // The exponent k/2 of a power, written as a slashed fraction when k is odd.
    static BoxPtr Exponent(int timesTwo, const Style& s) {
        auto row = std::make_unique<RowBox>();
        if (timesTwo < 0) row->Add(Minus(s, 0.03));
        const int k = std::abs(timesTwo);
        // A value of -3 becomes a minus and 3/2, while 4 becomes a plain 2.
        row->Add(
            Upright(k % 2 ? QString::number(k) + QStringLiteral("/2") : QString::number(k / 2), s));
        return row;
    }

    // p sqrt(s) over q sqrt(t pi).
    static BoxPtr Normalisation(const FormulaEntry& e, const Style& s) {
        auto numerator = std::make_unique<RowBox>();
        const int p = std::abs(e.coefNumerator);
        // A factor 1 is dropped beside a root, but written when there is no root, since the
        // numerator would otherwise be empty. The entry 3,1,0 thus shows only the root of 2, and
        // 1,0,0 shows 1.
        if (p != 1 || e.coefNumeratorRoot == 1) numerator->Add(Upright(QString::number(p), s));
        if (e.coefNumeratorRoot != 1)
            numerator->Add(Root(Upright(QString::number(e.coefNumeratorRoot), s), s));
        auto denominator = std::make_unique<RowBox>();
        if (e.coefDenominator != 1) {
            denominator->Add(Upright(QString::number(e.coefDenominator), s));
            denominator->Add(Space(0.04, s));
        }
        auto radicand = std::make_unique<RowBox>();
        if (e.coefDenominatorRoot != 1)
            radicand->Add(Upright(QString::number(e.coefDenominatorRoot), s));
        // Pi is always under the root, so the denominator is never empty even when both of its
        // numbers are 1.
        radicand->Add(Italic(QString(QChar(0x03C0)), s));
        denominator->Add(Root(std::move(radicand), s));
        return Fraction(std::move(numerator), std::move(denominator), s);
    }

    // a0, or a0 to the power k.
    static BoxPtr A0(int power, const Style& s) {
        return Script(Italic(QStringLiteral("a"), s),
                      power > 1 ? Upright(QString::number(power), s.Script()) : nullptr,
                      Upright(QStringLiteral("0"), s.Script()), s);
    }

    // (r/a0)^k as the fraction r^k over a0^k.
    static BoxPtr RadiusPower(int k, const Style& s) {
        BoxPtr r = Italic(QStringLiteral("r"), s);
        // The first power is written without an exponent, as A0() does for the denominator.
        if (k > 1) r = Script(std::move(r), Upright(QString::number(k), s.Script()), nullptr, s);
        return Fraction(std::move(r), A0(k, s), s);
    }

    // The radial polynomial with its lowest power of r/a0 in front of the bracket.
    static BoxPtr Radial(const FormulaEntry& e, const Style& s) {
        int lowest = 0;
        // Stops at 3 even if all coefficients are zero, so the index stays inside the array.
        while (lowest < 3 && e.radial[lowest] == 0)
            ++lowest;
        int terms = 0;
        for (int k = lowest; k < 4; ++k)
            terms += e.radial[k] != 0;
        auto row = std::make_unique<RowBox>();
        if (lowest > 0) row->Add(RadiusPower(lowest, s));
        // A lone coefficient of 1 needs no bracket. The polynomial 0, 0, 1, 0 ends here as r^2
        // over a0^2; for 1, 0, 0, 0 the row is still empty, has no width and draws nothing.
        if (terms == 1 && std::abs(e.radial[lowest]) == 1) return row;
        if (lowest > 0) row->Add(Thin(s));
        auto sum = std::make_unique<RowBox>();
        bool first = true;
        for (int k = lowest; k < 4; ++k) {
            const int c = e.radial[k];
            if (c == 0) continue;
            // A positive first term carries no sign, a negative first one gets a minus with narrow
            // gaps, and later terms get a spaced operator.
            if (!first || c < 0) sum->Add(first ? Minus(s, 0.05) : Sign(c < 0, s));
            // A coefficient of 1 is written just for the constant term of the bracket, which has
            // no power to stand for it.
            if (std::abs(c) != 1 || k == lowest) {
                sum->Add(Upright(QString::number(std::abs(c)), s));
                if (k > lowest) sum->Add(Space(0.08, s));
            }
            // The lowest power already stands in front of the bracket, so it is taken off here: 0,
            // 80, -20, 1 gives r/a0 times (80 - 20 r/a0 + r^2/a0^2).
            if (k > lowest) sum->Add(RadiusPower(k - lowest, s));
            first = false;
        }
        row->Add(std::make_unique<ParenBox>(std::move(sum), s));
        return row;
    }

    // e^(-r/(n a0)).
    static BoxPtr Exponential(const FormulaEntry& e, const Style& s) {
        // The whole exponent is built in the script style, so the 0 of its a0 falls to the second
        // script level.
        const Style t = s.Script();
        auto exponent = std::make_unique<RowBox>();
        exponent->Add(Minus(t, 0.03));
        exponent->Add(Italic(QStringLiteral("r"), t));
        exponent->Add(Upright(QStringLiteral("/"), t));
        if (e.expDenominator != 1) exponent->Add(Upright(QString::number(e.expDenominator), t));
        exponent->Add(A0(1, t));
        return Script(Italic(QStringLiteral("e"), s), std::move(exponent), nullptr, s);
    }

    // fn^k theta, with the power written on the function name.
    static BoxPtr Trig(const QString& name, int power, const Style& s) {
        auto row = std::make_unique<RowBox>();
        BoxPtr fn = Upright(name, s);
        if (power > 1)
            fn = Script(std::move(fn), Upright(QString::number(power), s.Script()), nullptr, s);
        row->Add(std::move(fn));
        row->Add(Space(0.1, s));
        row->Add(Italic(QString(QChar(0x03B8)), s));
        return row;
    }

    static BoxPtr Angular(const FormulaEntry& e, const Style& s) {
        auto row = std::make_unique<RowBox>();
        if (e.sinPower > 0) row->Add(Trig(QStringLiteral("sin"), e.sinPower, s));
        int terms = 0;
        // Holds the last non-zero power, which is the sole one exactly when terms is 1.
        int only = 0;
        for (int k = 0; k < 4; ++k)
            if (e.cosPoly[k] != 0) {
                ++terms;
                only = k;
            }
        // The cosine polynomial is the constant 1, so the sine factor alone is the angular part.
        if (terms == 1 && std::abs(e.cosPoly[only]) == 1 && only == 0) return row;
        if (e.sinPower > 0) row->Add(Thin(s));
        // A single cosine power with coefficient 1 needs no bracket: 0, 1, 0, 0 is written as cos
        // theta.
        if (terms == 1 && std::abs(e.cosPoly[only]) == 1) {
            row->Add(Trig(QStringLiteral("cos"), only, s));
            return row;
        }
        auto sum = std::make_unique<RowBox>();
        bool first = true;
        // Highest power first, the reverse of the radial sum: -1, 0, 3, 0 becomes 3 cos^2 theta -
        // 1.
        for (int k = 3; k >= 0; --k) {
            const int c = e.cosPoly[k];
            if (c == 0) continue;
            if (!first || c < 0) sum->Add(first ? Minus(s, 0.05) : Sign(c < 0, s));
            // The constant term shows its number even when it is 1, having no cosine to stand for
            // it.
            if (std::abs(c) != 1 || k == 0) sum->Add(Upright(QString::number(std::abs(c)), s));
            if (k > 0) {
                if (std::abs(c) != 1) sum->Add(Space(0.08, s));
                sum->Add(Trig(QStringLiteral("cos"), k, s));
            }
            first = false;
        }
        row->Add(std::make_unique<ParenBox>(std::move(sum), s));
        return row;
    }

    // e^(i m phi).
    static BoxPtr Phase(int m, const Style& s) {
        const Style t = s.Script();
        auto exponent = std::make_unique<RowBox>();
        // For m = -2 the exponent is a minus, 2, i and phi; for m = 1 it is i phi without a
        // number.
        if (m < 0) exponent->Add(Minus(t, 0.03));
        if (std::abs(m) != 1) exponent->Add(Upright(QString::number(std::abs(m)), t));
        exponent->Add(Italic(QStringLiteral("i"), t));
        exponent->Add(Italic(QString(QChar(0x03C6)), t));
        return Script(Italic(QStringLiteral("e"), s), std::move(exponent), nullptr, s);
    }

    double sizePx_;
    double ratio_;
};

} // namespace

namespace {

// The largest letter size whose formula fits the picture at ratio 1, with that formula; 0 when
// not even the smallest readable one fits.
int LetterSizePx(const FormulaEntry& e, BoxPtr* formula) {
    // Tries whole sizes downwards, so the first fit is the largest. Width and height must both fit
    // inside the margins: a picture of 200 x 54 leaves 196 x 50.
    for (int sizePx = 40; sizePx >= kMinimumSizePx; --sizePx) {
        *formula = FormulaBuilder(sizePx, 1.0).Build(e);
        if ((*formula)->width <= e.widthPx - 2 * kMarginPx &&
            (*formula)->Height() <= e.heightPx - 2 * kMarginPx)
            return sizePx;
    }
    // The output now holds the layout of the smallest size, which does not fit, so callers have to
    // test the returned size before using it.
    return 0;
}

} // namespace

double FormulaCapitalHeight(const FormulaEntry& e) {
    BoxPtr formula;
    // The layout is needed here just to learn the size; the formula itself is discarded.
    const int sizePx = LetterSizePx(e, &formula);
    if (sizePx == 0) return 0;
    QFont font(kFamily);
    font.setPixelSize(sizePx);
    return QFontMetricsF(font).capHeight();
}

QImage RenderFormulaPicture(const FormulaEntry& e, double ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1.0;
    // The letter size is the largest that fits the picture at ratio 1; at another ratio the
    // same layout is drawn with every length times the ratio.
    BoxPtr formula;
    const int sizePx = LetterSizePx(e, &formula);
    if (sizePx == 0) return {};
    // The formula is laid out afresh at the new ratio, which lets the font hint its letters for
    // the real pixel size. The letter size is not searched again, so the proportions stay those of
    // ratio 1.
    if (ratio != 1.0) formula = FormulaBuilder(sizePx, ratio).Build(e);
    // Rounds halves up: 349 logical pixels at ratio 1.5 are 523.5 and give 524.
    const int width = static_cast<int>(std::floor(e.widthPx * ratio + 0.5));
    const int height = static_cast<int>(std::floor(e.heightPx * ratio + 0.5));

    // This image keeps a pixel ratio of 1, so the painter's units are device pixels, like the
    // lengths of the layout.
    QImage grey(width, height, QImage::Format_Grayscale8);
    grey.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read below.
        QPainter painter(&grey);
        painter.setPen(Qt::black);
        // A whole-pixel origin keeps the hinted letters and the bars on the pixel grid.
        const double x = std::round((width - formula->width) / 2);
        // Half of the free height above the formula, then its ascent, leads to the common
        // baseline.
        const double baseline = std::round((height - formula->Height()) / 2 + formula->ascent);
        formula->Draw(painter, x, baseline);
    }

    QImage mono(width, height, QImage::Format_Mono);
    // Index 0 is white and 1 is black; the threshold below relies on this order, giving 1 to grey
    // values under 128.
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < height; ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < width; ++x)
            mono.setPixel(x, y, line[x] < 128 ? 1 : 0);
    }
    // Tells Qt the logical size: 698 device pixels at ratio 2 count as 349.
    mono.setDevicePixelRatio(ratio);
    return mono;
}

bool FormulaFontInstalled(QString* used) {
    const QFont probe(kFamily);
    // QFontInfo reports the family Qt really resolved, whereas the font itself would just return
    // the requested name.
    const QString family = QFontInfo(probe).family();
    // Filled in both cases, so with the font installed it receives the requested family; a null
    // pointer is allowed.
    if (used) *used = family;
    return family == kFamily;
}

} // namespace lumora
