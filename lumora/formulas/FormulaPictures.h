// FormulaPictures: the pictures of psi(n,l,m) for n <= 4, embedded in the program.
#pragma once

#include <QImage>
#include <QString>

namespace lumora {

// The picture named like "FORMEL21M1", found without regard to case ("Formel21m1" finds it).
// A null image when there is no picture of that name.
QImage LoadFormulaPicture(const QString& name);
// Its size, read from the picture's header alone (empty for an unknown name).
QSize FormulaPictureSize(const QString& name);

// The same picture at `ratio` device pixels per logical pixel (its devicePixelRatio): the stored
// one at ratio 1, else the formula drawn again at that ratio, so that it stays sharp on a screen
// or a print of finer pixels; its logical size is the stored picture's.
QImage FormulaPictureAt(const QString& name, double ratio);

// The height of the capital letters of the picture's main line in its logical pixels; 0 when
// there is no picture of that name.
double FormulaCapitalHeight(const QString& name);

// "Formel" + digit(n) + digit(l) + digit(m), or "m" + digit(|m|) for negative m, where digit(k)
// is the character with code 48 + k.
QString FormulaPictureName(int n, int l, int m);

} // namespace lumora
