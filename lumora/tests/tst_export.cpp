// Tests of what a lesson takes away from Lumora, read back as a user's tools read it: a picture
// window as PNG (size and pixels against the window's picture) and on the clipboard, and the
// radial function as a table at the radii of the picture's columns.
#include "MainFormFixture.h"
#include "lumora/ui/D3dar.h"
#include "lumora/ui/Farbend.h"
#include "lumora/ui/Kugel.h"
#include "lumora/ui/Pktdi.h"
#include "lumora/ui/Psifkt.h"
#include "lumora/ui/Radial.h"
#include "DialogRecorders.h"
#include "FileDialogs.h"
#include "PictureBox.h"
#include "PictureExport.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using main_form_test::MakeForm;

namespace {

using Answers = dialog_test::FileDialogAnswers;
using Boxes = dialog_test::MessageBoxes;

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Lumora")); }

    // The active window's picture: at 1 its pixels exactly, at 2 and 4 drawn afresh at that
    // size (not the screen's pixels enlarged: the thin lines stay one device pixel wide).
    void activePictureSavedAsPng_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("scale");
        QTest::addRow("screen size") << 0 << 1;
        QTest::addRow("twice") << 1 << 2;
        QTest::addRow("four times") << 2 << 4;
    }
    void activePictureSavedAsPng() {
        QFETCH(int, choice);
        QFETCH(int, scale);
        Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        form->Button1Click();
        form->MdiArea()->setActiveSubWindow(form->Form2());
        const QImage shown = form->Form2()->Picture().Image();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("surface.png"));
        Answers answers(path, choice);
        form->findChild<QAction*>(QStringLiteral("SavePictureItem"))->trigger();
        QCOMPARE(answers.offered, QStringList{QStringLiteral("Lumora 3d n=1 l=0 m=0.png")});
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.shown.join(QLatin1Char('\n'))));
        const QImage png(path);
        QCOMPARE(png.size(), shown.size() * scale);
        if (scale == 1) {
            QCOMPARE(Rgb(png), Rgb(shown));
        } else {
            const QImage enlarged = Rgb(shown).scaled(png.size());
            QVERIFY2(Rgb(png) != enlarged, "drawn afresh, not enlarged");
        }
    }

    // The context menu of each picture window copies that window's picture, active or not.
    void contextMenuCopiesEachPicture() {
        auto form = MakeForm();
        QVERIFY(form);
        form->Button1Click();
        const QList<PictureWindow*> windows{static_cast<PictureWindow*>(form->Form1()),
                                            form->Form2(), form->Form3(), form->Form5(),
                                            form->Form6()};
        for (PictureWindow* window : windows) {
            auto* copy = window->Client()->findChild<QAction*>(QStringLiteral("PictureMenuCopy"));
            QVERIFY2(copy, qPrintable(window->objectName()));
            QVERIFY(window->Client()->findChild<QAction*>(QStringLiteral("PictureMenuSave")));
            QCOMPARE(window->Client()->contextMenuPolicy(), Qt::ActionsContextMenu);
            copy->trigger();
            // The whole client as it shows; the picture fills it, or (colored) its upper part,
            // or (spherical, widened for its caption) its middle.
            const QImage pasted = QApplication::clipboard()->image();
            const QImage picture = window->Picture().Image();
            const double ratio = picture.devicePixelRatio();
            QCOMPARE(pasted.size(), window->Client()->size() * ratio);
            const QRect place(window->Image1()->pos() * ratio, picture.size());
            QCOMPARE(Rgb(pasted).copy(place), Rgb(picture));
        }
    }

    // The formula window, a picture of its own, is saved under its caption.
    void formulaWindowSavesToo() {
        Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        form->Button1Click();
        form->MdiArea()->setActiveSubWindow(form->Form4());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("formula.png"));
        Answers answers(path);
        form->SavePictureClick();
        QCOMPARE(answers.offered,
                 QStringList{QStringLiteral("Lumora %1.png").arg(form->Form4()->windowTitle())
                                 .replace(QLatin1Char(':'), QLatin1Char('-'))});
        QCOMPARE(QImage(path).size(), form->Form4()->Client()->size());
        QVERIFY(form->Form4()->Client()->findChild<QAction*>(QStringLiteral("PictureMenuCopy")));
    }

    // A file that cannot be written is reported and nothing is left in its place.
    void failedSaveIsReported() {
        Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        form->Button1Click();
        form->MdiArea()->setActiveSubWindow(form->Form2());
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
        for (const QString& path : {folder.filePath(QStringLiteral("taken.png")),
                                    folder.filePath(QStringLiteral("missing/surface.png"))}) {
            boxes.shown.clear();
            Answers answers(path);
            form->SavePictureClick();
            QCOMPARE(boxes.shown.size(), 1);
            QVERIFY2(boxes.shown.first().startsWith(QLatin1String("The picture could not be saved")),
                     qPrintable(boxes.shown.first()));
        }
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken.png"))).isDir());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    // The radial function at the picture's columns: R, R^2 and r^2 R^2 agree with each other,
    // the radii step by one device pixel, and <r> and the state stand in the comments.
    void radialFunctionReadsBack() {
        Boxes boxes;
        auto form = MakeForm();
        QVERIFY(form);
        form->State().QuantumN = 3;
        form->State().QuantumL = 1;
        form->Button1Click();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("radial.csv"));
        Answers answers(path);
        form->findChild<QAction*>(QStringLiteral("ExportRadialItem"))->trigger();
        QCOMPARE(answers.offered.size(), 1);
        QVERIFY2(answers.offered.first().startsWith(QLatin1String("Lumora radial n=3 l=1 m=0")),
                 qPrintable(answers.offered.first()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList header;
        QMap<QString, QString> comments;
        QList<QList<double>> rows;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            const QString text = QString::fromUtf8(line);
            if (text.startsWith(QLatin1String("# "))) {
                const qsizetype colon = text.indexOf(QLatin1String(": "));
                if (colon > 0) comments[text.mid(2, colon - 2)] = text.mid(colon + 2);
            } else if (header.isEmpty()) {
                header = text.split(QLatin1Char(','));
            } else {
                QList<double> row;
                for (const QString& field : text.split(QLatin1Char(','))) {
                    bool ok = false;
                    row << field.toDouble(&ok);
                    QVERIFY2(ok, qPrintable(text));
                }
                rows << row;
            }
        }
        QCOMPARE(header, (QStringList{"r", "R", "R^2", "r^2R^2"}));
        const platform::Canvas& picture = form->Form5()->Picture();
        QCOMPARE(rows.size(), picture.Width() - picture.Px(15) + 1);
        QCOMPARE(comments.value("state"), QStringLiteral("n=3 l=1 m=0"));
        // <r> = (3 n^2 - l (l + 1)) / 2 = 12.5 length units.
        QCOMPARE(comments.value("<r>"), QStringLiteral("12.5 a0"));
        const double step = rows[1][0] - rows[0][0];
        QVERIFY(step > 0);
        double largest = 0;
        for (const QList<double>& row : rows) {
            QCOMPARE(row.size(), 4);
            QVERIFY(std::abs(row[0] - rows.indexOf(row) * step) < 1e-9 * (1 + row[0]));
            QCOMPARE(row[2], row[1] * row[1]);
            QVERIFY(std::abs(row[3] - row[0] * row[0] * row[2]) <= 1e-12 * (1 + row[3]));
            largest = std::max(largest, std::abs(row[1]));
        }
        QVERIFY(largest > 0);
        QCOMPARE(rows.first()[1], 0.0); // R(0) = 0 for l = 1
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
