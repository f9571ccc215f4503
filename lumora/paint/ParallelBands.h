// ParallelBands: splits a loop over independent items into bands on the program's worker pool.
#pragma once

#include "Canvas.h"

#include <QRgb>

#include <functional>

namespace lumora {

// Points of |psi|^2 a band should hold at least, so that handing it to a thread costs little
// against computing it; a picture with fewer than two bands' worth stays on the calling thread.
inline constexpr int MinPointsPerBand = 4096;

// Runs body(begin, end) over 0..count-1 in contiguous bands and returns when all are done. There
// are up to four bands per thread, so that expensive bands even out, but none smaller than
// `minItemsPerBand` items; a single band runs on the calling thread. body must only write its
// own items.
void ForEachBand(int count, int minItemsPerBand,
                 const std::function<void(int begin, int end)>& body);

// Runs produce(begin, end) for bands of 0..count-1 on the pool, banded as ForEachBand does, and
// consume(begin, end) on the calling thread for every band in increasing order as soon as it has
// been produced, so that consuming overlaps producing. The calling thread produces a band itself
// when the one it needs next has not been started. produce must only write its own items.
void ForEachBandInOrder(int count, int minItemsPerBand,
                        const std::function<void(int begin, int end)>& produce,
                        const std::function<void(int begin, int end)>& consume);

// Fills the whole canvas with `color` as FillRect with a brush of that colour does, in bands of
// rows on the pool once the picture is large enough for that to pay. Pen and brush stay as
// they are.
void FillInBands(platform::Canvas& canvas, QRgb color);

// Items per band for items of `pointsPerItem` points each, so that a band holds at least
// MinPointsPerBand points.
int ItemsPerBand(long long pointsPerItem);

} // namespace lumora
