// Fonts: the documented font names mapped to installed fonts of the same metrics.
#include "Fonts.h"

#include <QChar>
#include <QStringList>
#include <cmath>

namespace platform {

namespace {

// Liberation Sans is the metric twin of Arial and carries the Greek letters and the math signs
// the "Symbol" texts need, so it serves every documented name.
const QString kSansFamily = QStringLiteral("Liberation Sans");

struct FontChoice {
    QString family;
    bool forceBold;
};

FontChoice ChooseFont(const QString& name) {
    const QString key = name.trimmed().toLower();
    // "System" is the bold raster face of the window system: a bold sans looks the same.
    if (key == QLatin1String("system")) return {kSansFamily, true};
    return {kSansFamily, false};
}

// Latin letter -> Greek letter in the layout of the classic Symbol font.
char16_t GreekFor(char16_t c) {
    static const char16_t upper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'θ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'φ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    if (c >= u'A' && c <= u'Z') return upper[c - u'A'];
    if (c >= u'a' && c <= u'z') return lower[c - u'a'];
    switch (c) {
    case 0xA3:
        return u'≤';
    case 0xA5:
        return u'∞';
    case 0xB0:
        return u'°';
    case 0xB1:
        return u'±';
    case 0xB3:
        return u'≥';
    case 0xB4:
        return u'×';
    case 0xB6:
        return u'∂';
    case 0xB7:
        return u'•';
    case 0xB8:
        return u'÷';
    case 0xB9:
        return u'≠';
    case 0xBA:
        return u'≡';
    case 0xBB:
        return u'≈';
    case 0xD6:
        return u'√';
    default:
        return c;
    }
}

} // namespace

int PointsToPixels(int points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont MakePixelFont(const QString& name, int pixels, bool bold) {
    const FontChoice choice = ChooseFont(name);
    QFont font(choice.family);
    font.setFamilies(QStringList{choice.family});
    // Smoothed: one-bit glyphs of the metric twin drop the bold stroke at 11 px. Canvases switch
    // smoothing off themselves, where text must be erasable by drawing it again.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels < 1 ? 1 : pixels);
    font.setBold(bold || choice.forceBold);
    font.setKerning(false);
    return font;
}

QFont MakeFont(const QString& name, int points, bool bold) {
    return MakePixelFont(name, PointsToPixels(points), bold);
}

QString SymbolToUnicode(const QString& text) {
    QString out = text;
    for (QChar& ch : out)
        ch = QChar(GreekFor(ch.unicode()));
    return out;
}

bool IsSymbolFont(const QString& name) {
    return name.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

} // namespace platform
