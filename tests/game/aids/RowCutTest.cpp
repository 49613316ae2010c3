/*
 * Runs NewRowCutUtils on small clips and follows it through its rows: the clip stops where a
 * cutting hotspot appears, the knife follows the pointer until the cut is made, and the clip plays
 * on. Between rows the clip slides out to the right and comes back from the left on frame 1; after
 * the last row it stays on its last frame and one MENU_CHANGE is sent. The driver is attached
 * before the clip goes on the stage and lives through the clip's frame scripts, so the tests also
 * check what happens when that clip leaves or is destroyed.
 */
#include "AidsFixture.h"

#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/commonLink/ArrowCut.h"
#include "game/com/drelm/webgame/utils/NewRowCutUtils.h"
#include "runtime/sound/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace aidtest;
using com::drelm::webgame::common::MusicController;
using com::drelm::webgame::commonLink::ArrowCut;
using com::drelm::webgame::utils::NewRowCutUtils;

namespace {

// Row clips: a cutting hotspot on each frame where a cut is due, each spanning one frame;
// frame 1 shows the fresh row.
constexpr std::string_view kClips = R"({"symbols": [
  {"class": "Knife", "children": [{"shape": {"rect": [0, 0, 10, 60], "fill": "#CCCCCC"}}]},
  {"class": "Plain", "frames": 6},
  {"class": "TwoFrames", "frames": 2, "children": [{"name": "cut", "frames": 1, "symbol": "BaseStageCut"}]},
  {"class": "Row7", "frames": 10, "children": [
    {"name": "knif", "x": 600, "y": 50, "symbol": "Knife"},
    {"name": "cut", "frames": 2, "x": 100, "y": 300, "symbol": "BaseStageCut"},
    {"name": "cut", "frames": 3, "x": 100, "y": 300, "symbol": "BaseStageCut"},
    {"name": "cut", "frames": 4, "x": 100, "y": 300, "symbol": "BaseStageCut"},
    {"name": "cut", "frames": 5, "x": 100, "y": 300, "symbol": "BaseStageCut"},
    {"name": "cut", "frames": 6, "x": 100, "y": 300, "symbol": "BaseStageCut"},
    {"name": "cut", "frames": 7, "x": 100, "y": 300, "symbol": "BaseStageCut"},
    {"name": "swipe", "frames": 8, "x": 100, "y": 300, "symbol": "ArrowCut"}]},
  {"class": "TwoCuts", "frames": 5, "children": [
    {"name": "knif", "x": 600, "y": 50, "symbol": "Knife"},
    {"name": "first", "frames": 2, "x": 100, "y": 300, "symbol": "BaseStageCut"},
    {"name": "second", "frames": 2, "x": 400, "y": 300, "symbol": "BaseStageCut"}]}]})";

struct RowFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness({kClips});
    std::shared_ptr<rt::MovieClip> step;
    BusRecorder bus;

    // The music controller's state is static and would carry over from one test to the next, so it
    // is reset on both sides. Both calls run while the harness exists.
    void SetUp() override { MusicController::resetForTests(); }
    void TearDown() override { MusicController::resetForTests(); }
    std::shared_ptr<NewRowCutUtils> drive(const char* className, int rows)
    {
        step = createClip(*h, className);
        step->setName("st");
        // A start other than 0 shows that slides are measured from the clip's own place: 50 + 700
        // = 750 on the way out and 50 - 700 = -650 on the way in.
        step->setX(50);
        auto driver = NewRowCutUtils::create();
        // The driver is set up before the clip is added, so its scripts are in place when the
        // first frames play.
        driver->setData(*step, rows);
        h->addRoot(step);
        return driver;
    }
    void cut(const char* name)
    {
        const std::string path = std::string("root.") + name;
        // An ArrowCut wants a stroke, not a press: the drag runs down its mc child from y = 10 to
        // y = 120. The points are converted from mc's own space, which takes in the clip's offset
        // of 50. The other hotspots are cut by holding the press for three steps.
        if (std::string(name) == "swipe") {
            auto* mc = step->childAs<ArrowCut>("swipe")->getChildByName("mc");
            h->drag(mc->localToGlobal({70, 10}), mc->localToGlobal({70, 120}), 3);
            return;
        }
        h->press(path);
        h->step(3);
        h->release(path);
    }
};

TEST_F(RowFixture, OneRowEndsAtOnceWithoutASlide)
{
    auto driver = drive("Plain", 1);
    driver.reset();   // The scripts keep it.
    h->step(10);
    EXPECT_EQ(step->currentFrame(), 6);
    EXPECT_FALSE(step->isPlaying());
    EXPECT_EQ(bus.events, std::vector<std::string>{"MENU_CHANGE/none"});
    EXPECT_DOUBLE_EQ(step->x(), 50);
}

