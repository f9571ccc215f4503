// Tests of the picture export: the picture at the screen's pixels and drawn afresh at two and
// four times them, the PNG read back, the size chosen in the dialog, failures that are reported
// and leave an older file alone, and the context menu every picture window of a frame gets.
#include "Canvas.h"
#include "CanvasChildWindow.h"
#include "DialogRecorders.h"
#include "FileDialogs.h"
#include "PictureBox.h"
#include "PictureExport.h"
#include "Services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

using Answers = dialog_test::FileDialogAnswers;
using Boxes = dialog_test::MessageBoxes;

// A picture whose drawing knows its ratio: a frame one device pixel wide around a fill, and a
// count of the drawings made afresh.
void DrawFrame(Canvas& canvas) {
    canvas.SetPenColor(qRgb(0, 0, 0));
    canvas.SetBrushColor(qRgb(255, 255, 0));
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    for (int x = 0; x < canvas.Width(); ++x) {
        canvas.SetPixel(x, 0, qRgb(255, 0, 0));
        canvas.SetPixel(x, canvas.Height() - 1, qRgb(255, 0, 0));
    }
}

struct Picture {
    Canvas canvas;
    QWidget area;
    PictureBox* box;
    int redrawn = 0;
    Picture() {
        area.resize(120, 80);
        box = new PictureBox(&canvas, &area);
        box->setGeometry(area.rect());
        canvas.SetSize(120, 80);
        DrawFrame(canvas);
        box->SetRedrawAt([this](Canvas& target) {
            ++redrawn;
            DrawFrame(target);
        });
    }
};

class Window : public CanvasChildWindow {
public:
    Window(QMdiArea* area, const QString& name) : CanvasChildWindow(area, name, "Image1") {
        setWindowTitle(QStringLiteral("A long caption: |psi|^2"));
        SetShortPictureName(QStringLiteral("dots"));
    }
    QString PictureState() const override { return QStringLiteral("n=2 l=1 m=-1"); }

protected:
    void Redraw() override {}
};

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPictureExport : public QObject {
    Q_OBJECT
private slots:
    // The chosen kind of file is the size; at 1 the screen's pixels, else drawn afresh.
    void savedAtTheChosenSize_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("scale");
        QTest::addRow("screen") << 0 << 1;
        QTest::addRow("twice") << 1 << 2;
        QTest::addRow("four times") << 2 << 4;
    }
    void savedAtTheChosenSize() {
        QFETCH(int, choice);
        QFETCH(int, scale);
        Boxes boxes;
        Picture p;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        Answers answers(path, choice);
        QVERIFY(SavePictureAs(&p.area, &p.area, QStringLiteral("Offered.png")));
        QCOMPARE(answers.offered, QStringList{QStringLiteral("Offered.png")});
        QCOMPARE(answers.filters.first().count(QLatin1String("*.png")), 3);
        QVERIFY(boxes.shown.isEmpty());
        // The next dialog of this run starts where the picture went.
        QCOMPARE(QFileInfo(FileDialogStartFolder()).canonicalFilePath(),
                 QFileInfo(folder.path()).canonicalFilePath());
        const QImage png(path);
        QCOMPARE(png.size(), QSize(120, 80) * scale);
        QCOMPARE(p.redrawn, scale == 1 ? 0 : 1);
        // The red frame stays one device pixel thin: drawn afresh, not enlarged.
        QCOMPARE(png.pixel(5, 0), qRgb(255, 0, 0));
        QCOMPARE(png.pixel(5, 1), qRgb(255, 255, 0));
        QCOMPARE(png.pixel(5, png.height() - 1), qRgb(255, 0, 0));
        if (scale == 1) QCOMPARE(Rgb(png), Rgb(p.canvas.Image()));
        // Its density says its size at the screen's 96 dpi.
        QCOMPARE(png.dotsPerMeterX(), qRound(96 * scale / 0.0254));
    }

    // A file that cannot be written is reported, an older file stays, Cancel writes nothing.
    void failuresDestroyNothing() {
        Boxes boxes;
        Picture p;
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
        {
            Answers answers(folder.filePath(QStringLiteral("taken.png")));
            QVERIFY(!SavePictureAs(&p.area, &p.area, QStringLiteral("x.png")));
        }
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().contains(QLatin1String("could not be saved")));
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken.png"))).isDir());

        const QString old = folder.filePath(QStringLiteral("old.png"));
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older file");
        file.close();
        QString why;
        QVERIFY(!WritePng(old, QImage(), &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("an older file"));
        file.close();

        boxes.shown.clear();
        Answers cancel{QString()};
        QVERIFY(!SavePictureAs(&p.area, &p.area, QStringLiteral("x.png")));
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.png"});
    }

    // Every picture window of a frame, made before or after, gets the menu and its name; one
    // whose right button has another use does not.
    void everyPictureWindowOfAFrameGetsTheMenu() {
        QApplication::setApplicationName(QStringLiteral("Lumora"));
        QMdiArea area;
        area.resize(600, 400);
        auto* before = new Window(&area, QStringLiteral("Before"));
        OfferPictureMenus(&area);
        area.show();
        auto* after = new Window(&area, QStringLiteral("After"));
        auto* refusing = new Window(&area, QStringLiteral("Refusing"));
        refusing->Client()->setContextMenuPolicy(Qt::PreventContextMenu);
        for (QMdiSubWindow* w : area.subWindowList())
            w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        for (Window* w : {before, after}) {
            QVERIFY2(w->Client()->findChild<QAction*>(QStringLiteral("PictureMenuSave")),
                     qPrintable(w->objectName()));
            QCOMPARE(w->Client()->actions().size(), 2);
            QCOMPARE(w->Client()->contextMenuPolicy(), Qt::ActionsContextMenu);
        }
        QVERIFY(refusing->Client()->actions().isEmpty());
        QCOMPARE(OfferedPictureFileName(*after), QStringLiteral("Lumora dots n=2 l=1 m=-1.png"));
        area.setActiveSubWindow(after);
        QCOMPARE(ActivePictureWindow(&area), static_cast<ChildWindow*>(after));
    }
};

QTEST_MAIN(TestPictureExport)
#include "tst_pictureexport.moc"
