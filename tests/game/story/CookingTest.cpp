// The cooking stage: the factory's steps, their arming whichever way a step starts, the last
// step's drop aid, the replay button and the heat and mixing loops of the pan step.
#include "StoryFixture.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "game/com/drelm/webgame/common/GameMainController.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/commonLink/ProgressBar.h"
#include "game/steps/GameSteps.h"
#include "runtime/display/Events.h"
#include "runtime/library/Library.h"
#include "runtime/sound/SoundChannel.h"

namespace {

namespace fw = com::drelm::webgame;
using storytest::G;
using storytest::Story;

const std::string M = G + ".main";

struct Cooking : Story {
    fw::common::BusSubscriptions bus;
    int menus = 0;

    Cooking()
    {
        enter(5);
        game()->gotoAndStop("startFrame");
        bus.add(fw::common::GameType::MENU_CHANGE, {this, "menus", [this](fw::common::BusEvent&) { ++menus; }});
    }
    void start(int step) { fw::API::eventListener().send(fw::common::GameType::NEXT_GAME, step); }
    fw::commonLink::ProgressBar* bar() { return harness.findAs<fw::commonLink::ProgressBar>(M + ".progressBar"); }
};

TEST(StoryCooking, FactoryGivesTheNineSteps)
{
    const struct {
        int index;
        const char* name;
        int total;
    } rows[] = {{0, "steps.GameStep1", 21}, {1, "steps.GameStep2", 12}, {2, "steps.GameStep3", 16},
                {3, "steps.GameStep4", 3},  {4, "steps.GameStep5", 6},  {5, "steps.GameStep6", 15},
                {6, "steps.GameStep7", 15}, {7, "steps.GameStep8", 22}, {8, "steps.GameStep9", 8}};
    for (const auto& row : rows) {
        auto step = steps::stepClassFor(row.index);
        ASSERT_TRUE(step) << row.index;
        EXPECT_EQ(step->name, row.name);
        EXPECT_EQ(step->make()->singleTotalStep(), row.total) << row.name;
    }
    for (int index : {9, 10, -1})
        EXPECT_FALSE(steps::stepClassFor(index)) << index;
}

// A put-down step started from outside any script (a click) and from inside a frame script
// arms its first good once: one put-down sends one "progressStep".
TEST(StoryCooking, PutDownStepsArmOnceHoweverTheyStart)
{
    for (bool insideScript : {false, true}) {
        Cooking s;
        if (insideScript) {
            auto* main = s.clip(M);
            main->addFrameScript(2, [&] { s.start(5); });
            main->gotoAndStop(3);
        } else {
            s.start(5);
        }
        const std::string clip = M + ".stepMC";
        ASSERT_EQ(s.clip(M)->currentFrame(), 6) << insideScript;
        EXPECT_EQ(s.frame(clip), 1) << insideScript;
        EXPECT_EQ(s.bar()->total(), 15);
        s.harness.drag(clip + ".a", clip + ".bowl", 3);
        EXPECT_EQ(s.bar()->currentStep(), 1) << "inside a script: " << insideScript;
        EXPECT_TRUE(s.clip(clip)->isPlaying()) << insideScript;
        EXPECT_FALSE(s.harness.find(clip + ".a")->visible());
    }
}

// The last step: four goods onto four drops in any order, one "MENU_CHANGE" after the fourth
// animation; a finished drop takes nothing and no drag starts while a drop plays.
TEST(StoryCooking, LastStepDropsInAnyOrder)
{
    Cooking s;
    s.start(8);
    const std::string clip = M + ".stepMC";
    s.harness.drag(clip + ".a3", clip + ".b2", 2);
    EXPECT_FALSE(s.harness.find(clip + ".a3")->visible());
    EXPECT_EQ(s.bar()->currentStep(), 1);
    // While b2 plays, a press on another good carries nothing.
    auto* a1 = s.harness.find(clip + ".a1");
    const double x = a1->x();
    s.harness.drag(clip + ".a1", clip + ".b1", 2);
    EXPECT_EQ(a1->x(), x);
    EXPECT_TRUE(a1->visible());
    EXPECT_EQ(s.bar()->currentStep(), 1);
    s.harness.step(12);
    // b2 has finished: a good released there stays.
    s.harness.drag(clip + ".a1", clip + ".b2", 2);
    EXPECT_TRUE(a1->visible());
    EXPECT_EQ(s.bar()->currentStep(), 1);
    const std::pair<const char*, const char*> rest[] = {{"a1", "b4"}, {"a4", "b1"}, {"a2", "b3"}};
    for (const auto& [good, drop] : rest) {
        s.harness.drag(clip + "." + good, clip + "." + drop, 2);
        EXPECT_EQ(s.menus, 0);
        s.harness.step(12);
    }
    EXPECT_EQ(s.menus, 1);
    EXPECT_EQ(s.bar()->currentStep(), 4);
    s.harness.step(20);
    s.harness.tap(M + ".outMenu.btnNext");
    EXPECT_EQ(s.clip(M)->currentLabel(), "decor");
    EXPECT_FALSE(s.game()->controller()->runningStep());
}

TEST(StoryCooking, ReplayButtonRestartsOnce)
{
    Cooking s;
    s.start(3);
    EXPECT_EQ(s.clip(M)->currentFrame(), 4);
    s.harness.tap(M + ".replayLink");
    EXPECT_EQ(s.clip(M)->currentFrame(), 1);
    s.start(2);
    s.harness.tap(M + ".replayLink");
    EXPECT_EQ(s.clip(M)->currentFrame(), 3) << "a second tap does nothing";
}

// The pan step runs the mixing loop from frame 10 to 44 and the heat loop from 44; leaving
// the step before its end leaves no loop playing.
TEST(StoryCooking, PanStepLoopsEndWithTheClip)
{
    Cooking s;
    s.start(6);
    const std::string clip = M + ".stepMC";
    s.harness.drag(clip + ".a", clip + ".bowl", 3);
    ASSERT_TRUE(s.harness.stepUntil([&] { return s.frame(clip) == 12; }, 20));
    auto mix = s.game()->poursoundChannel();
    ASSERT_TRUE(mix);
    EXPECT_TRUE(mix->isPlaying());
    ASSERT_TRUE(s.harness.stepUntil([&] { return s.frame(clip) == 46; }, 40));
    EXPECT_FALSE(mix->isPlaying());
    auto heat = s.game()->watersoundChannel();
    ASSERT_TRUE(heat);
    EXPECT_TRUE(heat->isPlaying());
    s.start(0);
    EXPECT_FALSE(heat->isPlaying()) << "a restart mid-step stops the heat";
}

// Put-down steps fill the bar when their clip ends, whatever the units that came in.
TEST(StoryCooking, PutDownStepEndsWithAFullBar)
{
    Cooking s;
    s.start(5);
    const std::string clip = M + ".stepMC";
    s.clip(clip)->gotoAndPlay(s.clip(clip)->totalFrames() - 1);
    s.harness.step(40);
    EXPECT_EQ(s.menus, 1);
    EXPECT_EQ(s.bar()->currentStep(), s.bar()->total());
}

} // namespace

