// Benchmarks of Kestavo's hot paths: the automatic family and one run step of the trajectory
// view, one simulation batch, the redraw of both plots, and one animation tick, at ratio 1 and
// at the projector's ratio 2; and the same ticks through the windows, with the repaint that
// shows each picture.
#include "AfterPainting.h"
#include "kestavo/core/CountingSimulation.h"
#include "kestavo/paint/AnimationPicture.h"
#include "kestavo/paint/LogGraph.h"
#include "kestavo/paint/PaintTools.h"
#include "kestavo/paint/PolarDiagram.h"
#include "kestavo/paint/TrajectoryPicture.h"
#include "kestavo/ui/Berech.h"
#include "kestavo/ui/Graphdar.h"
#include "kestavo/ui/Polard.h"
#include "kestavo/ui/Szintill.h"
#include "kestavo/ui/Trickf1.h"
#include "PictureBox.h"

#include <QApplication>
#include <QMdiArea>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace kestavo;

namespace {

// Client sizes. A maximized child window of the MDI frame: about 1910 x 900 on a 1920 x 1080
// screen and 3830 x 1980 on 3840 x 2160. The start layout of Simulation mode on 1920 x 1080
// (MainClientWidth 1920, MainClientHeight 934): polar diagram 1640 x 919 outside, 1630 x 890
// inside; log graph 260 x 919 outside, 250 x 890 inside. The scintillation screen under a
// maximized set-up window is 88 high outside, 60 inside.
struct Size {
    int width, height;
    const char* name;
};
constexpr Size MaximizedSizes[] = {{1910, 900, "1920x1080"}, {3830, 1980, "3840x2160"}};
constexpr Size StartPolar{1630, 890, "1920x1080 start"};
constexpr Size StartGraph{250, 890, "1920x1080 start"};
constexpr int ScreenStripHeight = 60;
// A 3840 x 2160 projector at 200 %: the logical layout of 1920 x 1080, every picture drawn in
// device pixels at this ratio (the last argument of the picture benchmarks).
constexpr int ProjectorRatio = 2;

std::string RatioLabel(double ratio) {
    return ratio == 1 ? std::string() : ", ratio " + std::to_string(static_cast<int>(ratio));
}

// Text and windows need an application, the benchmark no screen: made on first use and kept to
// the end.
void NeedGuiApplication() {
    static const bool made = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "kestavo_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        return true;
    }();
    benchmark::DoNotOptimize(made);
}

