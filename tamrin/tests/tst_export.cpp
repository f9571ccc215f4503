// Tests of Tamrin's print and of what a lesson takes away from it, read back as a user's tools
// read it: the active picture as PNG and on the clipboard, the lines of the shown series as a
// table, and a print to a new PDF without a printer.
#include "TamrinWindow.h"
#include "DialogRecorders.h"
#include "FileDialogs.h"
#include "PictureBox.h"
#include "Printing.h"
#include "Services.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tamrin;
using tamrin_test::Item;
using tamrin_test::StartedWindow;

namespace {

using Answers = dialog_test::FileDialogAnswers;
using Boxes = dialog_test::MessageBoxes;

QImage AsRgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Tamrin")); }

    // The orbit until another picture is clicked; then that one, at its pixels.
    void activePictureIsTheOneClickedLast() {
        Boxes boxes;
        auto w = StartedWindow();
        QVERIFY(w);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        {
            Answers answers(path);
            Item(*w, "SavePictureItem")->trigger();
            QCOMPARE(answers.offered, QStringList{QStringLiteral("Tamrin orbit circular n=1 k=1.png")});
        }
        auto* terms = w->findChild<platform::PictureBox*>(QStringLiteral("Image2"));
        QTest::mouseClick(terms, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w->ActivePicture(), terms);
        {
            Answers answers(path);
            Item(*w, "SavePictureItem")->trigger();
            QCOMPARE(answers.offered,
                     QStringList{QStringLiteral("Tamrin term scheme circular n=1 k=1.png")});
        }
        const QImage png(path);
        const QImage shown = w->Image2Picture().Image();
        QCOMPARE(png.size(), terms->size() * shown.devicePixelRatio());
        QCOMPARE(AsRgb32(png).copy(shown.rect()), AsRgb32(shown));
        Item(*w, "CopyPictureItem")->trigger();
        QCOMPARE(AsRgb32(QApplication::clipboard()->image()), AsRgb32(png));
        QVERIFY(boxes.shown.isEmpty());
    }

    // The lines of the series the term scheme shows.
    void linesOfTheShownSeries() {
        auto w = StartedWindow();
        QVERIFY(w);
        Item(*w, "Balmer1")->trigger();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lines.csv"));
        Answers answers(path);
        Item(*w, "ExportLinesItem")->trigger();
        QCOMPARE(answers.offered, QStringList{QStringLiteral("Tamrin lines Balmer.csv")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList rows;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty() && !line.startsWith("# ")) rows << QString::fromUtf8(line);
        QCOMPARE(rows.first(), QStringLiteral("series,lower,upper,wavelength_A,energy_eV"));
        QCOMPARE(rows.size(), 1 + 58);
        QVERIFY(rows[1].startsWith(QLatin1String("Balmer,2,3,6564.")));
    }

    // Without a printer a print is a new PDF named after the program and the state.
    void printWritesANewPdf() {
        Boxes boxes;
        QTemporaryDir folder;
        platform::SetPrintFolder(folder.path());
        auto w = StartedWindow();
        QVERIFY(w);
        if (platform::ApplicationPrinter().outputFormat() != QPrinter::PdfFormat)
            QSKIP("a printer is installed here");
        Item(*w, "Drucken1")->trigger();
        Item(*w, "Drucken1")->trigger();
        const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
        platform::SetPrintFolder(QString());
        QCOMPARE(files.size(), 2);
        for (const QString& name : files)
            QVERIFY2(name.startsWith(QLatin1String("Tamrin n=1 k=1 ")), qPrintable(name));
        QCOMPARE(boxes.shown.size(), 2);
        QFile pdf(QDir(folder.path()).filePath(files.first()));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
