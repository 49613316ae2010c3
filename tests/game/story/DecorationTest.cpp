// The decoration screen, its palette's lockers, the lists' coasting and taps, eating and the
// end screen.
#include "StoryFixture.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/modes/story/Decoration.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/testing/FakeAdNetwork.h"

#include <fstream>
#include <iterator>

namespace {

namespace fw = com::drelm::webgame;
using storytest::G;
using storytest::Story;

const std::string D = G + ".main.bgSc";

struct Decor : Story {
    explicit Decor(shelltest::ShellOptions options = {}) : Story(options)
    {
        enter(5);
        game()->gotoAndStop("startFrame");
        fw::API::eventListener().send(fw::common::GameType::NEXT_GAME, 9);
        harness.step(45);   // The category list has slid in.
    }
    story::decoo_442* screen() { return harness.findAs<story::decoo_442>(D); }
    story::Symbol3copy4_496* palette() { return screen()->palette(); }
    void category(int r)
    {
        harness.tap(D + ".subiconMc1.subiconMc1.butM" + std::to_string(r));
        harness.step(35);
    }
};

TEST(StoryDecoration, FreshStoreDrawsTwelveLockersAndNoneWithoutACategory)
{
    Decor s;
    auto* p = s.palette();
    EXPECT_EQ(p->currentFrame(), 7);
    EXPECT_EQ(p->lockers(), 0);
    s.category(3);
    EXPECT_EQ(p->currentFrame(), 3);
    ASSERT_EQ(p->lockers(), 12);
    std::vector<int> covered;
    for (const auto& child : p->children())
        if (child->name() == "locker")
            for (int n = 1; n <= 25; ++n)
                if (auto* item = p->getChildByName("mc" + std::to_string(n));
                    item && item->x() == child->x() && item->y() == child->y())
                    covered.push_back(n);
    EXPECT_EQ(covered, (std::vector<int>{3, 4, 7, 8, 11, 12, 15, 16, 19, 20, 23, 24}));
    // A locked item's tap lands on its locker: no decoration. Without ad support nothing changes.
    s.harness.tap(D + ".subiconMc2.subiconMc2.locker");
    EXPECT_EQ(s.screen()->layerOf(3)->currentLabel(), "end");
    EXPECT_EQ(p->lockers(), 12);
    EXPECT_EQ(p->lockKey(3), 0);
    // An open item dresses the burger; clear takes it off.
    s.harness.tap(D + ".subiconMc2.subiconMc2.mc2");
    EXPECT_EQ(s.screen()->layerOf(3)->currentFrame(), 2);
    s.harness.tap(D + ".subiconMc2.clrbtn1");
    EXPECT_EQ(s.screen()->layerOf(3)->currentLabel(), "end");
    p->gotoAndStop(7);
    EXPECT_EQ(p->lockers(), 0) << "frame 7 shows no lockers";
}

TEST(StoryDecoration, TheLastCategoryTappedDuringASlideIsShown)
{
    Decor s;
    s.harness.tap(D + ".subiconMc1.subiconMc1.butM1");
    s.harness.step(5);
    s.harness.tap(D + ".subiconMc1.subiconMc1.butM2");
    s.harness.step(40);
    EXPECT_EQ(s.palette()->currentFrame(), 2);
    EXPECT_EQ(s.clip(D + ".subiconMc2")->x(), 225);
    s.mixer().clearPlayed();
    s.harness.tap(D + ".subiconMc1.subiconMc1.butM2");
    EXPECT_EQ(s.played().count("panel"), 0u) << "the shown category again does nothing";
}

// Coasting: 200 a frame with deceleration 20 while the speed is above 200, never past a bound
// and never through 0.
TEST(StoryDecoration, ListsCoastWithinTheirBounds)
{
    const struct {
        double speed, y, bottom;
        double y1, speed1;
    } rows[] = {{250, -500, -3330, -300, 230}, {200, -500, -3330, -300, 190}, {15, -10, -3330, 0, 5},
                {-35, -3310, -3330, -3330, -25}, {-250, -3200, -3330, -3330, -230}, {-35, -290, -300, -300, -25}};
    Decor s;
    story::InertialList& list = s.screen()->paletteList();
    auto* clip = list.clip.lock().get();
    ASSERT_TRUE(clip);
    for (const auto& row : rows) {
        list.bottom = row.bottom;
        list.scrolling = false;
        list.speed = row.speed;
        clip->setY(row.y);
        list.coast();
        EXPECT_EQ(clip->y(), row.y1) << row.speed << " from " << row.y;
        EXPECT_EQ(list.speed, row.speed1) << row.speed << " from " << row.y;
    }
    list.speed = 5;
    list.coast();
    EXPECT_EQ(list.speed, 0) << "never through 0";
    list.scrolling = true;
    list.speed = 100;
    clip->setY(-100);
    list.coast();
    EXPECT_EQ(clip->y(), -100) << "nothing while scrolling";
}

// A press held three ticks of the 100 ms timer is a tap, four are not; 9.9 px is a tap, 10 not.
TEST(StoryDecoration, TapOrDragByTicksAndDistance)
{
    const struct {
        int frames;   // From the press frame to the release frame, 33 ms apart; input runs before
                      // timers, so a release 13 frames on has seen 3 ticks, 14 frames on 4.
        double dy;
        bool tap;
    } rows[] = {{2, 0, true}, {13, 0, true}, {14, 0, false}, {2, 9.9, true}, {2, 10, false}};
    for (const auto& row : rows) {
        Decor s;
        const std::string button = D + ".subiconMc1.subiconMc1.butM4";
        auto* b = s.harness.find(button);
        const rt::Rectangle r = b->getBounds(&s.stage());
        const rt::Point at{r.x + r.width / 2, r.y + r.height / 2};
        s.harness.press(at);
        s.harness.step(row.frames - 1);
        s.harness.release(rt::Point{at.x, at.y + row.dy});
        s.harness.step(35);
        EXPECT_EQ(s.palette()->currentFrame() == 4, row.tap) << row.frames << " frames, " << row.dy << " px";
    }
}

TEST(StoryDecoration, ThirteenBitesThenDoneThenReplay)
{
    Decor s;
    s.harness.tap(D + ".donebtn");
    ASSERT_EQ(s.screen()->currentLabel(), "eat");
    EXPECT_FALSE(s.screen()->hasStageHandler());
    s.harness.step(50);
    for (int bite = 1; bite <= 13; ++bite) {
        EXPECT_EQ(s.screen()->countNum01, bite);
        s.harness.tap(D + ".htMc");
        EXPECT_FALSE(s.harness.find(D + ".htMc")->visible());
        s.harness.tap(rt::Point{820, 330});   // Within 500 ms: the target is hidden.
        s.harness.step(18);
    }
    EXPECT_EQ(s.screen()->countNum01, 14);
    EXPECT_EQ(s.frame(D + ".mas1"), 14);
    s.harness.tap(D + ".donebtn1");
    EXPECT_EQ(s.screen()->currentLabel(), "eat") << "Done is not there yet";
    s.harness.step(70);
    s.harness.tap(D + ".donebtn1");
    EXPECT_EQ(s.screen()->currentLabel(), "end");
    s.harness.tap(D + ".replayBtn");
    EXPECT_EQ(s.root->currentLabel(), "level_select");
    EXPECT_FALSE(s.root->game());
}

TEST(StoryDecoration, ExitRemovesTheStageHandlerFirst)
{
    Decor s;
    auto weak = s.screen()->weakAs<story::decoo_442>();
    EXPECT_TRUE(s.screen()->hasStageHandler());
    s.harness.tap(G + ".exit_bt_mc");
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(s.root->currentLabel(), "level_select");
}

} // namespace

