/*
 * Drives the pick-and-drop aids through a test harness: a good is picked up, carried and let go
 * over a target or near a drop point, and the outcome is read from the bus, the log and the state
 * of the clips. A hit shows as one progressStep; a miss sends none and leaves the good to be tried
 * again. PickFixture puts a fresh Step clip on the stage before a test, with its goods and hints
 * found by child name. MulFixture also sets up the mouse manager with that clip, because
 * MulFetchGoodHelp carries its goods as a hand held there.
 */
#include "AidsFixture.h"

#include "game/com/drelm/webgame/handler/HandlerAction.h"
#include "game/com/drelm/webgame/utils/ChangeHandsFetchGoodHelp.h"
#include "game/com/drelm/webgame/utils/FetchGoodHelp1.h"
#include "game/com/drelm/webgame/utils/MulFetchGoodHelp.h"
#include "game/com/drelm/webgame/utils/Shake.h"
#include "game/com/drelm/webgame/utils/press/FetchGoodHelp1.h"

#include <gtest/gtest.h>

using namespace aidtest;
using com::drelm::webgame::handler::HandlerAction;
using com::drelm::webgame::utils::ChangeHandsFetchGoodHelp;
using com::drelm::webgame::utils::FetchGoodHelp1;
using com::drelm::webgame::utils::MulFetchGoodHelp;
namespace press = com::drelm::webgame::utils::press;

namespace {

// The target `bowl` at (400, 300), drawn from (-40, -40) to (200, 60) in its own space and
// scaled by 0.5: its displayed box is 120 x 50, so its own space holds hits for
// 0 < x <= 120, 0 < y <= 50 although the art reaches further.
constexpr std::string_view kClips = R"({"symbols": [
  {"class": "Good", "children": [{"shape": {"rect": [0, 0, 40, 40], "fill": "#FF0000"}}]},
  {"class": "Bowl", "children": [{"shape": {"rect": [-40, -40, 240, 100], "fill": "#0000FF"}}]},
  {"class": "Dot", "children": [{"shape": {"rect": [0, 0, 10, 10], "fill": "#888888"}}]},
  {"class": "Pl", "frames": 4, "children": [{"name": "pl1", "symbol": "Four"}]},
  {"class": "Four", "frames": 4},
  {"class": "Hint", "children": [{"name": "pl", "symbol": "Pl"}]},
  {"class": "Bare", "frames": 3, "children": [
    {"name": "bowl", "x": 400, "y": 300, "scaleX": 0.5, "scaleY": 0.5, "symbol": "Bowl"},
    {"name": "a", "x": 100, "y": 600, "symbol": "Good"}]},
  {"class": "Step", "frames": 3, "children": [
    {"name": "explain1", "symbol": "Hint"}, {"name": "explain2", "symbol": "Hint"},
    {"name": "explain3", "symbol": "Hint"}, {"name": "explain4", "symbol": "Hint"},
    {"name": "explain5", "symbol": "Hint"}, {"name": "handMC2", "symbol": "Dot"},
    {"name": "handMCa", "symbol": "Dot"}, {"name": "handMCb", "symbol": "Dot"}, {"name": "handMCc", "symbol": "Dot"},
    {"name": "handsIndex1", "symbol": "Dot"}, {"name": "handsIndex2", "symbol": "Dot"},
    {"name": "bowl", "x": 400, "y": 300, "scaleX": 0.5, "scaleY": 0.5, "symbol": "Bowl"},
    {"name": "b1", "x": 700, "y": 100, "alpha": 0.3, "symbol": "Dot"},
    {"name": "b2", "x": 800, "y": 100, "alpha": 0.3, "symbol": "Dot"},
    {"name": "a_shadow", "x": 100, "y": 600, "symbol": "Dot"},
    {"name": "a", "x": 100, "y": 600, "symbol": "Good"},
    {"name": "b", "x": 200, "y": 600, "symbol": "Good"},
    {"name": "c", "x": 300, "y": 600, "symbol": "Good"}]}]})";

