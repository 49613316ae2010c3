// The photo mode's drinks on the real assets: the list drag with its two pages and its
// follower, the stirring rub, the drinks stored for the meal, and the clean-up.
#include "tests/game/shell/ShellFixture.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/modes/photo/DrinksStage.h"
#include "game/modes/photo/StageContainer.h"
#include "game/shell/ToolMain.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Mixer.h"

#include <algorithm>

namespace {

using com::drelm::webgame::API;
using shell::ToolMain;

// The three paths build on one another. Constants in one source file are initialized from top to
// bottom, so M has to stay above S, and S above L.
const std::string M = "root.gameMc2.main";
const std::string S = M + ".stepMC";
const std::string L = S + ".List";

// Drives the game to the drinks stage and reads its state back through clip paths, the log, the
// mixer and ToolMain. The helpers look clips up afresh on each call, because the timeline can
// replace or remove a clip between two steps.
struct Drinks {
    shelltest::Shell s;

    // The kinds stand in for the burgers made earlier in the game. They are stored before the
    // NEXT_GAME event is sent, so that the stage this event brings up finds them.
    explicit Drinks(std::vector<int> kinds = {2, 3})
    {
        s.toModePanel();
        s.harness.step(12);
        s.harness.tap("root.level_mc.level4");
        s.harness.untilLabel("root.gameMc2", "startFrame", 60);
        ToolMain::oneArr = std::move(kinds);
        API::eventListener().send(com::drelm::webgame::common::GameType::NEXT_GAME, 5);
    }
    photo::DrinksStage* stage() { return s.harness.findAs<photo::DrinksStage>(S); }
    rt::MovieClip* clip(const std::string& path) { return s.harness.findAs<rt::MovieClip>(path); }
    rt::MovieClip* follower() { return clip(S + ".gensui"); }
    // The null check keeps a missing follower from matching a null drag target.
    bool following() { return follower() && s.stage().dragTarget() == follower(); }
    bool shown(const std::string& name) { return s.harness.find(S + "." + name)->visible(); }
    // Throws after recording the failure. An ASSERT here would leave just this helper, and the
    // test would go on with a stage on the wrong frame.
    void at(int frame)
    {
        if (!s.harness.driver().untilFrame(S, frame, 100).done()) {
            ADD_FAILURE() << "the stage did not reach frame " << frame;
            throw rt::testing::HarnessError("stage frame not reached");
        }
    }
    void carry(const std::string& item, const rt::headless::Target& to = S + ".hit")
    {
        s.harness.drag(L + ".mc." + item, to);
    }
    // Counts whole-line matches, so "a2" does not also count a longer line that contains it. Tests
    // compare counts before and after a step instead of clearing the log.
    int lines(const std::string& line)
    {
        const auto& all = s.harness.log().lines();
        return int(std::count(all.begin(), all.end(), line));
    }
    int plays(const std::string& sound)
    {
        const auto& played = s.mixer().played();
        return int(std::count_if(played.begin(), played.end(), [&](const rt::PlayRecord& r) { return r.name == sound; }));
    }
    // Unpacks the stored values into plain ints, so a test can compare both the contents and the
    // order with a vector literal.
    std::vector<int> stored()
    {
        std::vector<int> out;
        for (const auto& v : ToolMain::treeArr)
            out.push_back(v.get<int>());
        return out;
    }
    // The praise lines logged so far, each checked to be "n ran " with n from 1 to 5.
    int praises()
    {
        int n = 0;
        // The text " ran " has five characters, so a size of 6 leaves room for exactly one digit
        // in front. The digit's range is then checked on its own.
        for (const auto& line : s.harness.log().lines())
            if (line.size() == 6 && line.substr(1) == " ran ") {
                EXPECT_TRUE(line[0] >= '1' && line[0] <= '5') << line;
                ++n;
            }
        return n;
    }
    // Rubs one move at a time, checking the cup's progress frame after each.
    void stir(const std::string& cup)
    {
        // Shared ownership keeps both clips readable after the last move, when the stage may have
        // played on to a frame that no longer has them.
        auto progress = clip(S + "." + cup)->sharedAs<rt::MovieClip>();
        auto mca = clip(S + ".mca")->sharedAs<rt::MovieClip>();
        ASSERT_EQ(mca->currentFrame(), 1);
        ASSERT_EQ(mca->totalFrames(), 30);
        ASSERT_EQ(progress->totalFrames(), 100);
        const int tans = plays("Tan");
        // The rub clip starts on frame 1 and gains one frame a move, so 29 moves bring it to frame
        // 30, its last. A caller must therefore arrive with a fresh rub.
        for (int move = 1; move <= 29; ++move) {
            ASSERT_TRUE(stage()->rubArmed()) << "move " << move;
            s.harness.move(S + ".mca.aa");
            const int f = move + 1;
            EXPECT_EQ(mca->currentFrame(), f);
            // Integer division scales 30 frames to 100: the first move gives 2 * 100 / 30 = 6, the
            // last 30 * 100 / 30 = 100.
            EXPECT_EQ(progress->currentFrame(), f * 100 / 30) << "move " << move;
            // The sound belongs to the finished rub, so its count stays put for 28 moves and rises
            // by one on the 29th.
            EXPECT_EQ(plays("Tan"), tans + (move == 29 ? 1 : 0)) << "move " << move;
        }
        EXPECT_EQ(progress->currentFrame(), 100);
        EXPECT_FALSE(stage()->rubArmed());
    }
};

TEST(PhotoDrinks, BurgersShowTheKindsAndTakeNoPointer)
{
    // The second pair repeats a kind, so two equal burgers are covered as well as two different
    // ones.
    for (auto kinds : {std::vector<int>{2, 3}, std::vector<int>{1, 1}}) {
        Drinks d(kinds);
        for (int i = 0; i < 2; ++i) {
            auto* burger = d.clip(S + ".b" + std::to_string(i + 1));
            ASSERT_TRUE(burger);
            EXPECT_EQ(burger->currentFrame(), kinds[std::size_t(i)]);
            EXPECT_FALSE(burger->mouseEnabled());
            EXPECT_FALSE(burger->mouseChildren());
            // The bounds are taken in stage coordinates, which is what hitTarget is given. The
            // centre is used because it lies well inside the burger's box.
            const auto b = burger->getBounds(nullptr);
            EXPECT_FALSE(burger->contains(d.s.harness.player().hitTarget(b.x + b.width / 2, b.y + b.height / 2)))
                << "a press on a burger reaches what lies behind it";
        }
    }
}

TEST(PhotoDrinks, TwoDrinksFromBothPagesAreStirredAndStoredFirstFirst)
{
    Drinks d;
    d.at(5);
    auto* st = d.stage();
    ASSERT_TRUE(st);
    EXPECT_TRUE(st->listDragArmed());
    // Frame 7 is the follower's empty look. While a drink is carried, the follower shows the frame
    // with that drink's number, such as 2 for a2.
    EXPECT_EQ(d.follower()->currentFrame(), 7);
    EXPECT_TRUE(d.following());
    EXPECT_TRUE(d.shown("tip"));
    EXPECT_FALSE(d.shown("tip2"));

    // The first drink: press, carry, drop.
    const int dd = d.lines("dd");
    d.s.harness.press(L + ".mc.a2");
    // A press in the list logs "dd" first of all, and the item's name as well if it names a drink.
    EXPECT_EQ(d.lines("dd"), dd + 1);
    EXPECT_EQ(d.lines("a2"), 1);
    EXPECT_EQ(d.follower()->currentFrame(), 2);
    EXPECT_FALSE(d.shown("tip"));
    EXPECT_TRUE(d.shown("tip2"));
    EXPECT_TRUE(st->carrying());
    d.s.harness.move(S + ".hit");
    // The face is moved off frame 1 by hand. Without this, the check after the drop would pass
    // even if the drop did not touch the face.
    d.clip(S + ".charMc.mc")->gotoAndStop(2);
    d.s.harness.release(S + ".hit");
    EXPECT_EQ(d.clip(S + ".charMc.mc")->currentFrame(), 1) << "the drop sets the face neutral";
    EXPECT_FALSE(d.clip(S + ".tip2")->isPlaying()) << "the hints stop";
    EXPECT_EQ(d.stored(), (std::vector<int>{2}));
    EXPECT_EQ(d.praises(), 1);
    // The praise is picked at random, so a range is checked here.
    // EachDropShowsAndLogsAPraiseFromOneToFive ties the frame to the logged number.
    EXPECT_GE(d.clip(S + ".fb")->currentFrame(), 1);
    EXPECT_LE(d.clip(S + ".fb")->currentFrame(), 5);
    EXPECT_EQ(st->curID, 2);
    EXPECT_FALSE(st->listDragArmed());
    EXPECT_FALSE(d.following()) << "the follower rests where it was released";
    EXPECT_EQ(d.follower()->currentFrame(), 7);

    // Presses on the list between the drops change nothing.
    d.at(11);
    // The resting place is kept to show that the taps below do not pull the follower back to the
    // pointer.
    const auto rest = d.follower()->getBounds(nullptr);
    // While the list drag is disarmed, a press on an item must not even reach the "dd" line, so
    // this count has to stay the same.
    const int ddBefore = d.lines("dd");
    for (const char* item : {"a1", "a3"})
        d.s.harness.tap(L + ".mc." + item);
    d.s.harness.tap(L + ".btn2");
    EXPECT_EQ(d.clip(L + ".mc")->currentFrame(), 2) << "the page buttons work between the drops";
    d.s.harness.tap(L + ".btn1");
    EXPECT_EQ(d.clip(L + ".mc")->currentFrame(), 1);
    EXPECT_EQ(d.lines("dd"), ddBefore);
    EXPECT_EQ(d.follower()->currentFrame(), 7);
    EXPECT_FALSE(d.following());
    EXPECT_EQ(d.follower()->getBounds(nullptr).x, rest.x);
    EXPECT_FALSE(d.shown("tip"));
    EXPECT_TRUE(d.shown("tip2"));
    EXPECT_EQ(d.stored(), (std::vector<int>{2}));

    // The stir: the face is left alone, the feedback cleared.
    EXPECT_EQ(d.clip(S + ".mc1.mc")->currentFrame(), 2);
    EXPECT_EQ(d.clip(S + ".fb")->currentLabel(), "none");
    // Again a frame other than 1, this time to show that stirring does not reset the face. The
    // same frame 2 later proves that arming the second drag does.
    d.clip(S + ".charMc.mc")->gotoAndStop(2);
    d.stir("mc1");
    EXPECT_EQ(d.clip(S + ".charMc.mc")->currentFrame(), 2);
    d.at(12);
    EXPECT_EQ(d.clip(S + ".mc3.mc")->currentFrame(), 2);

    // The second drink from page 2: the page turns mid-drag, the follower keeps following.
    d.at(16);
    EXPECT_TRUE(d.following());
    EXPECT_EQ(d.clip(S + ".charMc.mc")->currentFrame(), 1) << "arming sets the face neutral";
    const int dd2 = d.lines("dd");
    // The page button lies in the list, so with the drag armed its press logs "dd" too. Its name
    // gives no drink number, so nothing is picked up.
    d.s.harness.tap(L + ".btn2");
    EXPECT_EQ(d.clip(L + ".mc")->currentFrame(), 2);
    EXPECT_EQ(d.lines("dd"), dd2 + 1);
    EXPECT_EQ(d.follower()->currentFrame(), 7);
    EXPECT_TRUE(d.following());
    EXPECT_FALSE(st->carrying());
    // Item a5 is on page 2, so this relies on the page turn above.
    d.carry("a5");
    EXPECT_EQ(d.stored(), (std::vector<int>{2, 5}));
    EXPECT_EQ(d.praises(), 2);
    d.at(22);
    EXPECT_EQ(d.clip(S + ".mc2.mc")->currentFrame(), 5);
    d.stir("mc2");
    d.at(23);
    // The finished cups keep the order of the drops: mc3 holds the first drink, mc4 the second.
    EXPECT_EQ(d.clip(S + ".mc4.mc")->currentFrame(), 5);
    EXPECT_EQ(d.clip(S + ".mc3.mc")->currentFrame(), 2);
    // Extra steps show that the stage stays on frame 23 instead of playing on or looping.
    d.s.harness.step(3);
    EXPECT_EQ(st->currentFrame(), 23);
    EXPECT_TRUE(d.s.harness.find(M + ".win")->visible());
    EXPECT_EQ(d.stored(), (std::vector<int>{2, 5}));
    EXPECT_FALSE(d.s.harness.log().contains("soundError:"));
}

// A move counts when it hits the rub clip's area or its direct child aa. The test adds decoys to
// the clip to show that neither being inside it nor having the right name is enough.
TEST(PhotoDrinks, OnlyMovesOverTheRubClipsOwnAreaStir)
{
    Drinks d;
    d.at(5);
    d.s.harness.tap(L + ".btn2");
    d.carry("a6");
    EXPECT_EQ(d.stored(), (std::vector<int>{6}));
    d.at(11);
    auto* mca = d.clip(S + ".mca");
    // Draws a named square of 30 by 30 whose centre is at x + 15, -5. The pads at -80 and 40 are
    // therefore hit at -65 and 55 in the table below.
    auto pad = [](const char* name, double x) {
        auto sprite = rt::make<rt::Sprite>();
        sprite->setName(name);
        sprite->graphics().beginFill(0x888888);
        sprite->graphics().drawRect(x, -20, 30, 30);
        sprite->graphics().endFill();
        return sprite;
    };
    mca->addChild(pad("bb", -80));
    auto holder = rt::make<rt::Sprite>();
    holder->setName("cc");
    // This one has the right name but the wrong parent: it sits in cc, one level too deep.
    holder->addChild(pad("aa", 40));
    mca->addChild(holder);
    const struct {
        const char* what;
        rt::headless::Target at;
    } misses[] = {
        {"another child of the rub clip", mca->localToGlobal({-65, -5})},
        {"an aa deeper down", mca->localToGlobal({55, -5})},
        {"a burger", S + ".b2"},
        {"the list", L + ".mc.a4"},
    };
    // The rub clip is not reset between rows, so one decoy that counted would also show in the
    // rows after it.
    for (const auto& row : misses) {
        d.s.harness.move(row.at);
        EXPECT_EQ(mca->currentFrame(), 1) << row.what;
    }
    // This point lies clear of both pads, and the move is the first to count: the rub clip goes to
    // frame 2 and the cup to 2 * 100 / 30 = 6.
    d.s.harness.move(mca->localToGlobal({0, 80}));
    EXPECT_EQ(mca->currentFrame(), 2) << "the rub clip's own area";
    EXPECT_EQ(d.clip(S + ".mc1")->currentFrame(), 6);
}

TEST(PhotoDrinks, EachDropShowsAndLogsAPraiseFromOneToFive)
{
    Drinks d;
    d.at(5);
    auto* st = d.stage();
    auto* fb = d.clip(S + ".fb");
    // Six slots let a praise number index its own counter. Slot 0 stays unused, which is why the
    // final count starts one past the beginning.
    std::vector<int> seen(6, 0);
    // With five equally likely praises, 40 independent drops would miss one of them in fewer than
    // one run in a thousand.
    for (int drop = 1; drop <= 40; ++drop) {
        if (drop > 1)
            st->gotoAndStop(5);   // Arms the list drag again.
        d.carry("a1");
        const auto& lines = d.s.harness.log().lines();
        // Searching from the back finds the praise of this drop, not that of an earlier one.
        const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return l.ends_with(" ran "); });
        ASSERT_NE(last, lines.rend());
        const int logged = std::atoi(last->c_str());
        ASSERT_TRUE(logged >= 1 && logged <= 5) << *last;
        // Building the line again from the parsed number catches stray characters that atoi skips
        // or stops at, such as a leading zero.
        EXPECT_EQ(*last, std::to_string(logged) + " ran ");
        EXPECT_EQ(fb->currentFrame(), logged) << "drop " << drop;
        ++seen[std::size_t(logged)];
    }
    EXPECT_EQ(d.praises(), 40);
    EXPECT_EQ(d.stored().size(), 40u);
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 0), 0) << "every praise turns up";
}

