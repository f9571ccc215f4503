// Tests that every label Lumora draws into a picture is readable in full in the presentation
// mode at the sizes the mode itself gives the windows (the panels grow, so the pictures shrink)
// on the screen the test runs on: CTest runs it on small, large and very large screens at 100 %,
// 150 % and 200 % (ATOM_TEST_SCREEN names the screen file).
#include "MainFormFixture.h"
#include "PictureTestSupport.h"
#include "lumora/core/Random.h"
#include "lumora/formulas/FormulaPictures.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/paint/Surface3D.h"
#include "lumora/ui/PictureWindow.h"
#include "lumora/ui/Psifkt.h"
#include "Canvas.h"
#include "ChildWindow.h"
#include "Presentation.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace lumora;
using platform::Presentation;

namespace {

using picture_test::MakeState;
using Painter = std::function<void(platform::Canvas&, AtomState&)>;

const int kCoordSizes[] = {1, 3, 6, 7, 11, 12, 21, 22, 31, 32, 51, 52, 71, 72, 151, 152, 250, 251,
                           400};

// The logical size and ratio of a window's picture as the mode left it.
struct PictureSize {
    QSize size;
    double ratio = 1;
};

} // namespace
Q_DECLARE_METATYPE(PictureSize)
namespace {

QStringList FaultsOf(const Painter& paint, const PictureSize& picture, AtomState state) {
    platform::Canvas canvas(picture.size.width(), picture.size.height(), picture.ratio);
    platform::DrawingLog log;
    canvas.SetLog(&log);
    paint(canvas, state);
    return platform::LabelFaults(log, canvas.Image().size());
}

// The height in device pixels of the ink right above the longest horizontal stroke of a black
// on white picture: in "1 over root pi" the numerator 1, a digit as high as the capitals.
int HeightAboveLongestStroke(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
    const auto dark = [&image](int x, int y) { return image.constScanLine(y)[x] < 128; };
    int barY = -1, barLeft = 0, barRight = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0, run = 0; x < image.width(); ++x) {
            run = dark(x, y) ? run + 1 : 0;
            if (run > barRight - barLeft + 1) {
                barY = y;
                barLeft = x - run + 1;
                barRight = x;
            }
        }
    const auto inkRow = [&](int y) {
        for (int x = barLeft; x <= barRight; ++x)
            if (dark(x, y)) return true;
        return false;
    };
    int y = barY - 1;
    while (y >= 0 && inkRow(y)) --y; // the rest of a bar thicker than one row
    while (y >= 0 && !inkRow(y)) --y;
    int height = 0;
    for (; y >= 0 && inkRow(y); --y) ++height;
    return height;
}

void Enter(TMainForm& form, const char* field, const QString& value) {
    auto* edit = form.findChild<QToolBar*>(QStringLiteral("Panel1Bar"))->findChild<QLineEdit*>(field);
    edit->setText(value);
    const QByteArray exit = "Edit" + QByteArray(field).mid(4) + "Change";
    QMetaObject::invokeMethod(&form, exit.constData());
}

QString Where(const PictureSize& p) {
    return QStringLiteral("%1x%2 at %3: ").arg(p.size.width()).arg(p.size.height()).arg(p.ratio);
}

// The labels of a picture on white that touch other ink: a label's box holds ink of its own
// colour only, and the free pixel round the box none at all. This sees what the log of straight
// lines cannot: a slanting ray, an arc or a curve through a label.
QStringList InkFaults(const QImage& image, const platform::DrawingLog& log) {
    constexpr QRgb kWhite = 0xffffffffu;
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    QStringList faults;
    for (const platform::DrawingLog::Text& label : log.texts) {
        const QRect box = label.ink.intersected(picture.rect());
        QHash<QRgb, int> colours;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (const QRgb pixel = picture.pixel(x, y); pixel != kWhite) ++colours[pixel];
        QRgb own = kWhite;
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            if (own == kWhite || it.value() > colours.value(own)) own = it.key();
        const QRect around = label.ink.adjusted(-1, -1, 1, 1).intersected(picture.rect());
        int foreign = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (pixel != kWhite && !(pixel == own && label.ink.contains(x, y))) ++foreign;
            }
        if (foreign > 0)
            faults
                << QStringLiteral("\"%1\" touches %2 px of other ink").arg(label.text).arg(foreign);
    }
    return faults;
}

