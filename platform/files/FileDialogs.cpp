// FileDialogs: the open and save dialogs with a filter and a default extension.
#include "FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

FileDialogHook& CurrentHook() {
    static FileDialogHook hook;
    return hook;
}

FileDialogAnswerHook& CurrentAnswerHook() {
    static FileDialogAnswerHook hook;
    return hook;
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
        QFileDialog dialog(parent);
        dialog.setObjectName(kind == FileDialogKind::Open ? QStringLiteral("OpenDialog1")
                                                          : QStringLiteral("SaveDialog1"));
        dialog.setAcceptMode(kind == FileDialogKind::Open ? QFileDialog::AcceptOpen
                                                          : QFileDialog::AcceptSave);
        dialog.setFileMode(kind == FileDialogKind::Open ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
        dialog.setNameFilter(QtFilter(filter));
        // The dialog itself must not add a suffix: the rule below decides.
        dialog.setDefaultSuffix(QString());
        if (!offeredName.isEmpty()) dialog.selectFile(OfferedPath(offeredName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        path = dialog.selectedFiles().constFirst();
        if (chosenFilter)
            *chosenFilter = std::max<int>(0, dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    }
    if (path.isEmpty()) return {};
    if (!defaultExtension.isEmpty() && QFileInfo(path).suffix().isEmpty() &&
        !QFileInfo(path).exists())
        path += QLatin1Char('.') + defaultExtension;
    return path;
}

} // namespace

QString OfferedPath(const QString& offeredName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return QDir(folder).filePath(offeredName);
}

QString QtFilter(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(
                                                               QLatin1Char(';'), QLatin1Char(' ')));
    return filters.join(QStringLiteral(";;"));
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
