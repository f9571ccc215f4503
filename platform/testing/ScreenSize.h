// ScreenSize: a test run on an off-screen screen of a chosen size.
#pragma once

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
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

// Runs `Test` once on each screen of a classroom (small, full HD and 4K, each at 100, 150 and
// 200 %), each in a process of its own: the primary screen decides the presentation mode's text
// size. Returns how many screens failed.
template <typename Test> int RunOnClassroomScreens(int argc, char* argv[]) {
    // "width height ratio", in device pixels.
    static constexpr const char* screens[] = {
        "1024 768 1",  "1024 768 1.5",  "1024 768 2",  "1920 1080 1", "1920 1080 1.5",
        "1920 1080 2", "3840 2160 1",   "3840 2160 1.5", "3840 2160 2",
    };
    static constexpr const char* variable = "ATOM_TEST_CLASSROOM_SCREEN";
    const QByteArray screen = qgetenv(variable);
    if (screen.isEmpty()) {
        int failed = 0;
        for (const char* each : screens) {
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(variable), QString::fromLatin1(each));
            run.setProcessEnvironment(env);
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            std::printf("** screen %s\n", each);
            std::fflush(stdout);
            QStringList args;
            for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
            run.start(QString::fromLocal8Bit(argv[0]), args);
            if (!run.waitForFinished(240000) || run.exitStatus() != QProcess::NormalExit ||
                run.exitCode() != 0)
                ++failed;
        }
        return failed;
    }
    const QList<QByteArray> parts = screen.split(' ');
    QTemporaryFile config;
    if (parts.size() != 3 || !config.open()) return 2;
    // The off-screen platform takes a screen's size in logical pixels.
    const double ratio = parts[2].toDouble();
    const QByteArray width = QByteArray::number(qRound(parts[0].toInt() / ratio));
    const QByteArray height = QByteArray::number(qRound(parts[1].toInt() / ratio));
    config.write("{\"screens\":[{\"name\":\"S\",\"x\":0,\"y\":0,\"width\":" + width +
                 ",\"height\":" + height + ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":" +
                 parts[2] + "}]}");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace platform
