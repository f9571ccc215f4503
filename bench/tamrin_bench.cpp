// Benchmarks of Tamrin's spectrum rebuild, scrolls and ticks at the layout of a 1920x1080 screen,
// the pictures at ratio 1 and at 2 (the same layout on a 3840x2160 screen at 200 %).
#include "DeviceRatio.h"
#include "tamrin/core/LevelsAndLines.h"
#include "tamrin/core/LowerLayout.h"
#include "tamrin/core/OrbitAnimation.h"
#include "tamrin/paint/OrbitPicture.h"
#include "tamrin/paint/TermAndLinePictures.h"
#include "tamrin/ui/MainForm.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace tamrin;

namespace {

// The maximized main window on 1920 x 1080 without its menu bar and frame: a 1920 x 1050
// client, title panels and scroll bars 17 pixels high, zoom buttons 25 x 25.
LowerLayout FullHdLayout() {
    LayoutInput in;
    in.clientWidth = 1920;
    in.clientHeight = 1050;
    return ComputeLowerLayout(in);
}

// The ratio of a picture benchmark, its argument in per cent.
double Ratio(const benchmark::State& bench) {
    return static_cast<double>(bench.range(0)) / 100.0;
}

void Label(benchmark::State& bench, const Box& box) {
    const double ratio = Ratio(bench);
    std::string label =
        "1920x1050 client, view " + std::to_string(box.width) + "x" + std::to_string(box.height);
    if (ratio != 1.0)
        label += " at ratio " + std::to_string(bench.range(0) / 100) + " (" +
                 std::to_string(platform::ToDevicePixels(box.width, ratio)) + "x" +
                 std::to_string(platform::ToDevicePixels(box.height, ratio)) + ")";
    bench.SetLabel(label);
}

// Bild3 at scale 0.25: the 32000-pixel spectrum drawn, then shown in its view.
void SpectrumRebuildFinest(benchmark::State& bench) {
    const LowerLayout layout = FullHdLayout();
    const Box& v = layout.image3;
    platform::Canvas spectrum(0, 0, Ratio(bench)), view(v.width, v.width, Ratio(bench));
    const int width = SpectrumWidthFor(FinestSpectrumScale);
    for (auto _ : bench) {
        PaintSpectrum(spectrum, width, v.width, v.height, FinestSpectrumScale);
        ShowSpectrumView(view, spectrum, SpectrumScrollMax(width, v.width), v.width, v.height);
    }
    Label(bench, v);
}

// ScrollBar1Change: the term view and its axis strip drawn at the position, moving by a large
// step; `copied`: the same view cut out of the term scheme's bitmap (ShowTermView) instead, a
// copy bound by memory.
void TermScroll(benchmark::State& bench, bool copied) {
    const LowerLayout layout = FullHdLayout();
    const Box& v = layout.image2;
    platform::Canvas term(0, 0, Ratio(bench)), view(v.width, v.height, Ratio(bench));
    PaintTermScheme(term, v.width, v.height, 1);
    const int max = TermScrollMax(TermWidth(v.width), v.width);
    int position = 0;
    for (auto _ : bench) {
        position = (position + 70) % (max + 1);
        if (copied)
            ShowTermView(view, term, position, v.width, v.height);
        else
            PaintTermView(view, v.width, v.height, 1, position, &term);
    }
    Label(bench, v);
}

// ScrollBar2Change on the 32000-pixel spectrum, a large step of 50 at a time.
void SpectrumScroll(benchmark::State& bench) {
    const LowerLayout layout = FullHdLayout();
    const Box& v = layout.image3;
    platform::Canvas spectrum(0, 0, Ratio(bench)), view(v.width, v.width, Ratio(bench));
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
    platform::Canvas overlay(1920, 1050, Ratio(bench));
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
    bench.SetLabel(Ratio(bench) == 1.0 ? "1920x1050 client overlay"
                                       : "1920x1050 client overlay at ratio 2 (3840x2100)");
}

// The main window as the program starts it on the 1920 x 1080 screen, timers stopped; it goes
// before the application does.
std::unique_ptr<TTamrin> window;

TTamrin& Window() {
    if (!window) {
        window = std::make_unique<TTamrin>();
        window->ShowAtStart();
        for (QTimer* timer : window->findChildren<QTimer*>())
            timer->stop();
        QApplication::processEvents();
    }
    return *window;
}

template <typename T> T* Control(const char* name) {
    return Window().Client()->findChild<T*>(QString::fromLatin1(name));
}

void WindowLabel(benchmark::State& bench) {
    const QSize client = Window().Client()->size();
    const double ratio = platform::DevicePixelRatioOf(Window().Client());
    bench.SetLabel("window " + std::to_string(client.width()) + "x" +
                   std::to_string(client.height()) + " client" +
                   (ratio == 1.0 ? "" : " at ratio " + QString::number(ratio).toStdString()));
}

void ZoomToFinest() {
    while (Window().Zoom().scale > FinestSpectrumScale)
        Control<QToolButton>("SpeedButton1")->click();
}

// Bild3 at 0.25 nm a pixel: the 32000-pixel spectrum, its scroll range and its view.
void WindowSpectrumRebuildFinest(benchmark::State& bench) {
    ZoomToFinest();
    for (auto _ : bench)
        Window().Bild3();
    WindowLabel(bench);
}

// One large step of a scroll bar: its change handler copies the view out of the bitmap and
// asks for the repaint. With `repaint` the view is also painted at once, as the event loop
// would paint it: that part is Qt's (the backing store and the raster engine's worker threads).
void WindowScroll(benchmark::State& bench, const char* barName, const char* imageName,
                  bool repaint) {
    auto* bar = Control<QScrollBar>(barName);
    QWidget* image = Control<QWidget>(imageName);
    int position = bar->minimum();
    for (auto _ : bench) {
        position = position + bar->pageStep() > bar->maximum() ? bar->minimum()
                                                               : position + bar->pageStep();
        bar->setValue(position);
        if (repaint) image->repaint();
    }
    WindowLabel(bench);
}

void WindowTermScroll(benchmark::State& bench) {
    WindowScroll(bench, "ScrollBar1", "Image2", false);
}

void WindowTermScrollRepainted(benchmark::State& bench) {
    WindowScroll(bench, "ScrollBar1", "Image2", true);
}

void WindowSpectrumScroll(benchmark::State& bench) {
    ZoomToFinest();
    WindowScroll(bench, "ScrollBar2", "Image3", false);
}

void WindowSpectrumScrollRepainted(benchmark::State& bench) {
    ZoomToFinest();
    WindowScroll(bench, "ScrollBar2", "Image3", true);
}

// Timer1Timer without a photon: the electron's twenty sub-steps and the shape moved.
void WindowElectronTick(benchmark::State& bench) {
    TTamrin& w = Window();
    for (auto _ : bench)
        w.Timer1Timer();
    WindowLabel(bench);
}

// Timer1Timer during the flight 1 -> 2 and back, the figures toggled on the overlay; every
// twentieth tick ends a flight with the full repaint and the next one is launched.
void WindowFlightTick(benchmark::State& bench) {
    TTamrin& w = Window();
    auto* photon = Control<QToolButton>("Photon");
    auto* up = Control<QToolButton>("SpinButton1Up");
    auto* down = Control<QToolButton>("SpinButton1Down");
    for (auto _ : bench) {
        if (!w.Flight().InFlight) {
            bench.PauseTiming();
            (w.State().CurrentN == 1 ? up : down)->click();
            photon->click();
            bench.ResumeTiming();
        }
        w.Timer1Timer();
    }
    WindowLabel(bench);
}

} // namespace

BENCHMARK(SpectrumRebuildFinest)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TermScroll, drawn, false)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TermScroll, copied, true)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpectrumScroll)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(ElectronTick)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlightTickDrawn)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowSpectrumRebuildFinest)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowTermScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowTermScrollRepainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowSpectrumScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowSpectrumScrollRepainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowElectronTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowFlightTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The windows need a screen: the off-screen one of 1920 x 1080 pixels at 96 dpi that the
    // window tests use. With QT_QPA_PLATFORM=offscreen:configfile=.../screens_hidpi.json the
    // window opens on a 1920 x 1080 logical screen at ratio 2 instead.
    const std::string source = __FILE__;
    const std::string screen =
        source.substr(0, source.rfind('/')) + "/../tamrin/tests/data/fullhd-screen.json";
    if (!getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screen.c_str());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
