// The story mode object: its stages, leaving from each of them, two visits, the hand-over
// from the kitchen to the cooking behind an interstitial, and the cover.
#include "StoryFixture.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameMainController.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/modes/story/StoryClips.h"
#include "runtime/display/Events.h"
#include "runtime/library/Library.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/testing/FakeAdNetwork.h"

namespace {

using storytest::G;
using storytest::K;
using storytest::P;
using storytest::Story;

// Runs the mode object inside the real shell and checks what crosses its borders: the step
// factory, the exit, the event bus, the hand-over to the cooking and the cover. Each case builds
// its own Story, brings it to a stage by gestures or direct calls, then reads labels, sounds,
// pointer and listeners. This set names the sounds that must stay silent once the mode has been
// left.
const std::set<std::string> kStorySounds = {"spray", "cream", "heat", "mix1", "dryer", "cut", "beep", "point",
                                            "panel2", "wrong", "bubble", "btn", "btns", "eat", "panel", "finalsnd"};

TEST(StoryMode, FramesGoToTheShopAndTheFactoryAnswersNoneForTheDecoration)
{
    Story s;
    s.enter(0);
    auto* g = s.game();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->currentFrame(), 2);
    EXPECT_EQ(g->frameForLabel("level2"), 5);
    EXPECT_TRUE(s.shop());
    EXPECT_EQ(g->getClassNameByStep(3)->name, "steps.GameStep4");
    EXPECT_FALSE(g->getClassNameByStep(9));
    // The factory records the step it was asked for even when it has no class to give: after the
    // call with 9, the current step is 9.
    EXPECT_EQ(g->currentStep, 9);
    EXPECT_EQ(story::GameMain::_mainInstance.lock().get(), g);
}

// Leaving from each stage: nothing of the mode is left, no loop plays, the pointer shows and
// no pending step acts later.
TEST(StoryMode, ExitFromEveryStageLeavesNothingBehind)
{
    // The carrying rows leave with something on the pointer, the others with a stage just reached
    // or a purchase just made.
    const struct {
        const char* name;
        std::function<void(Story&)> reach;
    } rows[] = {
        {"shop", [](Story& s) { s.buy(1); }},
        {"shop carrying", [](Story& s) {
             s.harness.press(P + ".tool.toolM2");
             s.harness.move(rt::Point{600, 600});
         }},
        {"checkout carrying", [](Story& s) {
             s.buyAll();
             s.harness.step(60);
             s.harness.tap(P + ".nextbut");
             s.harness.step(70);
             s.harness.tap(P + ".billingmc.backmc");
         }},
        {"kitchen", [](Story& s) { s.kitchen(); }},
        {"kitchen carrying", [](Story& s) {
             s.kitchen();
             s.binAll();
             s.untilTool(1);
             s.harness.tap(G + ".toolMc.tool1");
             s.moves(K + ".d1", 3);
         }},
        {"cooking", [](Story& s) {
             s.kitchen();
             s.game()->L3_Fun9();
             s.harness.step(30);
             s.harness.tap(G + ".donebut2");
         }},
    };
    for (const auto& row : rows) {
        Story s;
        s.enter();
        row.reach(s);
        // Held weakly, so that the test itself does not keep the mode alive and expiry shows that
        // the exit released it.
        std::weak_ptr<story::GameMain> weak = s.game()->weakAs<story::GameMain>();
        // A shared handle keeps the channel readable after the mode is gone. It may be null, as
        // not every stage has started the dryer, hence the check further down.
        std::shared_ptr<rt::SoundChannel> dryer = s.game()->dryersoundChannel();
        // Starts a loop by hand, so every row has at least one playing sound that the exit must
        // stop.
        s.game()->heatSound();
        std::shared_ptr<rt::SoundChannel> heat = s.game()->watersoundChannel();
        ASSERT_TRUE(heat) << row.name;
        s.harness.tap(G + ".exit_bt_mc");
        EXPECT_EQ(s.root->currentLabel(), "level_select") << row.name;
        EXPECT_TRUE(weak.expired()) << row.name;
        EXPECT_FALSE(s.root->game()) << row.name;
        EXPECT_FALSE(heat->isPlaying()) << row.name;
        if (dryer)
            EXPECT_FALSE(dryer->isPlaying()) << row.name;
        EXPECT_TRUE(s.stage().pointerVisible) << row.name;
        // Matters for the carrying rows: a drag left on the stage would go on moving a clip of the
        // closed mode.
        EXPECT_FALSE(s.stage().dragTarget()) << row.name;
        // Only sounds started after the exit count; those of the visit itself are dropped here.
        s.mixer().clearPlayed();
        // Long enough for pending steps to show themselves. In the shop row, for example, the
        // count step is due 600 ms after the drop and the exit comes before it.
        s.harness.step(150);
        const auto played = s.played();
        for (const auto& name : played)
            if (name != "panel2")   // The mode panel's entrance plays it once.
                EXPECT_FALSE(kStorySounds.count(name)) << row.name << " played " << name << " after the exit";
        EXPECT_LE(played.count("panel2"), 1u) << row.name;
    }
}

// A listener left over from the first visit would answer the same event too, and the handler would
// be logged twice instead of once.
TEST(StoryMode, ASecondVisitAloneHearsTheBus)
{
    Story s;
    s.enter(5);
    s.harness.tap(G + ".exit_bt_mc");
    s.enter(5);
    s.harness.log().clear();
    com::drelm::webgame::API::eventListener().send(com::drelm::webgame::common::GameType::MORE_GAME);
    EXPECT_EQ(s.harness.log().count("btnLinkHandler called"), 1);
    // The second visit starts again at step 0.
    EXPECT_EQ(s.game()->currentStep, 0);
}

