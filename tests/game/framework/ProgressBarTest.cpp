/*
 * Drives a ProgressBar clip through step counts and checks where its playhead comes to rest.
 * setTotalStep() and setCurrentStep() set a goal percentage, the bar plays towards that frame, and
 * settle() steps the harness until it gets there. The bar also answers MENU_CHANGE on the global
 * event bus, so two bars alive at once both react to one send.
 */
#include "FrameworkFixture.h"

#include "game/com/drelm/webgame/commonLink/ProgressBar.h"

#include <gtest/gtest.h>

using namespace fwtest;
using com::drelm::webgame::commonLink::ProgressBar;

namespace {

struct BarFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness(false, {kBareBar});
    std::shared_ptr<ProgressBar> bar = std::dynamic_pointer_cast<ProgressBar>(createClip(*h, "ProgressBar"));

    BarFixture() { h->addRoot(bar); }
    // Frames until the bar rests (at most a full sweep).
    void settle() { h->stepUntil([&] { return !bar->isMovingToGoal(); }, 120); }
};

TEST_F(BarFixture, GoalIsTheCutPercentageAndTheBarStopsThere)
{
    // The goal is current * 100 / total cut to a whole number: 1 of 21 gives 4 (from 4.76) and 2
    // of 3 gives 66. With a total of 0, a current step of 1 counts as full.
    const struct {
        int total, current, goal;
    } rows[] = {
        {21, 1, 4}, {21, 21, 100}, {3, 1, 33}, {3, 2, 66}, {3, 3, 100},
        {3, 5, 100},   // Above the total: never beyond 100.
        {1, 0, 0},     // Empty: the first frame.
        {0, 0, 0},     // No units: nothing to divide.
        {0, 1, 100},
    };
    for (const auto& row : rows) {
        bar->setTotalStep(row.total);
        settle();
        bar->setCurrentStep(row.current);
        EXPECT_EQ(bar->goal(), row.goal) << row.total << "/" << row.current;
        settle();
        // Frames count from 1, so goal 0 rests on frame 1; any other goal is its own frame number.
        EXPECT_EQ(bar->currentFrame(), std::max(1, row.goal)) << row.total << "/" << row.current;
        EXPECT_FALSE(bar->isPlaying()) << row.total << "/" << row.current;
    }
}

// Before a total is set, setCurrentStep() logs the step but gives the bar no goal, so the clip
// goes on looping.
TEST_F(BarFixture, FreeRunsUntilATotalIsSet)
{
    h->step(5);
    EXPECT_TRUE(bar->isPlaying());
    bar->setCurrentStep(5);
    EXPECT_TRUE(h->log().contains("currentStep 5"));
    EXPECT_FALSE(bar->isMovingToGoal());
    h->step(120);
    EXPECT_TRUE(bar->isPlaying());
}

TEST_F(BarFixture, AResetShowsTheFirstFrameOnTheNextFrame)
{
    bar->setTotalStep(10);
    bar->setCurrentStep(6);
    settle();
    ASSERT_EQ(bar->currentFrame(), 60);
    // Going back is a jump, not a reverse play: the playhead goes from 60 to 1 in a single step.
    bar->setCurrentStep(0);
    h->step(1);
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_FALSE(bar->isPlaying());
}

TEST_F(BarFixture, ARaisedGoalIsPlayedOnToWithoutStopping)
{
    bar->setTotalStep(10);
    bar->setCurrentStep(2);
    // Raises the goal on the way, at about frame 10 of 20. Passing frame 20 while still playing
    // shows that the old goal no longer stops the bar.
    ASSERT_TRUE(h->stepUntil([&] { return bar->currentFrame() >= 10; }, 30));
    bar->setCurrentStep(4);
    h->stepUntil([&] { return bar->currentFrame() > 20; }, 30);
    EXPECT_TRUE(bar->isPlaying());
    settle();
    EXPECT_EQ(bar->currentFrame(), 40);
    EXPECT_EQ(h->log().count("结束"), 1);
}

TEST_F(BarFixture, FillsOnMenuChangeOfTypeAdd)
{
    // "add" copies the total into the current step, so 2 of 4 becomes 4. A total of -1 in the
    // table means setTotalStep() is not called, and the bar's current step then becomes -1.
    const struct {
        const char* name;
        std::optional<std::string> dataType;
        int total, current, after;
        bool fillLine;
    } rows[] = {
        {"no dataType", std::nullopt, 4, 2, 2, false},
        {"other dataType", std::string("x"), 4, 2, 2, false},
        {"add", std::string("add"), 4, 2, 4, true},
        {"add when complete", std::string("add"), 4, 4, 4, false},
        {"add without total", std::string("add"), -1, 2, -1, true},
    };
    for (const auto& row : rows) {
        // The previous row's bar is gone by now, as this pointer was its owner and it never joined
        // the stage; otherwise the count of 2 below would grow.
        auto fresh = std::dynamic_pointer_cast<ProgressBar>(createClip(*h, "ProgressBar"));
        if (row.total != -1)
            fresh->setTotalStep(row.total);
        fresh->setCurrentStep(row.current);
        h->log().clear();
        API::eventListener().send(gt::GameType::MENU_CHANGE, 1, row.dataType);
        EXPECT_EQ(fresh->currentStep(), row.after) << row.name;
        EXPECT_EQ(h->log().count("show passbvar "), 2) << row.name;   // The fixture's bar too.
        EXPECT_EQ(h->log().contains("实际上没有完成，当前步骤：" + std::to_string(row.current)), row.fillLine) << row.name;
    }
}

TEST_F(BarFixture, TotalLogsAndEmpties)
{
    bar->setTotalStep(3);
    EXPECT_EQ(linesAmong(h->log(), {"谁用了 ", "currentStep 0", "totalStep 3"}),
              (std::vector<std::string>{"谁用了 ", "currentStep 0", "totalStep 3"}));
    EXPECT_EQ(bar->goal(), 0);
}

TEST_F(BarFixture, EndsItsSubscriptionWhenItLeavesTheStage)
{
    EXPECT_EQ(API::eventListener().count(gt::GameType::MENU_CHANGE), 1);
    // The fixture still owns the bar, so it is leaving the stage, not destruction, that ends the
    // subscription.
    h->stage().removeChild(bar.get());
    EXPECT_FALSE(API::eventListener().hasType(gt::GameType::MENU_CHANGE));
}

} // namespace
