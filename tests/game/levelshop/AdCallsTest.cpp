// The level shop's ad and promotion calls by win and failure count, and the rewarded unlock
// of the countdown switch through the lock and the failed page's button.
#include "ShopFixture.h"

#include "game/com/ombrix/OmbRix.h"
#include "runtime/testing/FakeAdNetwork.h"

namespace {

using com::ombrix::OmbRix;
using shoptest::kScreen;
using shoptest::Shop;

// Ads need both the support flag and the unit ids; a test without ads passes default options
// instead.
shelltest::ShellOptions withAds()
{
    shelltest::ShellOptions o;
    o.adsSupported = true;
    o.settings = {{"build", {{"ads", {{"androidInterstitialId", "unit-i"}, {"androidRewardId", "unit-r"}}}}}};
    return o;
}

TEST(LevelShopAds, WinsBringThePromotionAndTheAdInterstitialsAtTheirCounts)
{
    Shop shop(withAds());
    shop.enter();
    std::vector<int> promotionWins, adWins;
    for (int win = 1; win <= 24; ++win) {
        shop.chooseLevel(1);
        // Taken after the level has opened, so a rise can come only from the win itself.
        const int promotion = OmbRix::count("showInterstitialAds");
        shop.winLevel();
        if (OmbRix::count("showInterstitialAds") > promotion)
            promotionWins.push_back(win);
        shop.pressPanel("a2", "nextBtn");
        // When an ad is due, Next leaves the panel up to wait for it. Otherwise the panel may
        // already be gone, hence the null check.
        if (shop.panel() && shop.panel()->isWaitingForAd())
            adWins.push_back(win);
        // Covers both ways back to the map, with and without an ad in between, within 150 frames.
        shop.s.harness.stepUntil([&] { return shop.map() != nullptr; }, 150);
        shop.settle();
        ASSERT_TRUE(shop.map()) << "win " << win;
        EXPECT_FALSE(shop.s.root->preloaderActive()) << "win " << win;
    }
    // Every fourth win brings the promotion, except where the ad's every third win falls on the
    // same number: 12 and 24 are missing here and present in adWins.
    EXPECT_EQ(promotionWins, (std::vector<int>{4, 8, 16, 20}));
    EXPECT_EQ(adWins, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24}));
    // Showing an ad resets neither counter; both run on through all 24 wins.
    EXPECT_EQ(steps1::WinMC::adsCounter, 24);
    EXPECT_EQ(steps1::WinMC::winCounter, 24);
}

TEST(LevelShopAds, FailuresShowThePromotionInterstitialBeforeAnyWinAndAfterEveryThird)
{
    Shop shop(withAds());
    shop.enter();
    std::vector<bool> shown;
    for (int wins = 0; wins <= 3; ++wins) {
        // Wins level 1 until the counter reaches the wanted number: no pass for 0 wins, then one
        // more pass in each later round.
        while (steps1::WinMC::adsCounter < wins) {
            shop.chooseLevel(1);
            shop.winLevel();
            shop.pressPanel("a2", "nextBtn");
            shop.s.harness.stepUntil([&] { return shop.map() != nullptr; }, 150);
        shop.settle();
        }
        shop.chooseLevel(1);
        const int promotion = OmbRix::count("showInterstitialAds");
        const int banners = OmbRix::count("show");
        shop.failLevel();
        shown.push_back(OmbRix::count("showInterstitialAds") > promotion);
        EXPECT_EQ(OmbRix::count("show"), banners + 1) << "the banner comes with every failure";
        shop.pressPanel("a2", "btnReplay");
        ASSERT_TRUE(shop.map());
    }
    // The promotion shows when the win count divides by 3, and 0 does too, which is why a failure
    // before any win brings it.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true}));
}

