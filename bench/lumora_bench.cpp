// Benchmarks of Lumora's five pictures at the start layout of 1920x1080 and maximized on
// 3840x2160, of whole redraw cycles at the start layouts of 1920x1080 and 3840x2160, and of one
// evaluation of |psi|^2 per plane point on one thread.
#include "lumora/core/AtomRules.h"
#include "lumora/core/PictureRules.h"
#include "lumora/core/Random.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/paint/Surface3D.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// Client sizes, as the program lays its windows out on an off-screen screen: the start layout of
// 1920x1080 (usable height 947) and a window maximized on 3840x2160.
constexpr int StartPlaneWidth = 627, StartPlaneHeight = 597, PanelHeight = 27;
constexpr int StartRadialWidth = 760, StartRadialHeight = 267;
constexpr int StartSphericalWidth = 287, StartSphericalHeight = 267;
constexpr int MaxWidth = 3836, MaxHeight = 2024;

struct StateCase {
    int n, l, m;
};
constexpr StateCase States[] = {{1, 0, 0}, {3, 1, 0}, {20, 13, 0}};

AtomState MakeState(int n, int l, int m, int coordSize) {
    AtomState state;
    state.QuantumN = n;
    state.QuantumL = l;
    state.QuantumM = m;
    state.CoordSizeIndex = coordSize - 1;
    state.CoordScale = 4.0 / coordSize;
    return state;
}

AtomState MakeState(int stateIndex) {
    const StateCase c = States[stateIndex];
    return MakeState(c.n, c.l, c.m, AutomaticCoordSize(c.n, c.l));
}

void SetLabel(benchmark::State& bench, int stateIndex) {
    const StateCase c = States[stateIndex];
    bench.SetLabel("n=" + std::to_string(c.n) + " l=" + std::to_string(c.l));
}

void Dots(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas canvas(static_cast<int>(bench.range(1)), static_cast<int>(bench.range(2)));
    PseudoRandom random;
    for (auto _ : bench) PaintDotIntensity(canvas, state, random);
    SetLabel(bench, static_cast<int>(bench.range(0)));
}

void ColoredMap(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    const int height = static_cast<int>(bench.range(2)) - PanelHeight;
    platform::Canvas canvas(static_cast<int>(bench.range(1)), height);
    for (auto _ : bench) PaintColored(canvas, state, height);
    SetLabel(bench, static_cast<int>(bench.range(0)));
}

void Surface(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas canvas(static_cast<int>(bench.range(1)), static_cast<int>(bench.range(2)));
    for (auto _ : bench) Paint3D(canvas, state);
    SetLabel(bench, static_cast<int>(bench.range(0)));
}

void Radial(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas canvas(static_cast<int>(bench.range(1)), static_cast<int>(bench.range(2)));
    for (auto _ : bench) PaintRadial(canvas, state, RadialMode::RTimesRSquared);
    SetLabel(bench, static_cast<int>(bench.range(0)));
}

void Spherical(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas canvas(static_cast<int>(bench.range(1)), static_cast<int>(bench.range(2)));
    for (auto _ : bench) PaintSpherical(canvas, state);
    SetLabel(bench, static_cast<int>(bench.range(0)));
}

// One redraw cycle in its order: dots, colour map, 3-D, polar diagram, radial window.
void AllFiveAtStart(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas dots(StartPlaneWidth, StartPlaneHeight);
    platform::Canvas colored(StartPlaneWidth, StartPlaneHeight - PanelHeight);
    platform::Canvas surface(StartPlaneWidth, StartPlaneHeight);
    platform::Canvas spherical(StartSphericalWidth, StartSphericalHeight);
    platform::Canvas radial(StartRadialWidth, StartRadialHeight);
    PseudoRandom random;
    for (auto _ : bench) {
        PaintDotIntensity(dots, state, random);
        PaintColored(colored, state, StartPlaneHeight - PanelHeight);
        Paint3D(surface, state);
        PaintSpherical(spherical, state);
        PaintRadial(radial, state, RadialMode::RTimesRSquared);
    }
    SetLabel(bench, static_cast<int>(bench.range(0)));
}

// Client sizes of the five pictures in the start layout of a screen, and the state the issue
// measures there: n raised from 1 to 20 (l = 0, automatic size 400), then the redraw button.
struct Layout {
    int planeWidth, planeHeight, radialWidth, radialHeight, sphericalWidth, sphericalHeight;
};
constexpr Layout StartLayouts[] = {
    {StartPlaneWidth, StartPlaneHeight, StartRadialWidth, StartRadialHeight, StartSphericalWidth,
     StartSphericalHeight},
    {1267, 1317, 1528, 627, 647, 627}, // 3840 x 2160, usable height 2027
};
constexpr const char* LayoutNames[] = {"1920x1080", "3840x2160"};

