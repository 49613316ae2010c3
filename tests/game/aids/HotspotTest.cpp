/*
 * Plays the cooking hotspots through real presses, holds and drags, and checks what they tell the
 * rest of the game. show() puts a step clip into a mode clip beside the chef and the bubble; a
 * hotspot in the step stays quiet until its gesture succeeds, then sends "progressStep" on the bus
 * and lets the step clip play on. BusRecorder collects those messages, and the mixer's list of
 * played sounds shows what would have been heard. Cuts and taps send the data type "add", the stir
 * hotspots send none.
 */
#include "AidsFixture.h"

#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/commonLink/Arrow.h"
#include "game/com/drelm/webgame/commonLink/ArrowCut.h"
#include "game/com/drelm/webgame/commonLink/CircleCut.h"
#include "game/com/drelm/webgame/commonLink/StageCut.h"
#include "game/com/drelm/webgame/handler/HandlerAction.h"
#include "runtime/sound/Mixer.h"

#include <gtest/gtest.h>

using namespace aidtest;
using com::drelm::webgame::common::MusicController;
using com::drelm::webgame::commonLink::ArrowCut;
using com::drelm::webgame::commonLink::BaseStageCut;
using com::drelm::webgame::commonLink::CircleCut;
using com::drelm::webgame::commonLink::CirlWhirlCut;
using com::drelm::webgame::handler::HandlerAction;

namespace {

// A mode clip holding the chef, the bubble and one step clip per hotspot class. The stir
// hotspots come after their siblings, so they find them when they are made.
constexpr std::string_view kClips = R"({"symbols": [
  {"class": "Face", "frames": 3, "actions": [{"frame": 1, "do": "stop"}]},
  {"class": "Chef", "children": [{"name": "mc", "symbol": "Face"}]},
  {"class": "Bubble", "frames": 8, "labels": {"none": 8}, "actions": [{"frame": 1, "do": "stop"}]},
  {"class": "Whirl", "frames": 10, "actions": [{"frame": 1, "do": "stop"}]},
  {"class": "Bar", "frames": 100},
  {"class": "BarHolder", "children": [{"name": "stepProgressBar", "symbol": "Bar"}]},
  {"class": "Hand", "children": [{"shape": {"rect": [0, 0, 20, 20], "fill": "#F6C89F"}}]},
  {"class": "CutStep", "frames": 3, "children": [{"name": "cut", "x": 100, "y": 100, "symbol": "BaseStageCut"}]},
  {"class": "SwipeStep", "frames": 3, "children": [{"name": "swipe", "x": 100, "y": 100, "symbol": "ArrowCut"}]},
  {"class": "StirStep", "frames": 3, "children": [
    {"name": "whirlMC", "symbol": "Whirl"}, {"name": "stepProgressBar", "symbol": "BarHolder"},
    {"name": "showCircle", "symbol": "Whirl"}, {"name": "handsMC", "symbol": "Hand"},
    {"name": "bind0", "symbol": "Whirl"},
    {"name": "stir", "x": 300, "y": 200, "symbol": "CircleCut"}]},
  {"class": "WhirlStep", "frames": 3, "children": [
    {"name": "whirlMC", "symbol": "Whirl"}, {"name": "stepProgressBar", "symbol": "Bar"},
    {"name": "stir", "x": 300, "y": 200, "symbol": "CirlWhirlCut"}]},
  {"class": "TapStep", "frames": 5, "children": [{"name": "arrow", "x": 100, "y": 100, "symbol": "Arrow"}]},
  {"class": "Mode", "children": [{"name": "charMc", "symbol": "Chef"}, {"name": "fb", "symbol": "Bubble"}]}]})";

