/*
 * Drives the tween engine by hand: a test starts tweens with to() or animate(), then moves the
 * fake clock and advances the engine, and compares property values and completion counts. The rule
 * behind many of the tests is that a completion callback runs once, at the full duration, and not
 * at all when a tween is replaced, killed or loses its target. The last test leaves the fixture
 * aside and lets a Player drive the engine through its own steps.
 */
#include "TweenFixture.h"

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/player/Player.h"

#include <unistd.h>

#include <filesystem>

namespace {

using namespace std::chrono_literals;
using rt::testing_tween::Box;
using TweenEngineTest = rt::testing_tween::TweenTest;
using Linear = rt::easing::None;

TEST_F(TweenEngineTest, ReachesTheTargetAndCompletesOnceAtTheDuration)
{
    auto box = rt::make<Box>();
    int completions = 0;
    engine.to(box, {.x = 100, .alpha = 0}, 500ms, &Linear::easeNone, [&] { ++completions; });
    after(250);
    EXPECT_DOUBLE_EQ(box->x(), 50);
    EXPECT_DOUBLE_EQ(box->alpha(), 0.5);
    // At 499 of 500 ms x is 99.8. Completion waits for the whole duration, and the target is then
    // hit exactly, without rounding.
    after(249);
    EXPECT_LT(box->x(), 100);
    EXPECT_EQ(completions, 0);
    after(1);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(completions, 1);
    frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(engine.isTweening(box.get()));
}

TEST_F(TweenEngineTest, ANewTweenOfAPropertyReplacesTheRunningOne)
{
    auto box = rt::make<Box>();
    int first = 0, second = 0;
    engine.to(box, {.x = 700}, 500ms, nullptr, [&] { ++first; });
    frames(2);
    // The easing was null, which leaves the curve to the engine, so the value reached is read here
    // and not worked out.
    const double from = box->x();
    engine.to(box, {.x = -50}, 300ms, &Linear::easeNone, [&] { ++second; });
    after(150);
    EXPECT_DOUBLE_EQ(box->x(), from + (-50 - from) / 2);   // Only the new tween moves x.
    // The first tween would have ended well within these frames, so its count of 0 means it was
    // dropped, not that it is late.
    frames(5);
    EXPECT_EQ(box->x(), -50);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenEngineTest, ReplacementTakesOnlyTheSharedProperty)
{
    auto box = rt::make<Box>();
    int first = 0;
    engine.to(box, {.x = 100, .y = 100}, 500ms, nullptr, [&] { ++first; });
    engine.to(box, {.x = 0}, 200ms);
    // Runs past both ends. The first tween ends later, at 500 ms, so if it still wrote x, x would
    // finish at 100.
    frames(6);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->y(), 100);
    EXPECT_EQ(first, 1);   // It still had y to move.
}

TEST_F(TweenEngineTest, ADestroyedTargetEndsWithoutACall)
{
    auto box = rt::make<Box>();
    int completions = 0;
    engine.to(box, {.y = 300}, 300ms, nullptr, [&] { ++completions; });
    frames(1);
    // This was the last owner. The engine must not keep the box alive, or the tween would play out
    // and call back.
    box.reset();
    frames(5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenEngineTest, DelayWaitsThenStartsFromTheValuesOfThatMoment)
{
    auto box = rt::make<Box>();
    int completions = 0;
    engine.to(box, {.x = 100}, 100ms, &Linear::easeNone, [&] { ++completions; }, 300ms);
    // The start value is read when the delay ends: 50 + (100 - 50) / 2 = 75 at 350 ms. Read at the
    // call, it would have been 0 and given 50.
    box->setX(50);   // Moved by someone else during the delay.
    after(299);
    EXPECT_EQ(box->x(), 50);
    after(51);       // 350 ms: halfway from 50.
    EXPECT_DOUBLE_EQ(box->x(), 75);
    after(49);
    EXPECT_EQ(completions, 0);
    after(1);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenEngineTest, ACompletionMayStartTheNextTweenOfTheSameProperty)
{
    // Slide out, jump to the other side, slide back in: each leg a callback of the last.
    auto box = rt::make<Box>();
    bool back = false;
    // The engine stores the callback, so a shared pointer in it would keep the box alive for as
    // long as the tween exists.
    std::weak_ptr<Box> weak = box;
    engine.to(box, {.x = 700}, 500ms, nullptr, [&, weak] {
        auto self = weak.lock();
        self->setX(-700);
        engine.to(self, {.x = 0}, 500ms, nullptr, [&] { back = true; });
    });
    // The callback runs inside the fifth advance. The tween it starts has run for no time yet, so
    // x is still exactly -700, and its 500 ms end on the tenth frame.
    frames(5);
    EXPECT_EQ(box->x(), -700);
    frames(5);
    EXPECT_EQ(box->x(), 0);
    EXPECT_TRUE(back);
}

TEST_F(TweenEngineTest, KillEndsWithoutACall)
{
    auto box = rt::make<Box>();
    int completions = 0;
    engine.to(box, {.x = 100, .y = 100}, 500ms, &Linear::easeNone, [&] { ++completions; });
    after(100);
    // Takes only x out of the tween, which stays at 100 * 100 / 500 = 20. The tween goes on with y
    // and still completes.
    engine.killOf(box.get(), "x");
    frames(5);
    EXPECT_DOUBLE_EQ(box->x(), 20);   // Left where it stood.
    EXPECT_EQ(box->y(), 100);
    EXPECT_EQ(completions, 1);

    engine.to(box, {.scaleX = 2}, 500ms, nullptr, [&] { ++completions; });
    after(100);
    // Without a property name the whole tween goes, so the count stays at the 1 from above.
    engine.kill(box.get());
    frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(box->scaleX(), 2);
}

TEST_F(TweenEngineTest, AnimateReportsEasedProgressEndingAtOne)
{
    auto box = rt::make<Box>();
    std::vector<double> seen;
    engine.animate(box, 300ms, &Linear::easeNone, [&](double p) { seen.push_back(p); });
    // One frame more than the 300 ms need: it must bring no further call. The size is asserted
    // because the lines below index into the vector.
    frames(4);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0 / 3, 1e-12);
    EXPECT_EQ(seen[2], 1.0);
}

TEST(TweenInstall, ThePlayerAdvancesTheEngineEachFrame)
{
    // The process id keeps test runs that overlap from sharing a data directory.
    const auto dir = std::filesystem::temp_directory_path() / ("qb-tween-" + std::to_string(::getpid()));
    {
        rt::LogCapture quiet;
        rt::PlayerOptions options;
        options.dataDir = dir;
        rt::Player player(std::move(options));
        rt::TweenEngine& engine = rt::installTweens(player);
        EXPECT_EQ(rt::services().tweens, &engine);
        auto box = rt::make<Box>();
        bool done = false;
        // Counting the duration in the player's own frames keeps the test right at any frame rate.
        const auto frame = std::chrono::milliseconds(player.frameIntervalMs());
        engine.to(box, {.x = 30}, 3 * frame, &Linear::easeNone, [&] { done = true; });
        player.step();   // The first frame does not move the clock.
        for (int i = 0; i < 3; ++i)
            player.step();
        EXPECT_EQ(box->x(), 30);
        EXPECT_TRUE(done);
    }
    // The inner scope has destroyed the player by now, and services() must not keep a pointer to
    // its engine. The directory is removed only after that, when the player no longer uses it.
    EXPECT_EQ(rt::services().tweens, nullptr);
    std::filesystem::remove_all(dir);
}

} // namespace
