// The order card on its real asset: the draw of every level over many seeds, the price, the
// judged lists and the number displays.
#include "game/modes/serving/Tool.h"
#include "game/steps1/NumberClips.h"
#include "game/steps1/ServingParts.h"
#include "runtime/core/Random.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using modes::serving::Tool;
using steps1::OrderCard;

// The buttons of a level: a1, a2, a7, then one more per level in this order.
std::vector<std::string> levelButtons(int level)
{
    // The 15 entries are enough for level 16, which adds level - 1 of them; a higher level would
    // read past the end.
    static const char* added[] = {"a3", "a4", "a9", "a5", "a10_1", "a6", "a8", "a10_2",
                                  "a11", "a11_1", "a10", "a11_2", "a12_1", "a12", "a12_2"};
    std::vector<std::string> names = {"a1", "a2", "a7"};
    for (int i = 0; i < level - 1; ++i)
        names.push_back(added[i]);
    return names;
}

// Fills the two static lists that the draw picks from. A name with '_' is a side item and is kept
// whole, and any other becomes a number, so "a10_1" goes to liaoArr and "a10" gives 10 in caiArr.
// "a1" is left out because 1 is the bun, not an ingredient to draw.
void unlockLevel(int level)
{
    Tool::caiArr.clear();
    Tool::liaoArr.clear();
    for (const auto& n : levelButtons(level)) {
        if (n.find('_') != std::string::npos)
            Tool::liaoArr.push_back(n);
        else if (n != "a1")
            Tool::caiArr.push_back(std::stoi(n.substr(1)));
    }
}

struct CardBench {
    rt::testing::Harness h;
    std::shared_ptr<OrderCard> card;
    CardBench()
    {
        card = h.library().createAs<OrderCard>("元件144_969");
        // gtest's ASSERT macros return from the function and cannot be used in a constructor, so a
        // missing asset ends the test by an exception.
        if (!card)
            throw rt::testing::HarnessError("no order card asset");
        h.stage().addChild(card);
    }
    // Tool's lists are static and would otherwise carry over into the next test.
    ~CardBench() { Tool::resetForTests(); }
};

TEST(LevelShopOrderCard, EveryLevelDrawsValidOrdersOverManySeeds)
{
    CardBench b;
    // Both tables are indexed by level, with index 0 unused: the side items unlocked, and the
    // highest layout the level may draw. Level 6 is the first with a side item, a10_1.
    const int sideCount[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6};
    const int lastLayout[] = {0, 2, 3, 4, 4, 4, 8, 8, 8, 8, 8, 12, 12, 12, 16, 16, 16};
    for (int level = 1; level <= 16; ++level) {
        unlockLevel(level);
        ASSERT_EQ(int(Tool::liaoArr.size()), sideCount[level]) << level;
        std::set<int> layoutsSeen;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            // Gives each pair of level and seed its own fixed start, so a failing row can be
            // repeated from the numbers in its message.
            rt::services().random->seed(seed * 7919 + std::uint64_t(level));
            b.card->Rand(level);
            const auto& card = *b.card;
            const int layout = card.conter()->currentFrame();
            const std::string row = "level " + std::to_string(level) + " seed " + std::to_string(seed);
            ASSERT_GE(layout, 1) << row;
            ASSERT_LE(layout, lastLayout[level]) << row;
            layoutsSeen.insert(layout);

            // The stack, bottom-up: bottom bun, LV4, the middle layers, the top bun.
            const auto stack = OrderCard::stackNames(layout);
            ASSERT_EQ(card.getArr, stack) << row;
            // LV4 has no bun frame, so its frame 1 is ingredient 2 and the number is one above the
            // frame. The middle layers show ingredient n on frame n.
            std::vector<int> ingredients = {card.layer("LV4")->currentFrame() + 1};
            for (std::size_t i = 2; i + 1 < stack.size(); ++i)
                ingredients.push_back(card.layer(stack[i])->currentFrame());
            EXPECT_EQ(card.layer(stack.back())->currentFrame(), 1) << row << ": the top is a bun";
            // A set drops repeats, so equal sizes mean that no ingredient comes twice in one
            // order.
            EXPECT_EQ(std::set<int>(ingredients.begin(), ingredients.end()).size(), ingredients.size()) << row;
            for (int n : ingredients)
                EXPECT_NE(std::find(Tool::caiArr.begin(), Tool::caiArr.end(), n), Tool::caiArr.end())
                    << row << ": ingredient " << n << " is no button of the level";

            // Side items: buttons of the level, listed from LV12 down to LV8.
            int sidePrice = 0;
            ASSERT_EQ(card.getArr1.size(), card.getArr2.size()) << row;
            for (std::size_t i = 0; i < card.getArr1.size(); ++i) {
                // Swaps the "LV" for "a" to get the button's name: "LV11_2" becomes "a11_2".
                const std::string button = "a" + card.getArr1[i].substr(2);
                EXPECT_NE(std::find(Tool::liaoArr.begin(), Tool::liaoArr.end(), button), Tool::liaoArr.end())
                    << row << ": " << card.getArr1[i];
                sidePrice += card.getArr1[i].rfind("LV11", 0) == 0 ? 2 : 1;
                if (i > 0)
                    EXPECT_GT(std::stoi(card.getArr2[i - 1].substr(2)), std::stoi(card.getArr2[i].substr(2))) << row;
            }
            // Both buns are free, each layer between them costs 1, an LV11 side item 2 and any
            // other side item 1.
            EXPECT_EQ(card.meny, int(stack.size()) - 2 + sidePrice) << row;
            // At these levels a10_1 is the one side item unlocked, so a layout with a place for
            // one must show it.
            if (level >= 6 && level <= 8 && layout >= 5)
                EXPECT_EQ(card.getArr1, std::vector<std::string>{"LV10_1"}) << row;
            if (layout >= 13) {
                EXPECT_EQ(card.layer("LV11")->currentFrame(), 1) << row;
                EXPECT_EQ(card.layer("LV12")->currentFrame(), 1) << row;
            }
            EXPECT_EQ(card.tot, OrderCard::patienceFor(level)) << row;
            EXPECT_FALSE(card.isDie) << row;
            EXPECT_EQ(card.loading()->currentFrame(), 100) << row;
        }
        // Together with the bounds checked above, an equal count means that each layout from 1 to
        // the highest came up at least once in the 300 draws.
        EXPECT_EQ(int(layoutsSeen.size()), lastLayout[level]) << "level " << level << " draws every candidate";
    }
}