// The music controller is shared between tests, so it is reset on both sides of each one. The
// recorder is declared last and therefore unsubscribes before the clips and the harness go.
struct HotspotFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness({kClips});
    std::shared_ptr<rt::MovieClip> mode;
    std::shared_ptr<rt::MovieClip> step;
    BusRecorder bus;

    void SetUp() override { MusicController::resetForTests(); }
    void TearDown() override { MusicController::resetForTests(); }
    void show(const char* stepClass)
    {
        mode = createClip(*h, "Mode");
        h->addRoot(mode);
        // Added once the mode is on the stage, so the hotspots have the chef and the bubble within
        // reach. The name "st" is what paths such as "root.st.cut" look up.
        step = createClip(*h, stepClass);
        step->setName("st");
        mode->addChild(step);
        h->step();
    }
    rt::MovieClip* face() { return mode->childAs<rt::MovieClip>("charMc")->childAs<rt::MovieClip>("mc"); }
    rt::MovieClip* bubble() { return mode->childAs<rt::MovieClip>("fb"); }
    // Looks at the stage's direct children, which is where the clip of a failed press is put.
    int tryAgains() const
    {
        int n = 0;
        for (const auto& c : h->stage().children())
            n += c->className() == "TryAgain";
        return n;
    }
    // Counts since the last clearPlayed(), not since the last press.
    int cutSounds() const
    {
        int n = 0;
        for (const auto& p : rt::services().mixer->played())
            n += p.name == "cutMusic";
        return n;
    }
    // Press on the hotspot, hold for ms on the clock, release.
    void hold(const char* path, int ms)
    {
        h->press(path);
        // For 99 the clock moves 66 and the release brings it to 99; for 100 it moves 67 and ends
        // at 100. An ms below 33 would pass a negative time.
        h->clock().advance(ms - 33);   // The release's own frame adds 33 ms.
        h->release(path);
    }
};

TEST_F(HotspotFixture, PressAndHoldCutsAt100Ms)
{
    show("CutStep");
    auto* cut = step->getChildByName("cut");
    // The hotspot is invisible but still takes presses.
    EXPECT_EQ(cut->alpha(), 0);
    EXPECT_FALSE(step->isPlaying());
    int cutDowns = 0;
    auto l = cut->listen("cutDown", [&](rt::Event&) { ++cutDowns; });
    rt::services().mixer->clearPlayed();

    // A hold of 99 ms is one short of the limit: the chef's face goes to frame 3, the bubble to
    // frame 7, and the step stays where it is.
    for (int i = 1; i <= 2; ++i) {
        hold("root.st.cut", 99);
        EXPECT_EQ(tryAgains(), i);   // One new clip per short press.
        EXPECT_EQ(face()->currentFrame(), 3);
        EXPECT_EQ(bubble()->currentFrame(), 7);
        EXPECT_EQ(bus.count("progressStep"), 0);
        EXPECT_FALSE(step->isPlaying());
    }
    // The newest clip is the last child. It ignores the mouse, so it cannot catch the next press
    // on the hotspot.
    auto* again = h->stage().getChildAt(h->stage().numChildren() - 1);
    EXPECT_DOUBLE_EQ(again->x(), 512);
    EXPECT_DOUBLE_EQ(again->y(), 250);
    EXPECT_FALSE(again->mouseEnabled());

    // Exactly 100 ms is enough. Success also puts the face back to frame 1 and clears the bubble.
    hold("root.st.cut", 100);
    EXPECT_EQ(bus.events, std::vector<std::string>{"progressStep/add"});
    EXPECT_EQ(cutDowns, 1);
    EXPECT_EQ(face()->currentFrame(), 1);
    EXPECT_EQ(bubble()->currentLabel(), "none");
    EXPECT_TRUE(step->isPlaying());
    EXPECT_EQ(cutSounds(), 1);   // The silent mixer still records it.
    h->step(30);
    EXPECT_EQ(tryAgains(), 0);   // Gone once played.
}

TEST_F(HotspotFixture, ACutIsDoneOnce)
{
    show("CutStep");
    hold("root.st.cut", 150);
    // The first cut set the step playing; stopping it keeps it in place for the second hold, which
    // must add nothing.
    step->stop();
    hold("root.st.cut", 150);
    EXPECT_EQ(bus.count("progressStep"), 1);
}

