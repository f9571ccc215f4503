// Tests of the worker pool and of the bands the pictures split their loops into.
#include "lumora/paint/ParallelBands.h"
#include "WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

using namespace lumora;

namespace {

// One call of WorkerThreadCount and its result. A null limit stands for no limit given, which is a
// different case from an empty string.
struct ThreadCountCase {
    unsigned hardware;
    const char* limit;
    int expected;
};

TEST(WorkerThreadCount, FollowsTheMachineWithinTheLimit) {
    // The limit can only lower the machine's count: 4 of 15 gives 4, but 64 gives 15. Spaces
    // around the number are accepted, while zero, negative, overflowing or partly numeric text
    // counts as no limit. A machine count of 0, which the standard library reports when it cannot
    // tell, gives 1 whatever the limit.
    const ThreadCountCase cases[] = {
        {15, nullptr, 15},
        {15, "4", 4},
        {15, "1", 1},
        {15, "64", 15},
        {15, " 3 ", 3},
        {15, "", 15},
        {15, "0", 15},
        {15, "-2", 15},
        {15, "4x", 15},
        {15, "two", 15},
        {15, "99999999999999999999", 15},
        {0, nullptr, 1},
        {0, "8", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::WorkerThreadCount(c.hardware, c.limit), c.expected)
            << c.hardware << " threads, limit \"" << (c.limit ? c.limit : "(none)") << "\"";
}

// Every chunk runs exactly once, also when there are more chunks than threads, and the loop
// returns only when all have run.
TEST(WorkerPool, RunsEveryChunkOnce) {
    for (const int threads : {1, 2, 4}) {
        platform::WorkerPool pool(threads);
        EXPECT_EQ(pool.Threads(), threads);
        for (const int chunks : {0, 1, 3, 257}) {
            // The counters start at zero and are atomic, so a chunk run twice by two threads would
            // show as 2 instead of being a data race. With 0 chunks the vector is empty and the
            // body must not be called.
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(chunks));
            pool.Run(chunks, [&](int chunk) { runs[static_cast<std::size_t>(chunk)]++; });
            for (int chunk = 0; chunk < chunks; ++chunk)
                EXPECT_EQ(runs[static_cast<std::size_t>(chunk)].load(), 1)
                    << threads << " threads, chunk " << chunk << " of " << chunks;
        }
    }
}

TEST(WorkerPool, NestedAndConcurrentLoopsRunOnTheCallingThread) {
    platform::WorkerPool pool(4);
    std::atomic<int> inner{0};
    pool.Run(8, [&](int) {
        // Taken inside the outer chunk, because that chunk may itself run on a helper thread. The
        // inner loop has to stay on that thread, not on the test's. 8 outer chunks of 5 inner ones
        // make 40.
        const std::thread::id outer = std::this_thread::get_id();
        pool.Run(5, [&](int) {
            EXPECT_EQ(std::this_thread::get_id(), outer);
            inner++;
        });
    });
    EXPECT_EQ(inner.load(), 40);

    // Two threads share the pool: both loops finish, whoever gets the helpers.
    std::atomic<int> total{0};
    std::thread other([&] { pool.Run(100, [&](int) { total++; }); });
    pool.Run(100, [&](int) { total++; });
    // Run on this thread waits only for its own loop, so the other thread is joined before the
    // total of both is read.
    other.join();
    EXPECT_EQ(total.load(), 200);
}

TEST(WorkerPool, RethrowsTheFirstErrorAfterTheLoop) {
    platform::WorkerPool pool(4);
    std::atomic<int> running{0};
    EXPECT_THROW(pool.Run(64,
                          [&](int chunk) {
                              // Counted up on entry and down on normal exit. Chunk 5 throws
                              // between the two and leaves its 1 behind, while a body still
                              // running after Run returned could push the count above 1.
                              running++;
                              if (chunk == 5) throw std::runtime_error("chunk 5");
                              running--;
                          }),
                 std::runtime_error);
    // Only the failed chunk is left counted: no body runs on after Run has returned.
    EXPECT_EQ(running.load(), 1);
    // The pool still works afterwards.
    std::atomic<int> after{0};
    pool.Run(10, [&](int) { after++; });
    EXPECT_EQ(after.load(), 10);
}

TEST(WorkerPool, RunAlongsideRunsOwnOnTheCallerBesideTheChunks) {
    for (const int threads : {1, 3}) {
        platform::WorkerPool pool(threads);
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> chunksRun{0};
        // A plain int is enough, because the second function runs on the calling thread, as the
        // check inside it confirms.
        int ownRuns = 0;
        pool.RunAlongside(
            20, [&](int) { chunksRun++; },
            [&] {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                ++ownRuns;
            });
        EXPECT_EQ(ownRuns, 1);
        EXPECT_EQ(chunksRun.load(), 20);
        // An error in the caller's own function reaches the caller but does not cancel the chunks:
        // the 5 here bring the earlier 20 to 25.
        EXPECT_THROW(pool.RunAlongside(
                         5, [&](int) { chunksRun++; }, [] { throw std::logic_error("own"); }),
                     std::logic_error);
        EXPECT_EQ(chunksRun.load(), 25) << "the chunks still run";
    }
}

TEST(ForEachBand, CoversEachItemOnceInBandsOfTheLeastSize) {
    // The pairs sit around the point where a split becomes possible: with a least size of 8, 15
    // items cannot make two bands and 16 can. No items and a least size of 0 are covered too.
    for (const auto& [count, minItems] :
         {std::pair{0, 1}, {1, 1}, {7, 8}, {15, 8}, {16, 8}, {1000, 1}, {1000, 64}, {99, 0}}) {
        // Bands may run on several threads at once, so the lock guards both the list of bands and
        // the plain counters.
        std::mutex mutex;
        std::vector<std::pair<int, int>> bands;
        std::vector<int> seen(static_cast<std::size_t>(count), 0);
        ForEachBand(count, minItems, [&](int begin, int end) {
            const std::lock_guard lock(mutex);
            bands.emplace_back(begin, end);
            for (int i = begin; i < end; ++i)
                seen[static_cast<std::size_t>(i)]++;
        });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(seen[static_cast<std::size_t>(i)], 1) << count << " items, item " << i;
        // At most one band, not exactly one, because a loop over 0 items need not call the body.
        if (count < 2 * minItems) {
            EXPECT_LE(bands.size(), 1u) << count << " items stay whole";
        }
        for (const auto& [begin, end] : bands) {
            // A single band may be smaller than the least size, as with 7 items and a minimum of
            // 8. The minimum binds only once the loop is split.
            if (bands.size() > 1) {
                EXPECT_GE(end - begin, minItems) << count << " items";
            }
        }
    }
}

TEST(ForEachBand, SmallLoopsStayOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    // The count equals the least band size, which is below twice that size, so there is one band
    // and it runs on the caller.
    ForEachBand(ItemsPerBand(100), ItemsPerBand(100),
                [&](int, int) { EXPECT_EQ(std::this_thread::get_id(), caller); });
    // The argument is the number of points in one item. The result never falls below 1, even when
    // one item holds twice the least number of points, and 0 points are treated like 1.
    EXPECT_EQ(ItemsPerBand(1), MinPointsPerBand);
    EXPECT_EQ(ItemsPerBand(MinPointsPerBand * 2LL), 1);
    EXPECT_EQ(ItemsPerBand(0), MinPointsPerBand);
}

// Each band is consumed on the calling thread, in order and once, and only after it was produced.
TEST(ForEachBandInOrder, ConsumesProducedBandsInOrder) {
    for (const auto& [count, minItems] : {std::pair{1, 1}, {10, 8}, {997, 3}, {5000, 1}}) {
        std::vector<std::atomic<int>> producedItems(static_cast<std::size_t>(count));
        int consumedUpTo = 0;
        const std::thread::id caller = std::this_thread::get_id();
        ForEachBandInOrder(
            count, minItems,
            [&](int begin, int end) {
                for (int i = begin; i < end; ++i)
                    producedItems[static_cast<std::size_t>(i)]++;
            },
            [&](int begin, int end) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                // Each band must begin where the last one ended, which rules out gaps, overlaps
                // and a changed order. The check after the loop then shows that the end was
                // reached.
                EXPECT_EQ(begin, consumedUpTo) << count << " items";
                for (int i = begin; i < end; ++i)
                    EXPECT_EQ(producedItems[static_cast<std::size_t>(i)].load(), 1);
                consumedUpTo = end;
            });
        EXPECT_EQ(consumedUpTo, count);
    }
}

TEST(ForEachBandInOrder, StopsAtAFailedBandAndRethrows) {
    int consumedUpTo = 0;
    EXPECT_THROW(ForEachBandInOrder(
                     4000, 1,
                     [&](int begin, int end) {
                         // Exactly one band holds item 2000, wherever the bands are cut. Since
                         // bands are consumed in order, the last one consumed must end at or
                         // before 2000.
                         if (begin <= 2000 && 2000 < end) throw std::runtime_error("band");
                     },
                     [&](int, int end) { consumedUpTo = end; }),
                 std::runtime_error);
    EXPECT_LE(consumedUpTo, 2000);
    EXPECT_THROW(ForEachBandInOrder(
                     4000, 1, [](int, int) {},
                     [](int begin, int) {
                         // Here producing succeeds and the consumer fails. The band that begins at
                         // 0 passes, so the error comes from a later one.
                         if (begin > 0) throw std::runtime_error("consume");
                     }),
                 std::runtime_error);
}

} // namespace
