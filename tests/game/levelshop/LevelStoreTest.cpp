// The mode's entry, its level list through a scripted play (memory and disk), and the mode
// object's bus subscriptions.
#include "ShopFixture.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/HomeStep.h"
#include "game/com/drelm/webgame/common/GameMainController.h"
#include "game/com/drelm/webgame/common/GameType.h"

namespace {

using modes::serving::Tool;
using shoptest::kScreen;
using shoptest::records;
using shoptest::Shop;

// Reads the frames of the map buttons a1 to a16; index 0 is level 1. The map must be on the
// screen.
std::vector<int> mapFrames(Shop& shop)
{
    std::vector<int> out;
    for (int i = 1; i <= 16; ++i)
        out.push_back(shop.frameOf(kScreen + ".a" + std::to_string(i)));
    return out;
}

TEST(LevelShopEntry, TheMapIsTheFirstScreenAndTheTitleStepIsPassedAtOnce)
{
    Shop shop;
    shop.toPanel();
    // Set beforehand so that the check further down proves a change: the map has to clear it on
    // entry.
    shell::Main::timerStop = true;
    shop.s.harness.step(12);
    shop.s.harness.tap("root.level_mc.level2");
    auto* mode = shop.mode();
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->frameForLabel("startFrame"), 2) << "startFrame stands after frame 1";
    EXPECT_EQ(mode->currentFrame(), 2);
    EXPECT_FALSE(mode->isPlaying());
    EXPECT_TRUE(mode->main()->visible());
    EXPECT_EQ(shop.mainClip()->currentFrame(), 2);
    EXPECT_TRUE(shop.map());
    EXPECT_FALSE(shell::isTruthy(&shell::Main::timerStop)) << "the map switches the countdown back on";
    // The title is step 0 and the map belongs to step 1. Both steps are logged during the one
    // entry, so the title step ran and ended without waiting for input.
    EXPECT_EQ(mode->currentStep, 1);
    ASSERT_TRUE(mode->controller());
    EXPECT_TRUE(std::dynamic_pointer_cast<com::drelm::webgame::EndStep>(mode->controller()->runningStep()));
    EXPECT_TRUE(shop.s.harness.log().contains("HomeStep 0"));
    EXPECT_TRUE(shop.s.harness.log().contains("EndStep 1"));
    EXPECT_EQ(dynamic_cast<modes::serving::LevelShopMain*>(shop.mainClip())->needTime,
              modes::serving::LevelShopMain::kNeedTime) << "the countdowns stand although the title was passed";
}

TEST(LevelShopStore, ThePlayedLevelsReachTheListAndTheDisk)
{
    Shop shop;
    shop.toPanel();
    EXPECT_EQ(shop.s.text("root.levelfind.txt"), "1");
    EXPECT_EQ(shop.levelFile(), records({{0, 0}, {1, 1}})) << "the default is written on first use";
    shop.enter(false);

    // firstFrames holds the frames of the first four map buttons. It is empty where a level has
    // just been tapped, since the map is then off the screen.
    struct Row { const char* step; rt::Value list; std::vector<int> firstFrames; int current; };
    // Compares the list in memory, its copy on disk, the map's buttons where given, and the
    // current level, so that a step which forgets to save shows up at once.
    auto check = [&](const Row& row) {
        EXPECT_EQ(shop.levelList(), row.list) << row.step;
        EXPECT_EQ(shop.levelFile(), row.list) << row.step << ": on disk";
        if (!row.firstFrames.empty()) {
            auto frames = mapFrames(shop);
            EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 4), row.firstFrames) << row.step;
        }
        EXPECT_EQ(Tool::lv, row.current) << row.step;
    };
    check({"first visit", records({{0, 0}, {1, 1}}), {1, 1, 1, 1}, 1});
    // On a first visit level 1 alone can be tapped.
    EXPECT_EQ(shop.map()->btnArr(), std::vector<std::string>{"a1"});

    shop.chooseLevel(1);
    shop.winLevel();
    shop.pressPanel("a2", "nextBtn");
    // Winning raises level 1 from 1 to 2 and appends a record for level 2. Buttons without a
    // record stay on frame 1.
    check({"level 1 won, Next", records({{0, 0}, {1, 2}, {2, 2}}), {2, 2, 1, 1}, 2});

    shop.chooseLevel(2);
    // Tapping level 2 raises its own 2 to 3 and also the 2 that level 1 still had.
    check({"level 2 tapped", records({{0, 0}, {1, 3}, {2, 3}}), {}, 2});
    // Level 2 opens with a tip that holds back the start, so the tip must be passed before the
    // level can be played; level 1 is played above without this call.
    shop.passTip();
    shop.failLevel();
    shop.pressPanel("a2", "btnReplay");
    // A failure changes no record: the list is the one from the tap.
    check({"level 2 failed, replay", records({{0, 0}, {1, 3}, {2, 3}}), {3, 3, 1, 1}, 2});

    shop.chooseLevel(2);
    shop.passTip();
    shop.winLevel();
    shop.pressPanel("a2", "nextBtn");
    // Winning takes level 2 from 3 to 4 and appends level 3 with 2.
    check({"level 2 won, Next", records({{0, 0}, {1, 3}, {2, 4}, {3, 2}}), {3, 4, 2, 1}, 3});

    shop.chooseLevel(2);
    // Tapping a level already won takes it from 4 back to 3, and level 3, still waiting with 2, is
    // left alone.
    check({"a won level tapped again", records({{0, 0}, {1, 3}, {2, 3}, {3, 2}}), {}, 2});
}

