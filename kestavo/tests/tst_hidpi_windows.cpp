// Tests of Kestavo on a projector screen of 2 device pixels per logical pixel and beside it one
// of 1 and one of 1.5: the windows keep their logical layout while their pictures and glyphs
// are drawn at the screen's pixels, a move to another screen draws them at its ratio, and a
// print draws them again at its own.
#include "KestavoFormFixture.h"
#include "PixelCounts.h"
#include "kestavo/core/TrajectoryRules.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/LogGraph.h"
#include "kestavo/paint/PolarDiagram.h"
#include "kestavo/ui/Berech.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/ui/Polard.h"
#include "kestavo/ui/Szintill.h"
#include "kestavo/ui/Trickf1.h"
#include "DeviceRatio.h"
#include "FileDialogs.h"
#include "MainWindowKit.h"
#include "PictureBox.h"
#include "ShapeControl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kestavo;

namespace {

using kestavo_test::FlushDeletes;

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

// A canvas at `ratio` with its client's logical size and Px of it in device pixels.
void ExpectCanvasAt(platform::CanvasChildWindow* window, double ratio) {
    QVERIFY(window);
    const platform::Canvas& picture = window->Picture();
    QCOMPARE(picture.DevicePixelRatio(), ratio);
    QCOMPARE(QSize(picture.LogicalWidth(), picture.LogicalHeight()), window->ClientSize());
    QCOMPARE(QSize(picture.Width(), picture.Height()),
             QSize(picture.Px(picture.LogicalWidth()), picture.Px(picture.LogicalHeight())));
}

// The main window onto the screen of that ratio, as a teacher dragging it to a projector.
void MoveTo(TKestavoForm& form, double ratio) {
    QScreen* screen = ScreenOfRatio(ratio);
    QVERIFY(screen);
    form.showNormal();
    form.setGeometry(QRect(screen->geometry().topLeft() + QPoint(10, 10), QSize(1200, 900)));
    QTRY_COMPARE(platform::DevicePixelRatioOf(&form), ratio);
}

// The trajectory view's part of a print of the main window at 3.
QImage PrintedTrajectoryViewAt3(TKestavoForm& form) {
    TBerechnungwindow* window = form.Berechnungwindow();
    const platform::Canvas& view = window->View();
    const QRect area = platform::ClientAreaBelowMenu(&form);
    const QImage printed =
        platform::RenderAtRatio(&form, area, 3.0).convertToFormat(QImage::Format_RGB32);
    const QPoint origin = (window->Image1()->mapTo(&form, QPoint(0, 0)) - area.topLeft()) * 3;
    return printed.copy(QRect(origin, QSize(3 * view.LogicalWidth(), 3 * view.LogicalHeight())));
}

HitCounts SomeHits() {
    HitCounts table;
    for (int theta = -179; theta <= 179; ++theta)
        if (theta != 0) table.Set(theta, 50000 / (1 + 2 * std::abs(theta)));
    return table;
}

} // namespace

