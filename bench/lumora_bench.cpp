// Benchmarks of Lumora's five pictures at the start layout of 1920x1080 (also at 2 device pixels
// per logical pixel, a 3840x2160 projector at 200 %) and maximized on 3840x2160, of whole redraw
// cycles at the start layouts of 1920x1080 (at ratios 1 and 2) and 3840x2160, and of one
// evaluation of |psi|^2 per plane point on one thread.
#include "AfterPainting.h"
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

#if ATOM_BENCH_GSL
#include <gsl/gsl_sf_coulomb.h>
#include <gsl/gsl_sf_legendre.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

using namespace lumora;

namespace {

// Client sizes, as the program lays its windows out on an off-screen screen: the start layout of
// 1920x1080 (usable height 947) and a window maximized on 3840x2160.
constexpr int StartPlaneWidth = 627, StartPlaneHeight = 597, PanelHeight = 27;
constexpr int StartRadialWidth = 760, StartRadialHeight = 267;
constexpr int StartSphericalWidth = 287, StartSphericalHeight = 267;
constexpr int MaxWidth = 3836, MaxHeight = 2024;
// The dot window maximized on 1920x1080 logical pixels (at ratio 2: 3832x1888 device pixels).
constexpr int MaxLogicalWidth = 1916, MaxLogicalHeight = 944;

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

// Device pixels per logical pixel of a benchmark's picture: its last argument, in per cent.
double Ratio(const benchmark::State& bench, int argument) {
    return static_cast<double>(bench.range(argument)) / 100;
}

void SetLabel(benchmark::State& bench, int stateIndex, double ratio = 1.0) {
    const StateCase c = States[stateIndex];
    std::string label = "n=" + std::to_string(c.n) + " l=" + std::to_string(c.l);
    if (ratio != 1.0) {
        char text[32];
        std::snprintf(text, sizeof text, " at ratio %g", ratio);
        label += text;
    }
    bench.SetLabel(label);
}

// Arguments of the single pictures: state, logical width and height, ratio in per cent.
platform::Canvas PictureCanvas(const benchmark::State& bench, int heightLess = 0) {
    return platform::Canvas(static_cast<int>(bench.range(1)),
                            static_cast<int>(bench.range(2)) - heightLess, Ratio(bench, 3));
}

void Dots(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas canvas = PictureCanvas(bench);
    PseudoRandom random;
    for (auto _ : bench)
        PaintDotIntensity(canvas, state, random);
    SetLabel(bench, static_cast<int>(bench.range(0)), Ratio(bench, 3));
}

void ColoredMap(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    const int height = static_cast<int>(bench.range(2)) - PanelHeight;
    platform::Canvas canvas = PictureCanvas(bench, PanelHeight);
    for (auto _ : bench)
        PaintColored(canvas, state, height);
    SetLabel(bench, static_cast<int>(bench.range(0)), Ratio(bench, 3));
}

void Surface(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas canvas = PictureCanvas(bench);
    for (auto _ : bench)
        Paint3D(canvas, state);
    SetLabel(bench, static_cast<int>(bench.range(0)), Ratio(bench, 3));
}

void Radial(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas canvas = PictureCanvas(bench);
    for (auto _ : bench)
        PaintRadial(canvas, state, RadialMode::RTimesRSquared);
    SetLabel(bench, static_cast<int>(bench.range(0)), Ratio(bench, 3));
}

void Spherical(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    platform::Canvas canvas = PictureCanvas(bench);
    for (auto _ : bench)
        PaintSpherical(canvas, state);
    SetLabel(bench, static_cast<int>(bench.range(0)), Ratio(bench, 3));
}

// One redraw cycle in its order: dots, colour map, 3-D, polar diagram, radial window, at the
// ratio of the second argument.
void AllFiveAtStart(benchmark::State& bench) {
    AtomState state = MakeState(static_cast<int>(bench.range(0)));
    const double ratio = Ratio(bench, 1);
    platform::Canvas dots(StartPlaneWidth, StartPlaneHeight, ratio);
    platform::Canvas colored(StartPlaneWidth, StartPlaneHeight - PanelHeight, ratio);
    platform::Canvas surface(StartPlaneWidth, StartPlaneHeight, ratio);
    platform::Canvas spherical(StartSphericalWidth, StartSphericalHeight, ratio);
    platform::Canvas radial(StartRadialWidth, StartRadialHeight, ratio);
    PseudoRandom random;
    for (auto _ : bench) {
        PaintDotIntensity(dots, state, random);
        PaintColored(colored, state, StartPlaneHeight - PanelHeight);
        Paint3D(surface, state);
        PaintSpherical(spherical, state);
        PaintRadial(radial, state, RadialMode::RTimesRSquared);
    }
    SetLabel(bench, static_cast<int>(bench.range(0)), ratio);
}

// Each of the five pictures at its 1920 x 1080 start size, n = 20, l = 13, clean (second
// argument 0) and right after Qt painted (1), as the redraw button runs them after a repaint.
void PictureAfterPainting(benchmark::State& bench) {
    AtomState state = MakeState(2);
    const int picture = static_cast<int>(bench.range(0));
    const bool painted = bench.range(1) == 1;
    struct Extent {
        int width, height;
    };
    constexpr Extent sizes[] = {{StartPlaneWidth, StartPlaneHeight},
                                {StartPlaneWidth, StartPlaneHeight - PanelHeight},
                                {StartPlaneWidth, StartPlaneHeight},
                                {StartSphericalWidth, StartSphericalHeight},
                                {StartRadialWidth, StartRadialHeight}};
    platform::Canvas canvas(sizes[picture].width, sizes[picture].height);
    PseudoRandom random;
    bench::TimeAfterPainting(bench, painted, [&] {
        switch (picture) {
        case 0:
            PaintDotIntensity(canvas, state, random);
            break;
        case 1:
            PaintColored(canvas, state, StartPlaneHeight - PanelHeight);
            break;
        case 2:
            Paint3D(canvas, state);
            break;
        case 3:
            PaintSpherical(canvas, state);
            break;
        default:
            PaintRadial(canvas, state, RadialMode::RTimesRSquared);
            break;
        }
    });
    constexpr const char* names[] = {"dots", "colour map", "3-D", "polar", "radial"};
    bench.SetLabel(std::string(names[picture]) + ", n=20 l=13, " +
                   (painted ? "after Qt painted" : "clean"));
}

// Client sizes of the five pictures in the start layout of a screen, and the state the issue
// measures there: n raised from 1 to 20 (l = 0, automatic size 400), then the redraw button.
struct Layout {
    int planeWidth, planeHeight, radialWidth, radialHeight, sphericalWidth, sphericalHeight;
    double ratio;
};
constexpr Layout StartLayouts[] = {
    {StartPlaneWidth, StartPlaneHeight, StartRadialWidth, StartRadialHeight, StartSphericalWidth,
     StartSphericalHeight, 1.0},
    {1267, 1317, 1528, 627, 647, 627, 1.0}, // 3840 x 2160, usable height 2027
    // 3840 x 2160 at 200 %: the layout of 1920 x 1080 logical pixels, drawn at ratio 2.
    {StartPlaneWidth, StartPlaneHeight, StartRadialWidth, StartRadialHeight, StartSphericalWidth,
     StartSphericalHeight, 2.0},
};
constexpr const char* LayoutNames[] = {"1920x1080", "3840x2160", "1920x1080 at ratio 2"};

// The redraw button: every picture in the cycle's order, the radial window in its start mode R^2.
void RedrawCycle(benchmark::State& bench) {
    const Layout& layout = StartLayouts[bench.range(0)];
    AtomState state = MakeState(20, 0, 0, 400);
    const int coloredHeight = layout.planeHeight - PanelHeight;
    platform::Canvas dots(layout.planeWidth, layout.planeHeight, layout.ratio);
    platform::Canvas colored(layout.planeWidth, coloredHeight, layout.ratio);
    platform::Canvas surface(layout.planeWidth, layout.planeHeight, layout.ratio);
    platform::Canvas spherical(layout.sphericalWidth, layout.sphericalHeight, layout.ratio);
    platform::Canvas radial(layout.radialWidth, layout.radialHeight, layout.ratio);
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

// The dot window maximized on 3840 x 2160, n = 20, l = 0 (size 400), redrawn; argument 1: the
// same screen at 200 %, the window maximized on 1920 x 1080 logical pixels at ratio 2.
void DotsMaximized4K(benchmark::State& bench) {
    AtomState state = MakeState(20, 0, 0, 400);
    const bool doubled = bench.range(0) == 1;
    platform::Canvas canvas = doubled ? platform::Canvas(MaxLogicalWidth, MaxLogicalHeight, 2.0)
                                      : platform::Canvas(MaxWidth, MaxHeight);
    PseudoRandom random;
    for (auto _ : bench)
        PaintDotIntensity(canvas, state, random);
    bench.SetLabel(doubled ? "1916x944 at ratio 2 (3832x1888) n=20 l=0" : "3836x2024 n=20 l=0");
}

// The 3-D surface in the start layout of 3840 x 2160, n = 1; argument 1: the same screen at 200 %.
void Surface4KStart(benchmark::State& bench) {
    const Layout& layout = StartLayouts[bench.range(0) == 1 ? 2 : 1];
    AtomState state = MakeState(1, 0, 0, AutomaticCoordSize(1, 0));
    platform::Canvas canvas(layout.planeWidth, layout.planeHeight, layout.ratio);
    for (auto _ : bench)
        Paint3D(canvas, state);
    bench.SetLabel(bench.range(0) == 1 ? "627x597 at ratio 2 (1254x1194) n=1" : "1267x1317 n=1");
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

// |psi|^2 per point on one thread over the quarter plane of the 4K start dot picture, for
// states from the ground state to l = n - 1, against GSL's hydrogenic R and normalised Legendre
// functions over the same points (radius and angle computed alike). Arguments: the state, then
// 0 one point at a time, 1 a column at a time (as the pictures evaluate), 2 GSL.
struct PerPointState {
    int n, l, m, coordSize;
};
constexpr PerPointState PerPointStates[] = {
    {1, 0, 0, 3}, {3, 1, 0, 20}, {5, 4, 3, 40}, {10, 9, 0, 150}, {20, 13, 0, 400}, {20, 19, 0, 400}, {20, 0, 0, 400}};

void DensityAgainstGsl(benchmark::State& bench) {
    constexpr int columns = 1267 / 2 + 1, rows = 1317 / 2 + 1;
    const PerPointState st = PerPointStates[bench.range(0)];
    const double s = PlaneScale(4.0 / st.coordSize, columns - 1, rows - 1);
    const int method = static_cast<int>(bench.range(1));
#if !ATOM_BENCH_GSL
    if (method == 2) {
        bench.SkipWithError("built without GSL");
        return;
    }
#endif
    std::vector<double> column(rows);
    for (auto _ : bench) {
        double sum = 0;
        for (int a = 0; a < columns; ++a) {
            if (method == 1) {
                PlaneDensities(st.n, st.l, st.m, PlaneRun{-a, 0, 0, -1, rows}, s, column.data());
                sum += column[rows / 2];
                continue;
            }
            for (int b = 0; b < rows; ++b) {
                if (method == 0) {
                    sum += PlaneDensity(st.n, st.l, st.m, -a, -b, s);
                    continue;
                }
#if ATOM_BENCH_GSL
                const double r = std::sqrt(static_cast<double>(a * a + b * b)) / s;
                const double c = PlaneCosine(-a, -b);
                const double radial = gsl_sf_hydrogenicR(st.n, st.l, 1.0, r);
                const double angular = gsl_sf_legendre_sphPlm(st.l, st.m < 0 ? -st.m : st.m, c);
                sum += radial * radial * (angular * angular);
#endif
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    bench.counters["per_point"] = benchmark::Counter(static_cast<double>(columns) * rows,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    const char* methods[] = {"one point at a time", "a column at a time", "GSL"};
    bench.SetLabel("n=" + std::to_string(st.n) + " l=" + std::to_string(st.l) +
                   " m=" + std::to_string(st.m) + ", " + methods[method]);
}

// Each picture at its start size at ratios 1 and 2, and maximized on 3840 x 2160.
void StartAndMaximized(benchmark::internal::Benchmark* b, int width, int height) {
    for (int s = 0; s < 3; ++s) {
        b->Args({s, width, height, 100});
        b->Args({s, width, height, 200});
        b->Args({s, MaxWidth, MaxHeight, 100});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void PlaneSizes(benchmark::internal::Benchmark* b) {
    StartAndMaximized(b, StartPlaneWidth, StartPlaneHeight);
}

void RadialSizes(benchmark::internal::Benchmark* b) {
    StartAndMaximized(b, StartRadialWidth, StartRadialHeight);
}

void SphericalSizes(benchmark::internal::Benchmark* b) {
    StartAndMaximized(b, StartSphericalWidth, StartSphericalHeight);
}

void StatesAtRatios(benchmark::internal::Benchmark* b) {
    for (int s = 0; s < 3; ++s)
        for (const int ratio : {100, 200})
            b->Args({s, ratio});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(Dots)->Apply(PlaneSizes);
BENCHMARK(ColoredMap)->Apply(PlaneSizes);
BENCHMARK(Surface)->Apply(PlaneSizes);
BENCHMARK(Radial)->Apply(RadialSizes);
BENCHMARK(Spherical)->Apply(SphericalSizes);
BENCHMARK(AllFiveAtStart)->Apply(StatesAtRatios);
BENCHMARK(RedrawCycle)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DotsMaximized4K)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Surface4KStart)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PictureAfterPainting)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DensityPerPoint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(DensityAgainstGsl)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(PerPointStates) - 1, 1), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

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