TEST(LevelShopStore, WinningLevelSixteenCompletesTheListAndCountsSixteenOnThePanel)
{
    Shop shop;
    shop.toPanel();
    rt::Value list = records({{0, 0}, {1, 3}});
    // Level 16 gets frame 2, the value a newly opened level has, and the levels before it get 5.
    for (int lv = 2; lv <= 16; ++lv)
        list.push_back({{"lv", lv}, {"curFrame", lv == 16 ? 2 : 5}});
    shop.s.harness.player().stores().getLocal("rovaredazav")->data()["myObj"] = list;
    shop.enter(false);
    shop.chooseLevel(16);
    shop.passTip();
    shop.winLevel();
    EXPECT_EQ(shop.frameOf(kScreen + ".win.a1"), 4) << "all won";
    EXPECT_EQ(Tool::lv, 1);
    // The screen counts on past the last level to 17, while Tool::lv wraps round to 1.
    EXPECT_EQ(shop.screen()->curLV, 17);
    // 17 records are the placeholder at index 0 and levels 1 to 16; the win must not append a
    // level 17.
    ASSERT_EQ(shop.levelList().size(), 17u);
    EXPECT_EQ(shop.levelList()[16], (rt::Value{{"lv", 16}, {"curFrame", 4}}));
    EXPECT_EQ(shop.levelFile(), shop.levelList());
    EXPECT_EQ(steps1::WinMC::adsCounter, 0) << "level 16 is not counted";

    // Play again: level 1 at once on the same screen, without a tip.
    auto* screen = shop.screen();
    shop.pressPanel("a2", "playGame");
    // The same pointer shows that the screen is reused for level 1 and not built anew, so state
    // left from level 16 has to be reset in place.
    EXPECT_EQ(shop.screen(), screen);
    EXPECT_EQ(screen->curLV, 1);
    EXPECT_TRUE(screen->timer);
    EXPECT_FALSE(shop.s.harness.find(kScreen + ".tip")->visible());
    EXPECT_FALSE(shop.panel()->visible());

    shop.s.harness.tap(shoptest::kMain + ".home_bt");
    EXPECT_EQ(shop.s.root->currentLabel(), "level_select");
    // The same text reads "1" for the default list, so the placeholder record is not counted.
    EXPECT_EQ(shop.s.text("root.levelfind.txt"), "16");
}

TEST(LevelShopStore, OddStoredListsGiveTheDefaultOrSafeRecords)
{
    // Text, plain numbers or a lone record give the default list. Bad frames are mended one by
    // one: 9 becomes 3, -3 becomes 1, and record 0 goes back to {0, 0}. Text is read as a number
    // and cut, so "2.7" gives 2. The record for level 5 at index 2 is kept, but button a2 does not
    // take its frame.
    const struct { const char* name; rt::Value stored; rt::Value loaded; std::vector<int> frames; } rows[] = {
        {"text", "broken", records({{0, 0}, {1, 1}}), {1, 1, 1}},
        {"list of numbers", rt::Value::array({1, 2, 3}), records({{0, 0}, {1, 1}}), {1, 1, 1}},
        {"one record", records({{0, 0}}), records({{0, 0}, {1, 1}}), {1, 1, 1}},
        {"frames out of range", records({{7, 7}, {1, 9}, {2, -3}}), records({{0, 0}, {1, 3}, {2, 1}}), {3, 1, 1}},
        {"a record of another level", records({{0, 0}, {1, 2}, {5, 4}}), records({{0, 0}, {1, 2}, {5, 4}}), {2, 1, 1}},
        {"numbers as text", rt::Value::array({{{"lv", "0"}, {"curFrame", "0"}}, {{"lv", "1"}, {"curFrame", "2.7"}}}),
         records({{0, 0}, {1, 2}}), {2, 1, 1}},
    };
    for (const auto& row : rows) {
        Shop shop;
        shop.toPanel();
        shop.s.harness.player().stores().getLocal("rovaredazav")->data()["myObj"] = row.stored;
        // toPanel() has already loaded the list; the reset makes the next levelList() read the
        // value stored above.
        modes::serving::Tool::resetForTests();
        EXPECT_EQ(shop.levelList(), row.loaded) << row.name;
        shop.enter(false);
        auto frames = mapFrames(shop);
        EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 3), row.frames) << row.name;
        EXPECT_EQ(shop.s.harness.find(kScreen + ".a2") != nullptr, true);
        shop.chooseLevel(1);
        EXPECT_TRUE(shop.screen()) << row.name << ": level 1 always plays";
    }
}