class TestHiDpiWindows : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = kestavo_test::MakeForm();
        QVERIFY(form_);
    }
    void cleanup() {
        form_.reset();
        FlushDeletes();
    }

    // The set-up and the screen have the projector's pixels, with the foil's shape over the
    // foil the picture draws; the glyphs and the window icon are drawn at 2 and at 1.5.
    void animationWindowsHaveTheScreensPixels() {
        QCOMPARE(platform::DevicePixelRatioOf(form_.get()), 2.0);
        TtrickFilmwindow* setup = form_->TrickFilm();
        ExpectCanvasAt(setup, 2.0);
        ExpectCanvasAt(form_->Szintillation(), 2.0);
        const AnimationState& state = form_->Animation();
        const QRect foil = setup->goldfolie()->geometry();
        QCOMPARE(QPoint(state.AnimCenterX, state.AnimCenterY), 2 * (foil.topLeft() + QPoint(5, 5)));
        // The ring's right end, the last device pixel of the block of its logical one.
        QCOMPARE(
            setup->Picture().Pixel(state.AnimCenterX + state.AnimRadius - 1, state.AnimCenterY),
            kestavo_colors::Silver);

        const auto* start = kestavo_test::Find<QAbstractButton>(*form_, "BitBtn6");
        QVERIFY(start);
        for (const double ratio : {2.0, 1.5}) {
            const QPixmap glyph = start->icon().pixmap(start->iconSize(), ratio);
            QCOMPARE(glyph.devicePixelRatio(), ratio);
            QCOMPARE(glyph.size(), start->iconSize() * ratio);
            QCOMPARE(form_->windowIcon().pixmap(QSize(32, 32), ratio).size(),
                     QSize(32, 32) * ratio);
        }
    }

    // On the projector a saved picture has the screen's device pixels: the polar diagram's PNG
    // is its canvas of ratio 2, pixel for pixel, twice the window's logical size each way.
    void aSavedPictureHasTheProjectorsPixels() {
        QVERIFY(QMetaObject::invokeMethod(form_.get(), "SimulationClick"));
        FlushDeletes();
        form_->Simulation().HitTable = SomeHits();
        form_->PolarDiagram()->Formresize();
        form_->MdiArea()->setActiveSubWindow(form_->PolarDiagram());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("polar.png"));
        platform::SetFileDialogAnswerHook([&path](const platform::FileDialogRequest&) {
            return platform::FileDialogAnswer{path, 0};
        });
        form_->SavePictureClick();
        platform::SetFileDialogAnswerHook({});
        const QImage png(path);
        const QImage shown = form_->PolarDiagram()->Picture().Image();
        QCOMPARE(png.size(), form_->PolarDiagram()->Client()->size() * 2);
        // A file knows no ratio: the pixels are compared as they stand.
        QImage expected = shown.convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1);
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), expected);
    }

    // On a screen of 1 the plots are drawn at 1, pixel for pixel the pictures of ratio 1; on one
    // of 1.5 they get its pixels.
    void aMoveToAnotherScreenDrawsAtItsRatio() {
        QVERIFY(QMetaObject::invokeMethod(form_.get(), "SimulationClick"));
        FlushDeletes();
        form_->Simulation().HitTable = SomeHits();
        form_->Graph()->Zeichne();
        form_->PolarDiagram()->Formresize();
        ExpectCanvasAt(form_->Graph(), 2.0);
        ExpectCanvasAt(form_->PolarDiagram(), 2.0);

        MoveTo(*form_, 1.0);
        QTRY_COMPARE(form_->Graph()->Picture().DevicePixelRatio(), 1.0);
        QTRY_COMPARE(form_->PolarDiagram()->Picture().DevicePixelRatio(), 1.0);
        ExpectCanvasAt(form_->Graph(), 1.0);
        ExpectCanvasAt(form_->PolarDiagram(), 1.0);
        const platform::Canvas& polar = form_->PolarDiagram()->Picture();
        platform::Canvas expected(polar.LogicalWidth(), polar.LogicalHeight());
        std::int32_t maxHitAngle = form_->Simulation().MaxHitAngle;
        PaintPolarDiagram(expected, form_->Simulation().HitTable, maxHitAngle);
        QCOMPARE(polar.Image(), expected.Image());

        MoveTo(*form_, 1.5);
        QTRY_COMPARE(form_->Graph()->Picture().DevicePixelRatio(), 1.5);
        ExpectCanvasAt(form_->Graph(), 1.5);
        QTRY_COMPARE(form_->PolarDiagram()->Picture().DevicePixelRatio(), 1.5);
    }

    // The trajectory view is drawn at the projector's pixels with the source where the scale
    // puts it, and on a screen of 1 again at 1 with the source where it stands there.
    void trajectoryViewFollowsTheScreen() {
        form_->BerechnungClick();
        TBerechnungwindow* window = form_->Berechnungwindow();
        QVERIFY(window);
        const platform::Canvas& view = window->View();
        QCOMPARE(view.DevicePixelRatio(), 2.0);
        QCOMPARE(QSize(view.LogicalWidth(), view.LogicalHeight()), window->ClientSize());
        QCOMPARE(view.Height(), 2 * view.LogicalHeight());
        const TrajectoryView& state = form_->View();
        QCOMPARE(state.PixelsPerFm, view.Height() / state.ZoomRange);
        const int impactFm = kestavo_test::Find<QScrollBar>(*form_, "ScrollBar1")->value();
        const int top = SourceTopPx(LogicalOriginYPx(state), impactFm, LogicalPixelsPerFm(state));
        QCOMPARE(window->RadioProbe()->y(), top);
        // The nucleus at the centre of the view, in device pixels.
        QCOMPARE(view.Pixel(state.OriginXPx, state.OriginYPx), kestavo_colors::Purple);

        MoveTo(*form_, 1.0);
        QTRY_COMPARE(form_->Berechnungwindow()->View().DevicePixelRatio(), 1.0);
        const TrajectoryView& plain = form_->View();
        QCOMPARE(plain.Ratio, 1.0);
        QCOMPARE(form_->Berechnungwindow()->RadioProbe()->y(),
                 SourceTopPx(plain.OriginYPx, impactFm, plain.PixelsPerFm));
    }

    // A print at 3 draws the graph again from the table: exactly the graph drawn at 3 directly,
    // and the program's table and scale as they were.
    void aPrintDrawsThePlotsAgainAtItsRatio() {
        QVERIFY(QMetaObject::invokeMethod(form_.get(), "SimulationClick"));
        FlushDeletes();
        form_->Simulation().HitTable = SomeHits();
        form_->Graph()->Zeichne();
        const std::int32_t maxHitAngle = form_->Simulation().MaxHitAngle;

        const QRect area = platform::ClientAreaBelowMenu(form_.get());
        const QImage printed =
            platform::RenderAtRatio(form_.get(), area, 3.0).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(printed.size(), area.size() * 3);
        QCOMPARE(form_->Simulation().MaxHitAngle, maxHitAngle);
        QCOMPARE(form_->Graph()->Picture().DevicePixelRatio(), 2.0);

        platform::PictureBox* box = form_->Graph()->PictureControl();
        platform::Canvas expected(box->width(), box->height(), 3.0);
        std::int32_t angle = maxHitAngle;
        // The graph was drawn before, so its drawing starts from the font the last one left.
        PrepareGraphCanvas(expected);
        expected.SetFontName(QStringLiteral("Arial"));
        PaintLogGraph(expected, form_->Simulation().HitTable, angle,
                      form_->Graph()->MinPlotAngle());
        const QPoint origin = (box->mapTo(form_.get(), QPoint(0, 0)) - area.topLeft()) * 3;
        // The legend label lies over the graph's right part: the comparison stops left of it.
        const int legendLeft = 3 * form_->Graph()->Label1()->x();
        const QRect compared(0, 0, std::min(legendLeft, expected.Width()), expected.Height());
        QImage region = printed.copy(QRect(origin, compared.size()));
        QCOMPARE(pixel_test::DifferingPixels(region, expected.Image().copy(compared)), 0);
    }

    // A print at 3 of a family, then a run in red with a change of the circle and a wider pen
    // on the way: every pixel outside the source is the same drawing made at 3 in that order, not
    // the screen's picture enlarged.
    void aPrintDrawsTheTrajectoriesAgainAtItsRatio() {
        form_->BerechnungClick();
        auto* energyBar = kestavo_test::Find<QScrollBar>(*form_, "ScrollBar2");
        auto* chargeBar = kestavo_test::Find<QScrollBar>(*form_, "ScrollBar9");
        auto* circleBar = kestavo_test::Find<QScrollBar>(*form_, "ScrollBar3");
        auto* impactBar = kestavo_test::Find<QScrollBar>(*form_, "ScrollBar1");
        QVERIFY(energyBar && chargeBar && circleBar && impactBar);
        const double energyMeV = EnergyMeVOf(energyBar->value());
        const int chargeZ = chargeBar->value();
        form_->BitBtn4Click();
        impactBar->setValue(100);
        form_->rot1Click();
        form_->BitBtn3Click();
        for (int tick = 0; tick < 30; ++tick)
            form_->Timer1Timer();
        circleBar->setValue(120);
        form_->N21Click();
        for (int tick = 0; tick < 30; ++tick)
            form_->Timer1Timer();
        QVERIFY(form_->View().TrajectoryRunning);

        TBerechnungwindow* window = form_->Berechnungwindow();
        const platform::Canvas& view = window->View();
        const QImage region = PrintedTrajectoryViewAt3(*form_);

        platform::Canvas fresh(view.LogicalWidth(), view.LogicalHeight(), 3.0);
        TrajectoryView v;
        v.ZoomRange = form_->View().ZoomRange;
        DrawCoordinateSystem(fresh, v, 200, 200, 1);
        DrawAutomaticFamily(fresh, v, energyMeV, chargeZ, TrajectoryPen{kestavo_colors::Black, 1});
        BeginSingleRun(v, 100, energyMeV, chargeZ);
        for (int tick = 0; tick < 30; ++tick)
            RunStep(fresh, v, TrajectoryPen{kestavo_colors::Red, 1});
        RemoveSprite(fresh, v);
        ChangeCircle(fresh, v, 120);
        for (int tick = 0; tick < 30; ++tick)
            RunStep(fresh, v, TrajectoryPen{kestavo_colors::Red, 2});

        // The source lies over the view: the pixels under it are left out.
        const QRect probe = window->RadioProbe()->geometry();
        QImage expected = fresh.Image().convertToFormat(QImage::Format_RGB32);
        QImage shown = region;
        const QRect hidden(probe.topLeft() * 3, probe.size() * 3);
        for (QImage* image : {&expected, &shown})
            for (int y = hidden.top(); y <= hidden.bottom(); ++y)
                for (int x = hidden.left(); x <= hidden.right(); ++x)
                    if (image->rect().contains(x, y)) image->setPixel(x, y, 0xff000000u);
        QCOMPARE(pixel_test::DifferingPixels(shown, expected), 0);
        QVERIFY(pixel_test::DifferingPixels(shown, view.Image().scaled(region.size())) > 100);
    }

    // A print at 3 of the trajectory view after the family: the coordinate system at the print's
    // pixels, its axis three device pixels wide, and the trajectories drawn again there.
    void aPrintOfTheTrajectoryViewIsDrawnAtItsRatio() {
        form_->BerechnungClick();
        form_->BitBtn4Click();
        TBerechnungwindow* window = form_->Berechnungwindow();
        const platform::Canvas& view = window->View();
        const QImage region = PrintedTrajectoryViewAt3(*form_);
        // The count axis at logical column 30, seen at the row of the view's middle.
        const int row = region.height() / 2 + 7;
        int axis = 0;
        for (int x = 3 * 30 - 3; x < 3 * 30 + 6; ++x)
            axis += region.pixel(x, row) == kestavo_colors::Grey;
        QCOMPARE(axis, 3);
        QCOMPARE(region.pixel(3 * 30 - 1, row), kestavo_colors::White);
        int black = 0, shownBlack = 0;
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x)
                black += region.pixel(x, y) == kestavo_colors::Black;
        for (int y = 0; y < view.Height(); ++y)
            for (int x = 0; x < view.Width(); ++x)
                shownBlack += view.Pixel(x, y) == kestavo_colors::Black;
        // Left of the family's starts, above and below the source (which lies over the view)
        // and the head-on trajectory along the middle row, the axis with its ticks and labels
        // is exactly the coordinate system drawn at 3, not the screen's picture enlarged.
        platform::Canvas fresh(view.LogicalWidth(), view.LogicalHeight(), 3.0);
        TrajectoryView freshState;
        freshState.ZoomRange = form_->View().ZoomRange;
        DrawCoordinateSystem(fresh, freshState, 200, form_->View().CircleRadiusFm, 1);
        const QImage enlarged = view.Image().scaled(region.size());
        const QRect probe = window->RadioProbe()->geometry();
        const int middle = LogicalOriginYPx(form_->View());
        QVERIFY(probe.bottom() < middle - 3);
        int fromFresh = 0, fromEnlarged = 0;
        for (const QRect strip : {QRect(0, 0, 120, probe.top()),
                                  QRect(0, probe.bottom() + 1, 120, middle - 3 - probe.bottom()),
                                  QRect(0, middle + 4, 120, view.LogicalHeight())}) {
            const QRect device(strip.topLeft() * 3, strip.size() * 3);
            fromFresh += pixel_test::DifferingPixels(region, fresh.Image(), device);
            fromEnlarged += pixel_test::DifferingPixels(region, enlarged, device);
        }
        QCOMPARE(fromFresh, 0);
        QVERIFY(fromEnlarged > 100);
        // Lines 3 device pixels wide where the screen's are 2: about (3 / 2)^2 as many pixels.
        QVERIFY2(black > 2 * shownBlack && black < 3 * shownBlack,
                 qPrintable(QStringLiteral("%1 vs %2").arg(black).arg(shownBlack)));
    }

    // A print at 3 of the set-up after particles with "remain": above the ring, with its "90°",
    // exactly the set-up drawn at 3, and the grey marks where the particles arrived on the ring
    // as the screen shows them.
    void aPrintOfTheSetUpKeepsItsMarks() {
        form_->BitBtn6Click();
        AnimationState& animation = form_->Animation();
        animation.ActivityLevel = 1;
        TtrickFilmwindow* setup = form_->TrickFilm();
        const platform::Canvas& shown = setup->Picture();
        for (int tick = 0;
             tick < 2000 &&
             (pixel_test::CountColor(shown, kestavo_colors::Grey) < 20 || animation.AnimFrame != 0);
             ++tick)
            form_->Timer1Timer();
        QCOMPARE(animation.AnimFrame, 0);
        QVERIFY(pixel_test::CountColor(shown, kestavo_colors::Grey) >= 20);

        const QRect area = platform::ClientAreaBelowMenu(form_.get());
        const QImage printed =
            platform::RenderAtRatio(form_.get(), area, 3.0).convertToFormat(QImage::Format_RGB32);
        platform::Canvas fresh(shown.LogicalWidth(), shown.LogicalHeight(), 3.0);
        AnimationState state;
        PaintSetup(fresh, state);
        const QPoint origin =
            (setup->PictureControl()->mapTo(form_.get(), QPoint(0, 0)) - area.topLeft()) * 3;
        const QImage region = printed.copy(QRect(origin, fresh.Image().size()));
        // Right of the shapes of source and aperture, down to the ring's top row.
        const QRect shape1 = setup->Shape1()->geometry();
        const QRect above(3 * 60, 0, fresh.Width() - 3 * 60, 3 * shape1.top());
        QCOMPARE(pixel_test::DifferingPixels(region, fresh.Image(), above), 0);
        const QImage enlarged = shown.Image().scaled(fresh.Image().size());
        QVERIFY(pixel_test::DifferingPixels(region, enlarged, above) > 0);

        int printedMarks = 0;
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x)
                printedMarks += region.pixel(x, y) == kestavo_colors::Grey;
        QVERIFY(printedMarks >= pixel_test::CountColor(shown, kestavo_colors::Grey));
    }

private:
    std::unique_ptr<TKestavoForm> form_;
};

int main(int argc, char* argv[]) {
    // The off-screen platform orders the screens by name and makes the first the primary one:
    // the projector.
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + ATOM_TEST_DATA_DIR "/screens_hidpi.json");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestavo"));
    kestavo_test::Boxes boxes;
    TestHiDpiWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi_windows.moc"
