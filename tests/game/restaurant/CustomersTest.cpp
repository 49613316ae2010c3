// The restaurant's customers: the spawner's pace, patience faces, leaves and their ties.
#include "RestaurantFixture.h"

#include "runtime/sound/Mixer.h"

namespace {

using namespace restotest;

// Counts since the last clearPlayed(), so a test clears the mixer before the part it measures.
int tyqPlays(Resto& t)
{
    int n = 0;
    for (const auto& p : t.s.mixer().played())
        n += p.name == "tyq" ? 1 : 0;
    return n;
}

// Frames from now until the number of seated customers changes (at most max).
int framesToNextChange(Resto& t, int max = 400)
{
    // Only the total is compared, so arrivals and departures both end the wait, while one of each
    // on the same frame would go unnoticed. Returns -1 when nothing changes within max frames.
    const int before = t.seated();
    for (int i = 1; i <= max; ++i) {
        t.s.harness.step(1);
        if (t.seated() != before)
            return i;
    }
    return -1;
}

TEST(RestaurantCustomers, LevelOneSeatsOneEvery108FramesAndNobodyWhenFull)
{
    Resto t;
    t.enter();
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.start_btn");   // Runs the start's frame.
    t.s.mixer().clearPlayed();
    // The tap has already run one of the 9 frames, which leaves 8.
    EXPECT_EQ(framesToNextChange(t), 8) << "the spawner's frame 10, 9 frames from its frame 1";
    EXPECT_EQ(tyqPlays(t), 1);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(framesToNextChange(t), 108) << "customer " << n;
        EXPECT_EQ(t.seated(), n);
    }
    auto* spawner = t.r->childAs<rt::MovieClip>("csgk_mc");
    // The fourth arrival left the spawner on frame 10. Moving off it first makes the next line
    // wait for the following pass, which finds all four seats taken.
    t.s.harness.step(1);
    t.stepTo(spawner, 10, 200);
    EXPECT_EQ(t.r->customFlag, 0) << "no free seat";
    EXPECT_EQ(tyqPlays(t), 4) << "and no sound";
    EXPECT_EQ(t.seated(), 4);
}

TEST(RestaurantCustomers, LaterLevelsWaitLongerWhileAnyoneSits)
{
    Resto t;
    t.enter({{"gameLevel", 4}});
    t.s.harness.tap("root.gameMc.fankui_mc.fankui_mc.start_btn");
    ASSERT_EQ(framesToNextChange(t), 8);
    // Above the first level the spawner is not turned back early while someone sits, so an arrival
    // takes 192 frames instead of 108, 84 more.
    EXPECT_EQ(framesToNextChange(t), 192) << "someone sits at every test";

    // Both leave pleased at once: the restaurant is empty when the spawner tests frame 110.
    for (int s = 1; s <= 4; ++s)
        if (t.occupied(s))
            t.r->lkFun(s, 5, true);
    const int leave = framesToNextChange(t);
    const int arrival = framesToNextChange(t);
    // A leave lasts 23 frames. The seats are empty well before frame 110, so the next customer
    // comes 85 frames later, and 23 + 85 is the short round of 108.
    EXPECT_EQ(leave, 23);
    EXPECT_EQ(leave + arrival, 108) << "turned back at frame 110";
}

// Each limit is tested on the frame before and the frame itself: face 3 from patience frame 565,
// face 4 from 763, and the angry leave at 850.
TEST(RestaurantCustomers, PatienceFacesAndAngryLeaveWithoutLoss)
{
    Resto t;
    t.enter();
    t.quietStart();
    t.r->score = 20;
    t.seatCustomer(2, burgerOrder(1, 1));
    auto* bar = t.patience(2);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->currentFrame(), 1);
    t.stepTo(bar, 564);
    EXPECT_EQ(t.face(2)->currentFrame(), 1);
    t.s.harness.step(1);
    EXPECT_EQ(t.face(2)->currentFrame(), 3);
    t.stepTo(bar, 762);
    EXPECT_EQ(t.face(2)->currentFrame(), 3);
    t.s.harness.step(1);
    EXPECT_EQ(t.face(2)->currentFrame(), 4);
    t.stepTo(bar, 849);
    EXPECT_FALSE(t.r->isLeaving(2));
    t.s.harness.step(1);
    EXPECT_TRUE(t.r->isLeaving(2));
    EXPECT_EQ(t.face(2)->currentFrame(), 4);
    EXPECT_EQ(t.r->score, 20) << "no points lost";
    EXPECT_EQ(t.leaveClips(), 1);
    // The seat stays taken for 22 frames and is freed on the 23rd; only then is it listed as free,
    // and its order count is back to 0.
    t.s.harness.step(22);
    EXPECT_TRUE(t.occupied(2)) << "the customer stays while the leave plays";
    t.s.harness.step(1);
    EXPECT_FALSE(t.occupied(2)) << "free 23 frames after the leave began";
    EXPECT_EQ(t.freeListed(2), 1);
    EXPECT_EQ(t.r->record(2).count, 0);
    EXPECT_EQ(t.leaveClips(), 0);
}