// The primary screen's ratio: 2 when the benchmark runs with
// QT_QPA_PLATFORM=offscreen:configfile=.../kestavo/tests/data/screens_hidpi.json (a 1920 x 1080
// logical screen at 2), else 1.
double ScreenRatio() {
    NeedGuiApplication();
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// A maximized size given in device pixels, in the logical pixels of that screen: the windows
// have the same device pixels at every ratio.
Size OnScreen(Size device) {
    const double ratio = ScreenRatio();
    return {static_cast<int>(device.width / ratio), static_cast<int>(device.height / ratio),
            device.name};
}

// The frame's client area with room for a maximized child window of `client` size.
struct Frame {
    QMdiArea area;
    explicit Frame(Size client) {
        area.resize(client.width + 10, client.height + 40);
        area.show();
    }
};

// Waits for nothing: the repaints that the ticks asked for are done.
void PaintNow() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The family of 21 as BitBtn4Click draws it, with the copy into the picture under the view.
void AutomaticFamily(benchmark::State& bench) {
    NeedGuiApplication();
    const Size size = MaximizedSizes[bench.range(0)];
    const double zoomRange = static_cast<double>(bench.range(1));
    const double ratio = static_cast<double>(bench.range(2));
    platform::Canvas view(size.width, size.height, ratio);
    platform::Canvas picture(size.width, size.height, ratio);
    TrajectoryView state;
    state.ZoomRange = zoomRange;
    DrawCoordinateSystem(view, state, 200, 200, 1);
    const PictureCopy copy{&picture, QRect(0, 0, view.Width(), view.Height()),
                           QRect(2, 100, 25, 9)};
    int impacts = 0;
    for (auto _ : bench)
        DrawAutomaticFamily(
            view, state, 4.0, 79, TrajectoryPen{}, [&impacts](int) { ++impacts; }, copy);
    benchmark::DoNotOptimize(impacts);
    bench.SetLabel(std::string(size.name) + ", ZoomRange " + std::to_string(bench.range(1)) +
                   RatioLabel(ratio));
}

// One timer tick of a single run at the start zoom: 7 steps, the line, the particle image and
// the angle text; a finished run starts again.
void RunStepOfSingleRun(benchmark::State& bench) {
    NeedGuiApplication();
    const Size size = MaximizedSizes[bench.range(0)];
    const double ratio = static_cast<double>(bench.range(1));
    platform::Canvas view(size.width, size.height, ratio);
    TrajectoryView state;
    DrawCoordinateSystem(view, state, 200, 200, 1);
    BeginSingleRun(state, 200, 4.0, 79);
    for (auto _ : bench)
        if (RunStep(view, state, TrajectoryPen{})) BeginSingleRun(state, 200, 4.0, 79);
    bench.SetLabel(size.name + RatioLabel(ratio));
}

// One batch as the 1000 ms tick runs it, with charge 79 and a generator seeded from the clock.
void SimulationBatch(benchmark::State& bench) {
    CountingSimulation sim;
    sim.ParticlesPerTick = 25600;
    sim.SimulationStopped = false;
    UniformRandom random;
    for (auto _ : bench) {
        if (sim.SimulatedCount > CountLimit - 100000) sim.SimulatedCount = 0;
        benchmark::DoNotOptimize(RunBatch(sim, random));
    }
    bench.SetItemsProcessed(bench.iterations() * sim.ParticlesPerTick);
}

// The batch and the family of 21 on the maximized 3840 x 2160 view, clean (argument 0) and
// right after Qt painted (1), as the program runs them after a window's repaint.
void SimulationBatchAfterPainting(benchmark::State& bench) {
    NeedGuiApplication();
    CountingSimulation sim;
    sim.ParticlesPerTick = 25600;
    sim.SimulationStopped = false;
    UniformRandom random;
    bench::TimeAfterPainting(bench, bench.range(0) == 1, [&] {
        if (sim.SimulatedCount > CountLimit - 100000) sim.SimulatedCount = 0;
        benchmark::DoNotOptimize(RunBatch(sim, random));
    });
}

void FamilyAfterPainting(benchmark::State& bench) {
    NeedGuiApplication();
    const Size size = MaximizedSizes[1];
    platform::Canvas view(size.width, size.height);
    TrajectoryView state;
    DrawCoordinateSystem(view, state, 200, 200, 1);
    bench::TimeAfterPainting(bench, bench.range(0) == 1,
                             [&] { DrawAutomaticFamily(view, state, 4.0, 79, TrajectoryPen{}); });
}

// The redraw after a batch: the log graph, then the polar diagram, of a run of 2 million
// particles.
void BothPlots(benchmark::State& bench) {
    NeedGuiApplication();
    const bool start = bench.range(0) == 0;
    const double ratio = static_cast<double>(bench.range(1));
    const Size polarSize = start ? StartPolar : MaximizedSizes[1];
    const Size graphSize = start ? StartGraph : MaximizedSizes[1];
    CountingSimulation sim;
    sim.ParticlesPerTick = 25600;
    UniformRandom random(1);
    for (int tick = 0; tick < 80; ++tick)
        RunBatch(sim, random);
    platform::Canvas polar(polarSize.width, polarSize.height, ratio);
    platform::Canvas graph(graphSize.width, graphSize.height, ratio);
    PrepareGraphCanvas(graph);
    for (auto _ : bench) {
        PaintLogGraph(graph, sim.HitTable, sim.MaxHitAngle);
        PaintPolarDiagram(polar, sim.HitTable, sim.MaxHitAngle);
    }
    bench.SetLabel((start ? "1920x1080 start layout" : "both maximized on 3840x2160") +
                   RatioLabel(ratio));
}

// The animation tick that erases a path on the maximized set-up of 3840 x 2160 device pixels
// (pen width 3, the widest), and the average tick at "relativly high", where every other tick
// draws or erases. At ratio 2 the set-up has half the logical size and the same device pixels.
struct AnimationScene {
    platform::Canvas setup;
    platform::Canvas screen;
    AnimationState state;
    UniformRandom random{7};
    explicit AnimationScene(double ratio)
        : setup(static_cast<int>(MaximizedSizes[1].width / ratio),
                static_cast<int>(MaximizedSizes[1].height / ratio), ratio),
          screen(static_cast<int>(MaximizedSizes[1].width / ratio), ScreenStripHeight, ratio) {
        NeedGuiApplication();
        PaintSetup(setup, state);
        PaintScreen(screen, state);
        state.AnimationRunning = true;
        state.ActivityLevel = 1;
    }
    void Tick() { AnimationStep(state, setup, screen, random, 3, false); }
};

void AnimationEraseTick(benchmark::State& bench) {
    AnimationScene scene(static_cast<double>(bench.range(0)));
    for (auto _ : bench) {
        bench.PauseTiming();
        while (scene.state.AnimFrame == 0)
            scene.Tick();
        bench.ResumeTiming();
        scene.Tick();
    }
    bench.SetLabel("set-up " + std::to_string(scene.setup.Width()) + "x" +
                   std::to_string(scene.setup.Height()) +
                   RatioLabel(scene.setup.DevicePixelRatio()));
}

void AnimationTickAtHighActivity(benchmark::State& bench) {
    AnimationScene scene(static_cast<double>(bench.range(0)));
    for (auto _ : bench)
        scene.Tick();
    bench.SetLabel("set-up " + std::to_string(scene.setup.Width()) + "x" +
                   std::to_string(scene.setup.Height()) +
                   RatioLabel(scene.setup.DevicePixelRatio()));
}

// One tick of a single run through the maximized trajectory window: the step of
// RunStepOfSingleRun and the repaint of what it changed, as the main window's tick does.
void WindowRunTick(benchmark::State& bench) {
    const Size size = OnScreen(MaximizedSizes[bench.range(0)]);
    Frame frame(size);
    TrajectoryView state;
    TBerechnungwindow window(&frame.area, state, size.width * 2, size.height * 2);
    window.showMaximized();
    PaintNow();
    window.DrawCoordinates(200, 200, 1);
    BeginSingleRun(state, 200, 4.0, 79);
    for (auto _ : bench) {
        const TrajectoryView before = state;
        const bool ended = RunStep(window.View(), state, TrajectoryPen{});
        window.ShowView(RunStepArea(window.View(), before, state, 1));
        if (ended) BeginSingleRun(state, 200, 4.0, 79);
    }
    bench.SetLabel(std::string(size.name) + ", view " + std::to_string(window.View().Width()) +
                   "x" + std::to_string(window.View().Height()) + RatioLabel(ScreenRatio()));
}

// The family through the window: drawn, then shown.
void WindowFamily(benchmark::State& bench) {
    const Size size = OnScreen(MaximizedSizes[bench.range(0)]);
    Frame frame(size);
    TrajectoryView state;
    state.ZoomRange = static_cast<double>(bench.range(1));
    TBerechnungwindow window(&frame.area, state, size.width * 2, size.height * 2);
    window.showMaximized();
    PaintNow();
    window.DrawCoordinates(200, 200, 1);
    for (auto _ : bench) {
        DrawAutomaticFamily(window.View(), state, 4.0, 79, TrajectoryPen{});
        window.ShowView();
    }
    bench.SetLabel(std::string(size.name) + ", ZoomRange " + std::to_string(bench.range(1)) +
                   RatioLabel(ScreenRatio()));
}

// One batch and the redraw of both plot windows as the 1000 ms tick runs them, at the start
// layout of 1920 x 1080 and maximized on 3840 x 2160, with the windows repainted.
void WindowBatchAndPlots(benchmark::State& bench) {
    NeedGuiApplication();
    const bool start = bench.range(0) == 0;
    // The start layout is logical; maximized, the windows have 3840 x 2160 device pixels.
    const Size client =
        start ? Size{1920, 934, "1920x1080 start layout"} : OnScreen(MaximizedSizes[1]);
    Frame frame(client);
    CountingSimulation sim;
    sim.ParticlesPerTick = 25600;
    UniformRandom random(1);
    for (int tick = 0; tick < 80; ++tick)
        RunBatch(sim, random);
    TForm1 polar(&frame.area, sim, client.width, client.height);
    TGraph graph(&frame.area, sim, client.width, client.height);
    if (!start) {
        polar.showMaximized();
        graph.showMaximized();
    }
    PaintNow();
    for (auto _ : bench) {
        if (sim.SimulatedCount > CountLimit - 100000) sim.SimulatedCount = 0;
        benchmark::DoNotOptimize(RunBatch(sim, random));
        graph.Zeichne();
        polar.Formresize();
        PaintNow();
    }
    bench.SetLabel((start ? "1920x1080 start layout" : "both maximized on 3840x2160") +
                   RatioLabel(ScreenRatio()));
}

// The animation tick through the two windows of 3840 x 2160 (the set-up maximized, pen width
// 3, "relativly high"), with what it changed repainted, as the main window's tick does.
void WindowAnimationTick(benchmark::State& bench) {
    const Size client = OnScreen(MaximizedSizes[1]);
    Frame frame(client);
    AnimationState state;
    TtrickFilmwindow setup(&frame.area, state, client.width + 10, client.height + 135);
    Tszintillation screen(&frame.area, state, client.width + 10, client.height + 135);
    PaintNow();
    state.AnimationRunning = true;
    state.ActivityLevel = 1;
    UniformRandom random(7);
    for (auto _ : bench) {
        const AnimationState before = state;
        AnimationStep(state, setup.Picture(), screen.Picture(), random, 3, false);
        const bool pathChanged = (before.AnimFrame == 0) != (state.AnimFrame == 0);
        const double ratio = setup.Picture().DevicePixelRatio();
        if (pathChanged) setup.ShowPicture(PathArea(state, ratio));
        if (pathChanged || before.FlashShown != state.FlashShown)
            screen.ShowPicture(QRegion(FlashArea(before, ratio)) + FlashArea(state, ratio));
        PaintNow();
    }
    bench.SetLabel("set-up " + std::to_string(setup.Picture().Width()) + "x" +
                   std::to_string(setup.Picture().Height()) + RatioLabel(ScreenRatio()));
}

} // namespace

// Size, zoom and ratio: every size at 1, the 1920 x 1080 layout at the projector's ratio.
BENCHMARK(AutomaticFamily)
    ->ArgsProduct({{0, 1}, {1600, 6400}, {1}})
    ->ArgsProduct({{0}, {1600, 6400}, {ProjectorRatio}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(RunStepOfSingleRun)
    ->ArgsProduct({{0, 1}, {1}})
    ->Args({0, ProjectorRatio})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(SimulationBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SimulationBatchAfterPainting)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(FamilyAfterPainting)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BothPlots)
    ->ArgsProduct({{0, 1}, {1}})
    ->Args({0, ProjectorRatio})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(AnimationEraseTick)
    ->Arg(1)
    ->Arg(ProjectorRatio)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(AnimationTickAtHighActivity)
    ->Arg(1)
    ->Arg(ProjectorRatio)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(WindowRunTick)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(WindowFamily)
    ->ArgsProduct({{0, 1}, {1600, 6400}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WindowBatchAndPlots)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WindowAnimationTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
