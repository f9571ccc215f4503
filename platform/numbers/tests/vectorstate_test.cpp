// Tests of the clean vector state at the entry of hot loops, on the calling thread and on the
// worker pool's helpers.
#include "VectorState.h"
#include "WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The processor reports whether the upper halves are in use (xgetbv 1); where it cannot, there
// is nothing to observe.
#define SKIP_UNLESS_OBSERVABLE()                                                                   \
    if (!platform::UpperHalvesInUse().has_value())                                                 \
    GTEST_SKIP() << "the processor does not report the state of the upper halves"

TEST(VectorState, CleanStateMendsWhatAvxCodeLeft) {
    SKIP_UNLESS_OBSERVABLE();
    platform::LeaveUpperHalvesDirty();
    ASSERT_EQ(platform::UpperHalvesInUse(), true) << "the dirty state is not observable";
    platform::CleanVectorState();
    EXPECT_EQ(platform::UpperHalvesInUse(), false);
}

// Each chunk leaves its thread dirty, as a band that painted would; every chunk must still
// begin clean, on the caller and on each helper.
TEST(VectorState, EveryPoolChunkBeginsClean) {
    SKIP_UNLESS_OBSERVABLE();
    platform::WorkerPool pool(4);
    std::atomic<int> dirtyStarts{0};
    for (int loop = 0; loop < 20; ++loop) {
        platform::LeaveUpperHalvesDirty();
        pool.Run(64, [&](int) {
            if (platform::UpperHalvesInUse() != false) ++dirtyStarts;
            platform::LeaveUpperHalvesDirty();
        });
    }
    EXPECT_EQ(dirtyStarts.load(), 0);
}

} // namespace
