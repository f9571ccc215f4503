// SafeFile: writing a whole file so that it either appears complete or not at all.
#include "SafeFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (QFileInfo(path).isDir()) return fail(QStringLiteral("it is a folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        // Qt reports a write that stopped early (a full disk) as a short count, not an error.
        if (chunk <= 0) {
            const QString why = file.error() != QFileDevice::NoError
                                    ? file.errorString()
                                    : QStringLiteral("the disk is full or the file too large");
            file.cancelWriting();
            return fail(why);
        }
        written += chunk;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

} // namespace platform
