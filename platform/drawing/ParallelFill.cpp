// ParallelFill: a whole picture filled with one colour in bands of rows on the worker pool.
#include "ParallelFill.h"

#include "PixelWriter.h"
#include "WorkerPool.h"

#include <algorithm>

namespace platform {

void FillInBands(Canvas& canvas, QRgb color) {
    // Filling a quarter of a million pixels takes about as long as handing them to a thread.
    constexpr long long MinPixelsPerBand = 1 << 18;
    const PixelWriter pixels(canvas);
    const int height = canvas.Height();
    if (height <= 0) return;
    const long long width = std::max(canvas.Width(), 1);
    WorkerPool& pool = WorkerPool::Shared();
    const long long rowsPerBand = std::max(1LL, MinPixelsPerBand / width);
    const int bands =
        static_cast<int>(std::clamp<long long>(height / rowsPerBand, 1, 4LL * pool.Threads()));
    const auto fill = [&](int band) {
        pixels.FillRows(static_cast<int>(static_cast<long long>(band) * height / bands),
                        static_cast<int>(static_cast<long long>(band + 1) * height / bands), color);
    };
    if (bands == 1)
        fill(0);
    else
        pool.Run(bands, fill);
}

} // namespace platform