// Members are destroyed in reverse order, so the recorder and the clip go before the harness they
// work with.
struct PickFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness({kClips});
    std::shared_ptr<rt::MovieClip> step;
    BusRecorder bus;

    void SetUp() override { newStep(); }
    // Replaces the clip on the stage with an untouched one and runs one step, which leaves it on
    // frame 1. Removing the old clip comes first, and that removal is also how the tests make an
    // aid's step end early. Pointers from child() belong to the clip that was current when they
    // were fetched, so fetch them again after this call.
    void newStep()
    {
        if (step)
            h->stage().removeChild(step.get());
        step = createClip(*h, "Step");
        h->addRoot(step);
        h->step();
    }
    rt::DisplayObject* child(std::string_view name) { return step->getChildByName(name); }
    // Arms a tap aid on the good, with the bowl as target and the clip named after the good plus
    // "_shadow" as its shadow. Several tests drop the returned handle and still expect a drop to
    // count, so an armed aid must be kept alive by something other than its caller.
    std::shared_ptr<FetchGoodHelp1> armTap(const char* good, std::shared_ptr<HandlerAction> end = nullptr,
                                           std::string tilt = "")
    {
        auto aid = FetchGoodHelp1::create();
        aid->setInit(child(good), child("bowl"), child(std::string(good) + "_shadow"), std::move(end), std::move(tilt));
        return aid;
    }
    // A point of the bowl's own space on the stage.
    static rt::Point bowlAt(double x, double y) { return {400 + x / 2, 300 + y / 2}; }
};

// Hits are judged in the bowl's own space but against its displayed size, so the limits are 120
// and 50, not the 200 and 60 that the art reaches. The low edges are open and the high ones
// closed: x = 0 misses while x = 120 hits.
TEST_F(PickFixture, TapAidBoxTest)
{
    const struct {
        double x, y;
        bool hit;
    } rows[] = {
        {0, 20, false},     // On the origin's edge.
        {120, 20, true},    // The displayed width, in the target's own space.
        {120.5, 20, false}, // Just past it, still over the art.
        {-10, 20, false},   // Left of the origin, over the art.
        {60, 50, true},     // The displayed height.
        {60, 52, false},
        {60, -10, false},   // Above the origin.
    };
    for (const auto& row : rows) {
        // Each row gets its own clip and an empty event list, since a hit hides the good and the
        // counts below are per row.
        newStep();
        bus.events.clear();
        armTap("a");
        h->tap("root.a");
        h->tap(bowlAt(row.x, row.y));
        EXPECT_EQ(bus.count("progressStep"), row.hit ? 1 : 0) << row.x << "," << row.y;
        EXPECT_EQ(child("a")->visible(), !row.hit) << row.x << "," << row.y;
        // A miss leaves the good at its place, armed, with no hint showing.
        EXPECT_DOUBLE_EQ(child("a")->x(), 100);
        EXPECT_DOUBLE_EQ(child("a")->y(), 600);
        if (!row.hit) {
            EXPECT_FALSE(child("explain1")->visible());
            EXPECT_FALSE(child("handMC2")->visible());
            EXPECT_FALSE(child("handMCa")->visible());
            // The same aid has to take a second pick-up without being armed again. The miss added
            // nothing, so a count of 1 can only come from this second drop.
            h->tap("root.a");
            h->tap(bowlAt(60, 20));
            EXPECT_EQ(bus.count("progressStep"), 1) << "again after a miss at " << row.x << "," << row.y;
        }
    }
}

TEST_F(PickFixture, TapAidHintsAndOrder)
{
    h->log().clear();
    auto aid = armTap("a");
    EXPECT_TRUE(h->log().contains("bowl a"));
    // Arming stops the step clip, and the finished drop lets it play again; otherwise the timeline
    // would run on while the player is still busy.
    EXPECT_FALSE(step->isPlaying());
    EXPECT_TRUE(child("explain1")->visible());
    for (const char* hidden : {"explain2", "explain3", "explain4", "explain5", "handMC2", "handMCb", "handMCc"})
        EXPECT_FALSE(child(hidden)->visible()) << hidden;
    EXPECT_TRUE(child("handMCa")->visible());

    // Picking up raises the good to the top of the step clip, so its index must be read beforehand
    // to check that the drop restores it. In Step's list a is the 16th of 18 children, so it goes
    // from index 15 to 17 and back.
    const int depth = step->getChildIndex(child("a"));
    h->tap("root.a");
    EXPECT_TRUE(aid->isCarrying());
    EXPECT_EQ(step->getChildIndex(child("a")), step->numChildren() - 1);
    EXPECT_FALSE(child("explain1")->visible());
    EXPECT_TRUE(child("explain2")->visible());
    EXPECT_TRUE(child("handMC2")->visible());
    EXPECT_FALSE(child("a_shadow")->visible());
    h->move(rt::Point{600, 500});
    EXPECT_DOUBLE_EQ(child("a")->x(), 600);   // Centre-locked.

    h->tap(bowlAt(60, 20));
    EXPECT_EQ(step->getChildIndex(child("a")), depth);
    EXPECT_TRUE(child("a_shadow")->visible());
    EXPECT_FALSE(child("a")->visible());
    EXPECT_TRUE(step->isPlaying());   // No end handler: the step clip plays on.
    EXPECT_FALSE(aid->isArmed());
}

