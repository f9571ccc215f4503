// ParallelBands: splits a loop over independent items into bands on the program's worker pool.
#include "lumora/paint/ParallelBands.h"

#include "ParallelFill.h"
#include "WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace lumora {

namespace {

// Bands for `count` items of at least `minItemsPerBand`: up to four per thread of the pool.
int BandCount(int count, int minItemsPerBand, const platform::WorkerPool& pool) {
    // Raising the minimum to 1 keeps the division below from dividing by zero. That division
    // rounds down, so bands don't fall under the minimum: 1000 items of at least 300 give 3 bands,
    // and 100 items give 0, clamped to 1.
    const long long minSize = std::max(1, minItemsPerBand);
    return static_cast<int>(std::clamp<long long>(count / minSize, 1, 4LL * pool.Threads()));
}

// Band k covers k * count / bands up to (k + 1) * count / bands: sizes differ by one at most.
int BandStart(int band, int count, int bands) {
    // Widened before multiplying, so the product cannot overflow int. Neighbouring bands share a
    // boundary and the last ends at count: 1000 items in 3 bands split at 0, 333, 666 and 1000.
    return static_cast<int>(band * static_cast<long long>(count) / bands);
}

} // namespace

void ForEachBand(int count, int minItemsPerBand,
                 const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    platform::WorkerPool& pool = platform::WorkerPool::Shared();
    const int bands = BandCount(count, minItemsPerBand, pool);
    if (bands == 1) {
        body(0, count);
        return;
    }
    pool.Run(bands, [&](int band) {
        body(BandStart(band, count, bands), BandStart(band + 1, count, bands));
    });
}

void ForEachBandInOrder(int count, int minItemsPerBand,
                        const std::function<void(int begin, int end)>& produce,
                        const std::function<void(int begin, int end)>& consume) {
    if (count <= 0) return;
    platform::WorkerPool& pool = platform::WorkerPool::Shared();
    const int bands = BandCount(count, minItemsPerBand, pool);
    if (bands == 1) {
        produce(0, count);
        consume(0, count);
        return;
    }
    // Per band: 0 waiting, 1 produced, 2 failed (its exception is kept for the caller).
    std::unique_ptr<std::atomic<int>[]> produced(new std::atomic<int>[bands]);
    for (int band = 0; band < bands; ++band)
        produced[band].store(0, std::memory_order_relaxed);
    std::atomic<int> next{0};
    std::mutex errorMutex;
    std::exception_ptr error;
    const auto produceNext = [&] {
        // Relaxed order is enough to hand out each index once; the results are published through
        // `produced`. The counter runs past `bands`, as each thread that finds nothing left still
        // adds one.
        const int band = next.fetch_add(1, std::memory_order_relaxed);
        if (band >= bands) return false;
        int outcome = 1;
        try {
            produce(BandStart(band, count, bands), BandStart(band + 1, count, bands));
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!error) error = std::current_exception();
            outcome = 2;
        }
        // The release pairs with the consumer's acquire, making the band's data visible before its
        // flag. A failed band must set its flag too, or the consumer would wait forever.
        produced[band].store(outcome, std::memory_order_release);
        produced[band].notify_all();
        return true;
    };
    const auto produceRest = [&](int) {
        bool more = true;
        while (more)
            more = produceNext();
    };
    pool.RunAlongside(pool.Threads() - 1, produceRest, [&] {
        for (int band = 0; band < bands; ++band) {
            int outcome;
            // While its band is unfinished, the consumer produces whichever band comes next, then
            // looks again. It sleeps only once all bands are handed out, so it gets through even
            // without helpers.
            while ((outcome = produced[band].load(std::memory_order_acquire)) == 0)
                if (!produceNext()) produced[band].wait(0, std::memory_order_acquire);
            // Bands before the failed one have already been consumed.
            if (outcome == 2) return;
            consume(BandStart(band, count, bands), BandStart(band + 1, count, bands));
        }
    });
    if (error) std::rethrow_exception(error);
}

void FillInBands(platform::Canvas& canvas, QRgb color) {
    platform::FillInBands(canvas, color);
}

int ItemsPerBand(long long pointsPerItem) {
    if (pointsPerItem < 1) pointsPerItem = 1;
    // Rounds up: 1000 points per item give 5 items, since 4 would fall short of 4096.
    return static_cast<int>(
        std::max<long long>(1, (MinPointsPerBand + pointsPerItem - 1) / pointsPerItem));
}

} // namespace lumora