// A spherical picture's faults: what the log shows, and ink touching a label; and the labels
// it shows.
struct SphericalDrawing {
    QStringList faults;
    QStringList labels;
};

SphericalDrawing DrawSpherical(const PictureSize& picture, int l, int m) {
    platform::Canvas canvas(picture.size.width(), picture.size.height(), picture.ratio);
    platform::DrawingLog log;
    canvas.SetLog(&log);
    PaintSpherical(canvas, MakeState(l + 1, l, m, 3));
    SphericalDrawing drawing{
        platform::LabelFaults(log, canvas.Image().size()) + InkFaults(canvas.Image(), log), {}};
    for (const platform::DrawingLog::Text& label : log.texts)
        drawing.labels << label.text;
    return drawing;
}

// The states of the spherical checks: one lobe round, along z, across it, and many.
const std::pair<int, int> kSphericalStates[] = {{0, 0},  {1, 0}, {1, 1}, {2, 1},
                                                {2, -1}, {2, 0}, {3, 0}, {3, 3}};
} // namespace

class TestLabelsPresentation : public QObject {
    Q_OBJECT
private slots:
    // The sizes come from the real windows: switched into the mode as a user does, and started
    // in it (the windows then take their first places in the mode). The second form stays.
    void initTestCase() {
        main_form_test::AnswerBoxesWithOk();
        for (int started = 0; started < 2; ++started) {
            form_.reset();
            if (started) Presentation::SetOn(true);
            form_ = main_form_test::MakeStartedForm();
            QVERIFY(form_);
            Presentation::SetOn(true);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            form_->Button1Click();
            for (const char* name : {"Form1", "Form2", "Form3", "Form5", "Form6"}) {
                auto* window = form_->MdiArea()->findChild<PictureWindow*>(QString::fromLatin1(name));
                QVERIFY(window);
                const platform::Canvas& canvas = window->Picture();
                QVERIFY2(canvas.LogicalWidth() > 0 && canvas.LogicalHeight() > 0, name);
                sizes_[started][name[4] - '0'] = {QSize(canvas.LogicalWidth(), canvas.LogicalHeight()),
                                                  canvas.DevicePixelRatio()};
            }
            const QScreen* screen = QGuiApplication::primaryScreen();
            qInfo("screen %dx%d at %g, %s: dots %dx%d, colours %dx%d, spherical %dx%d",
                  screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio(),
                  started ? "started in the mode" : "switched", sizes_[started][1].size.width(),
                  sizes_[started][1].size.height(), sizes_[started][3].size.width(),
                  sizes_[started][3].size.height(), sizes_[started][6].size.width(),
                  sizes_[started][6].size.height());
        }
    }
    void cleanupTestCase() {
        form_.reset();
        Presentation::SetOn(false);
    }

