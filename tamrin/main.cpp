// The orbit-model program: creates the application and its main window, which builds the rest.
#include "tamrin/ui/About.h"
#include "tamrin/ui/MainForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamrin"));
    QIcon icon;
    for (const int side : {16, 32, 48, 64})
        icon.addPixmap(TamrinPicture(side));
    QApplication::setWindowIcon(icon);
    TTamrin tamrin;
    tamrin.ShowAtStart();
    return app.exec();
}