TEST(LevelShopAds, TheLockUnlocksTheSwitchForItsLevelByARewardedAd)
{
    struct Row { const char* name; bool ads; bool reward; bool unlocked; };
    // The last row allows the reward but offers no ads, so it shows that tapping the lock alone
    // unlocks nothing.
    const Row rows[] = {{"reward", true, true, true}, {"refused", true, false, false}, {"no ads", false, true, false}};
    for (const auto& row : rows) {
        Shop shop(row.ads ? withAds() : shelltest::ShellOptions{});
        shop.s.fakes.ads->adScript.earnReward = row.reward;
        shop.enter();
        shop.chooseLevel(1);
        // The default of -1 tells a missing key from a stored 0; several checks below rely on that
        // difference.
        EXPECT_EQ(shop.mainStore().value("qelto_buns01", -1), 0) << row.name;
        EXPECT_TRUE(shop.s.harness.find(kScreen + ".locker_01")->visible()) << row.name;
        shop.s.harness.tap(kScreen + ".locker_01");
        shop.s.harness.step(5);
        EXPECT_FALSE(shop.s.root->preloaderActive()) << row.name;
        EXPECT_EQ(!shop.s.harness.find(kScreen + ".locker_01")->visible(), row.unlocked) << row.name;
        // Parses the file itself, because the store in memory and the file differ after a refused
        // reward.
        auto stored = nlohmann::json::parse(std::ifstream(shop.s.root->sharedObj()->filePath()));
        if (row.unlocked) {
            // The permanent key is "qelto_buns00" with the level number appended, so level 1 gives
            // "qelto_buns001". It is a different key from "qelto_buns01" above.
            EXPECT_EQ(shop.mainStore().value("qelto_buns001", 0), 1) << row.name;
            EXPECT_EQ(stored.value("qelto_buns001", 0), 1) << row.name << ": on disk";
            EXPECT_EQ(shop.mainStore().value("qelto_buns02", 0), 1) << row.name;
            // The switch under the lock now turns the countdown off and on again.
            const rt::Point switchCentre{590, 72};
            // timerStop set means that the countdown stands still, and timeMc is visible for just
            // that state.
            shop.s.harness.tap(switchCentre);
            EXPECT_TRUE(shell::isTruthy(&shell::Main::timerStop)) << row.name;
            EXPECT_TRUE(shop.s.harness.find(kScreen + ".conter1.timeMc")->visible()) << row.name;
            shop.s.harness.tap(switchCentre);
            EXPECT_FALSE(shell::isTruthy(&shell::Main::timerStop)) << row.name;
            EXPECT_FALSE(shop.s.harness.find(kScreen + ".conter1.timeMc")->visible()) << row.name;
        } else if (row.ads) {
            // A refusal erases both flags in memory without saving, so the file still holds the 0
            // written earlier.
            EXPECT_FALSE(shop.mainStore().contains("qelto_buns01")) << row.name << ": cleared, not written";
            EXPECT_FALSE(shop.mainStore().contains("qelto_buns02")) << row.name;
            EXPECT_EQ(stored.value("qelto_buns02", -1), 0) << row.name << ": the disk keeps the last write";
        } else {
            EXPECT_EQ(shop.mainStore().value("qelto_buns02", -1), 0) << row.name;
            shop.s.harness.tap(rt::Point{590, 72});
            EXPECT_FALSE(shell::isTruthy(&shell::Main::timerStop)) << row.name << ": the lock takes the tap";
        }
    }
}

