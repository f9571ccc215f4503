// FormulaPictures: the pictures of psi(n,l,m) for n <= 4, embedded in the program.
#include "lumora/formulas/FormulaPictures.h"

#include "lumora/formulas/FormulaTable.h"

#include <QtGlobal>

static void InitFormulaResources() {
    Q_INIT_RESOURCE(formula_pictures);
}

QImage LoadFormulaPicture(const QString& name) {
    static const bool initialised = (InitFormulaResources(), true);
    Q_UNUSED(initialised);
    for (const FormulaEntry& e : kFormulaTable) {
        const QString resource = QString::fromStdString(FormulaResourceName(e));
        if (name.compare(resource, Qt::CaseInsensitive) == 0)
            return QImage(QStringLiteral(":/formulas/") + resource + QStringLiteral(".png"));
    }
    return {};
}

QString FormulaPictureName(int n, int l, int m) {
    auto digit = [](int k) { return QChar(char16_t(48 + k)); };
    QString name = QStringLiteral("Formel") + digit(n) + digit(l);
    if (m >= 0) return name + digit(m);
    return name + QLatin1Char('m') + digit(-m);
}
