// Tests of the safe file writer: a whole new file, a replaced file, and failures that say why
// and leave what was there.
#include "kestavo/core/DataFile.h"
#include "kestavo/paint/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace

class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void writesAndReplacesWholeFiles();
    void failureSaysWhyAndLeavesWhatWasThere();
};

void SaveFileTest::writesAndReplacesWholeFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("run.dat"));
    CountingSimulation sim;
    sim.SimulatedCount = 42;
    const std::string text = FormatDataFile(CaptureSimulationData(sim, 79));
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    QCOMPARE(WriteFileSafely(path, bytes), QString());
    QCOMPARE(Read(path), bytes);
    QVERIFY(ParseDataFile(Read(path).toStdString()).Ok());

    const QByteArray shorter("1\r\n");
    QCOMPARE(WriteFileSafely(path, shorter), QString());
    QCOMPARE(Read(path), shorter);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("run.dat")});
}

void SaveFileTest::failureSaysWhyAndLeavesWhatWasThere() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should go, a folder that does not exist, a plain file taken for a
    // folder, and no name at all.
    const QString folder = dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkdir(folder));
    const QString plainFile = dir.filePath(QStringLiteral("plain.dat"));
    QCOMPARE(WriteFileSafely(plainFile, "old"), QString());
    for (const QString& path : {folder, dir.filePath(QStringLiteral("missing/run.dat")),
                                plainFile + QStringLiteral("/run.dat"), QString()}) {
        const QString error = WriteFileSafely(path, "new");
        QVERIFY2(!error.isEmpty(), qPrintable(path));
    }
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(Read(plainFile), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain.dat")});
}

QTEST_MAIN(SaveFileTest)
#include "tst_savefile.moc"
