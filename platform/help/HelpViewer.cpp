// HelpViewer: opens the contents page of a named help file from the installed help folder.
#include "HelpViewer.h"

#include "HelpWindow.h"
#include "Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

namespace platform {

namespace {

// The installed name may differ in case from the name the program asks for.
QString FindFile(const QString& folder, const QString& fileName) {
    // The exact name is tried first, so where two files differ only in case, the one spelled as
    // asked wins. The folder scan runs when that fails, and an empty string means no file matched.
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(fileName)).isFile()) return dir.absoluteFilePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return dir.absoluteFilePath(entry);
    }
    return {};
}

// Maps the path found by FindFile() to its window. A HelpWindow deletes itself when closed, which
// turns its QPointer null while the entry stays, so a lookup must test for null.
QHash<QString, QPointer<HelpWindow>>& OpenWindows() {
    static QHash<QString, QPointer<HelpWindow>> windows;
    return windows;
}

} // namespace

QString HelpFolder() {
    const QString fromEnvironment = qEnvironmentVariable("ATOM_HELP_DIR");
    // An empty variable counts as unset. A set one is returned as it stands, without a check that
    // the folder exists.
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        programDir.absoluteFilePath(QStringLiteral("../help")),
        programDir.absoluteFilePath(QStringLiteral("help")),
        programDir.absoluteFilePath(QStringLiteral("../share/atom-models/help")),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
    }
    // With no candidate present the first is still returned, so the message box has a folder to
    // name.
    return QDir::cleanPath(candidates.first());
}

bool ShowHelpContents(QWidget* parent, const QString& fileName) {
    const QString folder = HelpFolder();
    const QString path = fileName.isEmpty() ? QString() : FindFile(folder, fileName);
    if (path.isEmpty()) {
        InformationBox(parent, QStringLiteral("Help"),
                       QStringLiteral("The help file \"%1\" was not found in the folder \"%2\".")
                           .arg(fileName, QDir::toNativeSeparators(folder)));
        return false;
    }
    // operator[] inserts a null pointer for a new path, and the reference lets the assignment
    // below store the window in the table.
    QPointer<HelpWindow>& window = OpenWindows()[path];
    if (!window) window = new HelpWindow(path, parent);
    window->ShowContents();
    window->ShowAtFront();
    return true;
}

} // namespace platform