TEST(PhotoDrinks, AReleaseAnywhereButTheMatStoresNothingAndWaitsAgain)
{
    const struct {
        const char* what;
        rt::headless::Target to;
    } rows[] = {
        {"the list", L + ".mc.a3"},
        {"a burger", S + ".b1"},
        {"the page button", L + ".btn1"},
        {"the kitchen wall", rt::Point{700, 140}},
    };
    // One stage serves all rows, so each row also proves that the miss before it left the drag
    // ready for another press.
    Drinks d;
    d.at(5);
    auto* st = d.stage();
    for (const auto& row : rows) {
        d.carry("a1", row.to);
        EXPECT_TRUE(d.stored().empty()) << row.what;
        EXPECT_EQ(d.praises(), 0) << row.what;
        EXPECT_EQ(d.follower()->currentFrame(), 7) << row.what;
        EXPECT_TRUE(d.following()) << row.what;
        EXPECT_TRUE(d.shown("tip")) << row.what;
        EXPECT_FALSE(d.shown("tip2")) << row.what;
        EXPECT_TRUE(st->listDragArmed()) << row.what;
        EXPECT_FALSE(st->carrying()) << row.what;
        // The stage has to wait on frame 5, since playing on would skip a drink.
        EXPECT_EQ(st->currentFrame(), 5) << row.what;
    }
    // Another drink is carried after the misses.
    d.carry("a3");
    EXPECT_EQ(d.stored(), (std::vector<int>{3}));
    EXPECT_EQ(st->curID, 3);
}

