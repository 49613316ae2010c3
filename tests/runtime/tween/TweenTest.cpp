/*
 * Tests rt::Tween, which moves one named property between two values, over a number of frames or
 * of seconds, and reports through events. The tests create a tween on the fixture's engine and
 * fake clock, attach an EventLog, step time, and compare the property with the event counts.
 * Tweens of this class and those of engine.to() compete for the same properties, and the newer one
 * wins. Since the log is attached after create(), events sent during creation are not counted.
 */
#include "TweenFixture.h"

#include "runtime/core/Log.h"
#include "runtime/tween/Tween.h"

#include <map>
#include <string>

namespace {

using namespace std::chrono_literals;
using rt::testing_tween::Box;
using TweenClassTest = rt::testing_tween::TweenTest;
using Linear = rt::easing::None;

// Counts the tween's events by type.
struct EventLog {
    std::map<std::string, int> counts;
    std::vector<rt::ListenerHandle> handles;
    explicit EventLog(rt::Tween& tween)
    {
        // The listeners capture this, so a log has to stay where it was built: a copy would leave
        // them counting into the first object.
        for (const char* type : {rt::TweenEvent::MOTION_CHANGE, rt::TweenEvent::MOTION_FINISH, rt::TweenEvent::MOTION_LOOP,
                                 rt::TweenEvent::MOTION_START, rt::TweenEvent::MOTION_STOP, rt::TweenEvent::MOTION_RESUME})
            handles.push_back(tween.listen(type, [this, type](rt::Event&) { ++counts[type]; }));
    }
    int operator[](const char* type) const
    {
        // find() keeps this const and adds no entry, so a type that was never sent reads as 0. The
        // keys are strings, so types match by text and not by pointer.
        auto it = counts.find(type);
        return it == counts.end() ? 0 : it->second;
    }
};

TEST_F(TweenClassTest, FramesCountPlayerFramesAndFinishOnTheLast)
{
    auto box = rt::make<Box>();
    // Without the last argument the duration counts frames, ten here, each adding 10. The start
    // value is set by create() itself, before any frame.
    auto tween = rt::Tween::create(box, "x", &Linear::easeNone, 0, 100, 10);
    EventLog events(*tween);
    EXPECT_EQ(box->x(), 0);
    frames(5);
    EXPECT_DOUBLE_EQ(box->x(), 50);
    frames(4);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 0);
    frames(1);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 1);
    // One change for each frame played, the last one included.
    EXPECT_EQ(events[rt::TweenEvent::MOTION_CHANGE], 10);
    EXPECT_FALSE(tween->isPlaying());
    frames(3);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 1);
}

TEST_F(TweenClassTest, SecondsFollowTheClock)
{
    auto box = rt::make<Box>();
    // The final true makes the duration seconds, so 999 ms give 1 + 0.999 = 1.999, however few
    // frames that took.
    auto tween = rt::Tween::create(box, "scaleY", &Linear::easeNone, 1, 2, 1.0, true);
    EventLog events(*tween);
    after(999);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 0);
    EXPECT_NEAR(box->scaleY(), 1.999, 1e-9);
    after(1);
    EXPECT_EQ(box->scaleY(), 2);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 1);
}

TEST_F(TweenClassTest, ADroppedTweenPlaysOut)
{
    auto box = rt::make<Box>();
    // The returned pointer is dropped at once, so the engine has to keep the tween alive until its
    // end, and let go of it then.
    rt::Tween::create(box, "alpha", &Linear::easeNone, 1, 0, 4);
    frames(4);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenClassTest, ADestroyedTargetStopsWithoutAnEvent)
{
    auto box = rt::make<Box>();
    auto tween = rt::Tween::create(box, "y", &Linear::easeNone, 0, 10, 5);
    EventLog events(*tween);
    frames(1);
    // Losing the target ends the tween on its own: it no longer plays, but it sends neither a
    // finish nor a stop.
    box.reset();
    frames(6);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 0);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_STOP], 0);
}

