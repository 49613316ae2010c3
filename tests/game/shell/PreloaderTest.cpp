// The root's first frame and its preloader, on the fake clock.
#include "ShellFixture.h"

#include "game/com/ombrix/OmbRix.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace {

using shelltest::Shell;

// Steps until the start-up object reports, and answers the clock then.
std::int64_t untilBootInit(Shell& s)
{
    if (!s.harness.stepUntil([&] { return s.bootInit(); }, 100))
        throw rt::testing::HarnessError("the start-up object never reported");
    return s.now();
}

double barScale(Shell& s) { return s.harness.find("root.bar_content.loadbar.bar")->scaleX(); }

TEST(ShellPreloader, FirstFrameSetsUpTheRootAndWaits)
{
    Shell s;
    s.harness.step();
    EXPECT_EQ(s.root->currentFrame(), 1);
    EXPECT_FALSE(s.root->isPlaying());
    EXPECT_TRUE(s.root->preloaderActive());
    EXPECT_TRUE(s.root->LOC());
    EXPECT_TRUE(s.root->adMob());
    EXPECT_FALSE(s.root->rateBox()) << "no rate box without ad support";
    EXPECT_TRUE(s.root->leaveui());
    EXPECT_TRUE(services::AdMobAsV3::rewardOverwriteByInterstitial);
    EXPECT_EQ(s.harness.find("root.bootUp"), &boot::BootUp::instance());
    EXPECT_EQ(s.stage().scaleMode, "exactFit");
    EXPECT_EQ(com::ombrix::OmbRix::count("init"), 1);
    // The panel waits on its second look until the start-up object has settled.
    EXPECT_EQ(s.root->bar_content()->currentFrame(), 2);
    EXPECT_EQ(s.text("root.bar_content.wait2"), "Please wait");
    // Members are reachable by name as well.
    EXPECT_TRUE(s.root->propAs<std::shared_ptr<services::AdMobAsV3>>("adMob"));
    EXPECT_TRUE(s.root->propAs<shell::LocTx>("locTx"));
    EXPECT_TRUE(s.root->propAs<std::shared_ptr<shell::LeaveUi>>("leaveui"));
    EXPECT_TRUE(s.root->propAs<shell::ActivateSoundFn>("activateSound"));
}

// Bar and text after k counted frames at 30 fps (150 frames to fill).
TEST(ShellPreloader, CountsFrameRateTimesFiveFramesFromInitAndFloorsThePercentage)
{
    Shell s;
    untilBootInit(s);
    EXPECT_EQ(s.root->bar_content()->currentFrame(), 1) << "the start-up object shows the progress look";
    EXPECT_EQ(s.root->frameLoaded(), 0) << "nothing is counted before the start-up object is initialised";
    const struct {
        int counted;
        const char* text;
    } rows[] = {{1, "0%"}, {2, "1%"}, {3, "2%"}, {87, "58%"}, {149, "99%"}, {150, "100%"}};
    int counted = 0;
    for (const auto& row : rows) {
        s.harness.step(row.counted - counted);
        counted = row.counted;
        EXPECT_EQ(s.text("root.bar_content.Loader_txt"), row.text) << "counted " << row.counted;
        EXPECT_DOUBLE_EQ(barScale(s), row.counted / 150.0) << "counted " << row.counted;
        EXPECT_EQ(s.root->isWaitingToLoadGame(), row.counted == 150) << "counted " << row.counted;
    }
    EXPECT_EQ(s.root->totalFrameToLoad(), 150);
    EXPECT_EQ(com::ombrix::OmbRix::count("initByEvent"), 1) << "the library initialises once";
}