TEST_F(HotspotFixture, SwipeCutNeedsMoreThan90PxDown)
{
    // The distance must exceed 90: 90 fails and 91 cuts. Upward movement does not count, however
    // long.
    const struct {
        double dy;
        bool cut;
    } rows[] = {{90, false}, {91, true}, {-100, false}};
    for (const auto& row : rows) {
        show("SwipeStep");
        bus.events.clear();
        auto* swipe = step->childAs<ArrowCut>("swipe");
        auto* mc = swipe->getChildByName("mc");
        // Upward swipes start at 200 so that they have room: the -100 row ends at 100, the
        // downward rows at 110 and 111.
        const rt::Point from = mc->localToGlobal({70, row.dy > 0 ? 20 : 200});
        const rt::Point to = {from.x, from.y + row.dy};
        h->drag(from, to, 5);
        EXPECT_EQ(bus.count("progressStep"), row.cut ? 1 : 0) << row.dy;
        if (!row.cut)
            EXPECT_EQ(swipe->currentFrame(), 1) << row.dy;
        EXPECT_EQ(swipe->soundChannel(), nullptr);   // Silent unless cutWithMusic was called.
        // Takes the old mode away, so the next row's swipe meets a single step clip.
        h->stage().removeChild(mode.get());
    }
}

TEST_F(HotspotFixture, SwipeFramesFollowTheKnifeAndTheSoundIsOptIn)
{
    show("SwipeStep");
    auto* swipe = step->childAs<ArrowCut>("swipe");
    auto* mc = swipe->getChildByName("mc");
    swipe->cutWithMusic();
    h->press(mc->localToGlobal({70, 10}));
    // Halfway through, 46 px below the press, the clip follows the pointer instead of playing. The
    // release at 120 makes it 110 px, more than the 90 needed.
    h->move(mc->localToGlobal({70, 56}));
    EXPECT_EQ(swipe->currentFrame(), 5);
    EXPECT_FALSE(swipe->isPlaying());
    h->release(mc->localToGlobal({70, 120}));
    EXPECT_EQ(bus.count("progressStep"), 1);
    ASSERT_TRUE(swipe->soundChannel());
    EXPECT_EQ(swipe->soundChannel()->soundName(), "cutMusic");

    show("SwipeStep");
    swipe = step->childAs<ArrowCut>("swipe");
    mc = swipe->getChildByName("mc");
    swipe->cutWithMusic("noSuchSound");
    h->drag(mc->localToGlobal({70, 10}), mc->localToGlobal({70, 120}), 3);
    EXPECT_TRUE(h->log().contains("没有音乐文件"));
    // The recorder was not cleared, so 2 is the cut above plus this one.
    EXPECT_EQ(bus.count("progressStep"), 2);   // The cut still succeeds.
}

TEST_F(HotspotFixture, StirEndsAfterNineHeldFramesOverSeveralHolds)
{
    show("StirStep");
    auto* stir = step->childAs<CircleCut>("stir");
    auto* whirl = step->childAs<rt::MovieClip>("whirlMC");
    auto* bar = stir->progressBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->name(), "stepProgressBar");
    EXPECT_EQ(bar->parent()->name(), "stepProgressBar");   // The one-frame holder's own child.
    auto* hand = step->getChildByName("handsMC");
    // The hand follows the pointer as soon as the step is shown, before any press. It must ignore
    // the mouse, or it would cover the hotspot it is dragged over.
    EXPECT_EQ(h->stage().dragTarget(), hand);
    EXPECT_FALSE(hand->mouseEnabled());
    int ended = 0;
    stir->setEndHandler(HandlerAction::make([&ended] { ++ended; }));

    h->press("root.st.stir");   // The press frame is the first held frame.
    h->step(3);
    h->release("root.st.stir");
    // Press plus three steps are 4 held frames, and the release adds none: the whirl moves from
    // frame 1 to 5. That is half of its 10 frames, so the 100-frame bar stands at 50.
    EXPECT_EQ(whirl->currentFrame(), 5);
    EXPECT_EQ(bar->currentFrame(), 50);
    EXPECT_EQ(step->childAs<rt::MovieClip>("bind0")->currentFrame(), 5);
    h->step(3);
    EXPECT_EQ(whirl->currentFrame(), 5);   // Kept while released.
    EXPECT_FALSE(step->childAs<rt::MovieClip>("showCircle")->isPlaying());
    // The second hold goes on from 4: press and three steps make 8, not yet enough, and the next
    // step is the ninth, which brings the whirl to its last frame.
    h->press("root.st.stir");
    h->step(3);
    EXPECT_EQ(bus.count("progressStep"), 0);
    h->step();
    EXPECT_EQ(whirl->currentFrame(), 10);
    EXPECT_EQ(bus.events, std::vector<std::string>{"progressStep/none"});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(h->stage().dragTarget(), nullptr);
    // Still held, but a finished stir reports no second time.
    h->step(3);
    EXPECT_EQ(bus.count("progressStep"), 1);
}

