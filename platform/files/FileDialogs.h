// FileDialogs: the open and save dialogs with a filter and a default extension.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// `filter` in the classic form "Description|*.ext" (several pairs separated by "|" too).
// Both dialogs add `defaultExtension` (without the dot) to a name typed without one; saving onto
// an existing file asks first. The chosen path, or an empty string when the dialog was
// cancelled. The dialogs remember nothing between runs and write no file of their own: they
// start in FileDialogStartFolder().
QString OpenFileName(QWidget* parent, const QString& filter,
                     const QString& defaultExtension = QString());
QString SaveFileName(QWidget* parent, const QString& filter,
                     const QString& defaultExtension = QString());

// The program loaded or saved `filePath`: the next dialog of this run starts in its folder.
void RememberFileFolder(const QString& filePath);
// The folder of the last file loaded or saved in this run, else the user's documents folder,
// else the home folder.
QString FileDialogStartFolder();

// The save dialog for an export: `offeredName` stands in the name field, in the start folder;
// `chosenFilter` receives the 0-based pair of `filter` the user chose, so the kinds of file can
// stand for choices such as a size. The path, or empty for Cancel.
QString SaveFileNameOffered(QWidget* parent, const QString& filter, const QString& defaultExtension,
                            const QString& offeredName, int* chosenFilter = nullptr);

// Where the save dialog offers `offeredName`: in FileDialogStartFolder().
QString OfferedPath(const QString& offeredName);

// "Description|*.ext|Other|*.x" -> "Description (*.ext);;Other (*.x)".
QString QtFilter(const QString& classicFilter);

// `path` with ".ext" added when its file name has no extension (no dot) and it is no folder.
QString WithDefaultExtension(const QString& path, const QString& extension);

// Tests answer the dialogs instead of a user: while a hook is set, no dialog is shown and the
// hook's path (empty for Cancel) is used. Returns the previous hook.
enum class FileDialogKind { Open, Save };
using FileDialogHook = std::function<QString(FileDialogKind, const QString& filter)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);
// The same for tests of an export: the hook sees the offered name and answers with a path and
// the 0-based filter chosen. While set, it answers every dialog in place of the hook above.
struct FileDialogRequest {
    FileDialogKind Kind = FileDialogKind::Save;
    QString Filter;
    QString OfferedName;
};
struct FileDialogAnswer {
    QString Path;
    int Filter = 0;
};
using FileDialogAnswerHook = std::function<FileDialogAnswer(const FileDialogRequest&)>;
FileDialogAnswerHook SetFileDialogAnswerHook(FileDialogAnswerHook hook);

} // namespace platform
