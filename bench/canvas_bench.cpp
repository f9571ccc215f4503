// Benchmarks of the canvas hot paths: many short line segments, a large fill, opaque text, and
// the copy of a maximized 3840x2160 picture to the screen.
#include "Canvas.h"
#include "PictureBox.h"
#include "PixelWriter.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>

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

// The rows of a 3-D surface at the 3840x2160 start layout: one column to the right per segment,
// a few rows up or down, 300 rows of 1260 segments; through the canvas itself, or through a
// LineWriter, which fetches the bitmap once.
template <typename Pen> void DrawSurfaceRows(Pen& pen) {
    for (int row = 0; row < 300; ++row) {
        const int base = 300 + 2 * row;
        pen.MoveTo(3, base);
        for (int i = 0; i < 1260; ++i)
            pen.LineTo(4 + i, base - (i * 7 + row) % 9);
    }
}

void BM_SurfaceRowSegments(benchmark::State& state) {
    platform::Canvas canvas(1267, 1317);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            DrawSurfaceRows(canvas);
        } else {
            platform::LineWriter pen(canvas);
            DrawSurfaceRows(pen);
        }
        benchmark::DoNotOptimize(canvas.Pixel(100, 400));
    }
    state.SetItemsProcessed(state.iterations() * 300 * 1260);
    state.SetLabel(state.range(0) == 0 ? "Canvas::LineTo" : "LineWriter");
}
BENCHMARK(BM_SurfaceRowSegments)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Segments that start left of the picture, so the walk begins part-way along the line.
void BM_ClippedSegments(benchmark::State& state) {
    platform::Canvas canvas(800, 600);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            canvas.MoveTo(-50 - i % 17, i % 600);
            canvas.LineTo(30 + i % 13, (i * 7) % 600);
        }
        benchmark::DoNotOptimize(canvas.Pixel(1, 300));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ClippedSegments);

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

// The dot window's picture maximized on 3840x2160 (3836x2024) shown on the screen: argument 0
// the one-thread drawImage into an image of the window's size, as the box copied before; 1 the
// box's repaint into the window's backing image.
void BM_PictureToScreen4K(benchmark::State& state) {
    platform::Canvas canvas(3836, 2024);
    canvas.SetBrushColor(0x102030);
    canvas.FillRect(0, 0, 3836, 2024);
    if (state.range(0) == 0) {
        QImage window(3840, 2030, QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state) {
            QPainter painter(&window);
            painter.drawImage(QPoint(2, 3), canvas.Image());
        }
        state.SetLabel("drawImage, one thread");
        return;
    }
    platform::PictureBox box(&canvas);
    box.resize(3836, 2024);
    box.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        box.Refresh();
    state.SetLabel("PictureBox::Refresh");
}
BENCHMARK(BM_PictureToScreen4K)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Text and the picture box need an application; the benchmark needs no screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