TEST_F(HotspotFixture, LittleLevelReportsEveryHeldFrame)
{
    show("StirStep");
    auto* stir = step->childAs<CircleCut>("stir");
    stir->setUseLittleLevel(true);
    h->press("root.st.stir");
    // The press and 12 steps are 13 held frames, but the reports stop at 9, when the whirl has
    // reached its end.
    h->step(12);
    EXPECT_EQ(bus.count("progressStep"), 9);
    EXPECT_TRUE(step->isPlaying());
}

TEST_F(HotspotFixture, LeavingMidStirEndsTheHandsDrag)
{
    show("StirStep");
    ASSERT_NE(h->stage().dragTarget(), nullptr);
    h->press("root.st.stir");
    auto keep = step;
    // The press is still down here. Removal must end the drag, and the frames that follow must not
    // count as stirring.
    mode->removeChild(step.get());
    EXPECT_EQ(h->stage().dragTarget(), nullptr);
    h->step(12);
    EXPECT_EQ(bus.count("progressStep"), 0);
}

TEST_F(HotspotFixture, WhirlWithSoundStaysSilentWhileTheBackgroundIsOff)
{
    for (bool bg : {false, true}) {
        // Set before the step is shown and pressed, since it decides whether the hotspot makes any
        // sound.
        MusicController::getInstance().bgIsRunning = bg;
        show("WhirlStep");
        bus.events.clear();
        rt::services().mixer->clearPlayed();
        auto* stir = step->childAs<CirlWhirlCut>("stir");
        h->press("root.st.stir");
        h->step(2);
        h->release("root.st.stir");
        EXPECT_EQ(stir->channel(), nullptr) << bg;   // Stopped at the release.
        // The place in the sound, in ms, where the release stopped it.
        const int savedAfterFirst = stir->position();
        h->press("root.st.stir");
        h->step(3);
        h->release("root.st.stir");
        int mixes = 0;
        for (const auto& p : rt::services().mixer->played())
            mixes += p.name == "mixMusic";
        // One play per press, counted before the third press below can add another.
        EXPECT_EQ(mixes, bg ? 2 : 0) << bg;
        if (bg) {
            EXPECT_GT(stir->position(), savedAfterFirst);
            // The second press resumes the sound where the first left off instead of starting it
            // over.
            EXPECT_EQ(rt::services().mixer->played().back().startMs, savedAfterFirst);
        } else {
            EXPECT_EQ(stir->position(), 0);
        }
        // Finishes the whirl. The single message below also shows that the two shorter holds sent
        // none.
        h->press("root.st.stir");
        h->step(10);
        EXPECT_EQ(bus.events, std::vector<std::string>{"progressStep/none"}) << bg;
        // The third press was never released, so leaving the stage is what has to stop the sound.
        // The fixture's step still owns the hotspot, which keeps stir valid for the check.
        h->stage().removeChild(mode.get());
        EXPECT_EQ(stir->channel(), nullptr);
    }
}

TEST_F(HotspotFixture, TapHotspotReportsEveryPress)
{
    show("TapStep");
    auto* arrow = step->getChildByName("arrow");
    EXPECT_EQ(arrow->alpha(), 0);
    EXPECT_FALSE(step->isPlaying());
    int next = 0;
    auto l = arrow->listen("NEXT_FRAME", [&](rt::Event&) { ++next; });
    h->tap("root.st.arrow");
    // The first tap set the step playing. Stopping it lets the last check prove that the second
    // tap starts it again; unlike a cut, a tap hotspot is not used up.
    step->stop();
    h->tap("root.st.arrow");
    EXPECT_EQ(bus.events, (std::vector<std::string>{"progressStep/add", "progressStep/add"}));
    EXPECT_EQ(next, 2);
    EXPECT_TRUE(step->isPlaying());
}

} // namespace
