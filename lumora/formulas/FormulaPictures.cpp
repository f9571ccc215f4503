// FormulaPictures: the pictures of psi(n,l,m) for n <= 4, embedded in the program.
#include "lumora/formulas/FormulaPictures.h"

#include "lumora/formulas/FormulaRenderer.h"
#include "lumora/formulas/FormulaTable.h"

#include <QHash>
#include <QImageReader>
#include <QPair>
#include <QtGlobal>

#include <cmath>

// Finds pictures by name in the formula table and serves them from the embedded resource or, for
// another pixel ratio, from the renderer. A lookup first turns the name into a table entry, whose
// own upper-case name forms the path, so the caller's spelling does not matter. Drawn pictures and
// capital heights are cached in function-local statics keyed by the entry's address, which stays
// valid because the table is a constant.
static void InitFormulaResources() {
    // Q_INIT_RESOURCE declares an external function, so it has to be expanded outside the
    // namespace.
    Q_INIT_RESOURCE(formula_pictures);
}

namespace lumora {

namespace {

const FormulaEntry* EntryNamed(const QString& name) {
    for (const FormulaEntry& e : kFormulaTable)
        if (name.compare(QString::fromStdString(FormulaResourceName(e)), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

} // namespace

namespace {

// The resource of the stored picture; empty for an unknown name.
QString FormulaResourcePath(const QString& name) {
    // The initialiser of this static runs once, on the first lookup, before a path is handed out.
    static const bool initialised = (InitFormulaResources(), true);
    Q_UNUSED(initialised);
    const FormulaEntry* e = EntryNamed(name);
    if (!e) return {};
    return QStringLiteral(":/formulas/") + QString::fromStdString(FormulaResourceName(*e)) +
           QStringLiteral(".png");
}

} // namespace

QImage LoadFormulaPicture(const QString& name) {
    const QString path = FormulaResourcePath(name);
    return path.isEmpty() ? QImage() : QImage(path);
}

QSize FormulaPictureSize(const QString& name) {
    const QString path = FormulaResourcePath(name);
    return path.isEmpty() ? QSize() : QImageReader(path).size();
}

QImage FormulaPictureAt(const QString& name, double ratio) {
    // The negated comparison also catches NaN, which then gets the stored picture.
    if (!(ratio > 0) || !std::isfinite(ratio) || ratio == 1.0) return LoadFormulaPicture(name);
    const FormulaEntry* e = EntryNamed(name);
    if (!e) return {};
    // A screen asks for its picture at every redraw cycle; drawing it takes a few milliseconds.
    static QHash<QPair<const FormulaEntry*, double>, QImage> drawn;
    const auto key = qMakePair(e, ratio);
    if (const auto found = drawn.constFind(key); found != drawn.cend()) return *found;
    // A full cache is emptied as a whole; its pictures are drawn again when next asked for.
    if (drawn.size() >= 64) drawn.clear();
    const QImage picture = RenderFormulaPicture(*e, ratio);
    drawn.insert(key, picture);
    return picture;
}

double FormulaCapitalHeight(const QString& name) {
    const FormulaEntry* e = EntryNamed(name);
    if (!e) return 0.0;
    static QHash<const FormulaEntry*, double> heights;
    if (const auto found = heights.constFind(e); found != heights.cend()) return *found;
    return *heights.insert(e, FormulaCapitalHeight(*e));
}

QString FormulaPictureName(int n, int l, int m) {
    // Holds for 0 to 9; n = 2, l = 1, m = -1 gives Formel21m1.
    auto digit = [](int k) { return QChar(char16_t(48 + k)); };
    QString name = QStringLiteral("Formel") + digit(n) + digit(l);
    if (m >= 0) return name + digit(m);
    return name + QLatin1Char('m') + digit(-m);
}

} // namespace lumora
