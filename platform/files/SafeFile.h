// SafeFile: writing a whole file so that it either appears complete or not at all, and reading
// a small one without ever waiting on it.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes `bytes` to `path` through a save file: a temporary file beside it that replaces the
// old one only when every byte is on the disk. A short write (a full disk, a file size limit),
// a folder that cannot take the file or a failed rename all return false with the reason in
// `error`, and leave an older file of that name exactly as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Reads at most `limitBytes` bytes of the regular file `path` into `bytes`. Anything else is
// refused unopened for reading, so that nothing can block: a named pipe, a device, a folder.
// On failure `error` says why, ready to follow "was not loaded: " ("it cannot be read:
// permission denied", "it is a named pipe, not a regular file", "it does not exist").
bool ReadRegularFile(const QString& path, qint64 limitBytes, QByteArray* bytes,
                     QString* error = nullptr);

} // namespace platform
