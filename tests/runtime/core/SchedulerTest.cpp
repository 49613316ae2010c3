/*
 * Checks timers in exact milliseconds with no real waiting. The fixture puts a fake clock and a
 * scheduler into services(), and the tests then create timeouts, intervals and Timer objects
 * without naming either. advance() is the one place where time moves. TearDown clears both
 * pointers because the objects belong to the fixture and die with it.
 */
#include "runtime/core/Clock.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

struct SchedulerFixture : ::testing::Test {
    FakeClock clock;
    Scheduler scheduler{clock};
    void SetUp() override { services().scheduler = &scheduler; services().clock = &clock; }
    void TearDown() override { services().scheduler = nullptr; services().clock = nullptr; }
    // The clock moves first, so that the pass sees the new time. One call makes one pass, however
    // large the jump.
    void advance(std::int64_t ms) { clock.advance(ms); scheduler.fireDue(); }
};

TEST_F(SchedulerFixture, TimeoutFiresAtItsTimeNotBefore)
{
    int fired = 0;
    setTimeout([&] { ++fired; }, 500);
    advance(499);
    EXPECT_EQ(fired, 0);
    advance(1);
    EXPECT_EQ(fired, 1);
    advance(1000);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerFixture, SameDueTimeFiresInCreationOrderAndClearCancels)
{
    std::vector<int> order;
    setTimeout([&] { order.push_back(1); }, 100);
    const auto second = setTimeout([&] { order.push_back(2); }, 100);
    setInterval([&] { order.push_back(3); }, 100);
    clearTimeout(second);
    advance(100);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(SchedulerFixture, TimerCountsTicksThenCompletes)
{
    auto timer = std::make_shared<Timer>(100, 3);
    int ticks = 0, done = 0;
    timer->addEventListener(TimerEvent::TIMER, {nullptr, "t"}, [&](Event&) { ++ticks; });
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, {nullptr, "c"}, [&](Event&) { ++done; });
    timer->start();
    // Five passes for three ticks: the two left over would show a timer that ran on after
    // completing.
    for (int i = 0; i < 5; ++i)
        advance(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 3);
}

TEST_F(SchedulerFixture, ATimerFiresAtMostOncePerPassAndDestroyedTimerNeverFires)
{
    int n = 0;
    setInterval([&] { ++n; }, 10);
    // Ten periods go by in one pass, and the interval is still called once, with no catching up.
    advance(100);
    EXPECT_EQ(n, 1);
    int dead = 0;
    {
        // Started, then destroyed at the end of the block, before its 50 ms are up.
        Timer t(50);
        t.addEventListener(TimerEvent::TIMER, {nullptr, "t"}, [&](Event&) { ++dead; });
        t.start();
    }
    advance(100);
    EXPECT_EQ(dead, 0);
}

} // namespace
