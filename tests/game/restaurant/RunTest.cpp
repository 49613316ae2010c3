// The restaurant's level run: goal, time and tick per level, the clock, the score rule, the
// panel's buttons between runs and what they store.
#include "RestaurantFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace restotest;

// Drives the restaurant through taps on its panel or direct calls to its handlers, then checks run
// phase, panel page, texts and store. A test seeds the store through enter, begins the run with a
// Start tap or initGame, and often ends it by putting the clock clip on its last frame instead of
// waiting for the ticks. Whether the score then meets the goal picks page 3 or page 2, and from
// there Next, Replay or the menu leads on. Handlers called in the wrong phase must change nothing.
// The clock switch is a static flag of shell::Main, so it is shared state outside the restaurant
// object.
void stopSpawner(Resto& t)
{
    if (auto* spawner = t.r->childAs<rt::MovieClip>("csgk_mc"))
        spawner->stop();
}

// Reads the file itself, so a test can tell values written to disk from values held only in
// memory. A missing file gives a null value, and a damaged one a discarded value, because parsing
// is told not to throw.
nlohmann::json diskStore(Resto& t)
{
    std::ifstream in(t.s.root->sharedObj()->filePath());
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

TEST(RestaurantRun, EntryOpensTheStartPageWithLevelAndGoal)
{
    Resto t;
    t.enter();
    EXPECT_EQ(t.panelPage(), 1);
    EXPECT_EQ(t.holderFrame(), 10);
    EXPECT_EQ(t.panelText("level_Txt"), "1");
    EXPECT_EQ(t.panelText("goal_Txt"), "50");
    EXPECT_EQ(t.r->phase(), RunPhase::Idle);
    // An id of 0 stands for no running interval; the tests below use it the same way.
    EXPECT_EQ(t.r->timeControlId, 0u) << "nothing runs before Start";
    t.s.harness.step(20);
    EXPECT_NEAR(t.r->getChildByName("bt_mc")->y(), 256.9, 1e-9) << "the board has slid in";
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(t.occupied(i));
}

// Goal is 50 plus 30 per level above the first, time is 60 plus 30 per level above the first plus
// the bought seconds. The tick is the time in ms divided by 60 and rounded down: level 1 with one
// bought second has 61 s, and 61000 / 60 gives 1016.
TEST(RestaurantRun, GoalTimeAndTickByLevelAndBoughtSeconds)
{
    const struct {
        int level, bought;
        std::int64_t goal, time, tick;
    } rows[] = {{1, 0, 50, 60, 1000}, {2, 0, 80, 90, 1500}, {10, 0, 320, 330, 5500}, {1, 1, 50, 61, 1016}, {1, 909, 50, 969, 16150}};
    Resto t;
    t.enter();
    for (const auto& row : rows) {
        // Level and bought seconds must be set before initGame, which works out goal, time and
        // tick from them.
        t.r->gameLevel = row.level;
        t.r->mScore = row.bought;
        t.r->initGame();
        EXPECT_EQ(t.r->goalScore, row.goal) << "level " << row.level;
        EXPECT_EQ(t.r->gameTime, row.time) << "level " << row.level << " +" << row.bought;
        EXPECT_EQ(t.r->eachTime, row.tick) << "level " << row.level << " +" << row.bought;
        EXPECT_EQ(t.screenText("goal_Txt"), std::to_string(row.goal));
    }
}

// Steps frames until the clock reads `ms` after t0, landing on it exactly.
void stepToTime(Resto& t, std::int64_t t0, std::int64_t ms)
{
    const std::int64_t frame = 33;
    // Stops up to two frames short, so that the last stretch can be cut to size. With 33 ms steps
    // and 5000 ms to go, the loop ends at 4950.
    while (t.s.now() + 2 * frame < t0 + ms)
        t.s.harness.step(1);
    const std::int64_t rest = t0 + ms - t.s.now();
    // The step below adds one frame interval itself, so that much is held back here. With 50 ms
    // left, the clock moves 17 and the step adds 33. Moving the clock alone would run no frame,
    // and no tick would be seen.
    t.s.harness.clock().advance(rest - t.s.harness.player().frameIntervalMs());
    t.s.harness.step(1);
    ASSERT_EQ(t.s.now(), t0 + ms);
}

// The clip starts on frame 1, so 59 ticks bring it to frame 60, where the run is decided. One ms
// before the 59th tick it still shows frame 59 and the run goes on.
TEST(RestaurantRun, ClockDecidesAfter59TicksOfOneSecond)
{
    Resto t;
    t.enter();
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.start_btn");
    const std::int64_t t0 = t.s.now();
    stopSpawner(t);
    stepToTime(t, t0, 58'999);
    EXPECT_EQ(t.clock()->currentFrame(), 59);
    EXPECT_EQ(t.r->phase(), RunPhase::Running);
    stepToTime(t, t0, 59'000);
    EXPECT_EQ(t.clock()->currentFrame(), 60);
    EXPECT_EQ(t.r->phase(), RunPhase::Ended);
    EXPECT_EQ(t.panelPage(), 2) << "score 0 is below the goal";
    EXPECT_EQ(t.r->timeControlId, 0u);
}

TEST(RestaurantRun, SwitchFreezesTheClockAndOneIntervalTicksAfterRepeatedStarts)
{
    Resto t;
    t.enter({{"qelto_buns03", 1}});   // The lock is open: the switch takes taps.
    EXPECT_FALSE(t.r->getChildByName("locker_02")->visible());
    t.start();
    stopSpawner(t);
    const int before = t.clock()->currentFrame();
    t.s.harness.tap("root.gameMc.time_click.timerMc");
    EXPECT_TRUE(shell::isTruthy(&shell::Main::timerStop1));
    EXPECT_FALSE(t.clock()->visible());
    EXPECT_FALSE(t.r->getChildByName("timeMc")->visible());
    // At 33 ms a frame this is about 3.3 s, long enough for several 1000 ms ticks to be due and
    // dropped.
    t.s.harness.step(100);
    EXPECT_EQ(t.clock()->currentFrame(), before) << "ticks leave a switched-off clock where it is";
    t.s.harness.tap("root.gameMc.time_click.timerMc");
    EXPECT_FALSE(shell::isTruthy(&shell::Main::timerStop1));
    EXPECT_TRUE(t.clock()->visible());
    // About 1023 ms, so room for a single tick.
    t.s.harness.step(31);
    EXPECT_EQ(t.clock()->currentFrame(), before + 1);

    // Starts and resumes again while the clock runs: still one frame per tick.
    t.r->initGame();
    // Repeated starts must replace the interval, not add one. From frame 1, five ticks in 5000 ms
    // give frame 6; a leftover interval would push the clip further.
    t.r->initGame();
    t.r->pauseHandler();
    t.r->resumeHandler();
    t.r->resumeHandler();
    const std::int64_t t0 = t.s.now();
    stepToTime(t, t0, 5'000);
    EXPECT_EQ(t.clock()->currentFrame(), 6);
}

// Pause, menu and resume depend on the phase: before Start and after the end they leave both the
// page and the clock alone. In between, pause opens page 4 and the menu page 5, and resuming from
// either returns to Running.
TEST(RestaurantRun, PauseAndMenuOnlyWhileRunning)
{
    Resto t;
    t.enter();
    t.r->pauseHandler();
    t.r->cdHandler();
    EXPECT_EQ(t.panelPage(), 1) << "before Start";
    EXPECT_EQ(t.r->timeControlId, 0u);
    t.r->resumeHandler();
    EXPECT_EQ(t.r->timeControlId, 0u) << "no clock for a run never begun";

    t.start();
    t.s.harness.tap("root.gameMc.pause_btn");
    EXPECT_EQ(t.panelPage(), 4);
    EXPECT_EQ(t.r->timeControlId, 0u);
    // The holder needs these frames to open before its buttons are tapped.
    t.s.harness.step(12);
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.resume_btn");
    EXPECT_EQ(t.r->phase(), RunPhase::Running);
    EXPECT_EQ(t.panelPage(), 8);
    t.s.harness.step(12);
    t.s.harness.tap("root.gameMc.cd_btn");
    EXPECT_EQ(t.panelPage(), 5);
    t.s.harness.step(12);
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.resume_mc");
    EXPECT_EQ(t.r->phase(), RunPhase::Running);

    // Reaching frame 60 ends the run by itself, with no tick involved, so tests can jump there.
    t.clock()->gotoAndStop(60);
    ASSERT_EQ(t.r->phase(), RunPhase::Ended);
    t.r->pauseHandler();
    t.r->cdHandler();
    t.r->resumeHandler();
    EXPECT_EQ(t.panelPage(), 2) << "after the end";
    EXPECT_EQ(t.r->timeControlId, 0u);
}

// A penalty counts only if something is left afterwards: 6 - 5 gives 1, but at 5 the score stays
// 5. The screen text and ToolMain::score follow the number as strings.
TEST(RestaurantRun, ScoreRule)
{
    Resto t;
    t.enter();
    t.start();
    const struct {
        int score, points, after;
    } rows[] = {{5, -5, 5}, {6, -5, 1}, {0, 13, 13}, {20, -5, 15}};
    for (const auto& row : rows) {
        t.r->score = row.score;
        t.r->changeScore(row.points);
        EXPECT_EQ(t.r->score, row.after) << row.score << " " << row.points;
        EXPECT_EQ(t.screenText("score_Txt"), std::to_string(row.after));
        EXPECT_EQ(shell::ToolMain::score, std::to_string(row.after));
    }
    t.r->score = 45;
    t.r->changeScore(5);
    EXPECT_EQ(t.r->phase(), RunPhase::Running) << "the goal reached with the clock on ends nothing";
    // With the clock switched off no tick can end the run, so reaching the goal does: 45 + 5 meets
    // 50 and the success page opens.
    shell::Main::timerStop1 = true;
    t.r->score = 45;
    t.r->changeScore(5);
    EXPECT_EQ(t.r->phase(), RunPhase::Ended);
    EXPECT_EQ(t.panelPage(), 3);
}

// The stored total is the starting score, whether stored as text or as a number. Since it can
// already exceed the goal, the goal check belongs to a score change, not to the start or to the
// switch.
TEST(RestaurantRun, StoredTotalCarriesIntoTheRun)
{
    {
        Resto t;
        t.enter({{"totalScore", "55"}});
        t.start();
        EXPECT_EQ(t.r->score, 55);
        shell::Main::timerStop1 = true;
        t.s.harness.step(40);
        EXPECT_EQ(t.r->phase(), RunPhase::Running) << "switching off above the goal ends nothing";
        // Even a deduction triggers the check: 55 - 5 is 50, which still meets the level 1 goal.
        t.r->changeScore(-5);
        EXPECT_EQ(t.r->score, 50);
        EXPECT_EQ(t.r->phase(), RunPhase::Ended);
        EXPECT_EQ(t.panelPage(), 3);
    }
    {
        Resto t;
        t.enter({{"totalScore", 55}, {"gameLevel", 2}});
        t.start();
        shell::Main::timerStop1 = true;
        // 55 + 24 is 79, one short of the level 2 goal of 80; the 25 tried next meets it exactly.
        t.r->changeScore(24);
        EXPECT_EQ(t.r->phase(), RunPhase::Running);
        t.r->score = 55;
        t.r->changeScore(25);
        EXPECT_EQ(t.r->score, 80);
        EXPECT_EQ(t.r->phase(), RunPhase::Ended);
        EXPECT_EQ(t.panelPage(), 3);
    }
}

// Numeric text is accepted and fractions are cut, so 7.9 becomes 7. Unreadable text, zero and
// negative values fall back to level 1 and score 0, and a total of 1e12 is held at the largest
// int.
TEST(RestaurantRun, StoreNumbersReadSafely)
{
    const struct {
        nlohmann::json level, total;
        int wantLevel, wantScore;
    } rows[] = {{2, "7", 2, 7}, {"3", 7.9, 3, 7}, {"x", "y", 1, 0}, {0, -4, 1, 0}, {-3, 1e12, 1, 2147483647}};
    for (const auto& row : rows) {
        Resto t;
        t.enter({{"gameLevel", row.level}, {"totalScore", row.total}});
        t.start();
        EXPECT_EQ(t.r->gameLevel, row.wantLevel) << row.level.dump();
        EXPECT_EQ(t.r->score, row.wantScore) << row.total.dump();
        EXPECT_GE(t.r->eachTime, 1000);
    }
}

// Next raises the level, carries the score over and removes the lock's key, so the lock shows
// again in the new run. The second tap must not raise the level to 3.
TEST(RestaurantRun, NextStoresTheLevelAndTotalOnceAndClosesTheLock)
{
    Resto t;
    t.enter({{"totalScore", 50}, {"qelto_buns03", 1}});
    EXPECT_FALSE(t.r->getChildByName("locker_02")->visible());
    t.start();
    t.clock()->gotoAndStop(60);
    ASSERT_EQ(t.panelPage(), 3);
    EXPECT_EQ(t.r->totalScore, 50) << "coins take the score";
    t.s.harness.step(12);
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.next_btn");
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.next_btn");   // While the holder closes.
    EXPECT_EQ(t.r->gameLevel, 2) << "a double tap counts once";
    auto& data = t.s.root->sharedObj()->data();
    EXPECT_EQ(data["gameLevel"], 2);
    // The total is written back as text although it was seeded as a number; the level stays a
    // number.
    EXPECT_EQ(data["totalScore"], "50");
    EXPECT_FALSE(data.contains("qelto_buns03"));
    const auto disk = diskStore(t);
    EXPECT_EQ(disk.value("gameLevel", 0), 2) << "written to disk with the new values";
    EXPECT_EQ(disk.value("totalScore", ""), "50");
    EXPECT_FALSE(disk.contains("qelto_buns03"));
    EXPECT_TRUE(t.r->getChildByName("locker_02")->visible());
    EXPECT_EQ(t.r->phase(), RunPhase::Running);
    EXPECT_EQ(t.r->goalScore, 80);
    EXPECT_EQ(t.r->score, 50);
    EXPECT_EQ(t.screenText("level_Txt"), "2");
}

// The score falls back to the stored 20, not to the 33 reached. Page 2 shows the goal in
// income_Txt and the reached score in total_Txt.
TEST(RestaurantRun, ReplayStartsAgainFromTheStoredTotalOnce)
{
    Resto t;
    t.enter({{"totalScore", 20}});
    t.start();
    t.r->changeScore(13);
    t.clock()->gotoAndStop(60);
    ASSERT_EQ(t.panelPage(), 2);
    EXPECT_EQ(t.panelText("income_Txt"), "50");
    EXPECT_EQ(t.panelText("total_Txt"), "33");
    t.s.harness.step(12);
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.replay_btn");
    EXPECT_EQ(t.r->phase(), RunPhase::Running);
    EXPECT_EQ(t.r->score, 20);
    EXPECT_EQ(t.r->gameLevel, 1);
    EXPECT_EQ(t.r->totalScore, 0) << "a failed run earns no coins";
    const auto interval = t.r->timeControlId;
    // Called directly because the run is already going; an unchanged id shows that the interval
    // was not restarted.
    t.r->replayHandler();
    EXPECT_EQ(t.r->timeControlId, interval) << "a second tap starts nothing";
}

// The run ends at 80, above the goal, yet leaving by the menu keeps the stored 50. Only Next
// writes a result.
TEST(RestaurantRun, MenuLeavesWithoutStoringAndTheVisitStartsFresh)
{
    Resto t;
    t.enter({{"totalScore", 50}});
    t.start();
    t.r->changeScore(30);
    t.clock()->gotoAndStop(60);
    t.s.harness.step(12);
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.menu_btn");
    EXPECT_EQ(t.s.root->currentLabel(), "level_select");
    EXPECT_TRUE(shell::isTruthy(&shell::Main::timerStop1));
    auto& data = t.s.root->sharedObj()->data();
    EXPECT_EQ(data["totalScore"], 50);
    EXPECT_EQ(data["gameLevel"], 1);
    EXPECT_EQ(t.s.text("root.levelfind1.txt"), "1");
}

} // namespace

namespace {

TEST(RestaurantRun, HelpScreenBackReturnsToAFreshGameFrame)
{
    restotest::Resto t;
    t.enter({{"gameLevel", 3}});
    t.start();
    // Coins live only in memory, so this value must be gone after the return, while level 3 comes
    // back from the store.
    t.r->totalScore = 40;
    EXPECT_FALSE(t.r->getChildByName("help_btn")->visible()) << "nothing leads to the help screen";
    t.r->stop();
    // Called directly, since the button for it is hidden.
    t.r->helpGame();
    EXPECT_EQ(t.r->currentLabel(), "help");
    t.s.harness.step(1);
    t.s.harness.tap("root.gameMc.back_btn");
    EXPECT_EQ(t.r->currentLabel(), "game");
    t.s.harness.step(12);
    EXPECT_EQ(t.r->totalScore, 0);
    EXPECT_EQ(t.r->gameLevel, 3);
    EXPECT_EQ(t.panelPage(), 1) << "the start page again";
    EXPECT_EQ(t.holderFrame(), 10);
    EXPECT_EQ(t.r->timeControlId, 0u) << "no clock runs on the start page";
}

} // namespace
