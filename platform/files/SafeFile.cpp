// SafeFile: writing a whole file so that it either appears complete or not at all, and reading
// a small one without ever waiting on it.
#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads and writes whole files through the POSIX calls and Qt's save file, and turns each failure
// into a phrase that can follow a file name in a message. Reading opens the file without waiting,
// checks on the open descriptor that it is a regular file and then collects bytes up to the limit.
// Writing puts the bytes into a temporary file that takes the target's name at the final commit.
// Both return false on failure and fill the error text if the caller gave one.
QString ReasonOf(int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("it does not exist");
    case ENOTDIR:
        return QStringLiteral("a part of its path is not a folder");
    default: {
        QString text = QString::fromLocal8Bit(std::strerror(error));
        if (!text.isEmpty()) text[0] = text[0].toLower();
        return QStringLiteral("it cannot be read: ") + text;
    }
    }
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode)) return QStringLiteral("it is a named pipe, not a regular file");
    if (S_ISSOCK(mode)) return QStringLiteral("it is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("it is a device, not a regular file");
    return QStringLiteral("it is not a regular file");
}

} // namespace

bool ReadRegularFile(const QString& path, qint64 limitBytes, QByteArray* bytes, QString* error) {
    // Returns false so that a failing step can report and leave in one statement.
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Without O_NONBLOCK, opening a named pipe waits for a writer for good; a regular file
    // reads the same either way.
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        // O_NOCTTY keeps a terminal opened by mistake from becoming the controlling one; O_CLOEXEC
        // keeps the descriptor out of started programs.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return fail(ReasonOf(errno));
    struct stat status {};
    // The descriptor is examined, not the path, so the file checked is the one read even if the
    // name changes hands meanwhile.
    if (::fstat(fd, &status) != 0) {
        // The reason is taken first because close may overwrite errno.
        const QString why = ReasonOf(errno);
        ::close(fd);
        return fail(why);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(KindOf(status.st_mode));
    }
    QByteArray read;
    // The whole limit is allocated up front; a limit of zero or less gives an empty result and
    // true.
    read.resize(static_cast<qsizetype>(std::max<qint64>(0, limitBytes)));
    qint64 total = 0;
    while (total < limitBytes) {
        // One read may return less than asked. With a limit of 100, a file of 60 bytes gives 60,
        // then 0, and is cut to 60 below; a longer file gives its first 100.
        const ssize_t chunk = ::read(fd, read.data() + total, static_cast<size_t>(limitBytes - total));
        if (chunk < 0 && errno == EINTR) continue;
        if (chunk < 0) {
            const QString why = ReasonOf(errno);
            ::close(fd);
            return fail(why);
        }
        if (chunk == 0) break;
        total += chunk;
    }
    ::close(fd);
    read.resize(static_cast<qsizetype>(total));
    if (bytes) *bytes = std::move(read);
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (QFileInfo(path).isDir()) return fail(QStringLiteral("it is a folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    qint64 written = 0;
    // Empty input skips the loop and still commits an empty file.
    while (written < bytes.size()) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        // Qt reports a write that stopped early (a full disk) as a short count, not an error.
        if (chunk <= 0) {
            // The reason is fetched before cancelWriting, which sets an error of its own.
            const QString why = file.error() != QFileDevice::NoError
                                    ? file.errorString()
                                    : QStringLiteral("the disk is full or the file too large");
            file.cancelWriting();
            return fail(why);
        }
        written += chunk;
    }
    // Bytes still in Qt's buffer reach the file here, so a full disk may show only now.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

} // namespace platform
