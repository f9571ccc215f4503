// FormulaRenderer: draws the formula of a psi(n,l,m) of the table as a 1-bit picture, at any
// device pixel ratio.
#pragma once

#include "lumora/formulas/FormulaTable.h"

#include <QImage>
#include <QString>

namespace lumora {

// The formula of `e`, black on white in one bit per pixel, on a picture of widthPx x heightPx
// logical pixels drawn at `ratio` device pixels per logical pixel (its devicePixelRatio), with
// the largest letters that fit it at ratio 1. A null image when even the smallest readable
// letters do not fit.
QImage RenderFormulaPicture(const FormulaEntry& e, double ratio = 1.0);

// The height of the formula's capital letters (its main line, not the scripts) in logical
// pixels at ratio 1; 0 when there is no picture.
double FormulaCapitalHeight(const FormulaEntry& e);

// True when the formulas' font is installed; `used` gets the family drawn with instead.
bool FormulaFontInstalled(QString* used = nullptr);

} // namespace lumora
