// Tests of Kestavo's four picture windows on their own: placement, captions, title buttons,
// the picture that fills the client and follows resizes, clicks and the icon, the set-up's
// shapes with their hints, the scintillation screen's fixed border and freeing on close.
#include "PixelCounts.h"
#include "kestavo/core/Animation.h"
#include "kestavo/core/CountingSimulation.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/KestavoColors.h"
#include "kestavo/paint/LogGraph.h"
#include "kestavo/paint/PolarDiagram.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/ui/Polard.h"
#include "ShapeControl.h"
#include "kestavo/ui/Szintill.h"
#include "kestavo/ui/Trickf1.h"
#include "Accessibility.h"
#include "PictureBox.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QtTest>

#include <functional>

using namespace kestavo;

using pixel_test::DifferingPixels;

namespace {

// The main window's free client area the windows are placed from.
constexpr int MainClientWidth = 1000;
constexpr int MainClientHeight = 700;

enum class Kind { Setup, Screen, Polar, Graph };

// A main window whose central widget is the MDI area, with the state the windows read.
struct Frame {
    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    AnimationState animation;
    CountingSimulation sim;

    Frame() {
        window.setCentralWidget(area);
        window.resize(MainClientWidth, MainClientHeight);
        window.show();
    }
    platform::CanvasChildWindow* Create(Kind kind) {
        switch (kind) {
        case Kind::Setup:
            return new TtrickFilmwindow(area, animation, MainClientWidth, MainClientHeight);
        case Kind::Screen:
            return new Tszintillation(area, animation, MainClientWidth, MainClientHeight);
        case Kind::Polar:
            return new TForm1(area, sim, MainClientWidth, MainClientHeight);
        case Kind::Graph:
            return new TGraph(area, sim, MainClientWidth, MainClientHeight);
        }
        return nullptr;
    }
};

// What the window's picture must hold after `drawings` drawings at `size`, drawn by the paint
// functions on a canvas of our own. The graph writes its labels in the default font at its
// very first drawing and in Arial afterwards, so the count matters there.
QImage Reference(Kind kind, QSize size, const CountingSimulation& sim, int drawings = 1) {
    platform::Canvas canvas;
    AnimationState animation;
    std::int32_t maxHitAngle = sim.MaxHitAngle;
    if (kind == Kind::Graph) PrepareGraphCanvas(canvas);
    canvas.SetSize(size.width(), size.height());
    for (int k = 0; k < drawings; ++k) {
        switch (kind) {
        case Kind::Setup:
            PaintSetup(canvas, animation);
            break;
        case Kind::Screen:
            PaintScreen(canvas, animation);
            break;
        case Kind::Polar:
            PaintPolarDiagram(canvas, sim.HitTable, maxHitAngle);
            break;
        case Kind::Graph:
            PaintLogGraph(canvas, sim.HitTable, maxHitAngle);
            break;
        }
    }
    return canvas.Image();
}

void Redraw(platform::CanvasChildWindow* window, Kind kind) {
    switch (kind) {
    case Kind::Setup:
        static_cast<TtrickFilmwindow*>(window)->FormResize();
        break;
    case Kind::Screen:
        static_cast<Tszintillation*>(window)->FormResize();
        break;
    case Kind::Polar:
        static_cast<TForm1*>(window)->Formresize();
        break;
    case Kind::Graph:
        static_cast<TGraph*>(window)->Zeichne();
        break;
    }
}

// A pixel of the picture set to a colour no drawing uses, so a redraw shows.
constexpr QRgb Stain = 0xff123456u;
void StainPicture(platform::CanvasChildWindow* window) {
    window->Picture().SetPixel(3, 3, Stain);
}
bool Stained(platform::CanvasChildWindow* window) {
    return window->Picture().Pixel(3, 3) == Stain;
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void createdInPlaceWithCaptionColourAndPicture_data();
    void createdInPlaceWithCaptionColourAndPicture();
    void pictureFollowsResizeClickAndIcon_data();
    void pictureFollowsResizeClickAndIcon();
    void freedWhenClosed_data();
    void freedWhenClosed();
    void graphLegendKeepsToTheRightEdge();
    void setupShapesSitOnThePictureWithTheirHints();
    void setupRedrawForgetsThePathOnScreen();
    void minimizedPicturesTakeNoTick();
    void screenBorderDoesNotSize();
    void screenReaderNamesEveryControl();
    void noRoomAtAllIsNoFault();
};

void WindowsTest::createdInPlaceWithCaptionColourAndPicture_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<bool>("minMax");
    QTest::addColumn<QString>("pictureName");
    QTest::addColumn<QRgb>("background");
    // Places from the main client size 1000 x 700.
    QTest::addRow("set-up") << int(Kind::Setup) << "trickFilmwindow"
                            << "Setup of Experiment: Demonstrativ Scattering"
                            << QRect(0, 0, 995, 605) << true << "Image1" << kestavo_colors::Black;
    QTest::addRow("screen") << int(Kind::Screen) << "szintillation"
                            << "Szintillation Screen" << QRect(1, 607, 995, 88) << false << "Image1"
                            << kestavo_colors::Black;
    QTest::addRow("polar") << int(Kind::Polar) << "Form1"
                           << "Polar Diagram" << QRect(0, 0, 720, 685) << true << "Image1"
                           << kestavo_colors::Teal;
    QTest::addRow("graph") << int(Kind::Graph) << "Graph"
                           << "Graphical Representation (logarith.)" << QRect(730, 0, 260, 685)
                           << true << "Image2" << kestavo_colors::White;
}

