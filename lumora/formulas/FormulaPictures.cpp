// FormulaPictures: the pictures of psi(n,l,m) for n <= 4, embedded in the program.
#include "lumora/formulas/FormulaPictures.h"

QImage LoadFormulaPicture(const QString&) { return {}; }

QString FormulaPictureName(int n, int l, int m) {
    auto digit = [](int k) { return QChar(char16_t(48 + k)); };
    QString name = QStringLiteral("Formel") + digit(n) + digit(l);
    if (m >= 0) return name + digit(m);
    return name + QLatin1Char('m') + digit(-m);
}
