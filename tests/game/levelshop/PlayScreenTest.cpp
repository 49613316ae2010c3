// One level run on the play screen: taps judged against the order, the countdown, the
// patience of an order, and the result panel's choices.
#include "ShopFixture.h"

#include "game/com/ombrix/OmbRix.h"

namespace {

using shoptest::kScreen;
using shoptest::Shop;

// Rebuilds the countdown as "mm:ss" from its four digit clips, whose frame is the digit itself
// except that frame 10 stands for 0. Frames 10, 10, 2 and 9 read "00:29". A digit clip that is not
// there gives frame -1 and so the character before '0', which matches no expected text.
std::string clockText(Shop& shop)
{
    std::string out;
    for (const char* d : {"a1", "a2", "a3", "a4"}) {
        const int f = shop.frameOf(kScreen + ".conter1." + d + ".mc");
        out += char('0' + (f == 10 ? 0 : f));
        if (std::string(d) == "a2")
            out += ':';
    }
    return out;
}

// Counts over the mixer's whole list of played sounds, so a result is a total for this shop's run
// and not the number since the last call. Checks for "once" rely on that.
int soundCount(Shop& shop, const std::string& name)
{
    int n = 0;
    for (const auto& r : shop.s.mixer().played())
        n += r.name == name;
    return n;
}

// Level 1 on the play screen, its first order on the card.
struct Level1 : Shop {
    // Taps level 1 on the map without passTip(), which serves the levels from 2 up.
    Level1()
    {
        enter();
        chooseLevel(1);
    }
    // Dereferences screen() unchecked, so it may be used only while the play screen is up; once
    // the map has replaced it there is nothing to refer to.
    steps1::LevelPlayScreen& sc() { return *screen(); }
};

TEST(LevelShopPlay, LevelOneOffersThreeButtonsNoTipAndAnOrderAtOnce)
{
    Level1 p;
    // An ASSERT, because sc() and card() are dereferenced further down and a missing screen would
    // crash the run instead of failing this test.
    ASSERT_TRUE(p.screen());
    for (const char* name : {"a1", "a2", "a7"})
        EXPECT_TRUE(p.s.harness.find(kScreen + "." + name)->visible()) << name;
    for (const char* name : {"a3", "a4", "a5", "a6", "a8", "a9", "a10", "a11", "a12", "a10_1", "a12_2"})
        EXPECT_FALSE(p.s.harness.find(kScreen + "." + name)->visible()) << name;
    // The list names the fillings 2 and 7, the numbers of buttons a2 and a7. The bun button a1 is
    // on show as well but is not in the list.
    EXPECT_EQ(modes::serving::Tool::caiArr, (std::vector<int>{2, 7}));
    EXPECT_TRUE(modes::serving::Tool::liaoArr.empty());
    EXPECT_EQ(p.frameOf(kScreen + ".tip"), 1) << "the tip shows no page";
    EXPECT_EQ(p.s.harness.findAs<rt::DisplayObjectContainer>(kScreen + ".tip")->numChildren(), 0);
    EXPECT_FALSE(p.card()->isDie);
    EXPECT_EQ(p.sc().tot, 10);
    EXPECT_EQ(p.sc().game_TotTime, 30);
    EXPECT_TRUE(p.s.harness.find(kScreen + ".tishi")->visible()) << "the tap hint";
    EXPECT_EQ(soundCount(p, "Caiint"), 1);
}

TEST(LevelShopPlay, StackTapsAreJudgedLayerByLayer)
{
    Level1 p;
    // Read before the first tap: the expected rows below are built from it, and wrong taps leave
    // the order on the card as it was.
    auto taps = p.orderTaps();
    ASSERT_GE(taps.size(), 3u);
    const int cur = p.card()->cur;
    // Picks whichever of the two fillings is not the order's second layer, so the tap is wrong for
    // the first layer and differs from the second too.
    const std::string wrongFirst = taps[1] == "a2" ? "a7" : "a2";

    // Rows: a tap, then hangID, whether it was judged wrong (bubble 7), the stack complete.
    struct Row { std::string tap; int hang; bool wrong; bool complete; };
    // After each wrong tap hangID is back at 0, so the third row throws away the bun laid by the
    // second and the whole order has to follow from its start.
    std::vector<Row> rows = {
        {wrongFirst, 0, true, false},           // Not the bun first.
        {"a1", 1, false, false},                // The bottom bun.
        {"a1", 0, true, false},                 // LV4 expects its frame + 1, not a bun.
    };
    // hangID counts the layers laid, but the last tap completes the stack without raising it. With
    // three taps the expected values are 1, 2 and 2.
    for (std::size_t i = 0; i < taps.size(); ++i)
        rows.push_back({taps[i], i + 1 == taps.size() ? int(i) : int(i) + 1, false, i + 1 == taps.size()});
    for (const auto& row : rows) {
        p.tapButton(row.tap);
        const std::string label = "tap " + row.tap;
        EXPECT_EQ(p.sc().hangID, row.hang) << label;
        EXPECT_EQ(p.frameOf(kScreen + ".fb") == 7, row.wrong) << label;
        EXPECT_EQ(p.frameOf(kScreen + ".charMc.mc"), row.wrong ? 3 : 1) << label;
        EXPECT_EQ(p.sc().isYes, row.complete) << label;
    }
    // Patience goes on ticking every ten frames while the taps are played, so up to two ticks are
    // allowed for; a larger jump would mean that a wrong tap costs patience.
    EXPECT_LE(p.card()->cur - cur, 2) << "a wrong tap keeps the patience left";
    EXPECT_TRUE(p.card()->isDie) << "the order is over once complete";
    EXPECT_EQ(p.sc().CurMeny, p.card()->meny);
    EXPECT_GE(p.frameOf(kScreen + ".fb"), 1);
    EXPECT_LE(p.frameOf(kScreen + ".fb"), 5) << "a praise";
    EXPECT_GE(soundCount(p, "Cuoc"), 2);
    EXPECT_EQ(soundCount(p, "win2"), 1);
    EXPECT_EQ(p.frameOf(kScreen + ".win"), 1) << "the countdown runs on";
}

TEST(LevelShopPlay, SideTapsCountAgainAndAWrongVariantRestartsTheOrder)
{
    Shop p;
    p.toPanel();
    // A reference into the live store, so the assignment replaces the saved records in place. It
    // is done between the mode panel and mode 2, which is why toPanel() is called by hand and
    // enter(false) skips it.
    auto& list = p.s.harness.player().stores().getLocal("rovaredazav")->data()["myObj"];
    list = shoptest::records({{0, 0}, {1, 3}});
    for (int lv = 2; lv <= 14; ++lv)
        list.push_back({{"lv", lv}, {"curFrame", 5}});
    p.enter(false);
    p.chooseLevel(14);
    p.passTip();
    auto& sc = *p.screen();
    // Layout 13: three layers and the three side items.
    auto* card = p.card();
    // Sets the card to a known order by hand. Reset() has to come after the frames are set, since
    // it builds getArr1 from them: LV10 on frame 2 becomes "LV10_2".
    card->conter()->gotoAndStop(13);
    card->layer("LV4")->gotoAndStop(1);
    card->layer("LV10")->gotoAndStop(2);
    card->Reset();
    ASSERT_EQ(card->getArr1, (std::vector<std::string>{"LV12_1", "LV11_1", "LV10_2"}));
    p.tapButton("a10_1");   // Its variant is in the order, it is not.
    EXPECT_EQ(p.frameOf(kScreen + ".fb"), 7);
    EXPECT_FALSE(sc.isYes2);
    // The same item is tapped again although the order has it once. Each tap still raises otherID,
    // to 1 and then 2, while the LV12 clip stays on its first frame.
    for (int i = 0; i < 2; ++i) {
        p.tapButton("a12_1");
        EXPECT_EQ(sc.otherID, i + 1);
        EXPECT_EQ(p.frameOf(kScreen + ".conter0.mc1.LV12"), 1);
    }
    EXPECT_FALSE(sc.isYes2);
    p.tapButton("a12_1");
    EXPECT_TRUE(sc.isYes2) << "three counted side taps complete three side items";
    EXPECT_FALSE(sc.isYes) << "the stack is still to build";
    // LV4 stands on frame 1, so the middle layer is button 1 + 1 = a2, between the two buns.
    for (const char* t : {"a1", "a2", "a1"})
        p.tapButton(t);
    EXPECT_TRUE(sc.isYes);
    EXPECT_EQ(sc.CurMeny, 1 + 1 + 2 + 1);
}

TEST(LevelShopPlay, CountdownShowsItsFirstTickAtOneSecondAndWarnsOnceAtSix)
{
    Level1 p;
    const auto start = p.s.now();
    EXPECT_EQ(clockText(p), "00:00");
    // A frame lasts about 33 ms, so testing 34 ms ahead ends the loop on the last frame before the
    // 1000 ms mark, however the start fell between frames.
    while (p.s.now() + 34 < start + 1000) {
        p.s.harness.step();
        ASSERT_EQ(clockText(p), "00:00") << "at " << p.s.now() - start << " ms";
    }
    while (p.s.now() < start + 1000)
        p.s.harness.step();
    EXPECT_EQ(clockText(p), "00:29");
    // Off and on again around the warning: it sounds once.
    ASSERT_TRUE(p.s.harness.stepUntil([&] { return clockText(p) == "00:07"; }, 30 * 23));
    shell::Main::timerStop = true;
    p.s.harness.step(60);
    EXPECT_EQ(clockText(p), "00:07") << "switched off, the countdown waits";
    shell::Main::timerStop = false;
    ASSERT_TRUE(p.s.harness.stepUntil([&] { return clockText(p) == "00:06"; }, 40));
    EXPECT_EQ(soundCount(p, "Sheng"), 1);
    ASSERT_TRUE(p.s.harness.stepUntil([&] { return clockText(p) == "00:04"; }, 70));
    EXPECT_EQ(soundCount(p, "Sheng"), 1) << "once per countdown";
}

TEST(LevelShopPlay, TargetReachedWinsAtZeroOrAtTheNextOrderWithTheCountdownOff)
{
    {
        // Each block has a Shop of its own. Its guard resets the static state on the way in and
        // out, so neither timerStop nor the ads counter carries over from one block to the next.
        Level1 p;
        p.sc().CurMeny = 10;
        // Twenty of the thirty seconds pass with the target already met, then eleven more carry
        // the countdown past 0.
        p.s.harness.step(30 * 20);
        EXPECT_FALSE(p.panel()->visible()) << "with the countdown on the level runs to 0";
        p.s.harness.step(30 * 11);
        EXPECT_TRUE(p.panel()->visible());
        EXPECT_EQ(p.frameOf(kScreen + ".win.a1"), 2) << "won";
        EXPECT_EQ(steps1::WinMC::adsCounter, 1);
    }
    {
        Level1 p;
        p.sc().CurMeny = 10;
        shell::Main::timerStop = true;
        p.s.harness.step(5);
        EXPECT_FALSE(p.panel()->visible()) << "not at the press";
        // completeOrder() also steps 31 frames, which takes the run past the 1000 ms wait for the
        // next order.
        p.completeOrder();
        EXPECT_TRUE(p.panel()->visible());
        EXPECT_EQ(p.frameOf(kScreen + ".win.a1"), 2);
    }
    {
        Level1 p;   // Below the target at 0: failed, and a countdown that starts at 0 ends too.
        p.sc().game_TotTime = 0;
        p.s.harness.step(31);
        EXPECT_TRUE(p.panel()->visible());
        EXPECT_EQ(p.frameOf(kScreen + ".win.a1"), 3);
        EXPECT_EQ(soundCount(p, "Baibei"), 1);
    }
}

TEST(LevelShopPlay, PatienceTicksEveryTenFramesAndALostOrderIsFollowedAfterOneSecond)
{
    Level1 p;
    // The pointer stays good for the whole test because the next order is put on the same card
    // object.
    auto* card = p.card();
    int frames = 0;
    while (card->cur == 0 && frames < 20) {
        p.s.harness.step();
        ++frames;
    }
    // The order can arrive anywhere within the ten-frame beat, so only the first tick has a range.
    // From there on steps of ten frames land on a tick each, and the 20th ends the order.
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 10) << "the first tick comes 1 to 10 frames after the order";
    for (int tick = 2; tick <= 19; ++tick) {
        p.s.harness.step(10);
        EXPECT_EQ(card->cur, tick);
    }
    EXPECT_EQ(card->loading()->currentFrame(), 90);
    p.s.harness.step(10);
    EXPECT_TRUE(card->isDie) << "the 20th tick ends the order";
    EXPECT_EQ(p.frameOf(kScreen + ".fb"), 6);
    EXPECT_EQ(p.frameOf(kScreen + ".charMc.mc"), 2);
    EXPECT_EQ(p.screen()->CurMeny, 0);
    const auto lost = p.s.now();
    while (p.s.now() + 34 < lost + 1000) {
        p.s.harness.step();
        ASSERT_TRUE(card->isDie) << "at " << p.s.now() - lost << " ms";
    }
    while (p.s.now() < lost + 1000)
        p.s.harness.step();
    EXPECT_FALSE(card->isDie) << "the next order at 1000 ms";
    EXPECT_EQ(card->cur, 0);
}