TEST_F(PickFixture, AidsSharingATargetEachHearOnlyTheirOwnDrop)
{
    int ended = 0;
    // The counter is captured by reference and lives as long as the test. The test keeps its own
    // handle to the handler so that it can still ask, after the drop, whether the aid disposed of
    // it.
    auto end = HandlerAction::make([&ended] { ++ended; });
    armTap("a", end);
    armTap("b");
    armTap("c");
    // Three aids now wait on the same bowl, so this tap reaches a target with three interested
    // aids. It may count only for an aid that is carrying its good, and here none is.
    h->tap(bowlAt(60, 20));   // Nothing carried.
    EXPECT_EQ(bus.count("progressStep"), 0);
    h->tap("root.a");
    h->tap(bowlAt(60, 20));
    EXPECT_EQ(bus.count("progressStep"), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(end->isDisposed());
    h->tap(bowlAt(60, 20));   // a is placed, the others wait.
    EXPECT_EQ(bus.count("progressStep"), 1);
    h->tap("root.b");
    h->tap(bowlAt(60, 20));
    EXPECT_EQ(bus.count("progressStep"), 2);
    // Recorded entries hold the event name and its payload joined by a slash, while count() is
    // asked for the name alone.
    EXPECT_EQ(bus.events.front(), "progressStep/none");
}

// The tilt argument and the presence of an accelerometer make eight combinations, and in each the
// tap on the bowl finishes the drop by itself. No tilt or shake is fed in, so an aid that waited
// for one would leave the count at 0.
TEST_F(PickFixture, TiltModesCompleteAtTheTap)
{
    for (bool accelerometer : {false, true}) {
        for (const char* tilt : {"", "left", "right", "shake"}) {
            // Set before the clip and the aid are made, so that the aid sees the setting from its
            // first moment.
            setAccelerometer(accelerometer);
            newStep();
            bus.events.clear();
            auto aid = armTap("a", nullptr, tilt);
            h->tap("root.a");
            h->tap(bowlAt(60, 20));
            const std::string row = std::string(accelerometer ? "accelerometer " : "none ") + "\"" + tilt + "\"";
            EXPECT_EQ(bus.count("progressStep"), 1) << row;
            for (const char* hint : {"explain1", "explain2", "explain3", "explain4", "explain5"})
                EXPECT_FALSE(child(hint)->visible()) << row << " " << hint;
            // The detectors are made but never started.
            EXPECT_FALSE(aid->tiltDetector()->isActive()) << row;
            EXPECT_FALSE(aid->shakeDetector()->isActive()) << row;
            // The wrap in std::string compares the text; comparing the bare char pointers would
            // compare addresses. Only left and right are expected to reach the detector as a
            // direction, so the other two modes are not checked here.
            if (std::string(tilt) == "left" || std::string(tilt) == "right")
                EXPECT_EQ(aid->tiltDetector()->tiltDirection(), tilt) << row;
        }
    }
    // The setting is made outside the fixture's harness, so it is put back by hand. The checks
    // above are EXPECTs, which do not leave the test early, so a failing row still gets here.
    setAccelerometer(false);
}

TEST_F(PickFixture, TapAidWithoutItsGoodOrTargetArmsNothing)
{
    auto aid = FetchGoodHelp1::create();
    aid->setInit(nullptr, child("bowl"), nullptr);
    EXPECT_TRUE(h->log().contains("[FetchGoodHelp1] nothing armed: no good"));
    EXPECT_FALSE(aid->isArmed());
    // Cleared so that the next check can be met only by the message of the second aid.
    h->log().clear();
    auto lonely = FetchGoodHelp1::create();
    lonely->setInit(child("a"), nullptr, nullptr);
    EXPECT_TRUE(h->log().contains("no target"));
    EXPECT_FALSE(lonely->isArmed());
}

// Hints the step clip lacks are named once each in the log and skipped; the drop still works.
TEST_F(PickFixture, MissingHintsAreLoggedAndSkipped)
{
    // newStep() builds a Step clip, so the swap to Bare is done by hand. Storing it in the
    // fixture's member is what makes child() and armTap() work on the new clip.
    h->stage().removeChild(step.get());
    step = createClip(*h, "Bare");
    step->setName("bare");
    h->addRoot(step);
    h->log().clear();
    // Bare has no a_shadow either, so this also covers an aid armed without a shadow.
    armTap("a");
    for (const char* hint : {"explain1", "explain2", "explain3", "explain4", "handMC2", "handMCa"})
        EXPECT_EQ(h->log().count(std::string("[FetchGoodHelp1] bare has no child \"") + hint + "\""), 1) << hint;
    EXPECT_FALSE(h->log().contains("has no child \"explain5\""));   // Optional.
    h->tap("root.a");
    h->tap(bowlAt(60, 20));
    EXPECT_EQ(bus.count("progressStep"), 1);

    auto drag = ChangeHandsFetchGoodHelp::create();
    h->log().clear();
    drag->start(*step, "nothing", "bowl");
    // Bare also lacks handsIndex1 and handsIndex2, yet a single line is expected: a missing good
    // ends the start, and the hints are not reported on top of it.
    EXPECT_EQ(h->log().count("[ChangeHandsFetchGoodHelp] "), 1);
    EXPECT_TRUE(h->log().contains("has no child \"nothing\""));
    EXPECT_FALSE(drag->isArmed());
}

// A step left while the good is carried: no listener, drag or hint outlives it.
TEST_F(PickFixture, LeavingMidGestureEndsTheAids)
{
    // Sets up three aids in different states on one clip: a is carried by tap, b is being dragged,
    // and c is armed but untouched. Taking the clip away has to end them all.
    auto tapAid = armTap("a");
    h->tap("root.a");
    auto drag = ChangeHandsFetchGoodHelp::create();
    drag->start(*step, "b", "bowl");
    auto pressAid = press::FetchGoodHelp1::create();
    pressAid->setInit(child("c"), child("bowl"), nullptr);
    h->press("root.b");
    // Without a drag under way the later checks would pass without proving anything, so the test
    // stops here if the press did not start one.
    ASSERT_TRUE(drag->isCarrying());
    // A second handle keeps the old clip alive through newStep(). What ends the aids is therefore
    // leaving the stage, not the destruction of the clip.
    auto old = step;
    newStep();
    EXPECT_EQ(h->stage().dragTarget(), nullptr);
    EXPECT_FALSE(tapAid->isCarrying());
    EXPECT_FALSE(drag->isCarrying());
    EXPECT_FALSE(drag->isArmed());
    EXPECT_FALSE(pressAid->isArmed());
    // The new clip has its bowl at the same spot, so an aid that was still listening would find a
    // valid drop here.
    h->release(bowlAt(60, 20));
    h->tap(bowlAt(60, 20));
    EXPECT_EQ(bus.count("progressStep"), 0);
}

// The two hands take turns: handsIndex1 shows while the good waits and handsIndex2 while it is
// carried. A miss swaps them back, and a hit leaves the second one hidden. The aid is given only
// the names of the good and the target, yet it hides the good's shadow as well.
TEST_F(PickFixture, ChangeHandsDragsOntoTheTarget)
{
    int ended = 0;
    auto aid = ChangeHandsFetchGoodHelp::create();
    aid->start(*step, "a", "bowl", HandlerAction::make([&ended] { ++ended; }));
    EXPECT_TRUE(child("handsIndex1")->visible());
    EXPECT_FALSE(child("handsIndex2")->visible());
    h->press("root.a");
    EXPECT_FALSE(child("handsIndex1")->visible());
    EXPECT_TRUE(child("handsIndex2")->visible());
    EXPECT_FALSE(child("a_shadow")->visible());
    h->release(bowlAt(-10, 20));   // Over the art, left of the origin: a miss.
    EXPECT_EQ(bus.count("progressStep"), 0);
    EXPECT_DOUBLE_EQ(child("a")->x(), 100);
    EXPECT_FALSE(child("a_shadow")->visible());   // Hidden from the first press on.
    EXPECT_TRUE(child("handsIndex1")->visible());
    h->drag("root.a", bowlAt(60, 20), 3);
    EXPECT_EQ(bus.count("progressStep"), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(child("a")->visible());
    EXPECT_FALSE(child("handsIndex2")->visible());
}

TEST_F(PickFixture, ChangeHandsArmsAtItsLabelOnEveryVisit)
{
    auto aid = ChangeHandsFetchGoodHelp::create();
    // The frame index counts from zero, so 1 means frame 2, which the clip reaches with the single
    // step below.
    aid->setData(*step, 1, "a", "bowl");
    aid.reset();   // The frame script keeps it.
    h->step();     // Frame 2.
    EXPECT_FALSE(step->isPlaying());
    h->drag("root.a", bowlAt(60, 20), 3);
    EXPECT_EQ(bus.count("progressStep"), 1);
    EXPECT_TRUE(step->isPlaying());   // The target's parent plays on.
}

// Unlike ChangeHandsFetchGoodHelp, this form shows the shadow again after a miss. The first
// release is at 130 in the bowl's space, or (465, 310) on the stage: beyond the displayed 120 but
// still over the art.
TEST_F(PickFixture, PressFormDragsOntoTheTarget)
{
    auto aid = press::FetchGoodHelp1::create();
    aid->setInit(child("a"), child("bowl"), child("a_shadow"));
    h->drag("root.a", bowlAt(130, 20), 3);   // Past the displayed width: a miss.
    EXPECT_EQ(bus.count("progressStep"), 0);
    EXPECT_TRUE(child("a_shadow")->visible());
    EXPECT_TRUE(aid->isArmed());
    h->drag("root.a", bowlAt(60, 20), 3);
    EXPECT_EQ(bus.count("progressStep"), 1);
    EXPECT_FALSE(child("a")->visible());
    EXPECT_TRUE(step->isPlaying());
}

// ---- MulFetchGoodHelp

struct MulFixture : PickFixture {
    void SetUp() override
    {
        PickFixture::SetUp();
        // Runs after the base SetUp because it needs the clip made there. A test that swaps the
        // clip and goes on arming aids has to call Init again with the new one.
        API::mouseManager().Init(h->stage(), *step);
    }
    // A stage point at (dx, dy) from a drop point's origin.
    rt::Point near(const char* point, double dx, double dy)
    {
        auto* p = child(point);
        return {p->x() + dx, p->y() + dy};
    }
};

// A drop counts only when its distance to the drop point is below 50. The offset is taken upward
// from b1 at (700, 100): 50 ends at (700, 50) and misses, 49.9 ends at (700, 50.1) and hits. A
// filled drop point goes from alpha 0.3 to 1.
TEST_F(MulFixture, ReachIsStrict)
{
    const struct {
        double dx;
        bool hit;
    } rows[] = {{50, false}, {49.9, true}, {0, true}};
    for (const auto& row : rows) {
        newStep();
        API::mouseManager().Init(h->stage(), *step);
        bus.events.clear();
        auto aid = MulFetchGoodHelp::create();
        aid->setData(*step, {"a"}, {"b1"}, nullptr);
        h->drag("root.a", near("b1", 0, -row.dx), 3);
        EXPECT_EQ(bus.count("progressStep"), row.hit ? 1 : 0) << row.dx;
        EXPECT_EQ(child("b1")->alpha(), row.hit ? 1 : 0.3) << row.dx;
        EXPECT_EQ(child("a")->visible(), !row.hit) << row.dx;
        EXPECT_FALSE(API::mouseManager().HasHand());
    }
}

TEST_F(MulFixture, TheFirstListedInReachIsFilledAndMissingNamesAreLogged)
{
    auto aid = MulFetchGoodHelp::create();
    aid->setData(*step, {"a", "b"}, {"zz", "b2", "b1"}, nullptr);
    h->press("root.a");
    EXPECT_TRUE(API::mouseManager().HasHand());
    // While the hand is held the good itself is hidden, and a release out of reach shows it again.
    EXPECT_FALSE(child("a")->visible());
    EXPECT_TRUE(child("handsIndex2")->visible());
    h->release(rt::Point{750, 100});   // 50 px from both: out of reach.
    EXPECT_EQ(bus.count("progressStep"), 0);
    EXPECT_TRUE(child("a")->visible());
    EXPECT_TRUE(h->log().contains("[MulFetchGoodHelp]the down name is not exist,the down name:zz"));
    EXPECT_TRUE(h->log().contains("50----------50"));
    h->drag("root.a", rt::Point{751, 100}, 3);   // Within reach of both: b2 is listed first.
    EXPECT_EQ(bus.count("progressStep"), 1);
    EXPECT_EQ(child("b2")->alpha(), 1);
    EXPECT_EQ(child("b1")->alpha(), 0.3);
    // A filled drop point leaves the list and so cannot be filled twice, while the name that was
    // not found stays in it.
    EXPECT_EQ(aid->downList(), (std::vector<std::string>{"zz", "b1"}));
}

// In free order any listed good may go first, and the aid ends when the drop points run out, not
// the goods: three goods and two points give two progressSteps. The drag of c afterwards must add
// nothing.
TEST_F(MulFixture, FreeOrderEndsWhenTheDropsAreFilled)
{
    auto aid = MulFetchGoodHelp::create();
    aid->setData(*step, {"a", "b", "c"}, {"b1", "b2"}, nullptr);
    aid.reset();
    h->drag("root.b", near("b1", 1, 1), 3);
    EXPECT_FALSE(step->isPlaying());
    h->drag("root.a", near("b2", 1, 1), 3);
    EXPECT_EQ(bus.count("progressStep"), 2);
    EXPECT_TRUE(step->isPlaying());   // Ended with c still armed.
    h->drag("root.c", near("b2", 1, 1), 3);
    EXPECT_EQ(bus.count("progressStep"), 2);
}

// With the last argument true, only the good at currentIndex is armed, and placing it arms the
// next. Dragging b first therefore does nothing; once a is placed the index is 1 and the same good
// is accepted.
TEST_F(MulFixture, SequentialOrderTakesOneGoodAtATime)
{
    int ended = 0;
    auto aid = MulFetchGoodHelp::create();
    aid->setData(*step, {"a", "b"}, {"b1", "b2"}, HandlerAction::make([&ended] { ++ended; }), true);
    EXPECT_TRUE(aid->isGoodArmed("a"));
    EXPECT_FALSE(aid->isGoodArmed("b"));
    h->drag("root.b", near("b1", 1, 1), 3);   // Not yet its turn.
    EXPECT_EQ(bus.count("progressStep"), 0);
    h->drag("root.a", near("b1", 1, 1), 3);
    EXPECT_EQ(aid->currentIndex(), 1);
    h->drag("root.b", near("b2", 1, 1), 3);
    EXPECT_EQ(bus.count("progressStep"), 2);
    EXPECT_EQ(ended, 1);

    int emptyEnded = 0;
    auto empty = MulFetchGoodHelp::create();
    // With no drop points there is nothing left to fill, so the end handler runs inside setData
    // itself, the clip being on the stage already.
    empty->setData(*step, {"c"}, {}, HandlerAction::make([&emptyEnded] { ++emptyEnded; }), true);
    EXPECT_EQ(emptyEnded, 1);   // At its first start, before any press.
}

TEST_F(MulFixture, ArmsOnceTheContainerIsOnTheStage)
{
    auto off = createClip(*h, "Step");
    auto aid = MulFetchGoodHelp::create();
    // Off the stage setData only keeps its lists. Adding the clip is what arms the good, at once
    // and without a harness step in between.
    aid->setData(*off, {"a"}, {"b1"}, nullptr);
    EXPECT_FALSE(aid->isGoodArmed("a"));
    h->stage().removeChild(step.get());
    step = off;
    h->addRoot(step);
    EXPECT_TRUE(aid->isGoodArmed("a"));
}

TEST_F(MulFixture, LeavingOrDisposingMidCarryTakesTheHandAway)
{
    auto aid = MulFetchGoodHelp::create();
    aid->setData(*step, {"a"}, {"b1"}, nullptr);
    h->press("root.a");
    ASSERT_TRUE(API::mouseManager().HasHand());
    // Disposing while the hand is held must both remove the hand and stop the listening; the
    // release that follows is about 1.4 from b1 and would otherwise be a hit.
    aid->dispose();
    EXPECT_FALSE(API::mouseManager().HasHand());
    h->release(near("b1", 1, 1));
    EXPECT_EQ(bus.count("progressStep"), 0);

    auto second = MulFetchGoodHelp::create();
    second->setData(*step, {"b"}, {"b2"}, nullptr);
    h->press("root.b");
    ASSERT_TRUE(API::mouseManager().HasHand());
    // The test still holds the aid here, so it is the clip leaving the stage that takes the hand
    // away.
    newStep();
    EXPECT_FALSE(API::mouseManager().HasHand());
    h->release(near("b2", 1, 1));
    EXPECT_EQ(bus.count("progressStep"), 0);
}

} // namespace
