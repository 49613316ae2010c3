/*
 * Walks the aids workbench as a user would, tapping its next button from station to station and
 * reading the texts it shows. The fixture builds the workbench from the project's own library with
 * the accelerometer switched on beforehand, and goTo() moves on until the wanted label is current.
 */
#include "AidsFixture.h"

#include "game/workbench/AidsWorkbench.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

using namespace aidtest;

namespace {

struct WorkbenchFixture : ::testing::Test {
    rt::testing::Harness h;   // The project's library.
    workbench::AidsWorkbench* bench = nullptr;

    void SetUp() override
    {
        setAccelerometer(true);
        bench = dynamic_cast<workbench::AidsWorkbench*>(h.createRoot("AidsWorkbench"));
        ASSERT_TRUE(bench);
        h.step();
    }
    void goTo(const char* label)
    {
        // There are nine stations in the round, so nine taps reach any label from any start; an
        // unknown one fails below instead of looping forever.
        for (int i = 0; i < 9 && bench->currentLabel() != label; ++i)
            h.tap("root.nextBtn");
        ASSERT_EQ(bench->currentLabel(), label);
    }
    std::string text(const char* path) { return h.findAs<rt::TextField>(path)->text(); }
};

TEST_F(WorkbenchFixture, NextGoesRoundTheStations)
{
    EXPECT_EQ(bench->currentLabel(), "tap");
    EXPECT_EQ(text("root.count"), "progress 0 menu 0");
    // The ninth tap comes back to the first station, which shows that the round closes.
    for (const char* label : {"drag", "mul", "cut", "stir", "whirl", "arrow", "fx", "end", "tap"}) {
        h.tap("root.nextBtn");
        EXPECT_EQ(bench->currentLabel(), label);
        EXPECT_TRUE(h.find("root.st")) << label;
    }
    EXPECT_EQ(h.stage().numChildren(), 1);
}

TEST_F(WorkbenchFixture, FxCountsTheDetectorsAndSwings)
{
    goTo("fx");
    h.step(20);   // A shake needs the clock past its gap of 500 ms since the start.
    EXPECT_EQ(text("root.st.accel"), "shake 0 tilt 0 jump 0");
    h.accel(0, 0, 2);     // A shake and a jump.
    h.accel(-0.5, 0, 0);  // A tilt to either side.
    EXPECT_EQ(text("root.st.accel"), "shake 1 tilt 1 jump 1");

    auto* swing = h.find("root.st.swing");
    h.press("root.st.swing");
    h.move(rt::Point{swing->x() + 60, swing->y()});
    h.step();
    EXPECT_GT(swing->rotation(), 1);   // Leaning the way it moves.
    h.release(rt::Point{swing->x(), swing->y()});

    h.tap("root.st.shakeBtn");
    EXPECT_EQ(h.find("root")->className(), "AidsWorkbench");
    // The popup is added as the workbench's last child, on top of the station, not as a second
    // root on the stage.
    auto* popup = bench->getChildAt(bench->numChildren() - 1);
    EXPECT_EQ(popup->className(), "ShakeUi");
    h.tap(rt::Point{640, 384});   // A tap on the popup closes it.
    // Only the addresses are compared, because the popup may no longer exist after the tap.
    EXPECT_NE(bench->getChildAt(bench->numChildren() - 1), popup);
    h.tap("root.nextBtn");
    EXPECT_EQ(bench->currentLabel(), "end");
    EXPECT_EQ(h.stage().numChildren(), 1);
}

} // namespace
