// The stage gesture engine on a small clip built in code.
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/modes/photo/GestureEngine.h"
#include "game/modes/photo/PhotoSupport.h"
#include "game/shell/ToolMain.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/core/Scheduler.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using photo::Gesture;
using photo::GestureEngine;

// The shape is centred on the clip's origin, so x and y are also the point to press. The clip is
// stopped, so a later frame change comes from the engine or the test.
std::shared_ptr<rt::MovieClip> clipOf(const char* name, int frames, double x, double y, bool ellipse = false)
{
    auto clip = rt::make<rt::MovieClip>();
    clip->setTotalFramesForCode(frames);
    clip->stop();
    clip->setName(name);
    clip->setX(x);
    clip->setY(y);
    clip->graphics().beginFill(0x888888);
    if (ellipse)
        clip->graphics().drawEllipse(-100, -50, 200, 100);
    else
        clip->graphics().drawRect(-20, -20, 40, 40);
    clip->graphics().endFill();
    return clip;
}

// A bare timeline of ten frames with the named children the gestures look for, plus an engine
// attached to it. Members are destroyed in reverse order, so the engine goes before the clip it
// works on, and the harness goes last.
struct Stage {
    rt::testing::Harness h{rt::testing::HarnessOptions::withoutLibrary()};
    std::shared_ptr<rt::MovieClip> clip = rt::make<rt::MovieClip>();
    std::shared_ptr<GestureEngine> engine;
    // Plain pointers into the clip's children. The clip owns them, so they are valid only while it
    // lives.
    rt::MovieClip *item, *hit, *aa, *follower, *mca, *tip;

