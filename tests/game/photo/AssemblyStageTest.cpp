// The assembling stage on the real assets: two burgers, each a filling and seven parts
// dragged onto the plate, then a rub.
#include "tests/game/shell/ShellFixture.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/modes/photo/AssemblyStage.h"
#include "game/modes/photo/StageContainer.h"
#include "game/shell/ToolMain.h"

#include <string>
#include <vector>

namespace {

using com::drelm::webgame::API;
using photo::Gesture;

// M is the container and S the stage inside it; clip names given to the helpers below are relative
// to S.
const std::string M = "root.gameMc2.main";
const std::string S = M + ".stepMC";

// Takes a fresh shell through the menus to the assembling stage, and holds the helpers that find
// its clips and play its gestures.
struct Build {
    shelltest::Shell s;

    Build(int kind1, int kind2)
    {
        s.toModePanel();
        s.harness.step(12);
        s.harness.tap("root.level_mc.level4");
        s.harness.untilLabel("root.gameMc2", "startFrame", 60);
        // The kinds have to be in this static before NEXT_GAME brings the stage up, since its
        // displays are compared with them.
        shell::ToolMain::oneArr = {kind1, kind2};
        box()->souce = 4;   // As after the fourth stage's Next.
        API::eventListener().send(com::drelm::webgame::common::GameType::NEXT_GAME, 4);
        // Thrown rather than asserted, because the fatal gtest assertions return from the function
        // and cannot be used in a constructor.
        if (box()->currentFrame() != 5 || !stage())
            throw rt::testing::HarnessError("the container is not on its fifth frame");
    }
    photo::StageContainer* box() { return s.harness.findAs<photo::StageContainer>(M); }
    photo::AssemblyStage* stage() { return s.harness.findAs<photo::AssemblyStage>(S); }
    rt::MovieClip* clip(const std::string& name) { return s.harness.findAs<rt::MovieClip>(S + "." + name); }
    // Gives -1 for a clip that is not there. Frames count from 1, so a comparison then fails
    // instead of following a null pointer.
    int frameOf(const std::string& name)
    {
        auto* c = clip(name);
        return c ? c->currentFrame() : -1;
    }
    // Plays on for at most 600 frames. The failure is recorded and then thrown, because a fatal
    // assertion would leave just this helper and let the test run on at the wrong frame.
    void at(int frame)
    {
        if (!s.harness.driver().untilFrame(S, frame, 600).done()) {
            ADD_FAILURE() << "the stage did not reach frame " << frame << "; it shows " << stage()->currentFrame();
            throw rt::testing::HarnessError("stage frame not reached");
        }
    }
    // Compares the gesture and the first armed name; further names are not looked at.
    void expectArmed(Gesture g, const std::string& name)
    {
        const int frame = stage()->currentFrame();
        EXPECT_EQ(stage()->engine().armed(), g) << "frame " << frame;
        const auto names = stage()->engine().armedNames();
        EXPECT_TRUE(!names.empty() && names[0] == name) << "frame " << frame << " arms " << (names.empty() ? "" : names[0]);
    }
    void drag(const std::string& name) { s.harness.drag(S + "." + name, S + ".hit"); }
    // The drag starts and ends on the same area. What counts is the number of moves, as each one
    // advances the rub clip by two frames.
    void rub() { s.harness.drag(S + ".mca.aa", S + ".mca.aa", 29); }
    rt::MovieClip* face() { return clip("charMc.mc"); }
};

// The fillings of a burger, its first frame and the frame of each of its drags.
struct Drop {
    int frame;
    const char* item;
};
// The second burger repeats the first 100 frames later, with "ab" in place of "aa". The rubs at 91
// and 191 are not listed, so a test that walks this table has to do them itself, or the timeline
// will not get from 71 to 101.
const Drop kDrops[] = {{1, "aa"}, {11, "a1"}, {21, "a2"}, {31, "a3"}, {41, "a4"}, {51, "a5"}, {61, "a6"}, {71, "a7"},
                       {101, "ab"}, {111, "a1"}, {121, "a2"}, {131, "a3"}, {141, "a4"}, {151, "a5"}, {161, "a6"}, {171, "a7"}};

TEST(PhotoAssembly, EachBurgerShowsItsKindAndOnlyTheSauceStaysAfterItsDrop)
{
    // The last pair has the same kind twice; the first two would show a display that took the
    // other burger's kind.
    const struct {
        int id1, id2;
    } rows[] = {{2, 3}, {3, 1}, {2, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "kinds " << row.id1 << ", " << row.id2);
        Build b(row.id1, row.id2);
        // Sounds made on the way to the stage must not enter the count at the end.
        b.s.mixer().clearPlayed();
        auto* st = b.stage();
        // What each display shows, checked at the stop after the frame that sets it.
        auto expectKinds = [&](int frame) {
            // Frames below 101 belong to the first burger. With kinds 2 and 3, frame 21 expects 2
            // and frame 121 expects 3.
            const int k = frame < 101 ? row.id1 : row.id2;
            switch (frame) {
            case 1:
                EXPECT_EQ(b.frameOf("aa.mc"), row.id1);
                // On frame 1 the waiting second filling shows its kind on the clip itself; by
                // frame 91 it is the clip inside it that does.
                EXPECT_EQ(b.frameOf("ab"), row.id2);
                break;
            case 11: case 111:
                EXPECT_EQ(b.frameOf("mc1"), k) << frame;
                break;
            case 21: case 121:
                EXPECT_EQ(b.frameOf("mc5"), k) << frame;
                break;
            case 101:
                EXPECT_EQ(b.frameOf("ab.mc"), row.id2);
                break;
            }
        };
        for (const auto& d : kDrops) {
            b.at(d.frame);
            b.expectArmed(Gesture::Drag, d.item);
            expectKinds(d.frame);
            // Looked up again for each drop, since both burgers use the names a1 to a7.
            auto* item = b.clip(d.item);
            ASSERT_TRUE(item) << d.frame;
            EXPECT_TRUE(item->visible() && item->mouseEnabled()) << d.item << " at " << d.frame << " can be pressed";
            EXPECT_EQ(item->currentFrame(), 1) << d.item << " keeps its frame when armed";
            // Kept from before the drag: after landing, the item has to be back at its starting
            // place, even where it is hidden.
            const double x = item->x(), y = item->y();
            b.drag(d.item);
            // The item found again: the drop has played the timeline on.
            ASSERT_EQ(b.clip(d.item), item) << d.item << " at " << d.frame;
            EXPECT_EQ(item->visible(), std::string(d.item) == "a1") << d.item << " at " << d.frame;
            EXPECT_EQ(item->x(), x) << d.item;
            EXPECT_EQ(item->y(), y) << d.item;
            // An item is carried on top of everything, so a lower index than charMc shows that its
            // depth was put back too.
            EXPECT_LT(st->getChildIndex(item), st->getChildIndex(st->getChildByName("charMc"))) << d.item << " left on top";
            EXPECT_FALSE(st->engine().isEff) << "isEff is true only while a1 is armed";
            if (d.frame == 71 || d.frame == 171) {
                // The rub comes 20 frames after the seventh part: 71 leads to 91, and 171 to 191.
                const int rubAt = d.frame + 20;
                const int k = rubAt < 101 ? row.id1 : row.id2;
                b.at(rubAt);
                b.expectArmed(Gesture::Rub, "mca");
                EXPECT_EQ(b.frameOf("mc2"), k) << rubAt;
                if (rubAt == 91)
                    EXPECT_EQ(b.frameOf("ab.mc"), row.id2);
                for (const char* part : {"mc1.mc1", "mc1.mc2", "mc1.mc3"})
                    EXPECT_EQ(b.frameOf(part), k) << part << " at " << rubAt;
                b.s.harness.press(S + ".mca.aa");
                // Moves one at a time and stops as soon as the rub is no longer armed, so that the
                // checks see the very next frame. The limit of 40 ends the loop if the rub never
                // finishes; the release waits until the checks are done.
                for (int n = 0; n < 40 && st->engine().armed() == Gesture::Rub; ++n)
                    b.s.harness.move(S + ".mca.aa");
                // The frame after the rub sets them again.
                EXPECT_EQ(st->currentFrame(), rubAt + 1);
                for (const char* part : {"mc1.mc1", "mc1.mc2", "mc1.mc3"})
                    EXPECT_EQ(b.frameOf(part), k) << part << " after the rub at " << rubAt;
                b.s.harness.release(S + ".mca.aa");
            }
        }
        b.at(199);
        EXPECT_TRUE(b.s.harness.find(M + ".win")->visible()) << "the win popup is up";
        // The stage's only sound is "Tan", once for each of the 16 drops and the 2 rubs.
        int tans = 0;
        for (const auto& r : b.s.mixer().played()) {
            // The win popup's sound is the one other name allowed; anything else fails the
            // comparison below.
            if (r.name == "win2")
                continue;
            EXPECT_EQ(r.name, "Tan");
            EXPECT_EQ(r.loops, 1);
            tans += r.name == "Tan";
        }
        EXPECT_EQ(tans, 18);
        // The button may appear some frames after the popup, so it is waited for before the tap.
        b.s.harness.stepUntil([&] { return b.s.harness.find(M + ".win.nextBtn") != nullptr; }, 30);
        b.s.harness.tap(M + ".win.nextBtn");
        EXPECT_EQ(b.box()->currentFrame(), 6);
    }
}

TEST(PhotoAssembly, OnlyTheArmedItemTakesADragAndAMissPutsItBackArmed)
{
    // Each row stops at one drag of the first burger and tries an item whose turn comes later.
    const struct {
        int frame;
        const char* armed;
        const char* other;   // Pressed and carried to the plate instead.
    } rows[] = {{1, "aa", "ab"}, {11, "a1", "a2"}, {31, "a3", "a5"}, {51, "a5", "a7"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.armed);
        Build b(1, 3);
        // Plays the drops before the wanted frame. For frame 31 these are the ones at 1, 11 and
        // 21.
        for (const auto& d : kDrops) {
            if (d.frame == row.frame)
                break;
            b.at(d.frame);
            b.drag(d.item);
        }
        b.at(row.frame);
        auto* st = b.stage();
        auto* other = b.clip(row.other);
        ASSERT_TRUE(other);
        const double ox = other->x(), oy = other->y();
        b.drag(row.other);
        EXPECT_EQ(st->currentFrame(), row.frame) << "a press on " << row.other << " does nothing";
        b.expectArmed(Gesture::Drag, row.armed);
        EXPECT_EQ(other->x(), ox);
        EXPECT_EQ(other->y(), oy);
        EXPECT_TRUE(other->visible());

        // Released off the plate: back at its place and depth, its shadow and the waiting hint up.
        auto* item = b.clip(row.armed);
        const double x = item->x(), y = item->y();
        // Depth is compared as well as place, since carrying lifts the item to the top of the
        // stage.
        const int depth = st->getChildIndex(item);
        b.s.harness.press(S + "." + row.armed);
        b.s.harness.move(rt::Point{640, 60});
        EXPECT_EQ(st->getChildIndex(item), st->numChildren() - 1) << "carried on top";
        // The shadow is found by name and checked only if the stage has one for this item.
        if (auto* shadow = st->getChildByName(std::string(row.armed) + "_shadow"))
            EXPECT_FALSE(shadow->visible()) << "the shadow goes while the item is carried";
        b.s.harness.release(rt::Point{640, 60});
        EXPECT_EQ(st->currentFrame(), row.frame);
        b.expectArmed(Gesture::Drag, row.armed);
        EXPECT_EQ(item->x(), x);
        EXPECT_EQ(item->y(), y);
        EXPECT_EQ(st->getChildIndex(item), depth);
        EXPECT_TRUE(item->visible() && item->mouseEnabled());
        EXPECT_TRUE(st->getChildByName("tip")->visible());
        if (auto* shadow = st->getChildByName(std::string(row.armed) + "_shadow"))
            EXPECT_TRUE(shadow->visible());
        // The next press starts again and lands.
        b.drag(row.armed);
        EXPECT_GT(st->currentFrame(), row.frame);
        // Nothing is armed right after the drop: the timeline is playing on and the next item is
        // armed at its own stop.
        EXPECT_EQ(st->engine().armed(), Gesture::None);
    }
}

TEST(PhotoAssembly, RubAdvancesTwoFramesAMoveAndEndsOnTheLastFrame)
{
    // The rub clip has an even number of frames, so from an odd frame the last step is cut short.
    const struct {
        int burger;      // 0 or 1: the rub of frame 91 or of frame 191.
        int startFrame;  // Where the rub clip is put once armed (0: left where it is).
    } rows[] = {{0, 0}, {0, 2}, {1, 0}, {1, 23}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "burger " << row.burger << " from " << row.startFrame);
        Build b(2, 1);
        // Burger 0 gives 91 and burger 1 gives 191.
        const int rubAt = 91 + 100 * row.burger;
        for (const auto& d : kDrops) {
            if (d.frame > rubAt)
                break;
            b.at(d.frame);
            b.drag(d.item);
            // The way to 191 leads through the first burger's rub, which has to be done before the
            // drop at 101 can be reached.
            if (d.frame == 71 && rubAt == 191)
                b.at(91), b.rub();
        }
        b.at(rubAt);
        auto* st = b.stage();
        auto* mca = b.clip("mca");
        ASSERT_TRUE(mca);
        const int last = mca->totalFrames();
        // The rows rely on this: starting at 1 or 23 leaves an odd number of frames to go,
        // starting at 2 an even one.
        ASSERT_EQ(last % 2, 0) << "the art's rub clip has an even frame count";
        EXPECT_EQ(b.clip("fb")->currentFrameLabel(), "none") << "arming the rub clears the praise";
        EXPECT_EQ(b.face()->currentFrame(), 1);
        int start = mca->currentFrame();
        EXPECT_EQ(start, 1) << "each rub has a fresh rub clip";
        if (row.startFrame) {
            mca->gotoAndStop(row.startFrame);
            start = row.startFrame;
        }
        // Moves over anything but the rub area count for nothing.
        for (rt::Point p : {rt::Point{640, 60}, rt::Point{100, 400}}) {
            // The clip must stay at its start, as the count of moves below is worked out from
            // there.
            b.s.harness.move(p);
            EXPECT_EQ(mca->currentFrame(), start);
        }
        // Half the remaining frames, rounded up. A 10-frame clip from 1 would need (10 - 1 + 1) /
        // 2 = 5 moves, to 3, 5, 7, 9 and then 10 instead of 11; from 2 it would need 9 / 2 = 4, to
        // 4, 6, 8 and 10.
        const int moves = (last - start + 1) / 2;
        // The face was on frame 1, so it is moved to 2 to make a reset at the end of the rub show
        // up.
        b.face()->gotoAndStop(2);
        b.s.mixer().clearPlayed();
        b.s.harness.press(S + ".mca.aa");
        for (int i = 1; i <= moves; ++i) {
            // Checked before each move, so a rub that ends one move too early fails here.
            EXPECT_EQ(st->engine().armed(), Gesture::Rub) << "before move " << i;
            b.s.harness.move(S + ".mca.aa");
            EXPECT_EQ(mca->currentFrame(), std::min(last, start + 2 * i)) << "move " << i;
        }
        b.s.harness.release(S + ".mca.aa");
        EXPECT_EQ(st->engine().armed(), Gesture::None) << "done after " << moves << " moves";
        EXPECT_GT(st->currentFrame(), rubAt);
        EXPECT_EQ(b.face()->currentFrame(), 2) << "the rub's end leaves the face alone";
        int tans = 0;
        for (const auto& r : b.s.mixer().played())
            tans += r.name == "Tan" && r.loops == 1;
        EXPECT_EQ(tans, 1);
    }
}

} // namespace
