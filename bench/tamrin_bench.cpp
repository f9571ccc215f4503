// Benchmarks of Tamrin's hot paths at the layout of a 1920x1080 screen: rebuilding the finest
// spectrum, scrolling the term scheme and the spectrum, and one tick of the animation.
#include "tamrin/core/LowerLayout.h"
#include "tamrin/core/OrbitAnimation.h"
#include "tamrin/core/SpectrumRules.h"
#include "tamrin/paint/OrbitPicture.h"
#include "tamrin/paint/TermSpectrum.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The maximized main window on 1920 x 1080 without its menu bar and frame: a 1920 x 1050
// client, title panels and scroll bars 17 pixels high, zoom buttons 25 x 25.
LowerLayout FullHdLayout() {
    LayoutInput in;
    in.clientWidth = 1920;
    in.clientHeight = 1050;
    return ComputeLowerLayout(in);
}

void Label(benchmark::State& bench, const Box& box) {
    bench.SetLabel("1920x1050 client, view " + std::to_string(box.width) + "x" +
                   std::to_string(box.height));
}

// Bild3 at scale 0.25: the 32000-pixel spectrum drawn, then shown in its view.
void SpectrumRebuildFinest(benchmark::State& bench) {
    const LowerLayout layout = FullHdLayout();
    const Box& v = layout.image3;
    platform::Canvas spectrum, view(v.width, v.width);
    const int width = SpectrumWidthFor(FinestSpectrumScale);
    for (auto _ : bench) {
        PaintSpectrum(spectrum, width, v.width, v.height, FinestSpectrumScale);
        ShowSpectrumView(view, spectrum, SpectrumScrollMax(width, v.width), v.width, v.height);
    }
    Label(bench, v);
}

// ScrollBar1Change: the term view and its axis strip, the position moving by a large step.
void TermScroll(benchmark::State& bench) {
    const LowerLayout layout = FullHdLayout();
    const Box& v = layout.image2;
    platform::Canvas term, view(v.width, v.width);
    PaintTermScheme(term, v.width, v.height, 1);
    const int max = TermScrollMax(TermWidth(v.width), v.width);
    int position = 0;
    for (auto _ : bench) {
        position = (position + 70) % (max + 1);
        ShowTermView(view, term, position, v.width, v.height);
    }
    Label(bench, v);
}

// ScrollBar2Change on the 32000-pixel spectrum, a large step of 50 at a time.
void SpectrumScroll(benchmark::State& bench) {
    const LowerLayout layout = FullHdLayout();
    const Box& v = layout.image3;
    platform::Canvas spectrum, view(v.width, v.width);
    const int width = SpectrumWidthFor(FinestSpectrumScale);
    PaintSpectrum(spectrum, width, v.width, v.height, FinestSpectrumScale);
    const int max = SpectrumScrollMax(width, v.width);
    int position = 0;
    for (auto _ : bench) {
        position = (position + 50) % (max + 1);
        ShowSpectrumView(view, spectrum, position, v.width, v.height);
    }
    Label(bench, v);
}

// Timer1Timer without a photon: twenty sub-steps on the elliptic orbit (3, 1) and the
// electron's place.
void ElectronTick(benchmark::State& bench) {
    const LowerLayout layout = FullHdLayout();
    const OrbitView view = MakeOrbitView(layout.image1.width, layout.image1.height, 40);
    OrbitMotion motion;
    SetOrbit(motion, 3, 1, view.pixelsPerA0);
    for (auto _ : bench) {
        const ElectronPlacement placed = StepElectron(motion, view, 3, 1, layout.image1, 5);
        benchmark::DoNotOptimize(placed);
    }
    Label(bench, layout.image1);
}

// Timer1Timer during an absorption 1 -> 2: the tick's arrow, marker, head and tail drawn in
// not-XOR mode over an image of the whole client.
void FlightTickDrawn(benchmark::State& bench) {
    const LowerLayout layout = FullHdLayout();
    platform::Canvas overlay(1920, 1050);
    const FlightFrame frame{layout.image2.left, layout.image3};
    PhotonFlight flight;
    flight.Kind = FlightKind::Absorption;
    flight.LowerN = 1;
    flight.DeltaN = 1;
    flight.LowerLevelY = layout.image2.top + 827;
    flight.UpperLevelY = layout.image2.top + 218;
    const PointPx start{layout.image2.left + 90, (flight.LowerLevelY + flight.UpperLevelY) / 2};
    const PointPx target{layout.image1.left + 600, layout.image1.top + 470};
    for (auto _ : bench) {
        if (!flight.InFlight) StartFlight(flight, start, target);
        DrawFlightSegments(overlay, FlightTick(flight, frame, 1).segments);
    }
    bench.SetLabel("1920x1050 client overlay");
}

} // namespace

BENCHMARK(SpectrumRebuildFinest)->Unit(benchmark::kMillisecond);
BENCHMARK(TermScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpectrumScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(ElectronTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlightTickDrawn)->Unit(benchmark::kMicrosecond);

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
