// ParallelBands: splits a loop over independent items into bands on worker threads.
#include "lumora/paint/ParallelBands.h"

#include <algorithm>
#include <thread>
#include <vector>

void ForEachBand(int count, const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    // Below this many items the thread start costs more than it saves.
    constexpr int minItemsPerBand = 8;
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int bands = std::clamp(count / minItemsPerBand, 1, hardware);
    if (bands == 1) {
        body(0, count);
        return;
    }
    std::vector<std::jthread> workers;
    workers.reserve(bands - 1);
    for (int band = 1; band < bands; ++band) {
        const int begin = static_cast<int>(static_cast<long long>(count) * band / bands);
        const int end = static_cast<int>(static_cast<long long>(count) * (band + 1) / bands);
        workers.emplace_back([&body, begin, end] { body(begin, end); });
    }
    body(0, static_cast<int>(static_cast<long long>(count) / bands));
}
