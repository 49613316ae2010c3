// Orders per level, building a burger on the tray, serving tray and cups, and the judge.
#include "RestaurantFixture.h"

namespace {

using namespace restotest;

// Seats customers with known orders and serves them, either by calling the judge through the
// fixture or by dragging pieces, tray and cups on the stage. The setup starts a run, empties the
// seats and stops the spawner, so no random customer gets in the way. A later initGame is followed
// by another stop of the spawner for the same reason. The tests then compare score, seat state and
// the tray record, whose first slot is 4 and whose other slots hold the bun and up to three
// layers, with 0 for none.
class Serving : public testing::Test {
protected:
    void SetUp() override
    {
        t.enter();
        t.quietStart();
    }
    Resto t;
};

// A right burger for a single order pays 13, 14 or 15 for two, three or four layers; as one of two
// orders it pays 20 for three layers and 25 for four. Drink 1 pays 4, the others 2. A customer
// with an order still open stays, while a wrong serve costs 5 and sends the customer away, even
// with two orders.
TEST_F(Serving, JudgeTable)
{
    const Order burger3{1, {1, 2, 3, 0}, false}, burger4{1, {3, 2, 1, 2}, false};
    const struct {
        const char* what;
        OrderRecord order;
        int what1or2;
        std::array<int, 4> served;   // Burger layers, or the drink first.
        int points;
        bool leaves;
    } rows[] = {
        {"level 1 burger", burgerOrder(2, 1), 1, {2, 1, 0, 0}, 13, true},
        {"three layers", burgerOrder(1, 2, 3), 1, {1, 2, 3, 0}, 14, true},
        {"four layers", burgerOrder(3, 2, 1, 2), 1, {3, 2, 1, 2}, 15, true},
        {"one of two, three layers", twoOrders(burger3, Order{2, {1, 0, 0, 0}, false}), 1, {1, 2, 3, 0}, 20, false},
        {"one of two, four layers", twoOrders(Order{2, {3, 0, 0, 0}, false}, burger4), 1, {3, 2, 1, 2}, 25, false},
        {"drink 1", drinkOrder(1), 2, {1, 0, 0, 0}, 4, true},
        {"drink 2", drinkOrder(2), 2, {2, 0, 0, 0}, 2, true},
        {"drink of two", twoOrders(burger3, Order{2, {3, 0, 0, 0}, false}), 2, {3, 0, 0, 0}, 2, false},
        {"wrong burger", burgerOrder(2, 1), 1, {2, 2, 0, 0}, -5, true},
        {"drink to a burger", burgerOrder(2, 1), 2, {2, 0, 0, 0}, -5, true},
        {"burger to a drink", drinkOrder(2), 1, {2, 1, 0, 0}, -5, true},
        {"empty tray", burgerOrder(2, 1), 1, {0, 0, 0, 0}, -5, true},
        {"a level-2 burger with a fourth layer", burgerOrder(1, 1, 1), 1, {1, 1, 1, 1}, -5, true},
        {"a drink never ticks a burger", twoOrders(burger3, burger4), 2, {1, 0, 0, 0}, -5, true},
        {"a burger never meets a drink order", twoOrders(Order{2, {1, 0, 0, 0}, false}, Order{2, {2, 0, 0, 0}, false}), 1,
         {1, 0, 0, 0}, -5, true},
    };
    // The rows take seats 1 to 4 in turn, so the judge and the coin clips are tried on different
    // seats.
    int seat = 1;
    for (const auto& row : rows) {
        // Well above 5, so the penalty is taken in full and a wrong serve gives 25.
        t.r->score = 30;
        t.seatCustomer(seat, row.order);
        if (row.what1or2 == 1)
            t.serveBurger(seat, row.served[0], row.served[1], row.served[2], row.served[3]);
        else
            t.serveDrink(seat, row.served[0]);
        EXPECT_EQ(t.r->score, 30 + row.points) << row.what;
        EXPECT_EQ(t.r->isLeaving(seat), row.leaves) << row.what;
        auto* fb = t.r->childAs<rt::MovieClip>("fb");
        auto* chef = t.r->childAs<rt::DisplayObjectContainer>("charMc")->childAs<rt::MovieClip>("mc");
        if (row.points > 0) {
            EXPECT_GE(fb->currentFrame(), 1) << row.what;
            EXPECT_LE(fb->currentFrame(), 5) << row.what;
            EXPECT_EQ(chef->currentFrame(), 1) << row.what;
            // The coin clip belongs to the served seat and is found by its number.
            EXPECT_EQ(t.r->childAs<rt::MovieClip>("coin_mc" + std::to_string(seat))->currentFrame(), 2) << row.what;
        } else {
            EXPECT_EQ(fb->currentFrame(), 7) << row.what;
            EXPECT_EQ(chef->currentFrame(), 3) << row.what;
        }
        t.s.harness.step(25);   // Leaves end; the seat is free again.
        // Also clears customers who stayed with one order open; waiting for the leave clips would
        // not free their seats.
        t.r->initGame();
        t.r->childAs<rt::MovieClip>("csgk_mc")->stop();
        seat = seat % 4 + 1;
    }
}

// One serve may fill only one order, even when both match. The first burger marks order1 as
// emptied, so the second has to pass over it and tick order2, which completes the customer.
TEST_F(Serving, TwoEqualBurgerOrdersTickOneThenTheOther)
{
    const Order b{1, {2, 2, 1, 0}, false};
    t.seatCustomer(2, twoOrders(b, b));
    // Looks the mark up anew on each call, so it shows the state after the latest serve.
    auto tick = [&](int n) { return t.seat(2)->childAs<rt::DisplayObjectContainer>("server_mc" + std::to_string(n))->getChildByName("ok_mc"); };
    EXPECT_FALSE(tick(1)->visible());
    EXPECT_FALSE(tick(2)->visible());
    EXPECT_NEAR(t.seat(2)->getChildByName("server_mc1")->x(), -89.4, 1e-9);
    EXPECT_NEAR(t.seat(2)->getChildByName("server_mc2")->x(), -15.5, 1e-9);
    t.serveBurger(2, 2, 2, 1);
    EXPECT_TRUE(tick(1)->visible());
    EXPECT_FALSE(tick(2)->visible());
    EXPECT_FALSE(t.r->isLeaving(2));
    EXPECT_TRUE(t.r->record(2).order1.emptied);
    t.serveBurger(2, 2, 2, 1);
    EXPECT_TRUE(tick(2)->visible());
    EXPECT_TRUE(t.r->isLeaving(2));
    EXPECT_EQ(t.face(2)->currentFrame(), 2);
}

// Level 1 burgers have two layers including the bun, levels 2 and 3 have three, levels 4 and 5
// four. Double orders and drink 1 begin at level 3. Slots past the layer count must stay 0,
// because the judge compares them too.
TEST_F(Serving, OrdersByLevel)
{
    for (int level = 1; level <= 5; ++level) {
        // Set without initGame: createServer reads the level when it makes an order.
        t.r->gameLevel = level;
        bool sawTwo = false, sawDrink1 = false;
        // Orders are random, so many are drawn: the checks after the loop need the rarer cases to
        // turn up at least once where they are allowed.
        for (int i = 0; i < 200; ++i) {
            t.r->createServer(1);
            const auto& r = t.r->record(1);
            ASSERT_FALSE(r.isEmpty);
            ASSERT_TRUE(r.count == 1 || (level >= 3 && r.count == 2)) << "level " << level;
            sawTwo |= r.count == 2;
            for (int n = 1; n <= r.count; ++n) {
                const Order& o = n == 1 ? r.order1 : r.order2;
                if (o.kind == 1) {
                    const int layers = level == 1 ? 2 : level <= 3 ? 3 : 4;
                    for (int k = 0; k < 4; ++k) {
                        if (k < layers)
                            ASSERT_TRUE(o.values[std::size_t(k)] >= 1 && o.values[std::size_t(k)] <= 3) << level;
                        else
                            ASSERT_EQ(o.values[std::size_t(k)], 0) << level;
                    }
                } else {
                    ASSERT_EQ(o.kind, 2);
                    ASSERT_GE(o.values[0], level <= 2 ? 2 : 1) << level;
                    ASSERT_LE(o.values[0], 3);
                    sawDrink1 |= o.values[0] == 1;
                }
            }
        }
        EXPECT_EQ(sawTwo, level >= 3) << level;
        EXPECT_EQ(sawDrink1, level >= 3) << level;
    }
}

// The bun has to come first, and a filled slot refuses another piece: after bun 3 and meat 2,
// dropping bun 1 or meat 1 leaves 4, 3, 2, 0, 0.
TEST_F(Serving, BuildingOnTheTrayByDrag)
{
    // Returns a copy, so each call is a snapshot of the record at that moment.
    auto tray = [&] { return t.r->tangguoArr; };
    auto drop = [&](const char* bin, int item) {
        t.s.harness.drag(std::string("root.gameMc.") + bin + ".p" + std::to_string(item), "root.gameMc.hit_mc", 4);
    };
    drop("meat_mc", 2);
    EXPECT_EQ(tray(), (std::array<int, 5>{4, 0, 0, 0, 0})) << "no layer before the bun";
    drop("bread_mc", 3);
    EXPECT_EQ(tray(), (std::array<int, 5>{4, 3, 0, 0, 0}));
    drop("bread_mc", 1);
    EXPECT_EQ(tray()[1], 3) << "one bun";
    drop("meat_mc", 2);
    drop("meat_mc", 1);
    EXPECT_EQ(tray(), (std::array<int, 5>{4, 3, 2, 0, 0})) << "one piece per layer";
    auto* p2 = t.r->childAs<rt::DisplayObjectContainer>("tangguo_mc")->childAs<rt::MovieClip>("p2");
    EXPECT_EQ(p2->currentFrame(), 2) << "the tray shows its record";
    auto* p3 = t.r->childAs<rt::DisplayObjectContainer>("tangguo_mc")->childAs<rt::MovieClip>("p3");
    // An empty slot is shown by the last frame of its clip.
    EXPECT_EQ(p3->currentFrame(), p3->totalFrames());
    // A piece dropped away from the tray vanishes.
    const int children = t.r->numChildren();
    t.s.harness.drag("root.gameMc.meat_mc.p3", "root.gameMc.rush_mc", 4);
    EXPECT_EQ(tray()[2], 2);
    // An unchanged child count shows that the dragged piece was taken off the stage.
    EXPECT_EQ(t.r->numChildren(), children);

    // The tray into the waste bin: emptied and home again.
    const double homeX = t.r->getChildByName("tangguo_mc")->x();
    t.s.harness.drag("root.gameMc.tangguo_mc", "root.gameMc.rush_mc", 4);
    EXPECT_EQ(tray(), (std::array<int, 5>{4, 0, 0, 0, 0}));
    EXPECT_EQ(t.r->getChildByName("tangguo_mc")->x(), homeX);
}

// A piece goes to the slot of its kind, not to the next free one. Layer 3 lands before layer 2
// here, and the record still reads 4, 1, 2, 3, 0, matching the order.
TEST_F(Serving, LayersInAnyOrderAndTheTrayServedByDrag)
{
    t.r->gameLevel = 2;
    t.r->initGame();
    t.r->childAs<rt::MovieClip>("csgk_mc")->stop();
    t.seatCustomer(1, burgerOrder(1, 2, 3));
    t.s.harness.drag("root.gameMc.bread_mc.p1", "root.gameMc.hit_mc", 4);
    t.s.harness.drag("root.gameMc.g1.p3", "root.gameMc.hit_mc", 4);
    t.s.harness.drag("root.gameMc.meat_mc.p2", "root.gameMc.hit_mc", 4);
    ASSERT_EQ(t.r->tangguoArr, (std::array<int, 5>{4, 1, 2, 3, 0}));
    const int before = t.r->score;
    // Unlike serveBurger, which fills the serving record by hand, this goes through the real drag
    // and drop on the customer.
    t.s.harness.drag("root.gameMc.tangguo_mc", "root.gameMc.person_mc1", 6);
    EXPECT_EQ(t.r->score, before + 14);
    EXPECT_TRUE(t.r->isLeaving(1));
    EXPECT_EQ(t.r->tangguoArr, (std::array<int, 5>{4, 0, 0, 0, 0})) << "served: the tray empties";
}

// Two cups stand for the same drink. The gain of 4 proves it, as the other drinks pay 2, and the
// cup must be back at its place after serving.
TEST_F(Serving, CupsOneAndFourServeDrinkOne)
{
    for (const char* cup : {"p1", "p4"}) {
        t.seatCustomer(3, drinkOrder(1));
        const int before = t.r->score;
        const double homeX = t.r->childAs<rt::DisplayObjectContainer>("yl_mc")->getChildByName(cup)->x();
        t.s.harness.drag(std::string("root.gameMc.yl_mc.") + cup, "root.gameMc.person_mc3", 6);
        EXPECT_EQ(t.r->score, before + 4) << cup;
        EXPECT_EQ(t.r->childAs<rt::DisplayObjectContainer>("yl_mc")->getChildByName(cup)->x(), homeX) << cup;
        // Lets the customer leave, so seat 3 is free for the second cup.
        t.s.harness.step(25);
    }
}

} // namespace
