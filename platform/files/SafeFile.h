// SafeFile: writing a whole file so that it either appears complete or not at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes `bytes` to `path` through a save file: a temporary file beside it that replaces the
// old one only when every byte is on the disk. A short write (a full disk, a file size limit),
// a folder that cannot take the file or a failed rename all return false with the reason in
// `error`, and leave an older file of that name exactly as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace platform
