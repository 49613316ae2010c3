// The photo mode's last two frames on the real assets: the decoration with its palette and
// rewarded lockers, and the eating of the decorated meal.
#include "tests/game/shell/ShellFixture.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/modes/photo/DecorationStage.h"
#include "game/modes/photo/EatingStage.h"
#include "game/modes/photo/StageContainer.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/ToolMain.h"
#include "runtime/display/Events.h"
#include "runtime/library/Library.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoredNumber.h"
#include "runtime/testing/FakeAdNetwork.h"

#include <fstream>

namespace {

using com::drelm::webgame::API;
using shell::ToolMain;

const std::string M = "root.gameMc2.main";
// The decoration and the eating stage both sit at this path, one after the other; deco() and eat()
// differ in the type they ask for.
const std::string D = M + ".stepMC2";

// The ad ids are set either way; the flag alone decides whether the shell supports ads.
shelltest::ShellOptions options(bool ads)
{
    shelltest::ShellOptions o;
    o.adsSupported = ads;
    o.settings = {{"build", {{"ads", {{"androidInterstitialId", "int-id"}, {"androidRewardId", "reward-id"}}}}}};
    return o;
}

// Takes a fresh shell to the decoration frame, with or without ads, and gives short names to the
// taps and lookups the tests share.
struct End {
    shelltest::Shell s;

