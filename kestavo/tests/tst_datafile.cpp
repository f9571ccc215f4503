// Tests of "&Save" and "&Load" driven through the main window: round trips that restore the
// status, the plots and the charge display, files that are refused whole with a message naming
// the file and the line, saves that fail without harm, and cancelled dialogs.
#include "KestavoFormFixture.h"
#include "PixelCounts.h"
#include "kestavo/core/DataFile.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/ui/Polard.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace kestavo;

using kestavo_test::FileDialogAnswer;
using kestavo_test::Find;
using kestavo_test::MakeForm;
using pixel_test::DifferingPixels;

namespace {

// What a load may change, as the user sees it.
struct Shown {
    // The load leaves button alone, so Same does not compare it; the other fields must match.
    QString status, charge, button;
    int position = 0;
    bool barShown = false, hiddenChecked = false;
    std::int32_t count = 0;
    std::vector<std::int32_t> table;
    QImage polar, graph;
};

// Each test owns one Data. It takes a snapshot with Now before an action and another after it, and
// Same compares the two.
struct Data : kestavo_test::SimulationSession {
    Shown Now() {
        Shown s;
        s.status = Find<QLabel>(*form, "Label1")->text();
        s.charge = Find<QLineEdit>(*form, "Edit6")->text();
        s.button = Find<QPushButton>(*form, "SimulStartStop")->text();
        auto* bar = Find<QScrollBar>(*form, "ScrollBar6");
        s.position = bar->value();
        s.barShown = bar->isVisible();
        s.hiddenChecked = Find<QCheckBox>(*form, "CheckBox1")->isChecked();
        s.count = form->Simulation().SimulatedCount;
        // The range goes two entries past the file's -179 to 179 at each end, which makes 363
        // values, so a load that disturbed the border entries would show up as well.
        for (int angle = -181; angle <= 181; ++angle)
            s.table.push_back(form->Simulation().HitTable[angle]);
        // copy() detaches the image from the live picture; later drawing must not change a
        // snapshot already taken.
        s.polar = form->PolarDiagram()->Picture().Image().copy();
        s.graph = form->Graph()->Picture().Image().copy();
        return s;
    }
    // The answer must stay in scope while the click handler runs, because the dialog opens inside
    // it. A null path stands for a cancelled dialog, here and in Load.
    void Save(const QString& path) {
        FileDialogAnswer answer(path);
        form->Speichern1Click();
    }
    void Load(const QString& path) {
        FileDialogAnswer answer(path);
        form->Laden1Click();
    }
};

// A failing QCOMPARE returns from this function only: the test is marked as failed, but the caller
// goes on with its next statement.
void Same(const Shown& a, const Shown& b) {
    QCOMPARE(a.status, b.status);
    QCOMPARE(a.charge, b.charge);
    QCOMPARE(a.position, b.position);
    QCOMPARE(a.barShown, b.barShown);
    QCOMPARE(a.hiddenChecked, b.hiddenChecked);
    QCOMPARE(a.count, b.count);
    QVERIFY(a.table == b.table);
    QCOMPARE(DifferingPixels(a.polar, b.polar), 0);
    QCOMPARE(DifferingPixels(a.graph, b.graph), 0);
}

// The end is added after the last line too; a test that wants an unfinished last line has to chop
// it off.
QByteArray Lines(const QList<QByteArray>& lines, const char* end = "\r\n") {
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + end;
    return text;
}

// A proper file: 362 lines, count, charge, shown, and HitTable[-179..179] = |angle|.
QList<QByteArray> ProperLines() {
    QList<QByteArray> lines{"5000", "60", "1"};
    for (int angle = -179; angle <= 179; ++angle)
        lines << QByteArray::number(std::abs(angle));
    return lines;
}

// A folder no one can write into, the superuser included (who ignores its permissions): read
// only, and immutable where the file system allows it. Undone when it goes.
class LockedFolder {
public:
    // The permissions are tried first. Only if a file can still be created, as it can for the
    // superuser, is the immutable flag set as well. Callers must check Writable afterwards, since
    // neither step may have worked.
    explicit LockedFolder(const QString& path) : path_(path) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        if (Writable()) immutable_ = SetImmutable(true);
    }
    // The order matters: an immutable folder refuses a change of permissions, so the flag has to
    // go first. Write permission then returns, without which the folder's contents could not be
    // deleted.
    ~LockedFolder() {
        if (immutable_) SetImmutable(false);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A copy would undo the lock while the other object still relies on it.
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    // Creates a real file instead of reading permission bits, which say nothing about the
    // superuser. The probe is removed at once so that later listings of the folder do not contain
    // it.
    bool Writable() const {
        QFile probe(path_ + QStringLiteral("/probe"));
        const bool written = probe.open(QIODevice::WriteOnly);
        if (written) probe.remove();
        return written;
    }

private:
    // Returns false when the folder cannot be opened or when the flags cannot be read or written,
    // as on a file system without them or for a user without the privilege.
    bool SetImmutable(bool on) {
        // A folder can be opened for reading only, and that is enough for both ioctl calls.
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Changes one bit of the flags just read, so that the folder's other attributes are
            // written back as they were.
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path_;
    // True only if this object set the flag, so the destructor does not clear one it never set.
    bool immutable_ = false;
};

// Opened without the Text flag, so the bytes and their line ends reach the disk unchanged. A short
// write counts as a failure.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    // Saved and loaded back, a run shows the same status line, plots and charge display.
    void roundTripRestoresTheRun_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addRow("charge 60") << false;
        QTest::addRow("hidden charge") << true;
    }
    void roundTripRestoresTheRun() {
        QFETCH(bool, hidden);
        Data d;
        QVERIFY(d.form);
        // The charge is chosen before the run, because changing it once there is data brings up a
        // question.
        if (hidden) {
            Find<QCheckBox>(*d.form, "CheckBox1")->click();
        } else {
            Find<QScrollBar>(*d.form, "ScrollBar6")->setValue(60);
        }
        d.Run(12);
        d.form->SimulStartStopClick();
        d.form->Timer1Timer();
        // The status line of a batch, which the load shows again.
        const Shown saved = d.Now();
        // The answer is held here instead of calling Save, so that the kind and filter the dialog
        // was asked for can be read afterwards.
        FileDialogAnswer answer(d.Path("run.dat"));
        d.form->Speichern1Click();
        QCOMPARE(answer.kinds, QList<platform::FileDialogKind>{platform::FileDialogKind::Save});
        QCOMPARE(answer.filters, QStringList{QStringLiteral("Simulationsdaten|*.dat")});
        QVERIFY(d.form->Simulation().SimulationStopped);
        QCOMPARE(d.boxes.shown.last(),
                 QStringLiteral("information: Daten erfolgreich gespeichert!"));
        QFile file(d.Path("run.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Both counts being 362 (3 header lines and 359 angles) shows that every line feed follows
        // a carriage return and that the last line is ended too.
        QCOMPARE(bytes.count("\r\n"), 362);
        QCOMPARE(bytes.count('\n'), 362);

        // Moves the state away from the saved one before loading: in the row with charge 60 the
        // bar goes to 91, and a new run replaces the hits. A load that did nothing would then fail
        // the comparison.
        Find<QPushButton>(*d.form, "Neu")->click();
        if (hidden) Find<QCheckBox>(*d.form, "CheckBox1")->click();
        Find<QScrollBar>(*d.form, "ScrollBar6")->setValue(91);
        d.Run(1);
        d.Load(d.Path("run.dat"));
        QCOMPARE(d.boxes.shown.last(),
                 QStringLiteral("information: Data was loaded successfully!"));
        Shown loaded = d.Now();
        // The load leaves the button as it was (stopped, "Weiter" after the run).
        QCOMPARE(loaded.button, QStringLiteral("Weiter"));
        loaded.button = saved.button;
        Same(loaded, saved);
        QVERIFY(!d.form->Simulation().LoadingFile);
        if (hidden)
            QCOMPARE(loaded.charge, QStringLiteral("Charge of Nucleus: ?"));
        else
            QCOMPARE(loaded.charge, QStringLiteral("Charge of Nucleus:60"));
    }

    // A file that is not a proper data file is refused whole: the message names the file, the
    // first bad line and what is wrong with it, and nothing changes.
    void badFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        QList<QByteArray> lines = ProperLines();
        QTest::addRow("truncated") << Lines(lines.mid(0, 300))
                                   << "line 301 is missing: the file ends after 300 of 362 lines";
        lines[199] = "12x4";
        QTest::addRow("letter in line 200")
            << Lines(lines) << "line 200 is not a whole number: \"12x4\"";
        // Each altered file starts from fresh proper lines, so that it holds one fault and no
        // earlier bad line is reported in its place.
        lines = ProperLines();
        // 2147483647 is the largest signed 32-bit value; this is the first one past it.
        lines[4] = "2147483648";
        QTest::addRow("too large for 32 bits")
            << Lines(lines) << "line 5 holds a number too large for 32 bits: \"2147483648\"";
        QByteArray junk;
        // A fixed formula gives the same bytes on every run. As 73 is odd, all 256 byte values
        // occur within the first 256 steps, zero and both line end characters included.
        for (int i = 0; i < 3000; ++i)
            junk += char((i * 73 + 11) % 256);
        QTest::addRow("binary junk") << junk << "line 1 ";
        QTest::addRow("empty") << QByteArray()
                               << "line 1 is missing: the file ends after 0 of 362 lines";
        // The content is also one endless number, yet the size is what must be reported.
        QTest::addRow("larger than 64 KiB")
            << QByteArray(100000, '7') << "the file is larger than 64 KiB (65536 bytes)";
        lines = ProperLines();
        lines[188] = "-10";
        QTest::addRow("negative hit count")
            << Lines(lines) << "line 189 holds a negative hit count: \"-10\"";
        lines = ProperLines();
        // The extra line is a valid number in itself; only its position is wrong.
        lines << "0";
        QTest::addRow("363 lines") << Lines(lines) << "line 363 is one too many";
    }
    void badFilesChangeNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        Data d;
        QVERIFY(d.form);
        Find<QScrollBar>(*d.form, "ScrollBar6")->setValue(70);
        d.Run(3);
        const Shown before = d.Now();
        const QString path = d.Path("bad.dat");
        QVERIFY(Write(path, bytes));
        d.Load(path);
        // Exactly one box: the setup raised none, and the load reports the first fault only.
        QCOMPARE(d.boxes.shown.size(), 1);
        const QString message = d.boxes.shown.first();
        QVERIFY2(message.startsWith(QLatin1String("error: ")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(fault), qPrintable(message));
        Same(d.Now(), before);
        QVERIFY(!d.form->Simulation().LoadingFile);
        // The charge controls still ask before erasing data.
        d.boxes.answers = {false};
        // The question is answered with no, so the bar goes back from 50 to 70 and the number of
        // boxes rises from 1 to 2.
        Find<QScrollBar>(*d.form, "ScrollBar6")->setValue(50);
        QCOMPARE(d.boxes.shown.size(), 2);
        QCOMPARE(Find<QScrollBar>(*d.form, "ScrollBar6")->value(), 70);
    }

    // Line 2 loads as the nearest end of the scroll bar, line 3 other than 0 as a shown charge;
    // LF line ends and a last line without its end are read too.
    void loadClampsTheChargeAndReadsTheFlags_data() {
        QTest::addColumn<QByteArray>("charge");
        QTest::addColumn<QByteArray>("known");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        // The bar runs from 39 to 100, so 150 becomes 100 and, in the next row, -5 becomes 39.
        QTest::addRow("charge 150") << QByteArray("150") << QByteArray("1") << QByteArray("\r\n")
                                    << 100 << "Charge of Nucleus:100";
        QTest::addRow("charge -5") << QByteArray("-5") << QByteArray("1") << QByteArray("\r\n")
                                   << 39 << "Charge of Nucleus:39";
        QTest::addRow("flag 7") << QByteArray("60") << QByteArray("7") << QByteArray("\n") << 60
                                << "Charge of Nucleus:60";
        QTest::addRow("hidden") << QByteArray("44") << QByteArray("0") << QByteArray("\n") << 44
                                << "Charge of Nucleus: ?";
    }
    void loadClampsTheChargeAndReadsTheFlags() {
        QFETCH(QByteArray, charge);
        QFETCH(QByteArray, known);
        QFETCH(QByteArray, lineEnd);
        QFETCH(int, position);
        QFETCH(QString, caption);
        Data d;
        QVERIFY(d.form);
        d.Run(1);
        QList<QByteArray> lines = ProperLines();
        lines[1] = charge;
        lines[2] = known;
        QByteArray bytes = Lines(lines, lineEnd.constData());
        // Removes the end of the last line, two bytes for CR LF and one for LF, so each row also
        // covers a file that stops right after its last digit.
        bytes.chop(lineEnd.size());
        QVERIFY(Write(d.Path("flags.dat"), bytes));
        d.Load(d.Path("flags.dat"));
        QCOMPARE(d.boxes.shown.last(),
                 QStringLiteral("information: Data was loaded successfully!"));
        const bool hidden = known == "0";
        QCOMPARE(Find<QScrollBar>(*d.form, "ScrollBar6")->value(), position);
        QCOMPARE(Find<QScrollBar>(*d.form, "ScrollBar6")->isVisible(), !hidden);
        QCOMPARE(Find<QCheckBox>(*d.form, "CheckBox1")->isChecked(), hidden);
        QCOMPARE(Find<QLineEdit>(*d.form, "Edit6")->text(), caption);
        // The flag is stored as 0 or 1, not as read: the 7 in the file becomes 1.
        QCOMPARE(d.form->Simulation().ChargeKnown, hidden ? 0 : 1);
        // The simulation gets the clamped charge, not the number in the file.
        QCOMPARE(d.form->Simulation().SimChargeZ, position);
        QCOMPARE(d.form->Simulation().SimulatedCount, 5000);
        // Neighbouring angles hold 29 and 31, so a table shifted by one entry would be noticed.
        QCOMPARE(d.form->Simulation().HitTable[-30], 30);
        QCOMPARE(Find<QLabel>(*d.form, "Label1")->text(),
                 QStringLiteral("State: 5000 simulated Alpha particles - not enough for "
                                "comparison"));
        // No question came while the file's values went in; afterwards the charge asks again.
        QCOMPARE(d.boxes.shown.size(), 1);
        if (!hidden) {
            // The value has to change for the bar to signal anything. At 100 a step up would be
            // clamped back to 100, so the test goes down to 99; from 39 it goes to 40.
            Find<QScrollBar>(*d.form, "ScrollBar6")->setValue(position == 100 ? 99 : position + 1);
            QCOMPARE(d.boxes.shown.size(), 2);
        }
    }

    // A save that cannot be written says why, is never reported as a success and leaves an
    // older file of that name as it was.
    void failedSaveLeavesTheOldFile_data() {
        QTest::addColumn<QString>("place");
        QTest::addRow("read-only folder") << "readonly";
        QTest::addRow("folder in the way") << "folder";
        QTest::addRow("no such folder") << "missing";
    }
    void failedSaveLeavesTheOldFile() {
        QFETCH(QString, place);
        Data d;
        QVERIFY(d.form);
        d.Run(2);
        QString path;
        const QByteArray old = "an older file\r\n";
        // Declared after d and therefore destroyed before it: the folder is unlocked before the
        // session cleans up. It stays null in the other two rows.
        std::unique_ptr<LockedFolder> locked;
        if (place == QLatin1String("readonly")) {
            QDir(d.folder.path()).mkdir(QStringLiteral("locked"));
            path = d.Path("locked/run.dat");
            // The older file has to be written before the lock, which would refuse it.
            QVERIFY(Write(path, old));
            locked = std::make_unique<LockedFolder>(d.Path("locked"));
            // Happens when the superuser runs the test on a file system without the immutable
            // flag. Only this row is skipped.
            if (locked->Writable()) QSKIP("no folder here is closed to this user");
        } else if (place == QLatin1String("folder")) {
            path = d.Path("run.dat");
            // A folder already has the target's name, so no file can take its place.
            QVERIFY(QDir(d.folder.path()).mkdir(QStringLiteral("run.dat")));
        } else {
            // The parent folder is deliberately not created.
            path = d.Path("missing/run.dat");
        }
        d.Save(path);
        QCOMPARE(d.boxes.shown.size(), 1);
        const QString message = d.boxes.shown.first();
        QVERIFY2(message.startsWith(QLatin1String("error: The data could not be saved to")),
                 qPrintable(message));
        QVERIFY(message.contains(QDir::toNativeSeparators(path)));
        QVERIFY(!message.contains(QLatin1String("Daten erfolgreich gespeichert!")));
        if (locked) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
            // The listing must hold nothing but the old file, so a failed save may not leave a
            // partial or temporary one beside it.
            QCOMPARE(QDir(d.Path("locked")).entryList(QDir::Files), QStringList{"run.dat"});
        }
    }