TEST(LevelShopPlay, PanelTakesOneChoiceOnlyOnceOpenAndMoreGamesSendsNothing)
{
    Level1 p;
    p.tapButton("btnStop");
    EXPECT_TRUE(p.screen()->isStop);
    EXPECT_EQ(p.frameOf(kScreen + ".win"), 3) << "opening";
    // The choice is ignored while the panel is still opening, so the same press has to be repeated
    // once the clip rests on frame 8.
    p.pressPanel("a2", "continve");
    EXPECT_TRUE(p.panel()->visible()) << "a press during the opening does nothing";
    p.s.harness.step(8);
    EXPECT_EQ(p.frameOf(kScreen + ".win"), 8) << "holds on its last frame";
    p.pressPanel("a2", "continve");
    EXPECT_EQ(p.panel()->stata, 1);
    EXPECT_FALSE(p.panel()->visible());
    EXPECT_FALSE(p.screen()->isStop);
    EXPECT_TRUE(p.screen()->timer && p.screen()->timer->running());

    p.winLevel();
    // The counter belongs to the class and not to this shop, so the check compares it with its
    // value before the press.
    const int more = com::ombrix::OmbRix::count("showMoreGamesApp");
    p.pressPanel("a2", "btnMore");
    EXPECT_EQ(p.panel()->stata, 5);
    EXPECT_EQ(com::ombrix::OmbRix::count("showMoreGamesApp"), more + 1) << "the more-games action runs once";
    EXPECT_TRUE(p.screen()) << "no endOK: the panel stays";
    EXPECT_TRUE(p.panel()->visible());
    // The more-games press has not used up the panel's choice: Next is still taken afterwards.
    p.pressPanel("a2", "nextBtn");
    EXPECT_TRUE(p.map()) << "Next goes to the map";
}

TEST(LevelShopPlay, PauseShowsTheRootFlagsAndLaterOpeningsShowTheBanner)
{
    Level1 p;
    p.tapButton("btnStop");
    EXPECT_FALSE(p.s.text(kScreen + ".txt1").empty()) << "the root's preloaderActive";
    p.s.harness.step(8);
    // Taken once the pause panel is fully open, so that the difference below belongs to the second
    // opening alone, the one winLevel() brings about.
    const int banners = com::ombrix::OmbRix::count("show");
    EXPECT_GE(banners, 1);
    p.pressPanel("a2", "continve");
    p.winLevel();
    EXPECT_EQ(com::ombrix::OmbRix::count("show"), banners + 1) << "the pause's action stays on the panel";
}

} // namespace