// 1. With a slow movie frame rate the bar is full long before 5 s.
// 2. The hand-over comes on the interval's first tick after the 5 s timer, not before.
TEST(ShellPreloader, HandOverWaitsForTheFiveSecondTimer)
{
    Shell s;
    s.harness.step();
    s.stage().setFrameRate(10);   // 50 frames to fill, on a 30 fps clock.
    untilBootInit(s);
    ASSERT_TRUE(s.harness.stepUntil([&] { return s.root->isWaitingToLoadGame(); }, 100));
    const std::int64_t full = s.now();
    ASSERT_LT(full, 3000);
    ASSERT_TRUE(s.harness.stepUntil([&] { return s.root->currentFrame() != 1; }, 400));
    const std::int64_t handOver = s.now();
    const std::int64_t firstTickAfterTimer = full + 1000 * std::int64_t(std::ceil((5000.0 - full) / 1000.0));
    EXPECT_GE(handOver, 5000);
    EXPECT_GE(handOver, firstTickAfterTimer);
    EXPECT_LT(handOver, firstTickAfterTimer + 2 * s.harness.player().frameIntervalMs());
    EXPECT_EQ(s.root->currentLabel(), "page1");
    EXPECT_FALSE(s.root->isPlaying()) << "the home page stops the root";
    EXPECT_FALSE(s.root->preloaderActive());
}

// preloaderActive is forced on for the first 5 s, so a deactivation then shows no overlay;
// the hand-over still waits for the app to come back.
TEST(ShellPreloader, DeactivationInTheFirstFiveSecondsShowsNoOverlayButHoldsTheHandOver)
{
    Shell s;
    s.harness.step(10);
    s.harness.deactivate();
    EXPECT_TRUE(s.leaveui().backgroundMode());
    EXPECT_FALSE(s.leaveui().resumeOn());
    s.harness.step(300);   // Past 5 s and past the full bar.
    EXPECT_TRUE(s.root->isWaitingToLoadGame());
    EXPECT_EQ(s.root->currentFrame(), 1) << "no hand-over while the app is in the background";
    s.harness.activate();
    EXPECT_FALSE(s.leaveui().resumeOn());
    s.harness.untilLabel("root", "page1", 40);
}

// After 5 s and before the hand-over a deactivation opens the overlay; the hand-over then
// waits for the tap that closes it.
TEST(ShellPreloader, OverlayAfterFiveSecondsHoldsTheHandOverUntilTapped)
{
    Shell s;
    s.harness.step();
    s.stage().setFrameRate(3);   // 15 frames to fill, then waiting for the timer.
    ASSERT_TRUE(s.harness.stepUntil([&] { return s.now() > 5100; }, 200));
    ASSERT_FALSE(s.root->preloaderActive());
    s.harness.deactivate();
    s.harness.activate();
    EXPECT_TRUE(s.leaveui().resumeOn());
    EXPECT_TRUE(s.leaveui().visible());
    s.harness.step(90);
    EXPECT_EQ(s.root->currentFrame(), 1);
    s.harness.tap("leaveui.resume_ui");
    EXPECT_FALSE(s.leaveui().resumeOn());
    EXPECT_EQ(s.harness.find("leaveui"), nullptr) << "the dialog leaves the stage";
    s.harness.untilLabel("root", "page1", 40);
}

// A panel that lost its children (or never got the progress look back) still counts to
// the end instead of keeping the root on frame 1 for ever.
TEST(ShellPreloader, APanelWithoutItsChildrenDoesNotStopTheCount)
{
    Shell s;
    untilBootInit(s);
    s.root->bar_content()->gotoAndStop(2);   // Waiting look: no Loader_txt, no loadbar.
    s.harness.untilLabel("root", "page1", 400);
}

// The push client is set up once, when consent is settled, and not again later.
TEST(ShellPreloader, ConsentStartsThePushClientOnce)
{
    Shell s;
    s.fakes.push->supported = true;
    untilBootInit(s);
    s.harness.step();
    EXPECT_EQ(s.harness.log().count("startFirebase consent acquired"), 1);
    EXPECT_EQ(s.fakes.push->count("setup"), 1);
    s.toHomePage();
    s.harness.deactivate();
    s.harness.activate();
    s.harness.step(30);
    EXPECT_EQ(s.fakes.push->count("setup"), 1);
    EXPECT_EQ(s.harness.log().count("startFirebase consent acquired"), 1);
}

} // namespace
