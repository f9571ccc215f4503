// The wave-mechanics program: creates the application and its windows in their order.
#include "lumora/ui/About.h"
#include "lumora/ui/MainForm.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // Every window, the child windows in the frame too, carries the program's atom.
    QApplication::setWindowIcon(LumoraAtomPicture(32));
    TMainForm mainForm;
    mainForm.CreateWindows();
    // Without a window manager "maximized" means nothing, so the normal size is the screen too.
    mainForm.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    mainForm.showMaximized();
    return app.exec();
}