namespace {

// A rewarded unlock: the reward takes the lockers away and writes 1 to the file; a refusal
// keeps them, and the category then shows none until the next launch.
TEST(StoryDecoration, RewardedUnlockAndRefusal)
{
    for (bool reward : {true, false}) {
        shelltest::ShellOptions options;
        options.adsSupported = true;
        options.settings = {{"build", {{"ads", {{"androidRewardId", "reward-1"}}}}}};
        Decor s(options);
        auto ad = s.fakes.ads->last(rt::AdFormat::RewardedInterstitial);
        ASSERT_TRUE(ad) << reward;
        ad->script.earnReward = reward;
        s.category(1);
        auto* p = s.palette();
        ASSERT_EQ(p->lockers(), 12) << reward;
        s.harness.tap(D + ".subiconMc2.subiconMc2.locker");
        s.harness.step(60);
        EXPECT_FALSE(s.root->preloaderActive()) << reward;
        const auto store = s.harness.dataDir() / "stores" / "Qelto-Buns-Android-Game.json";
        const auto fileText = [&] {
            std::ifstream in(store);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        if (reward) {
            EXPECT_EQ(p->lockers(), 0);
            EXPECT_EQ(p->lockKey(1), 1);
            EXPECT_NE(fileText().find("\"icon_lock31\": 1"), std::string::npos) << fileText();
        } else {
            EXPECT_EQ(p->lockers(), 12) << "the lockers stay while the category shows";
            EXPECT_EQ(p->lockKey(1), -1) << "unset in memory";
            s.category(2);
            s.category(1);
            EXPECT_EQ(p->lockers(), 0) << "away and back: none until the next launch";
            EXPECT_EQ(fileText().find("\"icon_lock31\": 1"), std::string::npos) << "nothing written: " << fileText();
        }
    }
}

} // namespace

namespace {

// A drag of the palette that ends on a locker asks for no ad; the end screen hides the banner.
TEST(StoryDecoration, ADragEndingOnALockerAsksNoAdAndTheEndHidesTheBanner)
{
    shelltest::ShellOptions options;
    options.adsSupported = true;
    options.settings = {{"build", {{"ads", {{"androidRewardId", "reward-1"}}}}}};
    Decor s(options);
    auto ad = s.fakes.ads->last(rt::AdFormat::RewardedInterstitial);
    ASSERT_TRUE(ad);
    s.category(1);
    auto* locker = s.harness.find(D + ".subiconMc2.subiconMc2.locker");
    ASSERT_TRUE(locker);
    const rt::Rectangle r = locker->getBounds(&s.stage());
    const rt::Point on{r.x + r.width / 2, r.y + r.height / 2};
    s.harness.press(on);
    s.harness.move(rt::Point{on.x, on.y - 20});   // Up: the list follows (down it stops at its top).
    s.harness.move(rt::Point{on.x, on.y - 40});
    const rt::Point back{on.x, locker->getBounds(&s.stage()).y + r.height / 2};
    s.harness.release(back);   // Back on the same locker, now moved with the list.
    s.harness.step(10);
    EXPECT_EQ(ad->count("show"), 0);
    EXPECT_FALSE(s.root->preloaderActive());

    s.harness.log().clear();
    s.screen()->gotoAndStop("end");
    EXPECT_EQ(s.harness.log().count("[AdMob] Toggle visibility."), 1) << "the banner is asked to hide";
    EXPECT_FALSE(s.root->preloaderActive()) << "the house interstitial keeps out of the ad idiom";
}

} // namespace
