// ParallelBands: splits a loop over independent items into bands on the program's worker pool.
#include "lumora/paint/ParallelBands.h"

#include "platform/WorkerPool.h"

#include <algorithm>

void ForEachBand(int count, int minItemsPerBand,
                 const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    platform::WorkerPool& pool = platform::WorkerPool::Shared();
    const long long minSize = std::max(1, minItemsPerBand);
    const long long bandsWanted = std::min<long long>(4LL * pool.Threads(), count / minSize);
    if (bandsWanted <= 1) {
        body(0, count);
        return;
    }
    // Band k covers k * count / bands up to (k + 1) * count / bands: sizes differ by one at most.
    const int bands = static_cast<int>(bandsWanted);
    pool.Run(bands, [&](int band) {
        body(static_cast<int>(band * static_cast<long long>(count) / bands),
             static_cast<int>((band + 1) * static_cast<long long>(count) / bands));
    });
}

int ItemsPerBand(long long pointsPerItem) {
    if (pointsPerItem < 1) pointsPerItem = 1;
    return static_cast<int>(
        std::max<long long>(1, (MinPointsPerBand + pointsPerItem - 1) / pointsPerItem));
}