    void planePicturesLabelsAreClear_data() {
        QTest::addColumn<bool>("colored");
        QTest::addColumn<int>("started");
        for (int started = 0; started < 2; ++started) {
            const char* how = started ? "started in the mode" : "switched";
            QTest::addRow("dots, %s", how) << false << started;
            QTest::addRow("colours, %s", how) << true << started;
        }
    }
    void planePicturesLabelsAreClear() {
        QFETCH(bool, colored);
        QFETCH(int, started);
        const PictureSize picture = sizes_[started][colored ? 3 : 1];
        const Painter paint = [colored, &picture](platform::Canvas& canvas, AtomState& state) {
            if (colored) {
                PaintColored(canvas, state, picture.size.height());
            } else {
                PseudoRandom random(1);
                PaintDotIntensity(canvas, state, random);
            }
        };
        QStringList all;
        for (int size : kCoordSizes) {
            const QStringList faults = FaultsOf(paint, picture, MakeState(1, 0, 0, size));
            if (!faults.isEmpty())
                all << Where(picture) + QStringLiteral("size %1: ").arg(size) + faults.join("; ");
        }
        QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1Char('\n'))));
    }

    void otherPicturesLabelsAreClear_data() {
        QTest::addColumn<int>("started");
        QTest::addRow("switched") << 0;
        QTest::addRow("started in the mode") << 1;
    }
    void otherPicturesLabelsAreClear() {
        QFETCH(int, started);
        const PictureSize* sizes_ = this->sizes_[started];
        QStringList all;
        for (int size : kCoordSizes)
            for (RadialMode mode : {RadialMode::R, RadialMode::RSquared, RadialMode::RTimesRSquared}) {
                const QStringList faults = FaultsOf(
                    [mode](platform::Canvas& c, AtomState& st) { PaintRadial(c, st, mode); },
                    sizes_[5], MakeState(2, 1, 0, size));
                if (!faults.isEmpty())
                    all << Where(sizes_[5]) +
                               QStringLiteral("radial %1, mode %2: ").arg(size).arg(int(mode)) +
                               faults.join("; ");
            }
        for (const auto& [l, m] : kSphericalStates) {
            const QStringList faults = DrawSpherical(sizes_[6], l, m).faults;
            if (!faults.isEmpty())
                all << Where(sizes_[6]) + QStringLiteral("spherical %1,%2: ").arg(l).arg(m) +
                           faults.join("; ");
        }
        const QStringList faults = FaultsOf(
            [](platform::Canvas& c, AtomState& st) { Paint3D(c, st); }, sizes_[2], MakeState(2, 1, 0, 3));
        if (!faults.isEmpty()) all << Where(sizes_[2]) + QStringLiteral("3-D: ") + faults.join("; ");
        QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1Char('\n'))));
    }

    // The formula takes the mode's text size too, in a window grown for it that stays in the
    // area beside the spherical window; where the room to the area's edge is too small for
    // that, it fills the room. Every window's caption stays whole beside it.
    void formulaTakesTheModesTextSize_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("m");
        QTest::addColumn<bool>("measured");
        QTest::addRow("1s") << "1" << "0" << "0" << true;
        QTest::addRow("widest, 4d m = -1") << "4" << "2" << "-1" << false;
    }
    void formulaTakesTheModesTextSize() {
        QFETCH(QString, n);
        QFETCH(QString, l);
        QFETCH(QString, m);
        QFETCH(bool, measured);
        Enter(*form_, "Edit1", n);
        Enter(*form_, "Edit2", l);
        Enter(*form_, "Edit3", m);
        form_->Button1Click();
        auto* window = form_->MdiArea()->findChild<QMdiSubWindow*>(QStringLiteral("Form4"));
        auto* spherical = form_->MdiArea()->findChild<QMdiSubWindow*>(QStringLiteral("Form6"));
        QVERIFY(window && spherical);
        auto* picture = window->findChild<QLabel*>(QStringLiteral("Image1"));
        const QImage image = picture->pixmap().toImage();
        QVERIFY(!image.isNull());
        const QSize logical = image.deviceIndependentSize().toSize();
        QCOMPARE(window->widget()->size(), logical + QSize(2, 2));
        // Below some 960 logical pixels across (1024x768 at 150 % and 200 %) the windows are
        // narrower than their normal captions, in both modes.
        const bool roomy = QGuiApplication::primaryScreen()->geometry().width() >= 960;
        QStringList cut;
        for (QMdiSubWindow* each : form_->MdiArea()->subWindowList()) {
            const auto* child = qobject_cast<platform::ChildWindow*>(each);
            if (child && child->CaptionIsCut() && roomy)
                cut << QStringLiteral("%1 %2 px wide at %3 px: %4")
                           .arg(each->objectName())
                           .arg(each->width())
                           .arg(QFontInfo(child->CaptionFont()).pixelSize())
                           .arg(each->windowTitle());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        const QRect area(QPoint(0, 0), form_->MdiArea()->viewport()->size());
        QVERIFY(area.contains(window->geometry().topLeft()));
        QVERIFY(!window->geometry().intersects(spherical->geometry()));
        // Grown only as far as the room allows; a formula too wide for it already at its stored
        // size keeps that size, as with the mode off.
        const QSize stored = LoadFormulaPicture(FormulaPictureName(n.toInt(), l.toInt(), m.toInt())).size();
        QVERIFY(logical.width() >= stored.width() && logical.height() >= stored.height());
        QVERIFY2(area.contains(window->geometry()) || logical == stored,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window->x())
                                .arg(window->y())
                                .arg(window->width())
                                .arg(window->height())));
        if (!measured) return;
        const double capitals = HeightAboveLongestStroke(image) / image.devicePixelRatio();
        const bool roomFilled = window->geometry().right() >= area.right() - 3 ||
                                window->geometry().bottom() >= area.bottom() - 3;
        QVERIFY2(capitals >= Presentation::MinCapitalPixels() || roomFilled,
                 qPrintable(QStringLiteral("%1 px, asked %2").arg(capitals).arg(Presentation::MinCapitalPixels())));
    }

    // The colour scale stays whole inside its window on every screen, in the mode and out of
    // it: on the smallest it takes more lines.
    void colourScaleIsWholeInBothModes() {
        const auto faults = [this] {
            QStringList found;
            auto* window = form_->MdiArea()->findChild<QMdiSubWindow*>(QStringLiteral("Form3"));
            QWidget* panel = window->findChild<QWidget*>(QStringLiteral("Panel1"));
            if (panel->geometry().right() >= window->widget()->width()) found << QStringLiteral("panel");
            QList<QRect> taken;
            for (const QLabel* label : panel->findChildren<QLabel*>()) {
                const QRect box = label->geometry();
                const QString name = QStringLiteral("%1 at %2,%3 %4x%5 in %6 px")
                                         .arg(label->objectName())
                                         .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                         .arg(panel->width());
                if (!panel->rect().contains(box)) found << name;
                for (const QRect& other : taken)
                    if (other.intersects(box)) found << name + QStringLiteral(" (covers another)");
                taken << box;
            }
            return found;
        };
        QStringList all = faults();
        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QStringList normal = faults();
        for (const QString& fault : normal) all << QStringLiteral("mode off: ") + fault;
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1Char('\n'))));
    }

    // With the mode off too the formula stays in sight beside the widened spherical window:
    // at least a quarter of it at its stored size inside the area.
    void formulaStaysInSightWithTheModeOff() {
        Presentation::SetOn(false);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Enter(*form_, "Edit1", QStringLiteral("4"));
        Enter(*form_, "Edit2", QStringLiteral("2"));
        Enter(*form_, "Edit3", QStringLiteral("-1"));
        form_->Button1Click();
        auto* formula = form_->MdiArea()->findChild<TForm4*>(QStringLiteral("Form4"));
        QVERIFY(formula);
        const int right = formula->x() + formula->StoredWidth() / 4;
        const int area = form_->MdiArea()->viewport()->width();
        Presentation::SetOn(true);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY2(right <= area, qPrintable(QStringLiteral("%1 of %2").arg(right).arg(area)));
    }

    // The spherical picture at the sizes the mode gave it in real windows (measured on an X
    // server: switched into the mode, started in it, and after "All visible") on the screen the
    // test runs on: no label touches a line, the ray, the arc, the curve or another label, none
    // is cut, and the labels that fit are there.
    void sphericalLabelsClearAtMeasuredSizes_data() {
        struct Measured {
            QSize screen;
            double ratio;
            QSize picture;
            const char* labels;
        };
        static const Measured kMeasured[] = {
            {{1920, 1080}, 1, {217, 174}, "z xy θ"},   {{1920, 1080}, 1, {197, 154}, "z xy θ"},
            {{1280, 720}, 1.5, {140, 109}, "z xy θ"},  {{1280, 720}, 1.5, {120, 89}, "z xy θ"},
            {{960, 540}, 2, {103, 79}, "z xy θ"},      {{960, 540}, 2, {83, 59}, "z xy"},
            {{1024, 768}, 1, {167, 135}, "z xy θ"},    {{1024, 768}, 1, {147, 115}, "z xy θ"},
            {{683, 512}, 1.5, {108, 85}, "z xy θ"},    {{683, 512}, 1.5, {88, 65}, "z xy"},
            {{512, 384}, 2, {78, 58}, "z xy"},         {{512, 384}, 2, {58, 38}, "z xy"},
            {{3840, 2160}, 1, {445, 363}, "z xy θ"},   {{3840, 2160}, 1, {425, 343}, "z xy θ"},
            {{2560, 1440}, 1.5, {292, 235}, "z xy θ"}, {{2560, 1440}, 1.5, {272, 215}, "z xy θ"},
            {{1920, 1080}, 2, {217, 174}, "z xy θ"},   {{1920, 1080}, 2, {197, 154}, "z xy θ"},
        };
        QTest::addColumn<PictureSize>("picture");
        QTest::addColumn<QStringList>("labels");
        const QScreen* screen = QGuiApplication::primaryScreen();
        for (const Measured& row : kMeasured)
            if (row.screen == screen->geometry().size() && row.ratio == screen->devicePixelRatio())
                QTest::addRow("%dx%d", row.picture.width(), row.picture.height())
                    << PictureSize{row.picture, row.ratio}
                    << QString::fromUtf8(row.labels).split(QLatin1Char(' '));
    }
    void sphericalLabelsClearAtMeasuredSizes() {
        QFETCH(PictureSize, picture);
        QFETCH(QStringList, labels);
        QStringList all;
        for (const auto& [l, m] : kSphericalStates) {
            const SphericalDrawing drawing = DrawSpherical(picture, l, m);
            for (const QString& label : labels)
                if (!drawing.labels.contains(label))
                    all << QStringLiteral("%1,%2: no \"%3\"").arg(l).arg(m).arg(label);
            if (!drawing.faults.isEmpty())
                all << QStringLiteral("%1,%2: ").arg(l).arg(m) + drawing.faults.join("; ");
        }
        QVERIFY2(all.isEmpty(), qPrintable(Where(picture) + all.join(QLatin1Char('\n'))));
    }

    // A window resized by hand gives the picture any size: at each, a label is clear or left
    // out.
    void sphericalLabelsClearAtEverySize() {
        const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        QStringList all;
        for (int width = 20; width <= 480; width += 23)
            for (int height = 20; height <= 400; height += 19)
                for (const auto& [l, m] :
                     {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 3}}) {
                    const PictureSize picture{QSize(width, height), ratio};
                    const SphericalDrawing drawing = DrawSpherical(picture, l, m);
                    if (!drawing.faults.isEmpty())
                        all << Where(picture) + QStringLiteral("%1,%2: ").arg(l).arg(m) +
                                   drawing.faults.join("; ");
                }
        QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<TMainForm> form_;
    // Switched into the mode [0] and started in it [1], by window number.
    PictureSize sizes_[2][7];
};

int main(int argc, char* argv[]) {
    const QByteArray screen = qgetenv("ATOM_TEST_SCREEN");
    return main_form_test::RunOnScreen<TestLabelsPresentation>(
        screen.isEmpty() ? "screen1920x1080.json" : screen.constData(), argc, argv);
}

#include "tst_labels_presentation.moc"