// The kitchen's Done: at once without ads, with the sound as it was; with ads muted and busy
// until the interstitial is closed or fails, and then on to the cooking.
TEST(StoryMode, KitchenDoneReachesTheCooking)
{
    {
        // This Story lives in its own block, so its shell is gone before the loop below builds the
        // next one.
        Story s;
        s.enter(5);
        s.kitchen();
        s.game()->L3_Fun9();
        s.harness.step(30);
        s.harness.tap(G + ".donebut2");
        EXPECT_EQ(s.game()->currentLabel(), "startFrame");
        EXPECT_EQ(s.mixer().globalVolume(), 1);
        EXPECT_FALSE(s.root->preloaderActive());
        ASSERT_TRUE(s.game()->controller());
        EXPECT_TRUE(s.game()->controller()->isSubscribed());
        EXPECT_TRUE(s.harness.log().contains("getClassNameByStep 0"));
    }
    // The three ways the wait can finish: the ad is shown and closed, it cannot be shown, or the
    // press comes while the app is in the background.
    enum class End { Dismissed, Failed, Deactivated };
    for (End end : {End::Dismissed, End::Failed, End::Deactivated}) {
        shelltest::ShellOptions options;
        options.adsSupported = true;
        options.settings = {{"build", {{"ads", {{"androidInterstitialId", "unit-1"}}}}}};
        Story s(options);
        s.enter(5);
        s.kitchen();
        s.game()->L3_Fun9();
        ASSERT_TRUE(s.harness.stepUntil([&] { return s.now() > 7200; }, 300));
        s.harness.step(30);
        auto ad = s.fakes.ads->last(rt::AdFormat::Interstitial);
        ASSERT_TRUE(ad);
        // A held ad stays open until the test dismisses it, which leaves time to check the muted
        // state in between.
        ad->script.show = rt::testing::FakeShow::Held;
        ad->loaded = end == End::Dismissed;   // Not loaded: "FAILED_LOAD".
        if (end == End::Deactivated) {
            // The leave dialog covers the screen while away: the press reaches the stage directly.
            s.harness.deactivate();
            rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN, true, 1100, 700, true);
            s.harness.find(G + ".donebut2")->dispatchEvent(press);
        } else {
            s.harness.tap(G + ".donebut2");
        }
        // The background case is left out here: it is judged only by where it arrives after the
        // app is active again.
        if (end != End::Deactivated) {
            // Muted and busy while the loading screen fills and the ad shows or fails.
            s.harness.step(30);
            EXPECT_EQ(s.game()->currentLabel(), "level2") << int(end);
            EXPECT_TRUE(s.root->preloaderActive()) << int(end);
            EXPECT_EQ(s.mixer().globalVolume(), 0) << int(end);
        }
        if (end == End::Dismissed) {
            // The ad is shown only after the loading screen, so the test waits for the show call
            // before it closes the ad.
            ASSERT_TRUE(s.harness.stepUntil([&] { return ad->count("show") == 1; }, 150));
            ad->fireDismissed();
        } else if (end == End::Deactivated) {
            s.harness.activate();
        }
        // The result is not checked here: if the wait runs out, the label check on the next line
        // fails and names the case.
        s.harness.stepUntil([&] { return s.game()->currentLabel() == "startFrame"; }, 150);
        EXPECT_EQ(s.game()->currentLabel(), "startFrame") << int(end);
        EXPECT_FALSE(s.root->preloaderActive()) << int(end);
        EXPECT_EQ(s.mixer().globalVolume(), 1) << int(end);
    }
}

// The cover: the rate-us button by the play counter; Play to the shop; one handler however
// often frame 4 is reached.
TEST(StoryCover, RateButtonPlayAndOneHandler)
{
    // The visit to the cover raises the counter first. With ads, a count of 0 becomes 1 and the
    // button is hidden, while 1 becomes 2 and it stays. Without ads it shows from the first visit.
    const struct {
        bool ads;
        int countBefore;
        bool shownAfter;
    } rows[] = {{true, 0, false}, {true, 1, true}, {false, 0, true}};
    for (const auto& row : rows) {
        shelltest::ShellOptions options;
        options.adsSupported = row.ads;
        Story s(options);
        s.enter(5);
        auto cover = s.harness.library().createAs<rt::MovieClip>("元件2copy1_699");
        ASSERT_TRUE(cover);
        s.game()->addChild(cover);
        s.harness.step();
        auto* rate = cover->getChildByName("rateus_btn");
        ASSERT_TRUE(rate);
        // Made visible beforehand, so a hidden button in the first row can only come from the
        // cover's own frames.
        rate->setVisible(true);
        s.root->setCountPlay(row.countBefore);
        s.fakes.ads->supported = false;   // The Play below goes on at once.
        cover->gotoAndPlay(2);
        s.harness.step(3);
        EXPECT_EQ(cover->currentFrame(), 4);
        EXPECT_EQ(s.root->countPlay(), row.countBefore + 1);
        EXPECT_EQ(rate->visible(), row.shownAfter) << "ads " << row.ads << " count " << row.countBefore;
        // Leaves frame 4 and enters it again, so its script runs a second time before the listener
        // is looked up.
        cover->gotoAndStop(1);
        cover->gotoAndStop(4);
        auto* play = cover->getChildByName("btnPlay1");
        EXPECT_TRUE(play->hasListener(rt::MouseEvent::CLICK, {cover.get(), "playButfunc1"}));
        // Moves the mode away from the shop first; otherwise the label check after the tap would
        // hold even if Play did nothing.
        s.game()->gotoAndStop("level2");
        s.harness.tap(rt::Point{640, 632});
        EXPECT_EQ(s.game()->currentLabel(), "level1");
        EXPECT_EQ(s.game()->currentFrame(), 2);
    }
}

} // namespace