TEST(PhotoDrinks, OnlyAWholeNumberFromOneAfterTheANamesADrink)
{
    // A name counts when "a" is followed by digits alone and their value is at least 1. So "a02"
    // gives 2, while "a0", "a2x" and "a-1" give nothing.
    const struct {
        const char* name;
        int drink;   // 0: no drink item.
    } rows[] = {{"a", 0}, {"a0", 0}, {"ab", 0}, {"a2x", 0}, {"a-1", 0}, {"btn", 0}, {"a4", 4}, {"a02", 2}};
    for (const auto& row : rows)
        EXPECT_EQ(photo::drinkNumber(row.name).value_or(0), row.drink) << row.name;

    // Pressed in the list: a press that names no drink is logged and ignored.
    Drinks d;
    d.at(5);
    auto* page = d.clip(L + ".mc");
    // The centre of the pads drawn below: 40 + 170 / 2 = 125 and 500 + 30 / 2 = 515.
    const rt::Point point = page->localToGlobal({125, 515});
    for (const auto& row : rows) {
        auto pad = rt::make<rt::Sprite>();
        pad->setName(row.name);
        pad->graphics().beginFill(0x888888);
        pad->graphics().drawRect(40, 500, 170, 30);
        pad->graphics().endFill();
        page->addChild(pad);
        const int dd = d.lines("dd");
        d.s.harness.press(point);
        EXPECT_EQ(d.lines("dd"), dd + 1) << row.name;
        // Each name occurs once in the table, so the count over the whole log is 1 for a drink and
        // 0 for the rest.
        EXPECT_EQ(d.lines(row.name), row.drink ? 1 : 0) << row.name;
        EXPECT_EQ(d.follower()->currentFrame(), row.drink ? row.drink : 7) << row.name;
        EXPECT_EQ(d.stage()->carrying(), row.drink != 0) << row.name;
        EXPECT_EQ(d.shown("tip"), row.drink == 0) << row.name;
        // Letting go over the list is a miss, so the follower returns to its empty look for the
        // next row and nothing is stored.
        d.s.harness.release(point);
        page->removeChild(pad.get());
    }
    EXPECT_TRUE(d.stored().empty());
    // The list and its page clip are no targets themselves: presses beside the items pass
    // through them.
    const int dd = d.lines("dd");
    // The second point, 110, 520, lies where the pads were. With a pad there a press logged "dd";
    // on the bare page it must not.
    for (const rt::Point at : {d.clip(L)->localToGlobal({25, 160}), page->localToGlobal({110, 520})})
        d.s.harness.tap(at);
    EXPECT_EQ(d.lines("dd"), dd);
}