void WindowsTest::createdInPlaceWithCaptionColourAndPicture() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, outer);
    QFETCH(bool, minMax);
    QFETCH(QString, pictureName);
    QFETCH(QRgb, background);
    Frame f;
    platform::CanvasChildWindow* window = f.Create(Kind(kind));
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), outer);

    // No close box: the frame draws one (and answers Ctrl+F4) for a window with a system menu.
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minMax);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), minMax);

    // The picture fills the client and holds exactly the window's drawing.
    auto* picture = window->findChild<platform::PictureBox*>(pictureName);
    QVERIFY(picture);
    QCOMPARE(picture, window->PictureControl());
    QCOMPARE(picture->geometry(), window->Client()->rect());
    const QSize client = window->ClientSize();
    QVERIFY(client.width() > 100 && client.height() > 40);
    QCOMPARE(window->Picture().Image().size(), client);
    QCOMPARE(DifferingPixels(window->Picture().Image(), Reference(Kind(kind), client, f.sim)), 0);
    QCOMPARE(window->Picture().Pixel(0, 0), background);
    // What the user sees is the picture.
    const QImage seen = picture->grab().toImage();
    QCOMPARE(DifferingPixels(seen, window->Picture().Image(), QRect(0, 0, 20, 20)), 0);
}

void WindowsTest::pictureFollowsResizeClickAndIcon_data() {
    QTest::addColumn<int>("kind");
    QTest::addRow("set-up") << int(Kind::Setup);
    QTest::addRow("screen") << int(Kind::Screen);
    QTest::addRow("polar") << int(Kind::Polar);
    QTest::addRow("graph") << int(Kind::Graph);
}