TEST(LevelShopAds, TheFailedPagesButtonUnlocksTheLevelAndRemovesTheLockAtOnce)
{
    Shop shop(withAds());
    shop.toPanel();
    // Record 0 is a placeholder, so a record's index equals its level. Levels 2 to 10 are stored
    // with frame 5, which lets the test choose them without winning their way up.
    rt::Value list = shoptest::records({{0, 0}, {1, 3}});
    for (int lv = 2; lv <= 10; ++lv)
        list.push_back({{"lv", lv}, {"curFrame", 5}});
    // Has to come after toPanel(), which has already stored the default list, and before enter(),
    // which shows the map from this one.
    shop.s.harness.player().stores().getLocal("rovaredazav")->data()["myObj"] = list;
    shop.enter(false);
    // Level 10 also covers a number of two digits, whose key is "qelto_buns0010".
    for (int level : {9, 10}) {
        shop.chooseLevel(level);
        shop.passTip();
        shop.failLevel();
        auto* button = shop.s.harness.find(kScreen + ".win.a3.time_ad");
        ASSERT_TRUE(button && button->visible()) << level;
        shop.s.harness.tap(kScreen + ".win.a3.time_ad");
        shop.s.harness.step(5);
        // One reward acts in two places: the page's own button and the lock on the level behind it
        // both vanish without a reload.
        EXPECT_FALSE(button->visible()) << level;
        EXPECT_FALSE(shop.s.harness.find(kScreen + ".locker_01")->visible()) << level;
        EXPECT_EQ(shop.mainStore().value("qelto_buns00" + std::to_string(level), 0), 1) << level;
        shop.pressPanel("a2", "btnReplay");
        shop.chooseLevel(level);
        EXPECT_FALSE(shop.s.harness.find(kScreen + ".locker_01")->visible()) << level << ": unlocked for good";
        // Leaves the mode and enters it again, so the next level starts from a new mode object.
        shop.s.harness.tap(shoptest::kMain + ".home_bt");
        shop.enter(false);
    }
    // A refused reward on the failed page clears only the page's flag.
    shop.s.fakes.ads->adScript.earnReward = false;
    // Ads that already exist carry their own script, so changing the network's script alone would
    // let them go on granting the reward.
    for (auto& ad : shop.s.fakes.ads->ads)
        ad->script.earnReward = false;
    shop.chooseLevel(8);
    shop.passTip();
    shop.failLevel();
    shop.s.harness.tap(kScreen + ".win.a3.time_ad");
    shop.s.harness.step(5);
    EXPECT_TRUE(shop.s.harness.find(kScreen + ".win.a3.time_ad")->visible());
    // Unlike a refusal at the lock, which erases both flags, this one erases "qelto_buns01" and
    // leaves "qelto_buns02" at 0. Level 8 stays locked, and levels 9 and 10 keep their unlocks.
    EXPECT_FALSE(shop.mainStore().contains("qelto_buns01"));
    EXPECT_EQ(shop.mainStore().value("qelto_buns02", -1), 0);
    EXPECT_EQ(shop.mainStore().value("qelto_buns008", -1), 0);
    EXPECT_EQ(shop.mainStore().value("qelto_buns009", 0), 1);
    EXPECT_EQ(shop.mainStore().value("qelto_buns0010", 0), 1);
}

TEST(LevelShopAds, PlayAgainAfterAllWonTakesLevelOnesLock)
{
    Shop shop;
    shop.toPanel();
    rt::Value list = shoptest::records({{0, 0}, {1, 3}});
    for (int lv = 2; lv <= 16; ++lv)
        list.push_back({{"lv", lv}, {"curFrame", 5}});
    shop.s.harness.player().stores().getLocal("rovaredazav")->data()["myObj"] = list;
    // Stores level 16's unlock by hand; level 1 gets none, so the two levels must show different
    // locks.
    shop.mainStore()["qelto_buns0016"] = 1;
    shop.enter(false);
    shop.chooseLevel(16);
    EXPECT_FALSE(shop.s.harness.find(kScreen + ".locker_01")->visible()) << "level 16 is unlocked";
    shop.passTip();
    shop.winLevel();
    shop.pressPanel("a2", "playGame");
    // Play again reuses the level 16 screen, so both flags have to go back to 0 or level 1 would
    // inherit the unlock.
    EXPECT_EQ(shop.mainStore().value("qelto_buns01", -1), 0);
    EXPECT_EQ(shop.mainStore().value("qelto_buns02", -1), 0);
    EXPECT_TRUE(shop.s.harness.find(kScreen + ".locker_01")->visible()) << "level 1 shows its own lock";
}

} // namespace
