// AfterPainting: the state Qt's painting leaves the vector registers in, for benchmarks that
// time a hot path as the program runs it, right after a window has painted.
#pragma once

#include "VectorState.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace bench {

// Paints with Qt: a scaled image, a line and a text.
inline void PaintWithQt() {
    static QImage source(64, 64, QImage::Format_ARGB32_Premultiplied);
    static QImage target(512, 512, QImage::Format_ARGB32_Premultiplied);
    source.fill(0x80ff8000u);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QRect(0, 0, 512, 512), source);
    painter.drawLine(QPointF(3.5, 7.25), QPointF(500.5, 400.75));
    painter.drawText(20, 40, QStringLiteral("painted"));
    painter.end();
}

// Runs `body` once per iteration; with `afterPainting`, each time after PaintWithQt (not timed)
// and LeaveUpperHalvesDirty (one instruction, timed, since the timer's own calls may clean).
template <typename Body>
void TimeAfterPainting(benchmark::State& bench, bool afterPainting, Body&& body) {
    for (auto _ : bench) {
        if (afterPainting) {
            bench.PauseTiming();
            PaintWithQt();
            bench.ResumeTiming();
            platform::LeaveUpperHalvesDirty();
        }
        body();
    }
    bench.SetLabel(afterPainting ? "after Qt painted" : "clean");
}

} // namespace bench
