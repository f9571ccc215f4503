// ScreenSize: a test run on an off-screen screen of a chosen size.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace platform {

// Runs `Test` on one off-screen screen of `width` x `height` pixels, or of the size that the
// variable ATOM_TEST_SCREEN_SIZE gives as "WxH", so one test can run again on another screen.
template <typename Test> int RunOnScreenOfSize(int width, int height, int argc, char* argv[]) {
    const QByteArray asked = qgetenv("ATOM_TEST_SCREEN_SIZE");
    if (const QList<QByteArray> parts = asked.split('x'); parts.size() == 2) {
        width = parts[0].toInt();
        height = parts[1].toInt();
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral(R"({"screens":[{"name":"S","x":0,"y":0,"width":%1,"height":%2,)"
                              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace platform
