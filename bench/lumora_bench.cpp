// Benchmarks of Lumora's five pictures at the start layout of 1920x1080 and maximized on
// 3840x2160, and of the whole redraw of all five at the start layout.
#include "lumora/core/AtomRules.h"
#include "lumora/core/Random.h"
#include "lumora/paint/Colored.h"
#include "lumora/paint/DotIntensity.h"
#include "lumora/paint/RadialPlot.h"
#include "lumora/paint/SphericalPlot.h"
#include "lumora/paint/Surface3D.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Client sizes: the start layout of a 1920x1080 screen (usable height 947, a few pixels of
// frame and title off the outer sizes) and a window maximized on 3840x2160.
constexpr int StartPlaneWidth = 630, StartPlaneHeight = 600, PanelHeight = 27;
constexpr int StartRadialWidth = 760, StartRadialHeight = 270;
constexpr int StartSphericalWidth = 287, StartSphericalHeight = 265;
constexpr int MaxWidth = 3830, MaxHeight = 2000;

struct StateCase {
    int n, l, m;
};
constexpr StateCase States[] = {{1, 0, 0}, {3, 1, 0}, {20, 13, 0}};

AtomState MakeState(int stateIndex) {
    const StateCase c = States[stateIndex];
    AtomState state;
    state.QuantumN = c.n;
    state.QuantumL = c.l;
    state.QuantumM = c.m;
    const int size = AutomaticCoordSize(c.n, c.l);
    state.CoordSizeIndex = size - 1;
    state.CoordScale = 4.0 / size;
    return state;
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