// The redraw button: every picture in the cycle's order, the radial window in its start mode R^2.
void RedrawCycle(benchmark::State& bench) {
    const Layout& layout = StartLayouts[bench.range(0)];
    AtomState state = MakeState(20, 0, 0, 400);
    const int coloredHeight = layout.planeHeight - PanelHeight;
    platform::Canvas dots(layout.planeWidth, layout.planeHeight);
    platform::Canvas colored(layout.planeWidth, coloredHeight);
    platform::Canvas surface(layout.planeWidth, layout.planeHeight);
    platform::Canvas spherical(layout.sphericalWidth, layout.sphericalHeight);
    platform::Canvas radial(layout.radialWidth, layout.radialHeight);
    PseudoRandom random;
    for (auto _ : bench) {
        PaintDotIntensity(dots, state, random);
        PaintColored(colored, state, coloredHeight);
        Paint3D(surface, state);
        PaintSpherical(spherical, state);
        PaintRadial(radial, state, RadialMode::RSquared);
    }
    bench.SetLabel(std::string(LayoutNames[bench.range(0)]) + " start, n=20 l=0");
}

// The dot window maximized on 3840 x 2160, n = 20, l = 0 (size 400), redrawn.
void DotsMaximized4K(benchmark::State& bench) {
    AtomState state = MakeState(20, 0, 0, 400);
    platform::Canvas canvas(MaxWidth, MaxHeight);
    PseudoRandom random;
    for (auto _ : bench) PaintDotIntensity(canvas, state, random);
    bench.SetLabel("3836x2024 n=20 l=0");
}

// The 3-D surface in the start layout of 3840 x 2160, n = 1.
void Surface4KStart(benchmark::State& bench) {
    const Layout& layout = StartLayouts[1];
    AtomState state = MakeState(1, 0, 0, AutomaticCoordSize(1, 0));
    platform::Canvas canvas(layout.planeWidth, layout.planeHeight);
    for (auto _ : bench) Paint3D(canvas, state);
    bench.SetLabel("1267x1317 n=1");
}

// One |psi|^2 per point over the quarter plane of the 3840 x 2160 start dot picture, one thread,
// n = 20, l = 13, m = 0, size 400; the counter gives the time per point. Argument: 0 one point
// at a time, 1 a column at a time, 2 the quarter as the dot picture evaluates it, computing what
// points share only once.
void DensityPerPoint(benchmark::State& bench) {
    constexpr int columns = 1267 / 2 + 1, rows = 1317 / 2 + 1;
    constexpr int n = 20, l = 13, m = 0;
    const double s = PlaneScale(4.0 / 400, columns - 1, rows - 1);
    const int method = static_cast<int>(bench.range(0));
    std::vector<double> column(rows);
    // The storage stays from one drawing to the next, as in the dot picture.
    std::vector<double> storage;
    for (auto _ : bench) {
        double sum = 0;
        if (method == 2) {
            QuarterDensities quarter(n, l, m, columns, rows, s, storage);
            quarter.ComputeColumns(0, columns);
            quarter.ShareColumns(0, columns);
            sum = quarter.Density(rows + 1);
        }
        for (int a = 0; a < columns && method < 2; ++a) {
            if (method == 1) {
                PlaneDensities(n, l, m, PlaneRun{-a, 0, 0, -1, rows}, s, column.data());
                sum += column[rows / 2];
                continue;
            }
            for (int b = 0; b < rows; ++b)
                sum += PlaneDensity(n, l, m, -a, -b, s);
        }
        benchmark::DoNotOptimize(sum);
    }
    bench.counters["per_point"] = benchmark::Counter(static_cast<double>(columns) * rows,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    const char* methods[] = {"one point at a time", "a column at a time", "quarter, shared"};
    bench.SetLabel(std::string("n=20 l=13 m=0, ") + methods[method]);
}

void PlaneSizes(benchmark::internal::Benchmark* b) {
    for (int s = 0; s < 3; ++s) {
        b->Args({s, StartPlaneWidth, StartPlaneHeight});
        b->Args({s, MaxWidth, MaxHeight});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void RadialSizes(benchmark::internal::Benchmark* b) {
    for (int s = 0; s < 3; ++s) {
        b->Args({s, StartRadialWidth, StartRadialHeight});
        b->Args({s, MaxWidth, MaxHeight});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void SphericalSizes(benchmark::internal::Benchmark* b) {
    for (int s = 0; s < 3; ++s) {
        b->Args({s, StartSphericalWidth, StartSphericalHeight});
        b->Args({s, MaxWidth, MaxHeight});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(Dots)->Apply(PlaneSizes);
BENCHMARK(ColoredMap)->Apply(PlaneSizes);
BENCHMARK(Surface)->Apply(PlaneSizes);
BENCHMARK(Radial)->Apply(RadialSizes);
BENCHMARK(Spherical)->Apply(SphericalSizes);
BENCHMARK(AllFiveAtStart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RedrawCycle)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DotsMaximized4K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Surface4KStart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DensityPerPoint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Text needs a QGuiApplication; the benchmark needs no screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