void WindowsTest::pictureFollowsResizeClickAndIcon() {
    QFETCH(int, kind);
    Frame f;
    platform::CanvasChildWindow* window = f.Create(Kind(kind));
    // A resize draws the picture afresh at the new size.
    window->SetClientSize(613, 80);
    QCOMPARE(window->ClientSize(), QSize(613, 80));
    QCOMPARE(window->Picture().Image().size(), QSize(613, 80));
    QCOMPARE(window->PictureControl()->size(), QSize(613, 80));
    QCOMPARE(
        DifferingPixels(window->Picture().Image(), Reference(Kind(kind), QSize(613, 80), f.sim)),
        0);
    // The handler the main window calls after a batch draws the new counts.
    f.sim.HitTable.Set(12, 4000);
    f.sim.HitTable.Set(-12, 3000);
    f.sim.MaxHitAngle = 12;
    Redraw(window, Kind(kind));
    QCOMPARE(
        DifferingPixels(window->Picture().Image(), Reference(Kind(kind), QSize(613, 80), f.sim)),
        0);

    // A click on the picture, or on a control lying over it, redraws.
    StainPicture(window);
    QTest::mouseClick(window->PictureControl(), Qt::LeftButton, {}, QPoint(300, 70));
    QVERIFY(!Stained(window));
    for (QWidget* over : window->Client()->findChildren<QWidget*>()) {
        if (over == window->PictureControl() || over->isHidden()) continue;
        StainPicture(window);
        QTest::mouseClick(over, Qt::LeftButton, {}, over->rect().center());
        QVERIFY2(!Stained(window), qPrintable(over->objectName()));
    }
    // The right button does nothing.
    StainPicture(window);
    QTest::mouseClick(window->PictureControl(), Qt::RightButton, {}, QPoint(300, 70));
    QVERIFY(Stained(window));

    // Under the icon the picture is given up; coming back draws it again.
    window->showMinimized();
    QCOMPARE(window->Picture().Width(), 0);
    window->showNormal();
    QTRY_COMPARE(window->Picture().Image().size(), window->ClientSize());
    QCOMPARE(window->ClientSize(), QSize(613, 80));
    QVERIFY(!Stained(window));
    // Maximized it fills the area.
    window->showMaximized();
    QTRY_COMPARE(window->Picture().Image().size(), window->ClientSize());
    QVERIFY(window->ClientSize().width() > 900);
}

void WindowsTest::freedWhenClosed_data() {
    pictureFollowsResizeClickAndIcon_data();
}

void WindowsTest::freedWhenClosed() {
    QFETCH(int, kind);
    Frame f;
    QPointer<platform::CanvasChildWindow> window = f.Create(Kind(kind));
    // The main window closes a mode's windows after minimizing them.
    window->showMinimized();
    QVERIFY(window->close());
    QTRY_VERIFY(!window);
    QVERIFY(f.area->subWindowList().isEmpty());
}

void WindowsTest::graphLegendKeepsToTheRightEdge() {
    Frame f;
    auto* graph = static_cast<TGraph*>(f.Create(Kind::Graph));
    const QSize client = graph->ClientSize();
    QCOMPARE(DifferingPixels(graph->Picture().Image(), Reference(Kind::Graph, client, f.sim)), 0);
    QCOMPARE(f.sim.MaxHitAngle, 1);
    QCOMPARE(graph->MinPlotAngle(), 1);

    QLabel* label = graph->Label1();
    QCOMPARE(label->objectName(), QStringLiteral("Label1"));
    QCOMPARE(label->text(),
             QStringLiteral("experimentel results of Geiger-Marsden proportionally scaled"));
    QCOMPARE(label->font().pixelSize(), 12);
    QVERIFY(label->font().bold());
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->size(), QSize(GraphLegendWidth, GraphLegendHeight));
    // Its right edge stays 3 pixels inside the client, whatever the width.
    for (int width : {400, 260}) {
        graph->SetClientSize(width, 500);
        QCOMPARE(label->geometry(), QRect(width - 163 - 3, 22, 163, 51));
    }
    // The formula picture waits, hidden, in Image1.
    auto* formula = graph->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(formula && formula->isHidden());
    QCOMPARE(formula->pixmap().size(), QSize(105, 60));
}