    explicit Stage(photo::EngineOptions options = {})
    {
        // The picks and the sounds are kept in state shared by the whole process, so each stage
        // starts from a reset and one case cannot leak into the next.
        shell::ToolMain::resetForTests();
        com::drelm::webgame::common::MusicController::resetForTests();
        clip->setTotalFramesForCode(10);
        hit = add(clipOf("hit", 1, 600, 400, true));
        aa = add(clipOf("aa", 2, 200, 200));
        item = add(clipOf("btn", 2, 100, 600));
        follower = add(clipOf("gensui2", 1, 300, 600));
        tip = add(clipOf("tip", 1, 1000, 100));
        mca = add(clipOf("mca", 30, 900, 600));
        // Turns off hits on the clip itself but not on its children, so a move there lands on the
        // inner aa. That is a different clip from the aa on the stage.
        mca->setMouseEnabled(false);
        auto area = clipOf("aa", 1, 0, 0);
        mca->addChild(area);
        h.addRoot(clip);
        engine = GestureEngine::create(*clip, std::move(options));
        engine->reset(true);
    }
    ~Stage() { shell::ToolMain::resetForTests(); }
    rt::MovieClip* add(std::shared_ptr<rt::MovieClip> c) { return static_cast<rt::MovieClip*>(clip->addChild(c)); }
    // Returns stage coordinates, which is what the harness pointer calls are given.
    rt::Point centreOf(rt::DisplayObject* o) const
    {
        const auto b = o->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
};

TEST(PhotoEngine, DragTable)
{
    const struct {
        const char* what;
        bool withFollower;
        bool eff;
        // Where the release happens, and whether the pointer held a frame there first.
        rt::Point releaseAt;
        // A drop counts when the pointer had a frame over the target before the release. The first
        // two rows differ in this flag alone.
        bool heldAFrame;
        bool done;
    } rows[] = {
        {"release in the press frame over hit: a miss", false, true, {600, 400}, false, false},
        {"held a frame over hit: done", false, true, {600, 400}, true, true},
        {"inside the box, outside the ellipse: nothing", false, true, {505, 355}, true, false},
        {"follower carried and dropped", true, true, {600, 400}, true, true},
        {"hidden after its drop without isEff", false, false, {600, 400}, true, true},
    };
    for (const auto& row : rows) {
        Stage s;
        s.engine->isEff = row.eff;
        // Stopped on frame 3, so a finished drag shows as a later frame and a miss as exactly 3.
        s.clip->gotoAndStop(3);
        s.engine->onOneTargetDownUp("btn", row.withFollower ? "gensui2" : "");
        EXPECT_EQ(s.engine->armed(), Gesture::Drag) << row.what;
        // Arming puts the item on frame 2, and it stays there after a miss because the drag is
        // still armed.
        EXPECT_EQ(s.item->currentFrame(), 2) << row.what;
        // Taken before the press, since dragging may change the order of the children and the end
        // of the drag has to restore it.
        const int depth = s.clip->getChildIndex(s.item);
        s.h.press(rt::Point{100, 600});
        if (row.heldAFrame) {
            // This move is given its own frame before the release. The other branch merely queues
            // the move, so it is handled together with the release.
            s.h.move(row.releaseAt);
            s.h.release(row.releaseAt);
        } else {
            s.h.player().queuePointer(rt::PointerKind::Move, row.releaseAt.x, row.releaseAt.y);
            s.h.release(row.releaseAt);
        }
        if (row.done) {
            EXPECT_GT(s.clip->currentFrame(), 3) << row.what << ": played on";
            EXPECT_EQ(s.engine->armed(), Gesture::None) << row.what;
            EXPECT_EQ(s.tip->alpha(), 0) << row.what;
        } else {
            EXPECT_EQ(s.clip->currentFrame(), 3) << row.what;
            EXPECT_EQ(s.engine->armed(), Gesture::Drag) << row.what << ": still armed";
            EXPECT_EQ(s.item->currentFrame(), 2) << row.what;
        }
        // The stage listeners belong to a drag in progress. They go after a miss too, when the
        // gesture itself stays armed and waits for the next press on the item.
        EXPECT_FALSE(s.engine->hasStageListeners()) << row.what;
        // With a follower, the item never moves: the follower is carried and sent back to x 300,
        // while the item goes to frame 1 and stops taking the pointer.
        if (row.withFollower) {
            EXPECT_EQ(s.follower->x(), 300) << row.what << ": follower back";
            EXPECT_EQ(s.item->x(), 100) << row.what << ": the item stayed";
            EXPECT_EQ(s.item->currentFrame(), 1) << row.what;
            EXPECT_FALSE(s.item->mouseEnabled()) << row.what;
        } else {
            EXPECT_EQ(s.item->x(), 100) << row.what << ": item back";
            EXPECT_EQ(s.item->y(), 600) << row.what;
            EXPECT_EQ(s.clip->getChildIndex(s.item), depth) << row.what << ": depth back";
            // An item is hidden in one case, a finished drop with isEff off. After a miss it has
            // to stay visible to be picked up again.
            EXPECT_EQ(s.item->visible(), !row.done || row.eff) << row.what;
        }
    }
}

// The second drag works without arming again, which proves that the miss left the listener on the
// item in place.
TEST(PhotoEngine, ReleaseOffTheTargetLeavesTheDragArmedForTheNextPress)
{
    Stage s;
    s.engine->onOneTargetDownUp("btn");
    s.h.drag(rt::Point{100, 600}, rt::Point{900, 100}, 3);
    EXPECT_EQ(s.engine->armed(), Gesture::Drag);
    s.h.drag(rt::Point{100, 600}, rt::Point{600, 400}, 3);
    EXPECT_EQ(s.engine->armed(), Gesture::None);
}

TEST(PhotoEngine, SwipeCountsOnlyAaThenHitHoweverSlow)
{
    Stage s;
    s.engine->moveObj("Qie");
    s.h.move(s.centreOf(s.hit));
    s.h.step(5);
    // Both zones are still waiting: hit is second in the order, so reaching it early removes
    // nothing from the list.
    EXPECT_EQ(s.engine->tipArr.size(), 2u) << "hit first does not count";
    s.h.move(s.centreOf(s.aa));
    // Thirty idle frames between the zones show that the swipe has no time limit.
    s.h.step(30);
    EXPECT_EQ(s.engine->armed(), Gesture::Swipe);
    EXPECT_TRUE(s.clip->isPlaying() == false);
    s.h.move(s.centreOf(s.hit));
    EXPECT_TRUE(s.engine->tipArr.empty());
    EXPECT_EQ(s.engine->armed(), Gesture::None) << "done on the frame check after the last zone";
    EXPECT_FALSE(s.engine->hasSwipeCheck());
    EXPECT_TRUE(s.clip->isPlaying());
}

TEST(PhotoEngine, RubEndsOnTheLastFrameAndIgnoresMovesOffTheArea)
{
    // The number of moves is the distance to frame 30 divided by the step, rounded up: from frame
    // 1 by 2 it is 29 / 2, so 15. Starting on frame 30 still takes one move, because the end is
    // noticed on a move and not on arming.
    const struct {
        int step, startFrame, moves;
    } rows[] = {{1, 1, 29}, {2, 1, 15}, {2, 2, 14}, {1, 30, 1}, {2, 30, 1}};
    for (const auto& row : rows) {
        photo::EngineOptions o;
        o.rubStep = row.step;
        Stage s(o);
        s.mca->gotoAndStop(row.startFrame);
        s.engine->onl5();
        s.h.move(rt::Point{100, 100});   // Over nothing named "aa".
        EXPECT_EQ(s.mca->currentFrame(), row.startFrame);
        for (int i = 0; i < row.moves - 1; ++i)
            s.h.move(rt::Point{900, 600});
        // Checked one move before the end. For the rows that start on frame 30 this is right after
        // arming.
        EXPECT_EQ(s.engine->armed(), Gesture::Rub) << row.step << "/" << row.startFrame;
        s.h.move(rt::Point{900, 600});
        // The last step is capped: from frame 29 a step of 2 would reach 31, but the clip stops on
        // 30.
        EXPECT_EQ(s.mca->currentFrame(), 30) << row.step << "/" << row.startFrame;
        EXPECT_EQ(s.engine->armed(), Gesture::None) << row.step << "/" << row.startFrame << " after " << row.moves;
    }
}

TEST(PhotoEngine, PickStoresTheKindEvenTwice)
{
    Stage s;
    std::vector<rt::MovieClip*> buttons;
    for (int n = 1; n <= 3; ++n)
        buttons.push_back(s.add(clipOf(("bt" + std::to_string(n)).c_str(), 1, 100 + n * 100, 100)));
    // The picks are appended without a check for duplicates, so choosing bt2 in both passes gives
    // {2, 2}. A 3 in the list would mean that the second tap of a pass still counted.
    for (int pass = 0; pass < 2; ++pass) {
        s.engine->onlv515();
        s.h.tap(s.centreOf(buttons[1]));
        s.h.tap(s.centreOf(buttons[2]));   // Listeners gone after the first pick.
    }
    EXPECT_EQ(shell::ToolMain::oneArr, (std::vector<int>{2, 2}));
}

// Each fifth of the range from 0 up to 1 gives one frame. The values on both sides of 0.2 fix
// where frame 2 begins, and the one just below 1 shows that frame 6 is out of reach.
TEST(PhotoEngine, PraiseFrameSpansOneToFive)
{
    EXPECT_EQ(photo::praiseFrame(0), 1);
    EXPECT_EQ(photo::praiseFrame(0.1999), 1);
    EXPECT_EQ(photo::praiseFrame(0.2), 2);
    EXPECT_EQ(photo::praiseFrame(0.9999999), 5);
}

// Each case starts one kind of activity and then cleans up. The ASSERT lines first confirm that it
// is really running, so the checks afterwards cannot pass for lack of anything to stop.
TEST(PhotoEngine, CleanUpLeavesNothingRunning)
{
    const char* cases[] = {"drag held", "swipe armed", "tap swinging", "loop playing"};
    for (const char* what : cases) {
        photo::EngineOptions o;
        o.cleanupSounds = {"Zha"};
        Stage s(o);
        auto gensui = s.add(clipOf("gensui", 1, 50, 50));
        (void)gensui;
        const std::string c = what;
        if (c == "drag held") {
            s.engine->onOneTargetDownUp("btn");
            s.h.press(rt::Point{100, 600});
            ASSERT_TRUE(s.engine->hasStageListeners());
        } else if (c == "swipe armed") {
            s.engine->moveObj();
            ASSERT_TRUE(s.engine->hasSwipeCheck());
        } else if (c == "tap swinging") {
            s.engine->onGoToTimeline("aa");
            ASSERT_TRUE(photo::isSwinging());
        } else {
            photo::loopSound("Zha");
        }
        // The engine is handed a pending delay through timeID, and the clean-up has to cancel it.
        // If it does not, the callback fails the test during the steps below.
        s.engine->timeID = rt::setTimeout([] { FAIL() << "the delay ran"; }, 100);
        s.engine->distory();
        EXPECT_FALSE(s.engine->hasStageListeners()) << what;
        EXPECT_FALSE(s.engine->hasSwipeCheck()) << what;
        EXPECT_FALSE(photo::isSwinging()) << what;
        EXPECT_FALSE(com::drelm::webgame::common::MusicController::getInstance().isActive("Zha")) << what;
        EXPECT_EQ(s.h.stage().dragTarget(), nullptr) << what;
        s.h.step(10);
        // The clip goes; nothing it armed may call back afterwards.
        s.h.stage().removeChild(s.clip.get());
        // Drops the fixture's own reference, so the child pointers must not be used from here on.
        // The move and the steps then give leftover callbacks a chance to run without the clip.
        s.clip.reset();
        s.h.move(rt::Point{100, 600});
        s.h.step(3);
    }
}

} // namespace
