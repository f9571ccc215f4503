// The wave-mechanics program: creates the application and its windows in their order.
#include "lumora/ui/About.h"
#include "lumora/ui/MainForm.h"
#include "ProgramStart.h"

#include <QApplication>

using namespace lumora;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // The desktop matches the windows to the menu entry and icon of this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.atommodels.lumora"));
    platform::StartProgram();
    // Every window, the child windows in the frame too, carries the program's atom.
    QApplication::setWindowIcon(LumoraAtomIcon());
    TMainForm mainForm;
    mainForm.CreateWindows();
    mainForm.ShowAtStart();
    return app.exec();
}
