// FileDialogs: the open and save dialogs with a filter and a default extension.
#include "FileDialogs.h"

#include "Presentation.h"
#include "Services.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

FileDialogHook& CurrentHook() {
    static FileDialogHook hook;
    return hook;
}

QString& LastFolder() {
    static QString folder;
    return folder;
}

// Qt's file dialog keeps its history and last folder in the user's QtProject.conf, writes it
// whenever a dialog is destroyed and opens there next time (a share that is gone hangs it).
// Nothing of these programs persists between runs, so Qt's settings of this process live where
// no file can be: below /dev/null, which is no folder for any user, root included. Nothing is
// read from there and nothing written.
void KeepQtSettingsNowhere() {
    static const bool done = [] {
        const QString nowhere = QStringLiteral("/dev/null");
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, nowhere);
        return true;
    }();
    (void)done;
}

FileDialogAnswerHook& CurrentAnswerHook() {
    static FileDialogAnswerHook hook;
    return hook;
}

// In the presentation mode the dialog's large text needs more room than Qt's default size
// gives it (the folder and the file type were cut): two thirds of the screen, never less than
// the dialog asks for.
void FitToPresentation(QFileDialog& dialog, const QWidget* parent) {
    if (!Presentation::On()) return;
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize available = screen->availableGeometry().size();
    dialog.resize(dialog.sizeHint().expandedTo(available * 2 / 3).boundedTo(available));
}

QString Run(FileDialogKind kind, QWidget* parent, const QString& filter,
            const QString& defaultExtension, const QString& offeredName = QString(),
            int* chosenFilter = nullptr) {
    QString path;
    if (chosenFilter) *chosenFilter = 0;
    if (const FileDialogAnswerHook hook = CurrentAnswerHook()) {
        const FileDialogAnswer answer = hook({kind, filter, offeredName});
        path = answer.Path;
        if (chosenFilter) *chosenFilter = answer.Filter;
    } else if (const FileDialogHook hook = CurrentHook()) {
        path = hook(kind, filter);
    } else {
        KeepQtSettingsNowhere();
        const bool open = kind == FileDialogKind::Open;
        QFileDialog dialog(parent, QString(), FileDialogStartFolder());
        dialog.setObjectName(open ? QStringLiteral("OpenDialog1") : QStringLiteral("SaveDialog1"));
        // Qt's own dialog: the settings above are the only ones it uses.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setNameFilter(QtFilter(filter));
        // The dialog adds the extension itself, so that it asks before replacing the file
        // of the completed name, and an open finds "run1.dat" for "run1".
        dialog.setDefaultSuffix(defaultExtension);
        if (!offeredName.isEmpty()) dialog.selectFile(OfferedPath(offeredName));
        FitToPresentation(dialog, parent);
        if (ExecDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        path = dialog.selectedFiles().constFirst();
        if (chosenFilter)
            *chosenFilter = std::max<int>(0, dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    }
    if (path.isEmpty()) return {};
    return WithDefaultExtension(path, defaultExtension);
}

} // namespace

QString OfferedPath(const QString& offeredName) {
    return QDir(FileDialogStartFolder()).filePath(offeredName);
}

QString QtFilter(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(
                                                               QLatin1Char(';'), QLatin1Char(' ')));
    return filters.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    if (extension.isEmpty() || info.fileName().contains(QLatin1Char('.')) || info.isDir())
        return path;
    return path + QLatin1Char('.') + extension;
}

void RememberFileFolder(const QString& filePath) {
    if (!filePath.isEmpty()) LastFolder() = QFileInfo(filePath).absolutePath();
}

QString FileDialogStartFolder() {
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
    const QString documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

QString OpenFileName(QWidget* parent, const QString& filter, const QString& defaultExtension) {
    return Run(FileDialogKind::Open, parent, filter, defaultExtension);
}

QString SaveFileName(QWidget* parent, const QString& filter, const QString& defaultExtension) {
    return Run(FileDialogKind::Save, parent, filter, defaultExtension);
}

QString SaveFileNameOffered(QWidget* parent, const QString& filter, const QString& defaultExtension,
                            const QString& offeredName, int* chosenFilter) {
    return Run(FileDialogKind::Save, parent, filter, defaultExtension, offeredName, chosenFilter);
}

FileDialogAnswerHook SetFileDialogAnswerHook(FileDialogAnswerHook hook) {
    FileDialogAnswerHook previous = std::move(CurrentAnswerHook());
    CurrentAnswerHook() = std::move(hook);
    return previous;
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
    FileDialogHook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

} // namespace platform
