/*
 * Checks events from both ends: listeners called directly through a dispatcher, and events that a
 * whole player makes from frames and pointer input. Pointer input is queued and takes effect in
 * the next step(), so the tests queue, step and then compare a list of what the listeners saw.
 * Stacking order, visibility and the mouse flags decide which object gets the pointer. Further
 * tests cover background work, whose results land on the frame loop at a fixed frame, and the
 * geometry that hit tests build on.
 */
#include "TestPlayer.h"

#include "runtime/display/Events.h"
#include "runtime/display/Shape.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace rt;

namespace {

// The filled rectangle gives the sprite a size and something to hit. It is drawn from the sprite's
// own origin, so x and y are its top left corner on the parent.
std::shared_ptr<Sprite> box(double x, double y, double w, double h, const char* name)
{
    auto s = make<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

TEST(Dispatch, CaptureTargetBubbleOrderWithPriorities)
{
    rt::test::TestPlayer tp;
    auto outer = box(0, 0, 100, 100, "outer");
    auto inner = box(0, 0, 50, 50, "inner");
    outer->addChild(inner);
    tp.stage().addChild(outer);
    std::vector<std::string> order;
    // Each listener keeps its own copy of the text, because the parameter is gone once rec
    // returns; the list is shared by reference.
    auto rec = [&](std::string s) { return [&order, s](Event&) { order.push_back(s); }; };
    outer->addEventListener("ping", {nullptr, "cap"}, rec("outer capture"), {.useCapture = true});
    outer->addEventListener("ping", {nullptr, "bub"}, rec("outer bubble"));
    inner->addEventListener("ping", {nullptr, "low"}, rec("inner low"), {.priority = -1});
    inner->addEventListener("ping", {nullptr, "high"}, rec("inner high"), {.priority = 5});
    // Same type and same key as the line above. The expected order has "inner high" once and not
    // the second text, so a repeated registration is ignored and does not replace the first.
    inner->addEventListener("ping", {nullptr, "high"}, rec("inner high twice"), {.priority = 5});
    Event e{"ping", true};
    inner->dispatchEvent(e);
    // Capture comes down from the outside before the target, and bubbling goes back up after it.
    // On the target priority 5 runs before -1, although the low one was added first.
    EXPECT_EQ(order, (std::vector<std::string>{"outer capture", "inner high", "inner low", "outer bubble"}));
}

TEST(Dispatch, StopsAndPreventDefault)
{
    EventDispatcher d;
    int second = 0;
    // Two separate effects: the first call keeps "b" from running, and the second makes
    // dispatchEvent() return false.
    d.addEventListener("x", {nullptr, "a"}, [](Event& e) { e.stopImmediatePropagation(); e.preventDefault(); });
    d.addEventListener("x", {nullptr, "b"}, [&](Event&) { ++second; });
    Event cancelable{"x", false, true};
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    EXPECT_EQ(second, 0);
    Event plain{"x"};
    EXPECT_TRUE(d.dispatchEvent(plain));   // Not cancelable: the default cannot be prevented.
}

TEST(Dispatch, RemovalDuringDispatchIsSkippedAndAdditionWaits)
{
    EventDispatcher d;
    std::vector<std::string> order;
    d.addEventListener("x", {nullptr, "a"}, [&](Event&) {
        order.push_back("a");
        d.removeEventListener("x", {nullptr, "b"});
        // Added on each dispatch under the same key, so after the second one there is still a
        // single "c".
        d.addEventListener("x", {nullptr, "c"}, [&](Event&) { order.push_back("c"); });
    });
    d.addEventListener("x", {nullptr, "b"}, [&](Event&) { order.push_back("b"); });
    d.dispatch("x");
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    order.clear();
    d.dispatch("x");
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
}

TEST(Dispatch, HandleRemovesItsListener)
{
    EventDispatcher d;
    int n = 0;
    {
        // The handle goes out of scope with the block and takes the listener with it, so the
        // second dispatch reaches nobody.
        auto h = d.listen("x", [&](Event&) { ++n; });
        d.dispatch("x");
        EXPECT_TRUE(h.isActive());
    }
    d.dispatch("x");
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(FrameEvents, EnterFrameReachesOffStageListenersAndStageEventsCoverSubtrees)
{
    rt::test::TestPlayer tp;
    auto offStage = make<Sprite>();
    int frames = 0;
    // This sprite is never given a parent. Enter-frame events go to such objects too, one for each
    // step.
    offStage->addEventListener(Event::ENTER_FRAME, {nullptr, "f"}, [&](Event&) { ++frames; });
    tp.step(3);
    EXPECT_EQ(frames, 3);

    auto parent = make<Sprite>();
    auto child = make<Sprite>();
    parent->addChild(child);
    int added = 0, removed = 0;
    // The listeners sit on the child, but only the parent is added and removed, so the events have
    // to go down the subtree.
    child->addEventListener(Event::ADDED_TO_STAGE, {nullptr, "a"}, [&](Event&) { ++added; });
    child->addEventListener(Event::REMOVED_FROM_STAGE, {nullptr, "r"}, [&](Event&) { ++removed; });
    tp.stage().addChild(parent);
    tp.stage().removeChild(parent.get());
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
}

TEST(FrameEvents, FrameTasksRunUntilTheyReturnFalseAndHooksKeepRunning)
{
    rt::test::TestPlayer tp;
    int hookRuns = 0, taskRuns = 0, lateRuns = 0;
    tp.player.addFrameHook([&] { ++hookRuns; });
    // Adds another task while the tasks are being run, so the list must stand growing during the
    // pass. This one returns true, true, false over frames 1 to 3 and is then dropped. The late
    // one runs on frames 2 and 3.
    tp.player.addFrameTask([&] {
        if (++taskRuns == 1)
            tp.player.addFrameTask([&] { return ++lateRuns < 2; });
        return taskRuns < 3;
    });
    tp.step(6);
    EXPECT_EQ(hookRuns, 6);
    EXPECT_EQ(taskRuns, 3);
    EXPECT_EQ(lateRuns, 2);   // Added on the first frame, first run on the second.
}

// Work off the frame loop lands the frames asked for after the frame that started it, on the
// frame loop, in the order started when on the same frame, each after its own log lines; that
// frame waits for work still running. The first job here runs until a timer of its landing
// frame lets it go (timers fire first): a frame that did not wait would find it unfinished.
TEST(FrameEvents, BackgroundWorkLandsTheFramesAskedForLaterInOrder)
{
    rt::test::TestPlayer tp;
    tp.step();
    const auto start = tp.player.frameCount();
    const auto loop = std::this_thread::get_id();
    std::atomic<bool> released{false};
    std::thread::id worker;
    std::vector<std::string> landed;
    setTimeout([&] { released = true; }, tp.player.frameIntervalMs() * Player::kBackgroundFrames);
    tp.player.runInBackground([&] {
        worker = std::this_thread::get_id();
        log("first works");
        for (int i = 0; i < 10000 && !released; ++i)   // Ten seconds at most, not for ever.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The flag is copied when the work ends, not when it lands. By landing time the timer has
        // fired in any case, so reading it then would hide a frame that did not wait.
        return [&, done = released.load()] {
            log("first lands");
            landed.push_back(fmt::format("first at {}{}", tp.player.frameCount() - start, done ? "" : ", unfinished"));
        };
    });
    // Work that throws has nothing to land. Its message goes to the log, and the third job still
    // lands in its place.
    tp.player.runInBackground([]() -> std::function<void()> { throw std::runtime_error("no bytes"); });
    tp.player.runInBackground([&] { return [&] { landed.push_back(fmt::format("third at {}", tp.player.frameCount() - start)); }; });
    // The last argument asks for landing after one frame, so this job overtakes those started
    // before it.
    tp.player.runInBackground([&] { return [&] { landed.push_back(fmt::format("quick at {}", tp.player.frameCount() - start)); }; }, 1);
    tp.step();
    EXPECT_EQ(landed, (std::vector<std::string>{"quick at 1"}));
    // Up to the frame before landing nothing new may appear, even if a job has long finished.
    for (int f = 2; f < Player::kBackgroundFrames; ++f) {
        tp.step();
        EXPECT_EQ(landed.size(), 1u) << "frame " << f;
        EXPECT_FALSE(tp.log.contains("first works")) << "frame " << f;   // Held until it lands.
    }
    tp.step();
    const std::string at = std::to_string(Player::kBackgroundFrames);
    EXPECT_EQ(landed, (std::vector<std::string>{"quick at 1", "first at " + at, "third at " + at}));
    // Written on the worker and read here after its landing, by which time the work is over.
    EXPECT_NE(worker, loop);
    const auto& lines = tp.log.lines();
    const auto works = std::find(lines.begin(), lines.end(), "first works");
    // An ASSERT rather than an EXPECT, because std::next below must not be given the end iterator.
    ASSERT_NE(works, lines.end());
    // Directly after each other: a job's own log lines are let out just before its landing runs.
    EXPECT_EQ(std::next(works), std::find(lines.begin(), lines.end(), "first lands"));
    EXPECT_TRUE(tp.log.contains("[rt.player] background work failed: no bytes"));
    // Before leaving, what is still running lands at once.
    tp.player.runInBackground([&] { return [&] { landed.push_back("last"); }; });
    tp.player.finishBackground();
    EXPECT_EQ(landed.back(), "last");
}

TEST(Pointer, RoutingTable)
{
    rt::test::TestPlayer tp;
    auto back = box(0, 0, 200, 200, "back");
    auto front = box(50, 50, 50, 50, "front");
    auto ghost = box(150, 150, 40, 40, "ghost");
    ghost->setAlpha(0);                 // Still takes the pointer.
    auto hidden = box(0, 0, 40, 40, "hidden");
    hidden->setVisible(false);
    auto passive = box(100, 0, 40, 40, "passive");
    passive->setMouseEnabled(false);    // Events go to what is below.
    auto group = box(0, 100, 60, 60, "group");
    group->addChild(box(0, 0, 20, 20, "groupChild"));
    group->setMouseChildren(false);
    // Later children lie on top, so "back" goes in first and the others cover parts of it.
    for (auto& s : {back, front, ghost, hidden, passive, group})
        tp.stage().addChild(s);
    // 10,10 lies under "hidden", which is skipped, and 110,10 under "passive", which lets the
    // pointer through; both reach "back". 5,105 is over "groupChild", but the group answers for
    // its children.
    const struct { double x, y; const char* expected; } rows[] = {
        {60, 60, "front"}, {10, 10, "back"}, {160, 160, "ghost"}, {110, 10, "back"},
        {5, 105, "group"}, {500, 500, ""},
    };
    for (const auto& row : rows) {
        DisplayObject* t = tp.player.hitTarget(row.x, row.y);
        // A pointer over nothing gives the stage itself, which the table writes as an empty name.
        EXPECT_EQ(t == &tp.stage() ? std::string() : t->name(), row.expected) << row.x << "," << row.y;
    }
}

TEST(Pointer, ClickNeedsPressAndReleaseOnTheSameObjectAndRollEventsFollow)
{
    rt::test::TestPlayer tp;
    auto a = box(0, 0, 50, 50, "a");
    auto b = box(100, 0, 50, 50, "b");
    tp.stage().addChild(a);
    tp.stage().addChild(b);
    std::vector<std::string> seen;
    // Raw pointers on purpose: a listener holding a shared pointer to its own object would keep
    // that object alive for good.
    for (auto* s : {a.get(), b.get()})
        for (const char* type : {MouseEvent::CLICK, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN})
            s->addEventListener(type, {nullptr, "r"}, [&seen, s](Event& e) { seen.push_back(s->name() + " " + e.type()); });
    tp.player.queuePointer(PointerKind::Press, 10, 10);
    tp.player.queuePointer(PointerKind::Release, 10, 10);
    tp.player.queuePointer(PointerKind::Press, 10, 10);
    tp.player.queuePointer(PointerKind::Release, 110, 10);
    tp.step();
    // The second press brings no roll-over, because the pointer is already on "a". Its release is
    // over "b", so there is no click, and the roll-out on "a" comes before the roll-over on "b".
    EXPECT_EQ(seen, (std::vector<std::string>{"a rollOver", "a mouseDown", "a click", "a mouseDown", "a rollOut",
                                              "b rollOver"}));
}

TEST(Pointer, CentreLockedDragFollowsThePointer)
{
    rt::test::TestPlayer tp;
    auto a = box(0, 0, 50, 50, "a");
    tp.stage().addChild(a);
    tp.stage().setPointer({20, 20});
    // Locked to the centre, the object's origin jumps to the pointer. A drag that kept the grab
    // point at 20,20 would end at 280,180 instead of 300,200.
    a->startDrag(true);
    tp.player.queuePointer(PointerKind::Move, 300, 200);
    tp.step();
    EXPECT_DOUBLE_EQ(a->x(), 300);
    EXPECT_DOUBLE_EQ(a->y(), 200);
    a->stopDrag();
    tp.player.queuePointer(PointerKind::Move, 10, 10);
    tp.step();
    EXPECT_DOUBLE_EQ(a->x(), 300);
}

TEST(Geometry, RotationWidthAndSpaces)
{
    auto s = box(0, 0, 100, 50, "s");
    // Angles read back above -180 and up to 180: 190 becomes 190 - 360 = -170, 540 becomes 180,
    // and -180 itself reads as 180.
    const struct { double set, read; } rows[] = {{190, -170}, {-180, 180}, {180, 180}, {540, 180}, {-90, -90}, {45, 45}};
    for (const auto& row : rows) {
        s->setRotation(row.set);
        EXPECT_NEAR(s->rotation(), row.read, 1e-9) << row.set;
    }
    // The last row left the box at 45 degrees, where its width would be that of the turned box.
    // Upright, 200 over a drawn width of 100 gives a scale of 2.
    s->setRotation(0);
    s->setWidth(200);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->width(), 200);
    auto parent = make<Sprite>();
    parent->setX(10);
    parent->setScaleX(2);
    parent->addChild(s);
    const Point g = s->localToGlobal({5, 5});
    // The child's scale and the parent's multiply, then the parent's offset is added: 10 + 20 =
    // 30.
    EXPECT_DOUBLE_EQ(g.x, 10 + 2 * 2 * 5);
    const Point back = s->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_EQ(s->toString(), "[object Sprite]");
}

} // namespace

namespace {

TEST(HitTest, ShapeAccurateAgainstBoundingBox)
{
    rt::test::TestPlayer tp;
    auto disc = make<Shape>();
    disc->graphics().beginFill(0x00FF00);
    disc->graphics().drawCircle(50, 50, 50);
    disc->setX(100);
    tp.stage().addChild(disc);
    // On the stage the disc has its centre at 150,50 and a radius of 50. The point 103,3 is 47
    // away on both axes, about 66 in all, so it is in the box but not in the circle; 198,50 is 48
    // away and inside.
    const struct { double x, y; bool box, shape; } rows[] = {
        {150, 50, true, true},     // Centre.
        {103, 3, true, false},     // Box corner, outside the circle.
        {99, 50, false, false},    // Left of the box.
        {198, 50, true, true},     // Near the right edge, inside.
    };
    for (const auto& row : rows) {
        EXPECT_EQ(disc->hitTestPoint(row.x, row.y, false), row.box) << row.x << "," << row.y;
        EXPECT_EQ(disc->hitTestPoint(row.x, row.y, true), row.shape) << row.x << "," << row.y;
    }
}

} // namespace
