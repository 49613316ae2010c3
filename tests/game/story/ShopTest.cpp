// The supermarket: buying over both pages, the release cases, the page arrows, Next and Done,
// the checkout and the hover effect.
#include "StoryFixture.h"

#include <algorithm>
#include <vector>

namespace {

using storytest::G;
using storytest::P;
using storytest::Story;

bool ticked(Story& s, int b) { return s.frame(P + ".ingredientsClip.ingredientsClip.nn" + std::to_string(b)) == 2; }

TEST(StoryShop, TenBuysInAnyOrderWithPraiseAfterTwoFiveAndEight)
{
    const std::vector<int> orders[] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 6, 1, 9, 2, 8, 3, 7, 4, 5}};
    for (const auto& order : orders) {
        Story s;
        s.enter();
        std::vector<int> praisedAt;
        for (int n = 0; n < 10; ++n) {
            s.buy(order[n]);
            EXPECT_TRUE(ticked(s, order[n]));
            EXPECT_FALSE(s.harness.findAs<rt::Sprite>(P + ".tool.toolM" + std::to_string(order[n]))->buttonMode());
            s.harness.step(25);   // The count step 600 ms after the drop, the praise 100 ms later.
            EXPECT_EQ(s.shop()->purchaseCount, n + 1);
            auto* pop = s.clip(P + ".dreamMc");
            if (pop->visible() && pop->currentLabel() != "end")
                praisedAt.push_back(n + 1);
            s.harness.step(75);   // Any praise is hidden again.
        }
        EXPECT_EQ(praisedAt, (std::vector<int>{2, 5, 8}));
        EXPECT_TRUE(s.clip(P + ".nextbut")->visible());
        EXPECT_FALSE(s.clip(P + ".ar1")->visible() || s.clip(P + ".ar2")->visible());
    }
}

TEST(StoryShop, FourReleaseCases)
{
    const struct {
        int item;
        bool onBasket;
        bool bought;
        bool wrongAnim;
    } rows[] = {{3, true, true, false}, {3, false, false, false}, {12, true, false, true}, {12, false, false, false}};
    for (const auto& row : rows) {
        Story s;
        s.enter();
        s.mixer().clearPlayed();
        s.buy(row.item, row.onBasket);
        const std::string item = P + ".tool.toolM" + std::to_string(row.item);
        const std::string what = std::to_string(row.item) + (row.onBasket ? " on" : " off");
        EXPECT_EQ(s.frame(item), row.bought ? 2 : 1) << what;
        EXPECT_EQ(s.frame(P + ".dragMc"), 1) << what;
        EXPECT_EQ(s.frame(P + ".arrMc01"), 1) << what;
        EXPECT_TRUE(s.stage().pointerVisible) << what;
        EXPECT_EQ(s.played().count("point"), row.bought ? 1u : 0u) << what;
        EXPECT_EQ(s.played().count("wrong"), row.bought ? 0u : 1u) << what;
        EXPECT_EQ(s.frame(P + ".wrongAnim") > 1, row.wrongAnim) << what;
        if (row.item <= 10)
            EXPECT_EQ(ticked(s, row.item), row.bought) << what;
    }
}

TEST(StoryShop, ArrowsTurnOnlyFromARestingShelf)
{
    Story s;
    s.enter();
    auto* shelf = s.clip(P + ".tool");
    s.harness.tap(P + ".ar2");
    s.harness.step();
    EXPECT_FALSE(s.clip(P + ".ar2")->visible());
    EXPECT_TRUE(s.clip(P + ".ar1")->visible());
    EXPECT_GT(shelf->x(), -1000);
    // While it slides, ar1 only sounds.
    s.harness.tap(P + ".ar1");
    s.harness.step(12);
    EXPECT_EQ(shelf->x(), -1000);
    EXPECT_TRUE(s.clip(P + ".ar1")->visible());
    shelf->setX(-999);
    s.harness.tap(P + ".ar1");
    s.harness.step(12);
    EXPECT_EQ(shelf->x(), -999);
    shelf->setX(-1000);
    s.harness.tap(P + ".ar1");
    s.harness.step(12);
    EXPECT_EQ(shelf->x(), 0);
}

