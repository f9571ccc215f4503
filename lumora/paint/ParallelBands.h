// ParallelBands: splits a loop over independent items into bands on worker threads.
#pragma once

#include <functional>

// Runs body(begin, end) over 0..count-1 in contiguous bands, one per worker, and returns when
// all are done. Small loops run on the calling thread. body must only write its own items.
void ForEachBand(int count, const std::function<void(int begin, int end)>& body);
