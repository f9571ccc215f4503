// The scattering program: creates the application and its windows in their order.
#include "kestavo/paint/Glyphs.h"
#include "kestavo/ui/MainForm.h"
#include "ProgramStart.h"

#include <QApplication>
#include <QIcon>

using namespace kestavo;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestavo"));
    // The desktop matches the windows to the menu entry and icon of this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.atommodels.kestavo"));
    platform::StartProgram();
    // Every window, the child windows in the frame too, carries the program's picture.
    QApplication::setWindowIcon(QIcon(KestavoIcon(32)));
    TKestavoForm kestavoForm;
    kestavoForm.ShowAtStart();
    return app.exec();
}