    explicit End(bool ads = false) : s(options(ads))
    {
        services::AdMobAsV3::resetForTests();
        // An ad's cover leaves the stage a moment after the screen behind it shows.
        auto noAd = [&] {
            // Ready means that the preloader is off and the stage is back to a single child. Each
            // tap on the way waits for this, or it could land on a cover.
            s.harness.stepUntil([&] { return !s.root->preloaderActive() && s.stage().numChildren() == 1; }, 600);
        };
        s.harness.untilLabel("root", "page1", 600);
        noAd();
        s.harness.tap("root.btnPlay");
        s.harness.untilLabel("root", "intro", 600);
        noAd();
        s.harness.tap("root.skipBtn");
        s.harness.untilLabel("root", "charSelect", 600);
        noAd();
        s.harness.tap("root.char1");
        s.harness.untilLabel("root", "level_select", 600);
        noAd();
        s.harness.step(12);
        s.harness.tap("root.level_mc.level4");
        s.harness.untilLabel("root.gameMc2", "startFrame", 60);
        // Both statics are filled before the decoration comes up. They show as frames 2 and 3 of
        // the burgers b1 and b2, and the 5 as the frame of c2.mc.
        ToolMain::oneArr = {2, 3};
        ToolMain::treeArr = rt::Value::array({2, 5});
        API::eventListener().send(com::drelm::webgame::common::GameType::NEXT_GAME, 6);
        s.harness.stepUntil([&] { return !s.root->preloaderActive() && s.stage().numChildren() == 1; }, 600);
    }
    // The ad service keeps state between tests, so it is reset here as well as at the start. This
    // runs before the member s is destroyed.
    ~End() { services::AdMobAsV3::resetForTests(); }
    photo::StageContainer* box() { return s.harness.findAs<photo::StageContainer>(M); }
    photo::DecorationStage* deco() { return s.harness.findAs<photo::DecorationStage>(D); }
    photo::EatingStage* eat() { return s.harness.findAs<photo::EatingStage>(D); }
    photo::DecorationPalette* list() { return s.harness.findAs<photo::DecorationPalette>(D + ".List1"); }
    rt::MovieClip* clip(const std::string& path) { return s.harness.findAs<rt::MovieClip>(path); }
    // Page 2 reads icon_lock42: 0 while its lockers are up, 1 once a reward has opened it. The -1
    // is the fallback passed for a value that cannot be read.
    int key(int n)
    {
        return rt::storedInt(s.root->sharedObj()->data(), "icon_lock4" + std::to_string(n), -1);
    }
    // Adds up the shows of all ads that are not interstitials, so it does not matter which
    // rewarded format was used.
    int rewardShows()
    {
        int n = 0;
        for (const auto& ad : s.fakes.ads->ads)
            if (ad->format() != rt::AdFormat::Interstitial)
                n += ad->count("show");
        return n;
    }
    // Categories count from 1 and the buttons from 0: tab(2) taps btn1.
    void tab(int c) { s.harness.tap(D + ".btn" + std::to_string(c - 1)); }
    void item(int i) { s.harness.tap(D + ".List1.a" + std::to_string(i)); }
    void show()
    {
        s.harness.step(61);
        s.harness.tap(M + ".showBtn");
        s.harness.step(1);
    }
};

TEST(PhotoDecoration, ChoicesReachCurFrameArrAndTheSnapshot)
{
    End e;
    ASSERT_TRUE(e.deco());
    EXPECT_EQ(e.clip(D + ".Show.b1")->currentFrame(), 2);
    EXPECT_EQ(e.clip(D + ".Show.b2")->currentFrame(), 3);
    EXPECT_EQ(e.clip(D + ".Show.c2.mc")->currentFrame(), 5);
    e.item(5);
    e.tab(2);
    e.item(4);   // Locked: lands on the locker, no change.
    // Frame 16 stands for no choice, so the layer still being there shows that the tap on the
    // locked item changed nothing.
    EXPECT_EQ(e.clip(D + ".Show.LV1")->currentFrame(), 16);
    e.item(2);
    // A category writes the slot one below its number: item 5 of category 1 is in slot 0, item 2
    // of category 2 in slot 1. Untouched categories hold 16.
    EXPECT_EQ(ToolMain::curFrameArr, (std::vector<int>{5, 2, 16, 16, 16, 16, 1}));
    EXPECT_TRUE(e.s.harness.log().contains("ToolMain.curFrameArr = > 5,2,16,16,16,16,1"));
    e.item(9);
    EXPECT_EQ(e.clip(D + ".Show.LV1")->currentFrame(), 9);
    EXPECT_EQ(ToolMain::curFrameArr[1], 9);
    // Reset clears the layers, not the slots.
    e.s.harness.tap(M + ".btnReset");
    EXPECT_EQ(e.clip(D + ".Show.LV0")->currentFrameLabel(), "end");
    EXPECT_EQ(ToolMain::curFrameArr, (std::vector<int>{5, 9, 16, 16, 16, 16, 1}));
    e.tab(1);
    e.item(6);
    e.show();
    ASSERT_EQ(e.box()->currentFrame(), 8);
    // Taken from the layers and not from the slots: LV1 is 16 after the reset although slot 1
    // still holds 9. The order of the pairs is compared too.
    const std::vector<std::pair<std::string, int>> snapshot = {{"LV3", 16}, {"LV5", 16}, {"LV4", 16},
                                                               {"LV1", 16}, {"LV2", 16}, {"LV0", 6}};
    EXPECT_EQ(ToolMain::towArr, snapshot);
}

TEST(PhotoDecoration, SnapshotReadsAnInnerClipWhenThereIsOne)
{
    End e;
    auto* show = e.clip(D + ".Show");
    auto inner = e.s.harness.library().create("PhotoEndBite1");
    auto* lv2 = e.clip(D + ".Show.LV2");
    // The layer goes to frame 7 and the clip inside it to 3, so the number in the snapshot tells
    // which of the two was read.
    lv2->gotoAndStop(7);
    // The snapshot looks for the inner clip under a name, so this name matters; LV0, without such
    // a clip, still reports its own frame.
    inner->setName("mc");
    lv2->addChild(inner);
    dynamic_cast<rt::MovieClip*>(inner.get())->gotoAndStop(3);
    auto pairs = photo::DecorationStage::onPushServer(show);
    ASSERT_EQ(pairs.size(), 6u);
    EXPECT_EQ(pairs[4], (std::pair<std::string, int>{"LV2", 3}));
    EXPECT_EQ(pairs[5], (std::pair<std::string, int>{"LV0", 16}));
}

TEST(PhotoPalette, TapDecisionAndCoasting)
{
    End e;
    auto* stage = e.deco();
    auto* pal = e.list();
    ASSERT_TRUE(stage && pal);
    // A tap: under 4 ticks of the 100 ms timer and under 10 units apart.
    const struct {
        int ticks;
        double dy;
        bool tap;
    } holds[] = {{3, 0, true}, {4, 0, false}, {0, 9.9, true}, {0, 10, false}};
    for (const auto& h : holds) {
        // Clears the layer first, so that finding it on frame 1 afterwards can come only from this
        // tap on a1.
        e.clip(D + ".Show.LV0")->gotoAndStop("end");
        auto* a1 = e.s.harness.find(D + ".List1.a1");
        const auto b = a1->getBounds(&e.s.stage());
        const rt::Point at{b.x + b.width / 2, b.y + b.height / 2};
        e.s.harness.press(at);
        // Set between press and release, in place of waiting for the timer. Three ticks are still
        // a tap and four are not; 9.9 units are and 10 are not.
        stage->tapTicks = h.ticks;
        e.s.harness.release(rt::Point{at.x, at.y + h.dy});
        EXPECT_EQ(e.clip(D + ".Show.LV0")->currentFrame() == 1, h.tap) << h.ticks << " " << h.dy;
        EXPECT_EQ(stage->tapTicks, 0);
        // A release away from the press can scroll the list or leave it coasting, which would
        // spoil the next row.
        pal->setY(0);
        stage->scrollSpeed1 = 0;
    }
    // Coasting on the container's decoration frame.
    const struct {
        double speed, y0;
        int frames;
        double y;
    } coasts[] = {{50, -1000, 5, -850}, {-260, 0, 23, -2700}, {-260, -1000, 30, -2830}, {201, -1000, 1, -800}, {200, -1000, 1, -800}};
    // A frame moves the list by its speed, at most 200, then takes 10 off the speed, or 20 when it
    // is above 200. Speed 50 gives 50 + 40 + 30 + 20 + 10 = 150, from -1000 to -850. Speed -260
    // moves 200 three times at 260, 240 and 220, then 200 down to 10: 600 + 2100 = 2700 in 23
    // frames. Starting from -1000, the same speed is stopped at the lower end, -2830.
    for (const auto& c : coasts) {
        pal->setY(c.y0);
        stage->scrollSpeed1 = c.speed;
        e.s.harness.step(c.frames);
        EXPECT_DOUBLE_EQ(pal->y(), c.y) << c.speed;
        // After a single frame 201 has become 181 and 200 has become 190; the longer runs have
        // come to rest.
        EXPECT_EQ(stage->scrollSpeed1, 0.0 + (c.speed == 201 ? 181 : c.speed == 200 ? 190 : 0)) << c.speed;
        stage->scrollSpeed1 = 0;
    }
    // A tab jumps to the top and keeps the speed.
    pal->setY(-500);
    stage->scrollSpeed1 = -40;
    rt::MouseEvent click(rt::MouseEvent::CLICK, true, 0, 0, false);
    // Sent straight to the button, so that the handler's own effect is seen. A coasting frame in
    // between would leave the list at -40 and the speed at -30.
    e.s.harness.find(D + ".btn2")->dispatchEvent(click);
    EXPECT_EQ(pal->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(pal->y(), 0);
    EXPECT_EQ(stage->scrollSpeed1, -40);
}

TEST(PhotoPalette, DragScrollsClampedAndOpensNoAd)
{
    End e(true);
    auto* pal = e.list();
    ASSERT_TRUE(pal);
    EXPECT_EQ(pal->lockerCount(), 7);
    // Taken as a baseline, since the check at the end is that the number has not grown.
    const int shown = e.rewardShows();
    // Starts on a locker on purpose: a press that turns into a drag must scroll and not ask for
    // the reward.
    e.s.harness.drag(D + ".List1.locker", rt::Point{1075, 560});
    EXPECT_DOUBLE_EQ(pal->y(), 0);   // Clamped at the top.
    e.s.harness.drag(rt::Point{1075, 560}, rt::Point{1075, 160}, 20);
    e.s.harness.step(3);   // The drag's last move, 20 units, coasts on: 20 + 10.
    // 400 units of drag and 30 of coasting; the third frame adds nothing because the speed is
    // already 0.
    EXPECT_DOUBLE_EQ(pal->y(), -430);
    EXPECT_EQ(e.rewardShows(), shown);
    EXPECT_EQ(e.key(1), 0);
}

TEST(PhotoPalette, RewardedUnlockOnlyWhenTheRewardPaid)
{
    // In the first row the paid reward sets the key to 1 and the 7 lockers go at once. In the
    // last, without ads, the key stays 0 and the page draws its 7 lockers again.
    const struct {
        bool ads;
        bool earn;
        rt::testing::FakeLoad load;
        int key;        // icon_lock42 afterwards.
        int lockers;    // On page 2 after the ad.
        int redrawn;    // On page 2 shown again.
    } cases[] = {
        {true, true, rt::testing::FakeLoad::Loaded, 1, 0, 0},
        {true, false, rt::testing::FakeLoad::Loaded, -1, 7, 0},
        {true, true, rt::testing::FakeLoad::FailedToLoad, -1, 7, 0},
        {false, true, rt::testing::FakeLoad::Loaded, 0, 7, 7},
    };
    for (const auto& c : cases) {
        End e(c.ads);
        if (c.ads) {
            // Either rewarded format may be the one in use, so the second is tried when the first
            // has no ad.
            auto reward = e.s.fakes.ads->last(rt::AdFormat::RewardedInterstitial);
            if (!reward)
                reward = e.s.fakes.ads->last(rt::AdFormat::RewardedVideo);
            ASSERT_TRUE(reward);
            reward->loaded = c.load == rt::testing::FakeLoad::Loaded;
            reward->script.load = c.load;
            reward->script.earnReward = c.earn;
            // Puts the last activation 10,000 timer units back, so the ad does not count as
            // following right after another.
            e.s.root->adMob()->timerLastActivate = rt::getTimer() - 10'000;
        }
        e.tab(2);
        ASSERT_EQ(e.list()->lockerCount(), 7);
        e.s.harness.tap(D + ".List1.locker");
        // The tap may put an ad over the stage; the key and the lockers are read once it has gone.
        e.s.harness.stepUntil([&] { return !e.s.root->preloaderActive() && e.s.stage().numChildren() == 1; }, 600);
        e.s.harness.step(2);
        EXPECT_EQ(e.key(2), c.key) << c.ads << c.earn;
        EXPECT_EQ(e.list()->currentFrame(), 2);
        EXPECT_EQ(e.list()->lockerCount(), c.lockers) << c.ads << c.earn;
        EXPECT_EQ(e.key(1), 0);
        // Going to page 1 and back makes page 2 draw its lockers afresh from the stored key. Page
        // 1 has its own key and must still show all 7.
        e.tab(1);
        EXPECT_EQ(e.list()->lockerCount(), 7);
        e.tab(2);
        EXPECT_EQ(e.list()->lockerCount(), c.redrawn) << c.ads << c.earn;
        EXPECT_EQ(e.s.root->propAs<int>("preloaderActive", 0), 0);
    }
}

TEST(PhotoPalette, EachPageDrawsOnlyItsOwnLockersAndAnUnlockIsKeptOnDisk)
{
    End e;
    // Opens page 4 directly in the stored data, before that page is first shown.
    e.s.root->sharedObj()->data()["icon_lock44"] = 1;
    // Page 1 comes in between so that its 7 lockers would be seen on page 4 if they were left
    // behind.
    const int pages[] = {4, 1, 4};
    const int lockers[] = {0, 7, 0};
    for (int i = 0; i < 3; ++i) {
        e.tab(pages[i]);
        EXPECT_EQ(e.list()->lockerCount(), lockers[i]) << "page " << pages[i];
        EXPECT_EQ(e.list()->isArmed(pages[i]), lockers[i] != 0);
    }
    // The palette's handlers go with the decoration frame.
    std::weak_ptr<photo::DecorationStage> stage = e.deco()->weakAs<photo::DecorationStage>();
    e.show();
    EXPECT_TRUE(stage.expired() || !stage.lock()->hasPaletteListeners());
}

TEST(PhotoPalette, ARewardIsFlushed)
{
    End e(true);
    auto reward = e.s.fakes.ads->last(rt::AdFormat::RewardedInterstitial);
    if (!reward)
        reward = e.s.fakes.ads->last(rt::AdFormat::RewardedVideo);
    ASSERT_TRUE(reward);
    reward->loaded = true;
    e.s.root->adMob()->timerLastActivate = rt::getTimer() - 10'000;
    e.tab(2);
    e.s.harness.tap(D + ".List1.locker");
    e.s.harness.stepUntil([&] { return !e.s.root->preloaderActive() && e.s.stage().numChildren() == 1; }, 600);
    EXPECT_TRUE(e.s.harness.log().contains("Addddddd---Play"));
    // Reads the file itself, because the shared object would show the new value even if it had not
    // been written out.
    std::ifstream in(e.s.root->sharedObj()->filePath());
    // Parsing without exceptions gives a discarded value for broken text, and a file that cannot
    // be opened gives null; both fail the object check.
    const auto disk = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    ASSERT_TRUE(disk.is_object());
    EXPECT_EQ(disk.value("icon_lock42", -1), 1);
    for (int n : {1, 3, 4, 5, 6})
        EXPECT_EQ(disk.value("icon_lock4" + std::to_string(n), -1), 0) << n;
}

TEST(PhotoEating, ReplaysTheDecorationAndEndsWithTheHouseAd)
{
    // The total is the two burgers plus the presses the drink takes: none for 16, one for item 5
    // and three for item 2, so 2, 3 and 5.
    const struct {
        int item;    // Category 1's item, 16 for none.
        int taps;    // Presses on LV0 that count.
        int tot;
    } cases[] = {{16, 0, 2}, {5, 1, 3}, {2, 3, 5}};
    for (const auto& c : cases) {
        End e;
        if (c.item != 16) {
            e.item(c.item);
        }
        e.tab(2);
        e.item(2);
        e.show();
        auto* st = e.eat();
        ASSERT_TRUE(st);
        EXPECT_TRUE(e.s.harness.log().contains(std::to_string(c.item) + ",2,16,16,16,16,1 @ last ToolMain.curFrameArr"));
        EXPECT_EQ(e.clip(D + ".LV1")->currentFrame(), 2);
        EXPECT_EQ(e.clip(D + ".y2")->currentFrame(), 5);
        EXPECT_FALSE(e.clip(D + ".y2")->visible());
        const int lv0 = c.item;
        EXPECT_EQ(e.clip(D + ".LV0")->currentFrame(), lv0);
        e.s.harness.tap(D + ".btn0");
        e.s.harness.step(2);
        ASSERT_EQ(st->currentFrame(), 2);
        EXPECT_EQ(st->tot, c.tot);
        e.s.harness.tap(D + ".b1");
        e.s.harness.tap(D + ".b1");   // A second press does nothing.
        EXPECT_EQ(st->cur, 1);
        EXPECT_TRUE(e.clip(D + ".z1")->visible());
        // Four taps are more than any row counts, so the extra ones must change nothing.
        for (int i = 0; i < 4; ++i) {
            const auto t0 = e.s.now();
            e.s.harness.tap(D + ".LV0");
            if (lv0 == 5 && i == 0) {
                EXPECT_TRUE(st->isSipping());
                e.s.harness.tap(D + ".LV0");   // Ignored during the sip.
                e.s.harness.tap(D + ".b2");    // Burgers are not.
                // One burger before the sip and one during it. The sip itself is counted when it
                // ends, which brings the total of 3.
                EXPECT_EQ(st->cur, 2);
                EXPECT_TRUE(e.s.harness.stepUntil([&] { return !st->isSipping(); }, 60));
                // The time is taken before the tap and read on a frame, hence a tolerance of two
                // frames.
                EXPECT_NEAR(double(e.s.now() - t0), 800.0, 2 * 1000.0 / e.s.harness.player().frameRate());
            }
        }
        const bool b2Eaten = lv0 == 5;
        // With item 2 this is 1 burger + 3 presses = 4 of 5, so the second burger is still to be
        // eaten.
        EXPECT_EQ(st->cur, b2Eaten ? st->tot : st->tot - 1);
        if (!b2Eaten) {
            EXPECT_FALSE(e.s.harness.log().contains("showInterstitialAds"));
            e.s.harness.tap(D + ".b2");
        }
        // The end comes some frames after the last bite, not in the same press.
        EXPECT_FALSE(st->ended());
        e.s.harness.step(6);
        EXPECT_TRUE(st->ended());
        EXPECT_EQ(e.s.harness.log().count("showInterstitialAds"), 1u);
        EXPECT_TRUE(e.s.harness.log().contains("s => b1") && e.s.harness.log().contains("s => b2"));
    }
}

TEST(PhotoEating, ReplayDuringTheSipEndsEverything)
{
    End e;
    e.item(5);
    e.show();
    auto* st = e.eat();
    ASSERT_TRUE(st);
    e.s.harness.tap(D + ".btn0");
    e.s.harness.step(2);
    e.s.harness.tap(D + ".LV0");
    ASSERT_TRUE(st->isSipping());
    // Pressed while the sip is still running, so the stage is left with a timed step open.
    e.s.harness.tap(M + ".btnReplay");
    EXPECT_EQ(e.s.root->currentLabel(), "level_select");
    // The sound must stop with the stage instead of playing on over the level screen.
    EXPECT_FALSE(com::drelm::webgame::common::MusicController::getInstance().isActive("He"));
    e.s.harness.step(40);
    EXPECT_FALSE(e.s.harness.log().contains("showInterstitialAds"));
}

} // namespace