// Next and Done take no press until their slides begin; Done after the tenth buy leaves
// for the kitchen.
TEST(StoryShop, NextAndDoneOnlyAfterTheirSlides)
{
    Story s;
    s.enter();
    for (const char* button : {"nextbut", "donebut"}) {
        EXPECT_FALSE(s.clip(P + "." + button)->visible()) << button;
        EXPECT_FALSE(s.harness.findAs<rt::Sprite>(P + "." + button)->buttonMode()) << button;
    }
    s.harness.tap(rt::Point{1000, 720});
    EXPECT_EQ(s.game()->currentLabel(), "level1");
    for (int b = 1; b <= 9; ++b) {
        s.buy(b);
        s.harness.step(25);
    }
    s.buy(10);
    s.harness.step(18);   // The count step is due 600 ms after the drop.
    EXPECT_FALSE(s.clip(P + ".nextbut")->visible());
    s.harness.step(3);
    EXPECT_TRUE(s.clip(P + ".nextbut")->visible());
    EXPECT_FALSE(s.clip(P + ".donebut")->visible());
    s.harness.step(25);
    EXPECT_TRUE(s.clip(P + ".donebut")->visible());
    s.harness.step(10);
    s.harness.tap(P + ".donebut");
    EXPECT_EQ(s.game()->currentLabel(), "level2");
}

TEST(StoryShop, ExitWithinTheCountDelayCountsNothing)
{
    Story s;
    s.enter();
    s.buy(1);
    auto shop = s.shop()->weakAs<story::purchaseeecopy_711>();
    s.shop()->removeAllList();
    EXPECT_FALSE(s.shop()->hasStageHandlers());
    s.harness.step(30);
    EXPECT_EQ(s.shop()->purchaseCount, 0);
}

// The checkout: a release over the bag counts only after the scan has set marker 5, 400 ms
// later; the tenth item brings the closing display and Done.
TEST(StoryShop, CheckoutScansBagsAndEnds)
{
    Story s;
    s.enter();
    s.buyAll();
    s.harness.step(60);
    s.harness.tap(P + ".nextbut");
    EXPECT_TRUE(s.clip(P + ".billingmc")->visible());
    EXPECT_FALSE(s.clip(P + ".basketMc")->visible());
    const std::string bag = P + ".billingmc.basketMc1";
    for (int k = 1; k <= 10; ++k) {
        ASSERT_TRUE(s.harness.stepUntil([&] { return s.frame(P + ".arrMc01") == 3; }, 80)) << k;
        s.harness.tap(P + ".billingmc.backmc");
        EXPECT_EQ(s.frame(P + ".dragMc"), 23 + k);
        EXPECT_FALSE(s.stage().pointerVisible);
        s.harness.release(bag);   // Not scanned yet: it stays on the pointer.
        EXPECT_EQ(s.frame(P + ".dragMc"), 23 + k);
        s.harness.move(P + ".billingmc.scann");
        EXPECT_EQ(s.frame(P + ".billingmc.amt"), k);
        EXPECT_EQ(s.frame(P + ".arrMc01"), 1);
        s.harness.move(bag);
        s.harness.release(bag);   // Within 400 ms of the scan: nothing.
        EXPECT_EQ(s.frame(P + ".dragMc"), 23 + k);
        s.harness.step(12);
        EXPECT_EQ(s.frame(P + ".arrMc01"), 5);
        s.harness.release(bag);
        EXPECT_EQ(s.frame(P + ".dragMc"), 1);
        EXPECT_TRUE(s.stage().pointerVisible);
        EXPECT_EQ(s.frame(P + ".billingmc.backmc"), k + 1);
    }
    s.harness.step(25);
    EXPECT_EQ(s.frame(P + ".billingmc.amt"), 12);
    s.harness.step(50);
    EXPECT_EQ(s.frame(P + ".billingmc.amt"), 13);
    s.harness.step(80);
    EXPECT_EQ(s.clip(P + ".donebut")->x(), 350);
    s.harness.tap(P + ".donebut");
    EXPECT_EQ(s.game()->currentLabel(), "level2");
}

// Hover grows by 0.05 and the stage's next pointer-out puts back exactly what was there,
// also when the same item or another is hovered again first.
TEST(StoryShop, HoverRestoresExactScales)
{
    Story s;
    s.enter();
    auto* g = s.game();
    auto* a = s.harness.find(P + ".tool.toolM1");
    auto* b = s.harness.find(P + ".tool.toolM11");
    const double aScale = a->scaleX(), bScale = b->scaleX();
    g->itemOverFun(*a);
    EXPECT_DOUBLE_EQ(a->scaleX(), aScale + 0.05);
    g->itemOverFun(*a);
    EXPECT_DOUBLE_EQ(a->scaleX(), aScale + 0.05) << "hovered twice";
    g->itemOverFun(*b);
    EXPECT_DOUBLE_EQ(a->scaleX(), aScale) << "B while A is big";
    EXPECT_DOUBLE_EQ(b->scaleY(), bScale + 0.05);
    s.harness.move(rt::Point{600, 700});
    s.harness.move(G + ".exit_bt_mc");
    EXPECT_DOUBLE_EQ(b->scaleX(), bScale);
    EXPECT_FALSE(g->overMc());
}

} // namespace
