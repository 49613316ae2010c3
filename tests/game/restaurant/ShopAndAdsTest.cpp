// The coin shop (pages 5 to 7 and the intro clip) and the restaurant's ads.
#include "RestaurantFixture.h"

#include "game/services/AdMobAsV3.h"
#include "runtime/testing/FakeAdNetwork.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace restotest;

// Walks the coin shop from the menu page to the intro clip, and runs the ads and the ad lock
// against a fake ad network. In the shop, plus and minus move coins into seconds, Buy fixes the
// seconds, and Yes or No decides about the coins before the intro leads to a new run. The ad tests
// switch on ad support and wait for the stage to clear before they go on. The lock is checked on
// screen, in the store and partly in the file on disk.
const char* kPanel = "root.gameMc.fankui_mc.fankui_mc.";

std::string at(const char* child) { return std::string(kPanel) + child; }

// From a running level to the coin shop's page 6.
void toCoinShop(Resto& t)
{
    // Needs a running level, since the menu button does nothing in other phases. Page 5 opens the
    // holder, hence the wait after it; the later pages turn inside the open holder and need none.
    t.s.harness.tap("root.gameMc.cd_btn");
    ASSERT_EQ(t.panelPage(), 5);
    t.s.harness.step(12);
    t.s.harness.tap(at("nextPage_mc"));
    ASSERT_EQ(t.panelPage(), 6);
}

// The clip runs to frame 170 and waits there. Only the Play tap moves the phase from Intro to
// Running, and the clip then goes back to frame 1.
void playIntro(Resto& t)
{
    auto* intro = t.r->childAs<rt::MovieClip>("load_mc");
    t.stepTo(intro, 170, 400);
    EXPECT_EQ(t.r->phase(), RunPhase::Intro) << "the game waits for Play";
    t.s.harness.tap("root.gameMc.load_mc.play_btn");
    EXPECT_EQ(t.r->phase(), RunPhase::Running);
    t.s.harness.step(12);
    EXPECT_EQ(intro->currentFrame(), 1);
}

// Without coins plus and minus do nothing, and Buy and Yes still lead through the intro to a
// restart with the plain 60 seconds.
TEST(RestaurantShop, NoCoinsBuysNothingAndRestartsTheLevel)
{
    Resto t;
    t.enter();
    t.start();
    toCoinShop(t);
    EXPECT_EQ(t.panelText("total_Txt"), "0");
    t.s.harness.tap(at("pm_mc.next_btn"));
    EXPECT_EQ(t.panelText("m_Txt"), "0") << "plus refused";
    t.s.harness.tap(at("pm_mc.prev_btn"));
    EXPECT_EQ(t.panelText("m_Txt"), "0") << "minus refused";
    t.s.harness.tap(at("buy_btn"));
    ASSERT_EQ(t.panelPage(), 7);
    t.s.harness.tap(at("yes_btn"));
    t.r->pauseHandler();
    EXPECT_EQ(t.r->phase(), RunPhase::Intro) << "pause is ignored during the intro";
    playIntro(t);
    EXPECT_EQ(t.r->gameTime, 60);
    EXPECT_EQ(t.r->totalScore, 0);
}

// A second costs 20 coins, so 50 coins allow two and the remaining 10 refuse a third. Minus gives
// back one step, which plus can take again.
TEST(RestaurantShop, FiftyCoinsBuyTwoSecondsThatLastTheVisit)
{
    Resto t;
    t.enter();
    t.start();
    // Coins are set directly, since they are otherwise earned by finishing a level.
    t.r->totalScore = 50;
    toCoinShop(t);
    EXPECT_EQ(t.panelText("total_Txt"), "50");
    t.s.harness.tap(at("pm_mc.next_btn"));
    EXPECT_EQ(t.panelText("total_Txt"), "30");
    EXPECT_EQ(t.panelText("m_Txt"), "20");
    EXPECT_EQ(t.panelText("s_Txt"), "1");
    t.s.harness.tap(at("pm_mc.next_btn"));
    EXPECT_EQ(t.panelText("total_Txt"), "10");
    EXPECT_EQ(t.panelText("s_Txt"), "2");
    t.s.harness.tap(at("pm_mc.next_btn"));
    EXPECT_EQ(t.panelText("m_Txt"), "40") << "the third plus is refused";
    t.s.harness.tap(at("pm_mc.prev_btn"));
    t.s.harness.tap(at("pm_mc.next_btn"));
    EXPECT_EQ(t.panelText("m_Txt"), "40");
    t.s.harness.tap(at("buy_btn"));
    EXPECT_EQ(t.r->mScore, 2);
    t.s.harness.tap(at("no_btn"));
    t.s.harness.tap(at("no_btn"));   // While the holder closes.
    playIntro(t);
    EXPECT_EQ(t.r->totalScore, 50) << "No keeps the coins";
    EXPECT_EQ(t.r->gameTime, 62) << "and the chosen seconds";

    // The seconds last through Replay and Next.
    t.clock()->gotoAndStop(60);
    t.s.harness.step(12);
    t.s.harness.tap(at("replay_btn"));
    EXPECT_EQ(t.r->gameTime, 62);
    // Meets the goal, so this end opens the page with Next. Level 2 then has 90 seconds plus the 2
    // bought.
    t.r->score = 60;
    t.clock()->gotoAndStop(60);
    t.s.harness.step(12);
    t.s.harness.tap(at("next_btn"));
    EXPECT_EQ(t.r->gameTime, 92);
}

