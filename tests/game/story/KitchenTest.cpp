// The kitchen cleaning: the bin, the tools and their surfaces, the oven's prompts, praise and
// the stage's timing.
#include "StoryFixture.h"

#include <vector>

namespace {

using storytest::G;
using storytest::K;
using storytest::Story;

TEST(StoryKitchen, BinTakesTheEightInAnyOrderAndThenTheTools)
{
    const struct {
        const char* name;
        std::vector<int> order;
        int framesBetween;   // 0: every drop inside the previous segment.
    } rows[] = {{"in order, settled", {1, 2, 3, 4, 5, 6, 7, 8}, 12},
                {"backwards, rushed", {8, 7, 6, 5, 4, 3, 2, 1}, 0},
                {"mixed", {3, 8, 1, 6, 2, 7, 4, 5}, 4}};
    for (const auto& row : rows) {
        Story s;
        s.enter(5);
        s.kitchen();
        // A miss first: the item comes back and can be taken again.
        s.harness.drag(K + ".p1", rt::Point{900, 700}, 2);
        EXPECT_TRUE(s.clip(K + ".p1")->visible()) << row.name;
        EXPECT_EQ(s.frame(G + ".dragMc"), 1) << row.name;
        for (int p : row.order) {
            s.harness.drag(K + ".p" + std::to_string(p), K + ".dustBin", 2);
            EXPECT_EQ(s.frame(K + ".p" + std::to_string(p)), 3) << row.name << " item " << p;
            s.harness.step(row.framesBetween);
        }
        EXPECT_EQ(s.game()->countNum1, 0) << row.name << ": no tool before the last segment's end";
        s.harness.step(12);   // The eighth segment ends; the bin leaves.
        EXPECT_EQ(s.game()->countNum2, 0) << row.name;
        s.untilTool(1, 90);
        EXPECT_EQ(s.game()->countNum1, 1) << row.name;
    }
}

// Tool 2 held between two plates cleans both: two gauge steps a move; 147 steps in all.
TEST(StoryKitchen, ToolTwoOverTwoPlatesStepsTheGaugeTwice)
{
    Story s;
    s.enter(5);
    s.kitchen();
    s.binAll();
    s.untilTool(1, 120);
    s.harness.tap(G + ".toolMc.tool1");
    s.moves(K + ".d1", 49);
    EXPECT_EQ(s.frame(K + ".d1"), 51);
    s.untilTool(2, 120);
    s.harness.tap(G + ".toolMc.tool2");
    auto* d2 = s.clip(K + ".d2");
    auto* d3 = s.clip(K + ".d3");
    const rt::Rectangle a = d2->getBounds(&s.stage()), b = d3->getBounds(&s.stage());
    const rt::Point between{(a.x + a.width + b.x) / 2, a.y + a.height / 2};
    const std::string bar = G + ".loadMc.bar";
    s.harness.move(between);
    EXPECT_EQ(s.frame(K + ".d2"), 3);
    EXPECT_EQ(s.frame(K + ".d3"), 3);
    EXPECT_EQ(s.frame(bar), 3);
    s.moves(K + ".d4", 49);
    EXPECT_EQ(s.frame(K + ".d4"), 51);
    for (int i = 0; i < 47; ++i)
        s.harness.move(between);
    EXPECT_EQ(s.frame(K + ".d2"), 50);
    EXPECT_EQ(s.frame(bar), 146) << "145 steps so far";
    EXPECT_EQ(s.game()->countNum2, 1);
    s.harness.move(between);
    EXPECT_EQ(s.frame(K + ".d2"), 51);
    EXPECT_EQ(s.frame(K + ".d3"), 51);
    EXPECT_EQ(s.frame(G + ".dragMc"), 1) << "the tool is put away after the last surface";
    EXPECT_EQ(s.frame(G + ".toolMc"), 2);
    s.untilTool(3, 120);
}

// Brings tool n to the shelf, as the end of tool n - 1 does.
void offer(Story& s, int n)
{
    s.game()->countNum1 = n - 1;
    s.game()->L3_Fun4();
    s.untilTool(n, 60);
}

TEST(StoryKitchen, SprayMayStartOnEitherWindowAndThePromptsGuardTheOven)
{
    Story s;
    s.enter(5);
    s.kitchen();
    auto* g = s.game();
    offer(s, 3);
    s.harness.tap(G + ".toolMc.tool3");
    EXPECT_EQ(s.frame(K + ".d5"), 2);
    s.harness.move(K + ".d6");
    EXPECT_TRUE(s.clip(K + ".d6")->isPlaying());
    EXPECT_EQ(s.frame(G + ".dragMc"), 1);
    s.harness.step(24);
    EXPECT_EQ(s.frame(K + ".d6"), 25);
    EXPECT_EQ(s.frame(G + ".dragMc"), 13) << "the spray comes back to the pointer";
    s.harness.move(K + ".d5");
    s.harness.step(24);
    EXPECT_EQ(g->countNum4, 0);
    s.untilTool(4, 120);

    // Tool 7: bbtn1 only while a prompt shows it.
    offer(s, 7);
    s.harness.tap(G + ".toolMc.tool7");
    s.harness.move(K + ".d10.hit1");
    s.harness.step(2);
    EXPECT_EQ(s.frame(K + ".d10"), 3);
    EXPECT_FALSE(s.harness.find(G + ".arrowMc.bbtn1"));
    s.harness.step(15);
    ASSERT_TRUE(s.harness.find(G + ".arrowMc.bbtn1"));
    s.harness.tap(G + ".arrowMc.bbtn1");
    EXPECT_EQ(s.frame(G + ".arrowMc"), 1);
    s.harness.step(2);
    EXPECT_TRUE(s.clip(K + ".d10")->isPlaying());
    s.harness.tap(rt::Point{885, 330});   // Where the prompt was: nothing now.
    s.harness.step(30);
    EXPECT_EQ(s.frame(K + ".d10"), 33);
    s.harness.step(16);
    s.harness.tap(G + ".arrowMc.bbtn1");
    s.harness.step(30);
    EXPECT_EQ(s.frame(K + ".d10"), 61);
}

// Tool 8 hands over 1000 ms after the fridge's animation, without praise.
TEST(StoryKitchen, ToolEightWaitsOneSecond)
{
    Story s;
    s.enter(5);
    s.kitchen();
    offer(s, 8);
    s.harness.tap(G + ".toolMc.tool8");
    s.harness.move(K + ".d11");
    ASSERT_TRUE(s.harness.stepUntil([&] { return s.frame(K + ".d11") == 25; }, 40));
    const std::int64_t end = s.now();
    s.mixer().clearPlayed();
    s.advance(999 - (s.now() - end));
    s.fireDue();
    EXPECT_EQ(s.played().count("panel2"), 0u);
    s.advance(1);
    s.fireDue();
    EXPECT_EQ(s.played().count("panel2"), 1u) << "the shelf comes back";
    EXPECT_FALSE(s.clip(G + ".dreamMc1")->visible());
}

TEST(StoryKitchen, PraiseFrameFromTheRandomNumber)
{
    const struct {
        double random;
        int frame;
    } rows[] = {{0.0, 1}, {0.1666, 1}, {1.0 / 6, 2}, {0.5, 4}, {0.99999999, 6}};
    for (const auto& row : rows)
        EXPECT_EQ(story::GameMain::praiseFrame(row.random), row.frame) << row.random;
}

// The stage's delays on both sides of their edges: the bin starts at 500 ms, the rubbish is
// pickable 1000 ms later, a praise hides after 2500 ms.
TEST(StoryKitchen, DelaysFireOnTheirMillisecond)
{
    Story s;
    s.enter(5);
    s.game()->gotoAndStop("level2");
    s.mixer().clearPlayed();
    const std::int64_t start = s.now();
    auto* bin = s.clip(K + ".dustBin");
    s.advance(499);
    s.fireDue();
    EXPECT_EQ(s.played().count("panel2"), 0u);
    s.mixer().clearPlayed();
    s.advance(1);
    s.fireDue();
    EXPECT_EQ(s.played().count("panel2"), 1u);
    EXPECT_EQ(bin->x(), -666);
    s.advance(999);
    s.fireDue();
    EXPECT_EQ(s.frame(K + ".p1"), 1);
    s.advance(1);
    s.fireDue();
    EXPECT_EQ(s.frame(K + ".p1"), 2);
    EXPECT_EQ(s.now() - start, 1500);

    auto* g = s.game();
    g->L3_Fun7();
    g->L3_Fun7();   // Two spray ends: praise, then the next tool 2500 ms later.
    auto* pop = s.clip(G + ".dreamMc1");
    EXPECT_TRUE(pop->visible());
    s.advance(2499);
    s.fireDue();
    EXPECT_TRUE(pop->visible());
    s.advance(1);
    s.fireDue();
    EXPECT_FALSE(pop->visible());

    // After the exit of the stage nothing pending acts.
    g->L3_Fun7();
    g->L3_Fun7();
    g->removeAllFun1();
    EXPECT_FALSE(g->hasStageHandlers());
    s.mixer().clearPlayed();
    s.advance(3000);
    s.fireDue();
    EXPECT_TRUE(pop->visible());
    EXPECT_EQ(s.played().count("panel2"), 0u);
}

} // namespace