void WindowsTest::setupShapesSitOnThePictureWithTheirHints() {
    Frame f;
    auto* setup = static_cast<TtrickFilmwindow*>(f.Create(Kind::Setup));
    setup->SetClientSize(800, 500);
    platform::Canvas canvas(800, 500);
    AnimationState animation;
    const SetupShapes places = PaintSetup(canvas, animation);

    struct Expect {
        platform::ShapeControl* shape;
        QRect place;
        const char* hint;
    };
    const Expect shapes[] = {
        {setup->AlphaStrahler(), places.AlphaStrahler, "Alpha-Teilchenstrahler"},
        {setup->goldfolie(), places.Goldfolie, "Goldfolie"},
        {setup->Blende1(), places.Blende1, "Blende"},
        {setup->Shape1(), places.Shape1, "Szintialltionsschirm"}};
    for (const Expect& e : shapes) {
        QVERIFY(e.shape->isVisible());
        QCOMPARE(e.shape->geometry(), e.place);
        QCOMPARE(e.shape->toolTip(), QString::fromUtf8(e.hint));
        QCOMPARE(e.shape->statusTip(), QString::fromUtf8(e.hint));
    }
    QCOMPARE(setup->Blende1()->size(), QSize(18, 37));
    const platform::ShapeControl::Look ring = setup->Blende1()->GetLook();
    QCOMPARE(ring.pen, QColor::fromRgb(kestavo_colors::Silver));
    QCOMPARE(ring.penWidth, 8);
    QVERIFY(!ring.brush.isValid());

    // The mouse finds the foil over the screen ring, the ring over its band, and no shape in
    // the corners of the ring's box.
    QWidget* client = setup->Client();
    const QPoint centre = places.Goldfolie.center();
    QCOMPARE(client->childAt(centre), setup->goldfolie());
    QCOMPARE(client->childAt(QPoint(places.Shape1.center().x(), places.Shape1.top() + 12)),
             setup->Shape1());
    QCOMPARE(client->childAt(places.Shape1.topLeft() + QPoint(3, 3)), setup->PictureControl());

    // The invisible shape paints nothing over the picture; the visible ones paint their colours.
    const QImage seen = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(DifferingPixels(seen, canvas.Image(),
                             QRect(places.Shape1.left(), places.Shape1.top(), 200, 40)),
             0);
    QCOMPARE(seen.pixel(places.AlphaStrahler.center()), kestavo_colors::Red);
    QCOMPARE(seen.pixel(centre), kestavo_colors::Yellow);
    // The aperture is a ring: silver on its edge, the picture outside the ellipse.
    QCOMPARE(seen.pixel(places.Blende1.topLeft() + QPoint(9, 3)), kestavo_colors::Silver);
    QCOMPARE(seen.pixel(places.Blende1.topLeft()), kestavo_colors::Black);
    QCOMPARE(client->childAt(places.Blende1.topLeft()), setup->PictureControl());
}

void WindowsTest::setupRedrawForgetsThePathOnScreen() {
    Frame f;
    auto* setup = static_cast<TtrickFilmwindow*>(f.Create(Kind::Setup));
    auto* screen = static_cast<Tszintillation*>(f.Create(Kind::Screen));
    QCOMPARE(f.animation.ActivityLevel, 6);
    QVERIFY(!f.animation.AnimationRunning);
    const QImage fresh = setup->Picture().Image();

    UniformRandom random(2024);
    f.animation.ActivityLevel = 1;
    for (int k = 0; k < 1000 && f.animation.AnimFrame == 0; ++k)
        AnimationStep(f.animation, setup->Picture(), screen->Picture(), random, 3, false);
    QCOMPARE(f.animation.AnimFrame, 1);
    setup->ShowPicture();
    QVERIFY(DifferingPixels(setup->Picture().Image(), fresh) > 0);

    // A resize during the run draws a fresh set-up and forgets the path; the next tick, which
    // would have erased it, must not draw into the fresh picture.
    setup->SetClientSize(setup->ClientSize().width() - 40, setup->ClientSize().height() - 30);
    QCOMPARE(f.animation.AnimFrame, 0);
    const QImage resized = setup->Picture().Image();
    QCOMPARE(DifferingPixels(resized, Reference(Kind::Setup, resized.size(), f.sim)), 0);
    UniformRandom quiet(7);
    while (UniformRandom(quiet).NextBelow(2) == 1)
        quiet.NextDouble();
    AnimationStep(f.animation, setup->Picture(), screen->Picture(), quiet, 3, false);
    QCOMPARE(DifferingPixels(setup->Picture().Image(), resized), 0);

    // FormCreate puts the animation at rest and the activity back to "relativly weak".
    f.animation.AnimationRunning = true;
    setup->FormCreate();
    screen->FormCreate();
    QVERIFY(!f.animation.AnimationRunning);
    QCOMPARE(f.animation.ActivityLevel, 6);
}

