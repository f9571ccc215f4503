// SaveFile: writing a whole file so that a failed save leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path` through QSaveFile: a temporary file beside the target replaces it
// only once everything is written. Returns an empty string on success, else why it failed (the
// old file, if any, is untouched).
QString WriteFileSafely(const QString& path, const QByteArray& bytes);