TEST_F(TweenClassTest, AnotherTweenOfThePropertyStopsItSilently)
{
    auto box = rt::make<Box>();
    auto first = rt::Tween::create(box, "x", &Linear::easeNone, 0, 100, 10);
    EventLog events(*first);
    frames(2);
    // Takes x over from the first tween, which had eight frames left and would otherwise outlast
    // this one and pull x to 100. The tween of y does not disturb either.
    auto second = rt::Tween::create(box, "x", &Linear::easeNone, 500, 600, 2);
    auto unrelated = rt::Tween::create(box, "y", &Linear::easeNone, 0, 10, 2);
    frames(10);
    EXPECT_EQ(box->x(), 600);
    EXPECT_EQ(box->y(), 10);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 0);

    engine.to(box, {.y = -5}, 200ms);   // The engine's tweens take part too.
    // The engine's tween to -5 is still due when this one claims y. Both would end on the second
    // frame, so a final 1 shows that the older one was stopped.
    auto third = rt::Tween::create(box, "y", &Linear::easeNone, 0, 1, 2);
    frames(3);
    EXPECT_EQ(box->y(), 1);
}

TEST_F(TweenClassTest, StopAndResumeHoldTheTime)
{
    auto box = rt::make<Box>();
    auto tween = rt::Tween::create(box, "x", &Linear::easeNone, 0, 100, 1.0, true);
    EventLog events(*tween);
    after(300);
    tween->stop();
    // Time spent stopped does not count: 300 ms before and 200 ms after make 500 of 1000, hence
    // 50.
    after(5000);
    EXPECT_DOUBLE_EQ(box->x(), 30);
    tween->resume();
    after(200);
    EXPECT_DOUBLE_EQ(box->x(), 50);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_STOP], 1);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_RESUME], 1);
}

TEST_F(TweenClassTest, LoopingWrapsAndYoyoGoesBack)
{
    auto box = rt::make<Box>();
    auto tween = rt::Tween::create(box, "x", &Linear::easeNone, 0, 40, 4);
    EventLog events(*tween);
    tween->setLooping(true);
    // Four frames reach the end at 40; the fifth wraps to one frame into the next round, 40 / 4 =
    // 10. Wrapping sends a loop event and no finish.
    frames(5);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_LOOP], 1);
    EXPECT_DOUBLE_EQ(box->x(), 10);
    EXPECT_TRUE(tween->isPlaying());

    // Looping is switched off first, so that the way back ends with a finish and does not wrap
    // again.
    tween->setLooping(false);
    tween->yoyo();   // From 10 back to 0 over the one frame run since the loop.
    frames(1);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 1);

    // Goes on from the current value, 0, to 80 over two frames, so one frame gives 40.
    tween->continueTo(80, 2.0);
    frames(1);
    EXPECT_DOUBLE_EQ(box->x(), 40);
    // Jumps to the end and sends the finish within the call, with no frame needed.
    tween->fforward();
    EXPECT_EQ(box->x(), 80);
    EXPECT_EQ(events[rt::TweenEvent::MOTION_FINISH], 2);
}

TEST_F(TweenClassTest, WidthAndUnknownProperties)
{
    auto box = rt::make<Box>();   // 100 wide.
    auto tween = rt::Tween::create(box, "width", &Linear::easeNone, 100, 300, 2);
    frames(2);
    EXPECT_DOUBLE_EQ(box->width(), 300);
    // The width is reached through the scale: the content stays 100 wide, so 300 needs a scale of
    // 3.
    EXPECT_DOUBLE_EQ(box->scaleX(), 3);

    // The capture must exist before create(), which is where the warning is logged.
    rt::LogCapture log;
    auto odd = rt::Tween::create(box, "colour", &Linear::easeNone, 0, 1, 2);
    EXPECT_EQ(log.count("unknown property \"colour\""), 1);
    frames(2);
    // An unknown name does not stop the tween: it has no property to write, yet its position still
    // runs to the end value.
    EXPECT_EQ(odd->position(), 1);
}

} // namespace
