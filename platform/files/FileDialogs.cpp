// FileDialogs: the open and save dialogs with a filter and a default extension.
#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {

FileDialogHook& CurrentHook() {
    static FileDialogHook hook;
    return hook;
}

QString Run(FileDialogKind kind, QWidget* parent, const QString& filter,
            const QString& defaultExtension) {
    QString path;
    if (const FileDialogHook hook = CurrentHook()) {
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
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        path = dialog.selectedFiles().constFirst();
    }
    if (path.isEmpty()) return {};
    if (!defaultExtension.isEmpty() && QFileInfo(path).suffix().isEmpty() &&
        !QFileInfo(path).exists())
        path += QLatin1Char('.') + defaultExtension;
    return path;
}

} // namespace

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

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
    FileDialogHook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

} // namespace platform