// 849 is the last patience frame on which a customer can still be served, one before the angry
// leave. A right serve there pays the 13 points, shows face 2 and stops the patience, so 850 is
// never reached.
TEST(RestaurantCustomers, RightServeAtFrame849LeavesPleased)
{
    Resto t;
    t.enter();
    t.quietStart();
    t.seatCustomer(3, burgerOrder(2, 3));
    auto* bar = t.patience(3);
    t.stepTo(bar, 849);
    const int before = t.r->score;
    t.serveBurger(3, 2, 3);
    EXPECT_EQ(t.r->score, before + 13);
    EXPECT_TRUE(t.r->isLeaving(3));
    EXPECT_EQ(t.face(3)->currentFrame(), 2);
    t.s.harness.step(5);
    EXPECT_EQ(bar->currentFrame(), 849) << "patience stops at once";
    EXPECT_EQ(t.face(3)->currentFrame(), 2);
}

TEST(RestaurantCustomers, LeavesNeverEmptyANewerCustomerOrListASeatTwice)
{
    Resto t;
    t.enter();
    t.quietStart();
    {
        SCOPED_TRACE("a leave that ends after a level start");
        t.seatCustomer(1, burgerOrder(1, 1));
        t.serveBurger(1, 1, 1);
        ASSERT_TRUE(t.r->isLeaving(1));
        t.s.harness.step(10);
        // The old leave is 10 frames into its 23 when the level restarts. The 20 frames run below
        // go past its planned end, so a leave still tied to the seat would remove the new
        // customer.
        t.r->initGame();
        // A level start sets the spawner going again. Left running, it would reach its frame 10
        // within the next 20 frames and seat someone else.
        t.r->childAs<rt::MovieClip>("csgk_mc")->stop();
        t.seatCustomer(1, burgerOrder(3, 3));
        t.s.harness.step(20);
        EXPECT_TRUE(t.occupied(1));
        EXPECT_EQ(t.r->record(1).count, 1);
        EXPECT_EQ(t.freeListed(1), 0);
        EXPECT_EQ(t.leaveClips(), 0);
    }
    {
        SCOPED_TRACE("a second serve to a leaving one-order customer");
        const int before = t.r->score;
        // Seat 1 still holds the customer from the block above. Both serves pay 13, but the second
        // must not start another leave, or the seat would be listed as free twice.
        t.serveBurger(1, 3, 3);
        t.serveBurger(1, 3, 3);
        EXPECT_EQ(t.r->score, before + 26) << "judged and paid again";
        EXPECT_EQ(t.leaveClips(), 1) << "one leave";
        t.s.harness.step(25);
        EXPECT_FALSE(t.occupied(1));
        EXPECT_EQ(t.freeListed(1), 1);
    }
    {
        SCOPED_TRACE("a resume that runs a leaving customer's patience to 850");
        t.seatCustomer(4, drinkOrder(2));
        t.stepTo(t.patience(4), 845);
        t.serveDrink(4, 2);
        ASSERT_TRUE(t.r->isLeaving(4));
        t.r->pauseHandler();
        t.r->resumeHandler();
        // From 845 these 10 frames would carry a running patience past 850, which normally starts
        // an angry leave. The customer is already leaving, so there must still be one leave only.
        t.s.harness.step(10);
        EXPECT_EQ(t.leaveClips(), 1);
        t.s.harness.step(15);
        EXPECT_FALSE(t.occupied(4));
        EXPECT_EQ(t.freeListed(4), 1);
        t.seatCustomer(4, drinkOrder(3));
        // Longer than a whole leave of 23 frames, so a leftover one from the earlier customer
        // would have emptied the seat by now.
        t.s.harness.step(30);
        EXPECT_TRUE(t.occupied(4)) << "the newer customer stays";
        EXPECT_EQ(t.face(4)->currentFrame(), 1);
    }
}

TEST(RestaurantCustomers, SeatsEmptiedByTheRunKeepNoOrderToPay)
{
    Resto t;
    t.enter();
    t.quietStart();
    t.seatCustomer(2, burgerOrder(1, 2));
    // Moving the clock to frame 60 ends the run, which empties the seats. The order count must go
    // to 0 with them, since the calls below act on the seat number without a customer there.
    t.clock()->gotoAndStop(60);
    EXPECT_FALSE(t.occupied(2));
    EXPECT_EQ(t.r->record(2).count, 0);
    const int before = t.r->score;
    t.serveBurger(2, 1, 2);
    t.r->lkFun(2, 5, false);
    t.r->lkFun1(2, 6, true, 1);
    t.r->cgSoundFun(2);
    EXPECT_EQ(t.r->score, before) << "nobody there to pay";
    EXPECT_EQ(t.leaveClips(), 0);
}

TEST(RestaurantCustomers, ThanksSoundByLookAndSilenceWithTheSwitchOff)
{
    Resto t;
    t.enter();
    t.quietStart();
    // Sets the order and the look by hand instead of seating a customer, because the sound depends
    // on the seat's frame: 2 plays "nv" and 3 plays "nan".
    t.r->record(1) = burgerOrder(1, 1);
    t.seat(1)->gotoAndStop(2);
    t.r->record(2) = burgerOrder(1, 1);
    t.seat(2)->gotoAndStop(3);
    t.s.mixer().clearPlayed();
    t.r->cgSoundFun(1);
    t.r->cgSoundFun(2);
    ASSERT_EQ(t.s.mixer().played().size(), 2u);
    EXPECT_EQ(t.s.mixer().played()[0].name, "nv");
    EXPECT_EQ(t.s.mixer().played()[1].name, "nan");
    // Frame 2 of snd_mc is the switch's off position. It has to silence both the thanks and the
    // sound of an arrival, so createCus() is called as well.
    t.s.root->snd_mc()->gotoAndStop(2);
    t.s.mixer().clearPlayed();
    t.r->cgSoundFun(1);
    t.r->createCus();
    EXPECT_TRUE(t.s.mixer().played().empty());
}

} // namespace
