// ScreenSize: a test run on an off-screen screen of a chosen size.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace platform {

// The off-screen platform's file for one screen of `width` x `height` pixels: the one the build
// wrote into ATOM_TEST_SCREEN_DIR, else one written into `folder`. Empty, with the reason said,
// where neither can be had (a full disk), so the run fails for a cause it names.
inline QString ScreenConfigFile(int width, int height, const QTemporaryDir& folder) {
    const QString built = QString::fromLocal8Bit(qgetenv("ATOM_TEST_SCREEN_DIR")) +
                          QStringLiteral("/%1x%2.json").arg(width).arg(height);
    if (!qEnvironmentVariableIsEmpty("ATOM_TEST_SCREEN_DIR") && QFile::exists(built)) return built;
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    const QByteArray text = QStringLiteral(R"({"screens":[{"name":"S","x":0,"y":0,"width":%1,"height":%2,)"
                                           R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                                .arg(width)
                                .arg(height)
                                .toUtf8();
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size() ||
        !file.flush()) {
        std::fprintf(stderr, "No screen of %dx%d: cannot write %s (%s)\n", width, height,
                     qPrintable(path), qPrintable(folder.isValid() ? file.errorString() : folder.errorString()));
        return {};
    }
    return path;
}

// Runs `Test` on one off-screen screen of `width` x `height` pixels, or of the size that the
// variable ATOM_TEST_SCREEN_SIZE gives as "WxH", so one test can run again on another screen.
template <typename Test> int RunOnScreenOfSize(int width, int height, int argc, char* argv[]) {
    const QByteArray asked = qgetenv("ATOM_TEST_SCREEN_SIZE");
    if (const QList<QByteArray> parts = asked.split('x'); parts.size() == 2) {
        width = parts[0].toInt();
        height = parts[1].toInt();
    }
    QTemporaryDir folder;
    const QString path = ScreenConfigFile(width, height, folder);
    if (path.isEmpty()) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace platform
