// Tests of the stopwatch's clock arithmetic and its Start / Stop / New rules.
#include "tamrin/core/Stopwatch.h"

#include <gtest/gtest.h>

using namespace tamrin;

namespace {

TEST(Clock, TenthsOfTheDay) {
    EXPECT_EQ(TimeOfDayTenths(0, 0, 0, 0), 0);
    EXPECT_EQ(TimeOfDayTenths(1, 2, 3, 449), 10 * 3723 + 4);
    // Halves go to the even tenth.
    EXPECT_EQ(TimeOfDayTenths(0, 0, 0, 50), 0);
    EXPECT_EQ(TimeOfDayTenths(0, 0, 0, 150), 2);
    EXPECT_EQ(TimeOfDayTenths(23, 59, 59, 999), 864000);
    const TenthsClock clock;
    const int first = clock.Now();
    EXPECT_GE(first, 0);
    EXPECT_GE(clock.Now(), first);
}

TEST(Stopwatch, StopAndContinue) {
    StopwatchState watch;
    EXPECT_EQ(watch.Display(), "0");
    watch.Start(1000);
    EXPECT_TRUE(watch.Running());
    for (int t = 1001; t <= 1025; ++t)
        watch.Tick(t);
    watch.Stop();
    EXPECT_EQ(watch.Display(), "2.5");
    // Ten seconds later it goes on from 2.5.
    watch.Start(1125);
    watch.Tick(1126);
    EXPECT_EQ(watch.Display(), "2.6");
    watch.Tick(1225);
    EXPECT_EQ(watch.Display(), "12.5");
}

TEST(Stopwatch, NewWhileStoppedAndWhileRunning) {
    StopwatchState watch;
    watch.Start(0);
    watch.Tick(30);
    watch.Stop();
    watch.New();
    EXPECT_EQ(watch.Display(), "0");
    watch.Start(500);
    watch.Tick(501);
    EXPECT_EQ(watch.Display(), "0.1");
    // New while running: "0" until the next tick, which shows the running measurement.
    watch.Tick(520);
    watch.New();
    EXPECT_EQ(watch.Display(), "0");
    EXPECT_TRUE(watch.Running());
    watch.Tick(521);
    EXPECT_EQ(watch.Display(), "2.1");
    // The next Start begins afresh.
    watch.Start(600);
    watch.Tick(601);
    EXPECT_EQ(watch.Display(), "0.1");
}

TEST(Stopwatch, StopBeforeTheFirstTickKeepsZero) {
    // Without a tick between Start and Stop, the pause is measured from the start.
    StopwatchState watch;
    watch.Start(5000);
    watch.Stop();
    watch.Start(5100);
    watch.Tick(5103);
    EXPECT_EQ(watch.Display(), "0.3");
}

} // namespace
