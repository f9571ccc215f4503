// FormulaGenerator: draws the formula of every psi(n,l,m) of the table as a 1-bit PNG picture.
#include "lumora/formulas/FormulaRenderer.h"
#include "lumora/formulas/FormulaTable.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

using namespace lumora;

// Renders every table entry to a PNG file in the folder given as the sole argument. A missing font
// only warns, while a failed entry is counted and the loop goes on.
int main(int argc, char** argv) {
    // Qt takes the options it recognises, such as -platform, out of argc and argv here, so the
    // count below excludes them.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates missing parents too; an existing folder counts as success.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QString used;
    if (!FormulaFontInstalled(&used))
        std::fprintf(stderr, "warning: the formula font is not installed, the formulas use %s\n",
                     qPrintable(used));
    int failures = 0;
    for (const FormulaEntry& e : kFormulaTable) {
        const QString name = QString::fromStdString(FormulaResourceName(e));
        const QImage picture = RenderFormulaPicture(e);
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: the formula does not fit %d x %d\n", qPrintable(name),
                         e.widthPx, e.heightPx);
            ++failures;
        } else if (!picture.save(out.filePath(name + QStringLiteral(".png")), "PNG")) {
            std::fprintf(stderr, "%s: cannot write the picture\n", qPrintable(name));
            ++failures;
        }
    }
    // Returning the count itself could read as 0 where exit codes keep 8 bits, as with 256
    // failures.
    return failures == 0 ? 0 : 1;
}
