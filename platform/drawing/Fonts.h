// Fonts: the documented font names mapped to installed fonts of the same metrics.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Pixel height of a point size at 96 dpi, rounded: 8 pt = 11 px, 10 pt = 13 px.
int PointsToPixels(int points);

// "Arial" (Liberation Sans), "MS Sans Serif", "System" and "Symbol" as a QFont with the pixel
// size of `points` at 96 dpi. Unknown names fall back to "Arial". Always the pixel size, so text
// takes the same room on every screen.
QFont MakeFont(const QString& name, int points, bool bold = false);
QFont MakePixelFont(const QString& name, int pixels, bool bold = false);

// Text as the "Symbol" font would show it: y -> psi, J -> theta, l -> lambda, D -> Delta and
// code 165 -> infinity; other letters of the Greek row likewise where they have a meaning.
QString SymbolToUnicode(const QString& text);

// True when `name` is the "Symbol" font, whose letters must go through SymbolToUnicode.
bool IsSymbolFont(const QString& name);

} // namespace platform