TEST_F(RowFixture, WithoutHotspotsEachRowPlaysThroughAndSlides)
{
    auto driver = drive("Plain", 2);
    h->step(6);
    EXPECT_EQ(step->currentFrame(), 6);
    EXPECT_TRUE(driver->isSliding());
    double farthest = 0;
    // The position is sampled after each step because the peak falls between two states the test
    // could otherwise observe. The wait ends when the clip is back on frame 1, which happens as it
    // changes sides.
    ASSERT_TRUE(h->stepUntil([&] {
        farthest = std::max(farthest, step->x());
        return step->currentFrame() == 1;
    }, 20));
    EXPECT_NEAR(farthest, 50 + 700, 5);   // Out to the right, then back in from the left.
    EXPECT_NEAR(step->x(), 50 - 700, 60);
    // The fresh row stands still on frame 1 while it slides in and plays only once x is exactly 50
    // again.
    EXPECT_FALSE(step->isPlaying());
    ASSERT_TRUE(h->stepUntil([&] { return !driver->isSliding(); }, 20));
    EXPECT_DOUBLE_EQ(step->x(), 50);
    EXPECT_TRUE(step->isPlaying());
    h->step(6);
    EXPECT_EQ(bus.events, std::vector<std::string>{"MENU_CHANGE/none"});
    EXPECT_EQ(driver->currentIndex(), 2);
}

TEST_F(RowFixture, TwoFramesGetOnlyTheEndScript)
{
    drive("TwoFrames", 1);
    h->step();
    // The hotspot stops the clip by itself, but no script of the driver arms it.
    EXPECT_FALSE(step->hasFrameScript(0));
    EXPECT_TRUE(step->hasFrameScript(1));
}

TEST_F(RowFixture, SevenCutsTimesThreeRows)
{
    auto driver = drive("Row7", 3);
    h->step();
    for (int row = 0; row < 3; ++row) {
        for (const char* name : {"cut", "cut", "cut", "cut", "cut", "cut", "swipe"}) {
            // Waits for both a stopped clip and the hotspot by name, since the clip also stands
            // still while a new row slides in.
            ASSERT_TRUE(h->stepUntil([&] { return !step->isPlaying() && step->getChildByName(name); }, 60))
                << "row " << row << " " << name;
            EXPECT_EQ(h->stage().dragTarget(), step->getChildByName("knif"));
            cut(name);
        }
        // After the seventh cut a row ends either in a slide or, for the last one, in MENU_CHANGE,
        // so the wait accepts both.
        h->stepUntil([&] { return bus.count("MENU_CHANGE") > 0 || driver->isSliding(); }, 60);
    }
    h->step(40);
    // Seven cuts in three rows make 21, and each cut also ends one drag of the knife.
    EXPECT_EQ(bus.count("progressStep"), 21);
    EXPECT_EQ(bus.count("MENU_CHANGE"), 1);
    EXPECT_EQ(h->log().count(" knife stopDrag "), 21);
    EXPECT_EQ(step->currentFrame(), 10);
    int cutSounds = 0;
    for (const auto& p : rt::services().mixer->played())
        cutSounds += p.name == "cutMusic";
    EXPECT_EQ(cutSounds, 21);   // The swipe cut is given "cutMusic" by the driver.
}

TEST_F(RowFixture, OnlyTheFirstHotspotOfAFrameIsArmed)
{
    drive("TwoCuts", 1);
    h->step(2);
    ASSERT_FALSE(step->isPlaying());
    auto* knife = step->getChildByName("knif");
    cut("second");   // Still cuts, but the knife keeps following.
    EXPECT_EQ(bus.count("progressStep"), 1);
    // The driver listens only to the hotspot it armed, so a cut on the other one counts as
    // progress but does not end the knife's drag.
    EXPECT_EQ(h->stage().dragTarget(), knife);
    EXPECT_EQ(h->log().count(" knife stopDrag "), 0);
}

TEST_F(RowFixture, LeavingMidSlideEndsTheSlide)
{
    auto driver = drive("Plain", 3);
    // Six steps bring the clip to its last frame, and two more put it well inside the slide.
    h->step(8);
    ASSERT_TRUE(driver->isSliding());
    h->stage().removeChild(step.get());
    EXPECT_FALSE(driver->isSliding());
    const double x = step->x();
    h->step(40);
    // Exact equality is meant: once the clip is off the stage, not even one more slide step may
    // move it.
    EXPECT_EQ(step->x(), x);
    EXPECT_EQ(step->currentFrame(), 6);
    EXPECT_TRUE(bus.events.empty());

    // A clip that is destroyed mid-slide takes its driver with it.
    auto second = drive("Plain", 3);
    std::weak_ptr<NewRowCutUtils> weak = second;
    second.reset();
    h->step(8);
    h->stage().removeChild(step.get());
    // Drops the last handle to the clip. If a running slide still held the driver, the weak
    // pointer below would not expire.
    step.reset();
    h->step(40);
    EXPECT_TRUE(weak.expired());
}

} // namespace
