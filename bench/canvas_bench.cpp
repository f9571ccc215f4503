// Benchmarks of the canvas hot paths: many short line segments, a large fill, opaque text.
#include "platform/Canvas.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// The pictures join thousands of one- to three-pixel segments into curves.
void BM_ShortLineSegments(benchmark::State& state) {
    platform::Canvas canvas(800, 600);
    for (auto _ : state) {
        canvas.MoveTo(0, 300);
        for (int i = 0; i < 10000; ++i)
            canvas.LineTo((i * 3) % 800, 300 + (i * 7) % 5 - 2);
        benchmark::DoNotOptimize(canvas.Pixel(1, 300));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ShortLineSegments);

void BM_FillLargeCanvasBlack(benchmark::State& state) {
    platform::Canvas canvas(3840, 2160);
    canvas.SetPenColor(0x000000);
    canvas.SetBrushColor(0x000000);
    for (auto _ : state) {
        canvas.Rectangle(0, 0, 3840, 2160);
        benchmark::DoNotOptimize(canvas.Pixel(100, 100));
    }
}
BENCHMARK(BM_FillLargeCanvasBlack)->Unit(benchmark::kMillisecond);

void BM_OpaqueText(benchmark::State& state) {
    platform::Canvas canvas(400, 300);
    canvas.SetFontName("Arial");
    canvas.SetFontSize(8);
    for (auto _ : state)
        for (int i = 0; i < 20; ++i)
            canvas.TextOut(10, 10 * i, "r [Bohr-radius]");
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_OpaqueText);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