// One second takes 20 of the 45 coins. The second Yes comes while the holder closes and must not
// take another 20.
TEST(RestaurantShop, YesPaysForTheSeconds)
{
    Resto t;
    t.enter();
    t.start();
    t.r->totalScore = 45;
    toCoinShop(t);
    t.s.harness.tap(at("pm_mc.next_btn"));
    t.s.harness.tap(at("buy_btn"));
    t.s.harness.tap(at("yes_btn"));
    t.s.harness.tap(at("yes_btn"));
    EXPECT_EQ(t.r->totalScore, 25) << "paid once";
    playIntro(t);
    EXPECT_EQ(t.r->gameTime, 61);
    EXPECT_EQ(t.r->eachTime, 1016);
}

class RestaurantAds : public testing::Test {
protected:
    // Static because it is called while the fixture's members are still being built.
    static shelltest::ShellOptions options()
    {
        shelltest::ShellOptions o;
        o.adsSupported = true;
        o.settings = {{"build", {{"ads", {{"androidInterstitialId", "int-id"}, {"androidRewardId", "reward-id"}}}}}};
        return o;
    }
    RestaurantAds() : t(options()) {}
    // The ad service is reset before and after a test, so its state does not pass from one test to
    // the next.
    void SetUp() override { services::AdMobAsV3::resetForTests(); }
    void TearDown() override { services::AdMobAsV3::resetForTests(); }
    void waitForAd()
    {
        // The preloader flag alone is not enough: the ad's cover is a second child of the stage
        // and goes a moment later.
        ASSERT_TRUE(t.s.harness.stepUntil(
            [&] { return !t.s.root->preloaderActive() && t.s.stage().numChildren() == 1; }, 400));
    }
    bool lockOnDisk()
    {
        std::ifstream in(t.s.root->sharedObj()->filePath());
        // A missing or damaged file counts as a closed lock.
        const auto disk = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        return disk.is_object() && disk.value("qelto_buns03", 0) == 1;
    }
    Resto t;
};

TEST_F(RestaurantAds, EntryShowsTheGameFrameAtOnceUnderTheInterstitial)
{
    t.toModePanel();
    t.s.harness.step(12);
    t.s.harness.tap("root.level_mc.level3");
    // The short limit of 10 frames shows that the game frame does not wait for the ad to end.
    t.s.harness.untilLabel("root.gameMc", "game", 10);
    EXPECT_TRUE(t.s.root->preloaderActive()) << "the ad is on its way over the game frame";
    waitForAd();
}

TEST_F(RestaurantAds, NextWaitsForTheAdToClose)
{
    t.enter({{"totalScore", 50}});
    waitForAd();
    t.start();
    t.clock()->gotoAndStop(60);
    t.s.harness.step(12);
    t.s.harness.tap(at("next_btn"));
    EXPECT_TRUE(t.s.root->preloaderActive());
    EXPECT_EQ(t.r->gameLevel, 1) << "nothing moves until the ad is done";
    // Tapped again under the ad: the level must end at 2, not 3.
    t.s.harness.tap(at("next_btn"));
    waitForAd();
    EXPECT_EQ(t.r->gameLevel, 2);
    EXPECT_EQ(t.r->phase(), RunPhase::Running);
}

// The same fake ad is shown twice, first without and then with a reward. The lock, its key and the
// file may change only the second time.
TEST_F(RestaurantAds, LockOpensOnlyWithAReward)
{
    t.enter();
    waitForAd();
    t.start();
    // Takes whichever rewarded format was requested, with the interstitial kind preferred.
    auto* reward = t.s.fakes.ads->last(rt::AdFormat::RewardedInterstitial).get();
    if (!reward)
        reward = t.s.fakes.ads->last(rt::AdFormat::RewardedVideo).get();
    ASSERT_NE(reward, nullptr);
    t.s.root->adMob()->timerLastActivate = rt::getTimer() - 10'000;
    auto* locker = t.r->getChildByName("locker_02");
    ASSERT_TRUE(locker->visible());
    {
        SCOPED_TRACE("refused");
        // Set by hand before each showing, so the tap finds an ad ready.
        reward->loaded = true;
        reward->script.earnReward = false;
        t.s.harness.tap("root.gameMc.locker_02");
        waitForAd();
        EXPECT_TRUE(locker->visible());
        EXPECT_FALSE(t.s.root->sharedObj()->data().contains("qelto_buns03")) << "unset";
        EXPECT_FALSE(lockOnDisk());
    }
    {
        SCOPED_TRACE("rewarded");
        reward->loaded = true;
        reward->script.earnReward = true;
        t.s.harness.tap("root.gameMc.locker_02");
        waitForAd();
        EXPECT_FALSE(locker->visible());
        EXPECT_EQ(t.s.root->sharedObj()->data().value("qelto_buns03", 0), 1);
        EXPECT_TRUE(lockOnDisk());
    }
}

TEST(RestaurantLock, WithoutAdSupportAPressChangesNothing)
{
    Resto t;
    t.enter({{"qelto_buns03", 0}});
    t.start();
    t.s.harness.tap("root.gameMc.locker_02");
    EXPECT_TRUE(t.r->getChildByName("locker_02")->visible());
    // The default of -1 tells a removed key from the seeded 0.
    EXPECT_EQ(t.s.root->sharedObj()->data().value("qelto_buns03", -1), 0);
}

} // namespace
