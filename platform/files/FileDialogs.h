// FileDialogs: the open and save dialogs with a filter and a default extension.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// `filter` in the classic form "Description|*.ext" (several pairs separated by "|" too).
// The open dialog adds `defaultExtension` (without the dot) to a name typed without one; the
// save dialog adds nothing when `defaultExtension` is empty. The chosen path, or an empty string
// when the dialog was cancelled.
QString OpenFileName(QWidget* parent, const QString& filter,
                     const QString& defaultExtension = QString());
QString SaveFileName(QWidget* parent, const QString& filter,
                     const QString& defaultExtension = QString());

// "Description|*.ext|Other|*.x" -> "Description (*.ext);;Other (*.x)".
QString QtFilter(const QString& classicFilter);

// Tests answer the dialogs instead of a user: while a hook is set, no dialog is shown and the
// hook's path (empty for Cancel) is used. Returns the previous hook.
enum class FileDialogKind { Open, Save };
using FileDialogHook = std::function<QString(FileDialogKind, const QString& filter)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);

} // namespace platform