void WindowsTest::minimizedPicturesTakeNoTick() {
    Frame f;
    auto* setup = static_cast<TtrickFilmwindow*>(f.Create(Kind::Setup));
    auto* screen = static_cast<Tszintillation*>(f.Create(Kind::Screen));
    f.animation.ActivityLevel = 1;
    f.animation.AnimationRunning = true;
    screen->showMinimized();
    // Called while minimized (a radio-group click), the drawing keeps the picture empty.
    screen->FormResize();
    QCOMPARE(screen->Picture().Width(), 0);
    UniformRandom random(5);
    const UniformRandom before = random;
    for (int k = 0; k < 50; ++k)
        AnimationStep(f.animation, setup->Picture(), screen->Picture(), random, 1, true);
    QCOMPARE(f.animation.AnimFrame, 0);
    QCOMPARE(DifferingPixels(setup->Picture().Image(),
                             Reference(Kind::Setup, setup->ClientSize(), f.sim)),
             0);
    QCOMPARE(UniformRandom(random).NextDouble(), UniformRandom(before).NextDouble());
    screen->showNormal();
    QTRY_COMPARE(screen->Picture().Image().size(), screen->ClientSize());
    QCOMPARE(DifferingPixels(screen->Picture().Image(),
                             Reference(Kind::Screen, screen->ClientSize(), f.sim)),
             0);
}

void WindowsTest::screenBorderDoesNotSize() {
    // The same drag on the lower edge sizes the set-up window but not the screen window.
    Frame f;
    platform::CanvasChildWindow* setup = f.Create(Kind::Setup);
    platform::CanvasChildWindow* screen = f.Create(Kind::Screen);
    setup->SetOuterGeometry(0, 0, 600, 300);
    const auto drag = [](QWidget* window, QPoint from, QPoint by) {
        const QPoint target = from + by;
        QTest::mouseMove(window, from);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(target), QPointF(window->mapToGlobal(target)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &move);
        QTest::mouseRelease(window, Qt::LeftButton, {}, target);
    };
    const auto lowerEdge = [](QWidget* window) {
        return QPoint(window->width() / 2, window->height() - 1);
    };
    const int setupHeight = setup->height();
    drag(setup, lowerEdge(setup), QPoint(0, -30));
    QVERIFY(setup->height() < setupHeight);
    const QRect screenPlace = screen->geometry();
    drag(screen, lowerEdge(screen), QPoint(0, -30));
    QCOMPARE(screen->geometry(), screenPlace);
    // Its title bar still moves it.
    drag(screen, QPoint(screen->width() / 2, screen->contentsMargins().top() / 2), QPoint(0, -40));
    QCOMPARE(screen->geometry(), screenPlace.translated(0, -40));
    // It cannot be sized from the keyboard either: it has no system menu.
    QVERIFY(!screen->systemMenu());
}

void WindowsTest::screenReaderNamesEveryControl() {
    Frame f;
    for (Kind kind : {Kind::Setup, Kind::Screen, Kind::Polar, Kind::Graph})
        f.Create(kind);
    const QStringList faults = platform::AccessibilityFaults(&f.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void WindowsTest::noRoomAtAllIsNoFault() {
    // A main window measured at nothing, and windows sized to nothing or to a sliver: every
    // drawing still runs, within its picture.
    for (const QSize main : {QSize(0, 0), QSize(60, 20), QSize(300, 90)}) {
        QMainWindow window;
        auto* area = new QMdiArea;
        window.setCentralWidget(area);
        window.show();
        AnimationState animation;
        CountingSimulation sim;
        sim.HitTable.Set(5, 100);
        sim.MaxHitAngle = 5;
        QList<platform::CanvasChildWindow*> windows = {
            new TtrickFilmwindow(area, animation, main.width(), main.height()),
            new Tszintillation(area, animation, main.width(), main.height()),
            new TForm1(area, sim, main.width(), main.height()),
            new TGraph(area, sim, main.width(), main.height())};
        UniformRandom random(3);
        for (const QSize client : {QSize(0, 0), QSize(1, 1), QSize(7, 3)}) {
            for (platform::CanvasChildWindow* w : windows) {
                w->SetClientSize(client.width(), client.height());
                QCOMPARE(w->Picture().Image().size(), w->ClientSize());
            }
            for (int k = 0; k < 20; ++k)
                AnimationStep(animation, windows[0]->Picture(), windows[1]->Picture(), random, 3,
                              k % 2);
        }
    }
}

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
