// The root's screens end to end, as a player goes through them.
#include "ShellFixture.h"

#include "game/com/nnetwork/NNetwork.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/shell/SaveStore.h"
#include "runtime/storage/LocalStore.h"

#include <filesystem>
#include <fstream>

namespace {

using shelltest::Shell;

// Answers -1 when the path is missing or is no container, so a lost cont_mc cannot pass for an
// empty one.
int childCount(Shell& s, const char* path)
{
    auto* c = s.harness.findAs<rt::DisplayObjectContainer>(path);
    return c ? c->numChildren() : -1;
}

// One long walk in a single shell: each part starts on the screen where the one before ended, and
// every mode must return to level_select before the next button can be tapped. Moving a part
// changes what the later ones start from.
TEST(ShellScreens, HomeIntroChefsModePanelAndEveryMode)
{
    Shell s;
    s.toHomePage();
    EXPECT_EQ(s.root->countPlay(), 1);
    ASSERT_TRUE(s.root->sharedObj());
    EXPECT_EQ(s.root->sharedObj()->data().value("gameLevel", 0), 1);
    EXPECT_TRUE(s.harness.find("root.snd_mc"));

    // Play goes straight to the intro without ad support; the intro's end turns Skip into Play.
    s.harness.tap("root.btnPlay");
    s.harness.untilLabel("root", "intro", 5);
    auto* skip = s.harness.findAs<rt::MovieClip>("root.skipBtn");
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->currentFrame(), 1);
    // Runs the intro to its end. The button clip moves from frame 1 to frame 2 while the root
    // keeps its label, so going on takes the tap below.
    s.harness.step(445);
    EXPECT_EQ(skip->currentFrame(), 2);
    EXPECT_EQ(s.root->currentLabel(), "intro") << "the root waits on the intro";
    s.harness.tap("root.skipBtn");
    EXPECT_EQ(s.root->currentLabel(), "charSelect");

    s.harness.tap("root.char2");
    EXPECT_EQ(s.root->currentLabel(), "level_select") << "refresh passes straight on";
    EXPECT_EQ(com::drelm::webgame::data::DataVo::charSelect, 2);
    EXPECT_EQ(s.text("root.levelfind.txt"), "1") << "two records in a fresh level list";
    EXPECT_EQ(s.text("root.levelfind1.txt"), "1") << "the store's default gameLevel";
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.harness.findAs<rt::MovieClip>("root.level_mc.level" + std::to_string(i))->currentFrame(), 2);

    // Modes 1 and 2: a mode object by class name in cont_mc, left through removefun.
    const struct {
        const char* button;
        const char* className;
        const char* back;   // Under the mode object.
        int settle;         // Frames before the way back is there.
    } frameworkModes[] = {{"root.level_mc.level1", "GameMain", "exit_bt_mc", 0},
                          {"root.level_mc.level2", "GameMain1", "main.home_bt", 2}};
    for (const auto& mode : frameworkModes) {
        // Without this, the "initFun" and "clear" lines of the first mode would satisfy the checks
        // for the second.
        s.harness.log().clear();
        s.harness.step(12);   // The panel's entrance has settled.
        s.harness.tap(mode.button);
        EXPECT_EQ(s.root->currentLabel(), "mainpage") << mode.className;
        EXPECT_EQ(childCount(s, "root.cont_mc"), 1) << mode.className;
        ASSERT_TRUE(s.root->game()) << mode.className;
        EXPECT_EQ(s.root->game()->className(), mode.className);
        EXPECT_TRUE(s.harness.log().contains("initFun"));
        EXPECT_TRUE(s.harness.log().contains(std::string("str ") + mode.className));
        EXPECT_TRUE(s.harness.log().contains(std::string("cont_mc [object ") + mode.className + "]"));
        // GameMain has its exit button at once, with 0 frames to wait; the button of GameMain1
        // sits inside its main clip and is given two frames to appear.
        s.harness.step(mode.settle);
        // The mode object is found in cont_mc under its class name, so the second row taps
        // root.cont_mc.GameMain1.main.home_bt.
        s.harness.tap(std::string("root.cont_mc.") + mode.className + "." + mode.back);
        EXPECT_EQ(s.root->currentLabel(), "level_select") << mode.className;
        EXPECT_FALSE(s.root->game());
        EXPECT_TRUE(s.harness.log().contains("clear"));
    }

    // Mode 3: the restaurant on the root's frame; its menu button, once the start page has
    // closed, goes back to the panel.
    s.harness.step(12);
    s.harness.tap("root.level_mc.level3");
    EXPECT_EQ(s.root->currentLabel(), "game3");
    s.harness.untilLabel("root.gameMc", "game", 60);
    // Reaching the label is not enough for the tap: the start page gets 12 more frames first, and
    // another 15 after it to close before the menu button is used.
    s.harness.step(12);
    s.harness.tap("root.gameMc.fankui_mc.fankui_mc.start_btn");
    s.harness.step(15);
    s.harness.tap("root.gameMc.menu_btn");
    EXPECT_EQ(s.root->currentLabel(), "level_select");

    // Mode 4: the photo mode; its exit panel (once its intro has run) goes to the panel.
    s.harness.step(12);
    s.harness.tap("root.level_mc.level4");
    EXPECT_EQ(s.root->currentLabel(), "page4");
    s.harness.untilLabel("root.gameMc2", "startFrame", 60);
    s.harness.tap("root.gameMc2.main.copiebase_button_background3copy2_1102.exitBtn");
    EXPECT_EQ(s.root->currentLabel(), "level_select");
    // Coming back does not reset levelvar: it still holds 4, the mode just left.
    EXPECT_EQ(s.root->levelvar(), 4);

    // The panel's home button leads to the choice of chef, not to page1. Other tests use this to
    // enter the panel a second time.
    s.harness.tap("root.home_bt1");
    EXPECT_EQ(s.root->currentLabel(), "charSelect");
}

