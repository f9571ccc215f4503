// SaveFile: writing a whole file so that a failed save leaves the old file as it was.
#include "kestavo/paint/SaveFile.h"

#include <QSaveFile>

namespace {

QString Reason(const QSaveFile& file) {
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason;
}

} // namespace

QString WriteFileSafely(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return QStringLiteral("No file name was given.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Reason(file);
    if (file.write(bytes) != bytes.size()) {
        const QString error = Reason(file);
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return Reason(file);
    return {};
}