TEST(LevelShopOrderCard, PricesOfTheSmallestAndTheLargestLayout)
{
    CardBench b;
    const struct { int layout; std::vector<std::pair<std::string, int>> frames; int price; } rows[] = {
        {1, {{"LV5", 1}, {"LV4", 1}, {"LV3", 1}}, 1},
        {4, {{"LV5", 1}, {"LV4", 1}, {"LV3", 3}, {"LV2", 4}, {"LV1", 5}, {"LV0", 1}}, 4},
        {6, {{"LV9", 3}}, 4},                        // Four layers and a kind-11 slot.
        {10, {{"LV8", 1}, {"LV9", 4}}, 5},
        {16, {{"LV10", 2}, {"LV11", 1}, {"LV12", 1}}, 8},
    };
    for (const auto& row : rows) {
        // Lays the card out by hand and lets Reset() work out the lists and the price from the
        // frames shown, with no random draw. Layout 16 has four layers between the buns, plus 1
        // for LV12, 2 for LV11 and 1 for LV10, which makes 8.
        b.card->conter()->gotoAndStop(row.layout);
        for (const auto& [name, frame] : row.frames)
            b.card->layer(name)->gotoAndStop(frame);
        b.card->Reset();
        EXPECT_EQ(b.card->meny, row.price) << "layout " << row.layout;
    }
    // The card still shows layout 16 from the last row. The number after '_' is the layer's frame,
    // so LV10 on frame 2 is listed as "LV10_2".
    EXPECT_EQ(b.card->getArr1, (std::vector<std::string>{"LV12_1", "LV11_1", "LV10_2"}));
    EXPECT_EQ(b.card->getArr2, (std::vector<std::string>{"LV12", "LV11", "LV10"}));
}

TEST(LevelShopOrderCard, PatienceBarAndItsEnd)
{
    CardBench b;
    unlockLevel(1);
    b.card->Rand(1);
    // Starts with the frame before the first tick, so frames[n] belongs to tick n while answers[n
    // - 1] does.
    std::vector<int> frames = {b.card->loading()->currentFrame()};
    std::vector<int> answers;
    for (int tick = 1; tick <= 21; ++tick) {
        answers.push_back(b.card->loadUpdate());
        frames.push_back(b.card->loading()->currentFrame());
    }
    // A new card rests on 100, then the bar starts low and fills. With 20 ticks in all, tick 1
    // gives 95 / 20 = 4, tick 2 gives 9 and tick 5 gives 23 (from 23.75).
    const std::vector<int> expectedStart = {100, 4, 9, 14, 19, 23, 28, 33};
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 8), expectedStart);
    EXPECT_EQ(frames[20], 95) << "cur * 95 / tot, not steps of 5";
    // loadUpdate() answers 2 while the order waits, 1 on the tick that ends it and 0 from then on.
    EXPECT_EQ(answers[18], 2);
    EXPECT_EQ(answers[19], 1) << "the 20th tick ends the order";
    EXPECT_EQ(answers[20], 0) << "an ended order counts no more";
    EXPECT_TRUE(b.card->isDie);
}

TEST(LevelShopOrderCard, LevelDigitsAndNumberClips)
{
    CardBench b;
    // Frames count from 1, so the digit 0 is on frame 10: level 5 is shown as 05, on frames 10 and
    // 5.
    const struct { int level, tens, ones; } rows[] = {{5, 10, 5}, {10, 1, 10}, {16, 1, 6}, {1, 10, 1}};
    for (const auto& row : rows) {
        b.card->showNum(row.level);
        EXPECT_EQ(b.card->childAs<rt::MovieClip>("a1")->currentFrame(), row.tens) << row.level;
        EXPECT_EQ(b.card->childAs<rt::MovieClip>("a2")->currentFrame(), row.ones) << row.level;
        EXPECT_FALSE(b.card->loading()->visible());
    }
    auto plain = b.h.library().createAs<steps1::FourDigits>("元件162_992");
    auto held = b.h.library().createAs<steps1::FourDigits>("元件210_991");
    ASSERT_TRUE(plain && held);
    plain->showNum(25);
    held->showNum(1090);
    // a0 is the ones digit, so the frames read from right to left: 25 gives 5, 2 and two leading
    // zeros on frame 10, and 1090 gives 10, 9, 10, 1. The second clip keeps its digits one level
    // deeper, in a child named "mc".
    const int plainFrames[] = {5, 2, 10, 10}, heldFrames[] = {10, 9, 10, 1};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "a" + std::to_string(i);
        EXPECT_EQ(plain->childAs<rt::MovieClip>(name)->currentFrame(), plainFrames[i]) << name;
        EXPECT_EQ(held->childAs<rt::MovieClip>(name)->childAs<rt::MovieClip>("mc")->currentFrame(), heldFrames[i]) << name;
    }
}

} // namespace