TEST(ShellScreens, StartingAModeAgainMakesANewObjectAndRemovefunTwiceIsHarmless)
{
    Shell s;
    s.toModePanel();
    s.harness.step(12);
    s.harness.tap("root.level_mc.level1");
    // A weak pointer, because a shared one would keep the mode object alive and the expiry check
    // below could never hold.
    std::weak_ptr<rt::DisplayObject> first = s.root->game();
    s.root->removefun();
    // The second call finds no mode object and must change nothing: the root stays on
    // level_select.
    s.root->removefun();
    EXPECT_EQ(s.root->currentLabel(), "level_select");
    EXPECT_FALSE(s.root->game());
    // Expired means that nobody holds the old object any more, not merely that it has left the
    // display list.
    EXPECT_TRUE(first.expired());
    s.harness.step(12);
    s.harness.tap("root.level_mc.level1");
    // One child, not two: the first object was taken out of cont_mc before the second went in.
    EXPECT_EQ(childCount(s, "root.cont_mc"), 1);
}

TEST(ShellScreens, ModePanelShowsTheStoredRestaurantLevel)
{
    Shell s;
    s.toModePanel();
    s.root->sharedObj()->data()["gameLevel"] = 5;
    // The store was changed while the panel was up, so the test leaves and comes back to have it
    // read. The entry must also copy the level to ToolMain, not just show it.
    s.harness.tap("root.home_bt1");
    s.harness.tap("root.char1");
    EXPECT_EQ(s.text("root.levelfind1.txt"), "5");
    EXPECT_EQ(shell::ToolMain::gameLevel, 5);
}

TEST(ShellScreens, ProgressReachesTheDiskOnDeactivation)
{
    Shell s;
    s.toHomePage();
    const auto file = s.root->sharedObj()->filePath();
    EXPECT_FALSE(std::filesystem::exists(file)) << "the defaults step does not write";
    s.harness.deactivate();
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    const auto stored = nlohmann::json::parse(in);
    // A key absent from the file reads as null here. No default is null, so a missing key fails
    // just as a wrong value does.
    for (const auto& [key, value] : shell::mainStoreDefaults())
        EXPECT_EQ(stored.value(key, rt::Value()), value) << key;
}

