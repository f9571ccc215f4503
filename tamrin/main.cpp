// The orbit-model program: creates the application and its main window, which builds the rest.
#include "tamrin/ui/About.h"
#include "tamrin/ui/MainForm.h"
#include "ProgramStart.h"

#include <QApplication>

using namespace tamrin;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamrin"));
    // The desktop matches the windows to the menu entry and icon of this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.atommodels.tamrin"));
    platform::StartProgram();
    QApplication::setWindowIcon(TamrinIcon());
    TTamrin tamrin;
    tamrin.ShowAtStart();
    return app.exec();
}