namespace {

// A replay animation: PLAY before its first stop does nothing; later it restarts from frame 2,
// also in the middle of a replay.
TEST(StoryCooking, ReplayAnimationsRestartFromFrameTwo)
{
    Cooking s;
    auto anim = s.harness.library().createAs<rt::MovieClip>("_3232335copy2_334");
    ASSERT_TRUE(anim);
    s.game()->addChild(anim);
    s.harness.step(5);
    auto* play = anim->getChildByName("play1");
    ASSERT_TRUE(play);
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN, true, 0, 0, true);
    const int before = anim->currentFrame();
    play->dispatchEvent(press);
    EXPECT_EQ(anim->currentFrame(), before) << "before the stop frame";
    s.harness.step(40);
    EXPECT_EQ(anim->currentFrame(), 30);
    EXPECT_FALSE(anim->isPlaying());
    rt::MouseEvent again(rt::MouseEvent::MOUSE_DOWN, true, 0, 0, true);
    play->dispatchEvent(again);
    EXPECT_EQ(anim->currentFrame(), 2);
    s.harness.step(5);
    EXPECT_EQ(anim->currentFrame(), 7);
    rt::MouseEvent mid(rt::MouseEvent::MOUSE_DOWN, true, 0, 0, true);
    play->dispatchEvent(mid);
    EXPECT_EQ(anim->currentFrame(), 2) << "mid-replay";
}

} // namespace