TEST(ShellScreens, MoreGamesOnlineAsksThePromotionLibraryAndOfflineShowsTheDialog)
{
    Shell s;
    s.toHomePage();
    // Called without an event, as the handler allows; the offline call below passes one to see
    // that its propagation is stopped.
    s.root->btnLinkHandler();
    EXPECT_TRUE(s.harness.log().contains("btnLinkHandler called"));
    EXPECT_EQ(com::ombrix::OmbRix::count("showMoreGamesApp"), 1);

    s.harness.log().clear();
    s.fakes.reachability->reachable = false;
    rt::Event press("mouseDown", true);
    s.root->btnLinkHandler(&press);
    EXPECT_TRUE(press.isPropagationStopped());
    EXPECT_FALSE(s.harness.log().contains("btnLinkHandler called")) << "the banner is left alone offline";
    // Still 1 from the online call, so the offline press did not reach the promotion library.
    EXPECT_EQ(com::ombrix::OmbRix::count("showMoreGamesApp"), 1);
    ASSERT_TRUE(s.harness.find("nnetworkDialog"));
    s.harness.tap("nnetworkDialog.okBtn");
    EXPECT_FALSE(s.harness.find("nnetworkDialog"));
    // This pointer is class-wide and resetClassState does not name it, so the test clears it
    // itself, while the harness is still alive.
    com::nnetwork::NNetwork::INS.reset();
}

// With ad support Play runs the ad idiom: muted and busy while the interstitial is up, then
// both back and on to the intro.
TEST(ShellScreens, PlayWithAdSupportShowsTheInterstitialFirst)
{
    shelltest::ShellOptions options;
    options.adsSupported = true;
    options.settings = {{"build", {{"ads", {{"androidInterstitialId", "unit-1"}}}}}};
    Shell s(options);
    s.toHomePage();
    EXPECT_TRUE(s.root->rateBox());
    EXPECT_EQ(s.root->countPlay(), 1);
    // Waits until the interstitial may be shown: in the first 7 s Play goes on without one, as the
    // next test relies on.
    ASSERT_TRUE(s.harness.stepUntil([&] { return s.now() > 7100; }, 100));
    ASSERT_TRUE(s.fakes.ads->last(rt::AdFormat::Interstitial));
    EXPECT_EQ(s.fakes.ads->last(rt::AdFormat::Interstitial)->adUnitId(), "unit-1");
    // Held keeps the ad up until the test dismisses it, which leaves time to check the muted, busy
    // state. It must be set before the tap that shows the ad.
    s.fakes.ads->last(rt::AdFormat::Interstitial)->script.show = rt::testing::FakeShow::Held;
    s.harness.tap("root.btnPlay");
    EXPECT_EQ(s.root->currentLabel(), "page1");
    EXPECT_TRUE(s.root->preloaderActive());
    EXPECT_EQ(s.mixer().globalVolume(), 0);
    s.fakes.ads->last(rt::AdFormat::Interstitial)->fireDismissed();
    // The dismissal alone is not enough for the checks; the root is given one frame to move on to
    // the intro.
    s.harness.step();
    EXPECT_EQ(s.root->currentLabel(), "intro");
    EXPECT_FALSE(s.root->preloaderActive());
    EXPECT_EQ(s.mixer().globalVolume(), 1);
}

TEST(ShellScreens, PlayWithAdSupportGoesOnWhenTheAdFails)
{
    shelltest::ShellOptions options;
    options.adsSupported = true;
    Shell s(options);
    s.toHomePage();   // Within 7 s of the start: the interstitial is not shown.
    s.harness.tap("root.btnPlay");
    // At 30 fps 80 frames are about 2.7 s, just short of the three seconds, so the root must still
    // be on page1. The 15 frames allowed below reach about 3.2 s.
    s.harness.step(80);   // The loading screen fills for three seconds first.
    EXPECT_EQ(s.root->currentLabel(), "page1");
    s.harness.untilLabel("root", "intro", 15);
    EXPECT_FALSE(s.root->preloaderActive());
    // Once Play has gone on, its failure listener must be gone, or a later failed load would run
    // playHd again.
    EXPECT_FALSE(s.root->adMob()->hasListener(services::AdMobAsV3::FAILED_LOAD, {s.root, "playHd"}));
}

} // namespace
