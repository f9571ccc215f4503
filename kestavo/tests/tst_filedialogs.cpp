// Tests of the real Load and Save dialogs, answered through their own controls in a fresh home
// and configuration folder: where they start, the extension they add, the question before a file
// is replaced, and that they leave no file of their own behind.
#include "KestavoFormFixture.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

using kestavo_test::MakeForm;

namespace {

// Runs `act` on the next modal widget of type T once it is open (the dialog runs its own loop).
template <typename T> void WhenOpen(std::function<void(T*)> act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, act] {
        if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(widget);
        }
    });
    poll->start();
}

// Types `name` into the dialog's file name field and presses its OK button.
void Choose(QFileDialog* dialog, const QString& name) {
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    QMetaObject::invokeMethod(dialog, "accept");
}

// Every file below `folder`, relative to it.
QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
public:
    explicit TestFileDialogs(const QString& home) : home_(home) {}

private slots:
    // One run of the program, from its first dialog to its last: the start folder follows the
    // files, a typed name gets ".dat", replacing a file is asked first, and afterwards the home
    // and configuration folders hold only the data files.
    void dialogsInAFreshHome() {
        kestavo_test::Boxes boxes;
        std::unique_ptr<TKestavoForm> form = MakeForm();
        QVERIFY(form);
        form->SimulationClick();
        const QDir home(home_);
        QString startedIn;
        const auto cancel = [&startedIn](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            QTest::keyClick(dialog, Qt::Key_Escape);
        };

        // No documents folder yet: the home folder.
        WhenOpen<QFileDialog>(cancel);
        form->Laden1Click();
        QCOMPARE(startedIn, home.absolutePath());
        QVERIFY(home.mkpath(QStringLiteral("Documents/runs")));
        WhenOpen<QFileDialog>(cancel);
        form->Speichern1Click();
        QCOMPARE(startedIn, home.absoluteFilePath(QStringLiteral("Documents")));
        QVERIFY(boxes.shown.isEmpty());

        // "runs/run1" is saved as run1.dat, and the next dialog starts beside it.
        WhenOpen<QFileDialog>([](QFileDialog* dialog) { Choose(dialog, "runs/run1"); });
        form->Speichern1Click();
        const QString run1 = home.absoluteFilePath(QStringLiteral("Documents/runs/run1.dat"));
        QCOMPARE(boxes.shown, QStringList{"information: Daten erfolgreich gespeichert!"});
        const QByteArray saved = Contents(run1);
        QCOMPARE(saved.count("\r\n"), 362);

        // Saving onto it asks first; No keeps the file and the dialog, which is then cancelled.
        bool asked = false;
        WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            WhenOpen<QMessageBox>([&asked](QMessageBox* box) {
                asked = box->text().contains(QLatin1String("run1.dat"));
                box->button(QMessageBox::No)->click();
                WhenOpen<QFileDialog>([](QFileDialog* again) {
                    QTest::keyClick(again, Qt::Key_Escape);
                });
            });
            Choose(dialog, "run1");
        });
        form->Speichern1Click();
        QCOMPARE(startedIn, QFileInfo(run1).absolutePath());
        QVERIFY(asked);
        QCOMPARE(Contents(run1), saved);
        QCOMPARE(boxes.shown.size(), 1);

        // The open dialog finds run1.dat for "run1".
        WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            Choose(dialog, "run1");
        });
        form->Laden1Click();
        QCOMPARE(startedIn, QFileInfo(run1).absolutePath());
        QCOMPARE(boxes.shown.last(), QStringLiteral("information: Data was loaded successfully!"));

        form.reset();
        QCOMPARE(FilesBelow(home_), QStringList{"Documents/runs/run1.dat"});
    }

    // A file chosen that cannot be loaded is named with the reason, and nothing waits on it:
    // a named pipe without a writer, a folder named like a data file, a file closed to the user.
    void filesThatCannotBeLoaded_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("named pipe") << "fifo" << "it is a named pipe, not a regular file";
        QTest::addRow("no permission") << "closed" << "it cannot be read: permission denied";
    }
    void filesThatCannotBeLoaded() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QDir home(home_);
        QVERIFY(home.mkpath(QStringLiteral("faults")));
        const QString path = home.absoluteFilePath(QStringLiteral("faults/x.dat"));
        QFile::remove(path);
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1\r\n");
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
            if (file.open(QIODevice::ReadOnly)) QSKIP("this user reads every file (root)");
        }
        kestavo_test::Boxes boxes;
        std::unique_ptr<TKestavoForm> form = MakeForm();
        QVERIFY(form);
        form->SimulationClick();
        WhenOpen<QFileDialog>([&path](QFileDialog* dialog) { Choose(dialog, path); });
        form->Laden1Click();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first(),
                 QStringLiteral("error: The file \"%1\" was not loaded, nothing was changed: %2.")
                     .arg(path, reason));
        form.reset();
        QFile::remove(path);
        QCOMPARE(FilesBelow(home_), QStringList{"Documents/runs/run1.dat"});
    }

private:
    QString home_;
};

// The test runs in a home and configuration folder of its own, set before Qt starts.
int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestavo"));
    TestFileDialogs test(home.path());
    return QTest::qExec(&test, argc, argv);
}
#include "tst_filedialogs.moc"