TEST(PhotoDrinks, CleanUpEndsAPendingListDragOrRub)
{
    // A held drink and a half-done rub keep different listeners, so the clean-up is tried in the
    // middle of each.
    for (bool midRub : {false, true}) {
        Drinks d;
        d.at(5);
        auto* st = d.stage();
        if (midRub) {
            d.carry("a2");
            d.at(11);
            d.s.harness.move(S + ".mca.aa");
        } else {
            d.s.harness.press(L + ".mc.a2");
            ASSERT_TRUE(st->carrying());
        }
        const int mcaFrame = midRub ? d.clip(S + ".mca")->currentFrame() : 0;
        st->distory();
        EXPECT_FALSE(st->isPlaying()) << midRub;
        EXPECT_FALSE(d.clip(S + ".tip")->isPlaying()) << "its clips stop too";
        EXPECT_FALSE(d.following()) << midRub;
        EXPECT_FALSE(st->listDragArmed()) << midRub;
        EXPECT_FALSE(st->carrying()) << midRub;
        EXPECT_FALSE(st->rubArmed()) << midRub;
        const auto stored = d.stored();
        // Counted after the clean-up, so the press that picked up a2 is already included and any
        // later "dd" would show.
        const int dd = d.lines("dd");
        if (midRub) {
            // As many moves as a whole rub takes, so a listener left behind would clearly change
            // the frame.
            d.s.harness.drag(S + ".mca.aa", S + ".mca.aa", 29);
            EXPECT_EQ(d.clip(S + ".mca")->currentFrame(), mcaFrame);
        } else {
            // Ends the press made before the clean-up. Over the mat this would have stored a2 if
            // the drag were still alive.
            d.s.harness.release(S + ".hit");
            d.carry("a3");
        }
        EXPECT_EQ(d.stored(), stored) << midRub;
        EXPECT_EQ(d.lines("dd"), dd) << midRub;
        d.s.harness.step(5);
        EXPECT_EQ(st->currentFrame(), midRub ? 11 : 5) << midRub;
    }
}

// Exit is taken with one drink stored and another in hand, so both the stored list and the pending
// drag have something to lose.
TEST(PhotoDrinks, LeavingMidCarryEmptiesTheDrinks)
{
    Drinks d;
    d.at(5);
    d.carry("a2", L + ".mc.a1");
    d.carry("a1");
    d.at(11);
    // Finishes the first stir in 29 moves, which lets the stage play on to frame 16, where the
    // second drag is armed.
    d.s.harness.drag(S + ".mca.aa", S + ".mca.aa", 29);
    d.at(16);
    d.s.harness.press(L + ".mc.a3");
    d.s.harness.tap(M + ".copiebase_button_background3copy2_1102.exitBtn");
    EXPECT_EQ(d.s.root->currentLabel(), "level_select");
    EXPECT_EQ(d.s.stage().dragTarget(), nullptr);
    EXPECT_TRUE(d.stored().empty());
    // A few more frames give any late callback the chance to store a drink after the list was
    // emptied.
    d.s.harness.step(3);
    EXPECT_TRUE(d.stored().empty());
}

} // namespace