TEST(LevelShopMode, OnlyTheRunningModeObjectAnswersTheBus)
{
    Shop shop;
    shop.enter();
    // A weak pointer does not keep the object alive, so its expiry after going home proves that
    // nothing else still holds the old mode.
    std::weak_ptr<rt::DisplayObject> first = shop.s.root->game();
    shop.s.harness.tap(shoptest::kMain + ".home_bt");
    EXPECT_EQ(shop.s.root->currentLabel(), "level_select");
    EXPECT_TRUE(first.expired());
    shop.enter(false);
    ASSERT_TRUE(shop.mode());
    auto& bus = com::drelm::webgame::API::eventListener();
    shop.s.harness.log().clear();
    bus.send(com::drelm::webgame::common::GameType::MORE_GAME);
    // An old mode object still subscribed would make this 2.
    EXPECT_EQ(shop.s.harness.log().count("btnLinkHandler called"), 1);
    EXPECT_EQ(bus.count(com::drelm::webgame::common::GameType::NEXT_GAME), 1) << "one controller";

    // "MID_LOADING" passes on as its copy event, but never as itself.
    int heard = 0;
    com::drelm::webgame::common::BusSubscriptions listen;
    listen.add(com::drelm::webgame::common::GameType::MID_LOADING, {&heard, "count", [&](auto&) { ++heard; }});
    // The last argument names the event that the mode sends on. Relaying "MID_LOADING" as itself
    // would come straight back to the same handler, so that one name is dropped.
    bus.send(com::drelm::webgame::common::GameType::MID_LOADING, 1, std::nullopt, "MID_LOADING");
    bus.send(com::drelm::webgame::common::GameType::MID_LOADING, 1);
    EXPECT_EQ(heard, 2) << "each send heard once, none relayed";
    shop.s.harness.log().clear();
    bus.send(com::drelm::webgame::common::GameType::MID_LOADING, {}, std::nullopt, "moreGame");
    EXPECT_EQ(shop.s.harness.log().count("btnLinkHandler called"), 1) << "relayed as moreGame";
}

TEST(LevelShopMode, APauseDuringTheTipHoldsItsEndUntilContinue)
{
    Shop shop;
    shop.toPanel();
    // Level 2 is stored as open but not yet played, so its tip appears when it is chosen.
    shop.s.harness.player().stores().getLocal("rovaredazav")->data()["myObj"] = records({{0, 0}, {1, 3}, {2, 2}});
    shop.enter(false);
    shop.chooseLevel(2);
    auto* screen = shop.screen();
    EXPECT_TRUE(shop.s.harness.find(kScreen + ".tip")->visible());
    EXPECT_EQ(shop.frameOf(kScreen + ".tip"), 2) << "page 2 introduces level 2's button";
    EXPECT_FALSE(shop.s.harness.find(kScreen + ".a3")->visible()) << "the new button waits for the tip";
    shop.tapButton("btnStop");
    // Long enough for the tip to run out behind the pause page. The start is then due but held, so
    // neither the level's timer nor the card may run yet.
    shop.s.harness.step(40);
    EXPECT_TRUE(screen->isStartHeld());
    EXPECT_FALSE(screen->timer) << "no play behind the pause page";
    EXPECT_TRUE(shop.card()->isDie);
    // Continue releases the held start in one go: the timer runs, the card comes alive, the tip
    // goes and the new button appears.
    shop.pressPanel("a2", "continve");
    EXPECT_TRUE(screen->timer);
    EXPECT_FALSE(shop.card()->isDie);
    EXPECT_TRUE(shop.s.harness.find(kScreen + ".a3")->visible());
    EXPECT_FALSE(shop.s.harness.find(kScreen + ".tip")->visible());
}

} // namespace