    // Cancelled dialogs change nothing; a file that cannot be opened is named with the reason.
    void cancelledAndUnreadable() {
        Data d;
        QVERIFY(d.form);
        d.Run(1);
        const Shown before = d.Now();
        d.Save(QString());
        d.Load(QString());
        QVERIFY(d.boxes.shown.isEmpty());
        QVERIFY(QDir(d.folder.path()).mkdir(QStringLiteral("folder.dat")));
        d.Load(d.Path("nowhere.dat"));
        d.Load(d.Path("folder.dat"));
        // The two-argument arg fills both places in one pass, so a percent sign in the path is not
        // taken for a place marker.
        const QString refused = QStringLiteral("error: The file \"%1\" was not loaded, nothing was "
                                               "changed: %2.");
        // Comparing the whole list also checks the order and that the cancelled dialogs added no
        // message.
        QCOMPARE(d.boxes.shown,
                 QStringList({refused.arg(d.Path("nowhere.dat"), "it does not exist"),
                              refused.arg(d.Path("folder.dat"), "it is a folder, not a file")}));
        // Only files are listed, so folder.dat does not count; neither the cancelled save nor the
        // load of a missing name may have created one.
        QCOMPARE(QDir(d.folder.path()).entryList(QDir::Files), QStringList());
        Same(d.Now(), before);
        // A running simulation stops before the dialog opens, even when it is cancelled.
        d.form->SimulStartStopClick();
        d.Load(QString());
        QVERIFY(d.form->Simulation().SimulationStopped);
    }
};

KESTAVO_TEST_MAIN(TestDataFile)
#include "tst_datafile.moc"
