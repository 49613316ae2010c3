// The fillings stage on the real assets, reached through the container's Next buttons.
#include "tests/game/shell/ShellFixture.h"

#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/modes/photo/FillingStage.h"
#include "game/modes/photo/PhotoSupport.h"
#include "game/modes/photo/StageContainer.h"
#include "game/modes/photo/Stages.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"

#include <map>
#include <set>

namespace {

using photo::Gesture;

const std::string S = "root.gameMc2.main.stepMC";
// The chef's face, the feedback and the win popup hang on the container, not on the stage inside
// it. That is why some paths start from BOX and others from S.
const std::string BOX = "root.gameMc2.main";

// Takes the game to the fillings stage and plays its gestures by name. The lookups return null
// while a clip is not on the current frame, so a test first waits with at() and then reads.
struct Fill {
    shelltest::Shell s;

    // The chef is chosen before the mode is opened and the two kinds before the stages are stepped
    // through, so that both are in place when the clips that show them appear.
    explicit Fill(int kind1, int kind2, int chef = 1)
    {
        s.toModePanel();
        com::drelm::webgame::data::DataVo::charSelect = chef;
        s.harness.step(12);
        s.harness.tap("root.level_mc.level4");
        s.harness.untilLabel("root.gameMc2", "startFrame", 60);
        shell::ToolMain::oneArr = {kind1, kind2};
        // Raises the win popup by hand and presses Next three times, which passes the three stages
        // before this one without playing them.
        for (int frame = 1; frame <= 3; ++frame) {
            box()->showWin();
            next();
        }
        at(1);
    }
    photo::StageContainer* box() { return s.harness.findAs<photo::StageContainer>(BOX); }
    photo::FillingStage* stage() { return s.harness.findAs<photo::FillingStage>(S); }
    rt::MovieClip* clip(const std::string& path) { return s.harness.findAs<rt::MovieClip>(path); }
    rt::MovieClip* face() { return clip(BOX + ".charMc.mc"); }
    rt::MovieClip* feedback() { return clip(BOX + ".fb"); }
    void next()
    {
        // The button exists only once the popup's timeline has reached it, so the tap has to wait
        // for it.
        s.harness.stepUntil([&] { return s.harness.find(BOX + ".win.nextBtn") != nullptr; }, 30);
        s.harness.tap(BOX + ".win.nextBtn");
    }
    // Fails with the frame the stage is stuck on, or -1 if there is no fillings stage, and throws
    // so that the test ends here.
    void at(int frame)
    {
        if (!s.harness.driver().untilFrame(S, frame, 300).done()) {
            ADD_FAILURE() << "the stage did not reach frame " << frame << "; it shows "
                          << (stage() ? stage()->currentFrame() : -1);
            throw rt::testing::HarnessError("stage frame not reached");
        }
    }
    void drag(const std::string& item) { s.harness.drag(S + "." + item, S + ".hit"); }
    rt::Point rubArea()
    {
        const auto b = s.harness.find(S + ".mca.aa")->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Pointer moves over the rub area, a little to either side of its centre.
    void rub(int moves = 15)
    {
        const auto c = rubArea();
        for (int i = 0; i < moves; ++i)
            s.harness.move(rt::Point{c.x + (i % 2 ? 20 : -20), c.y});
    }
    // The order matters: the swipe takes aa first and hit second.
    void swipe()
    {
        s.harness.move(S + ".aa");
        s.harness.move(S + ".hit");
    }
    // The whole stage from its frame 1 to the win popup.
    void play(const std::function<void(int)>& atEachStop = {})
    {
        // Each filling takes a drag, a rub and a swipe: frames 1, 13 and 15 for the first, 26, 38
        // and 40 for the second. The letter picks the gesture.
        const std::pair<int, char> stops[] = {{1, 'd'}, {13, 'r'}, {15, 's'}, {26, 'd'}, {38, 'r'}, {40, 's'}};
        for (auto [f, g] : stops) {
            at(f);
            if (atEachStop)
                atEachStop(f);
            g == 'd' ? drag(f == 1 ? "mc1" : "mc7") : g == 'r' ? rub() : swipe();
        }
        at(50);
    }
    bool isFeedbackNone() { return feedback() && feedback()->currentLabel() == "none"; }
};

TEST(PhotoFilling, EveryClipThatShowsAKindShowsItsKindOnEveryFrame)
{
    const struct {
        int a, b;
    } rows[] = {{2, 3}, {3, 1}, {2, 2}};
    // The last pair uses one kind twice. The two others make a clip that shows the wrong filling's
    // kind stand out.
    for (const auto& row : rows) {
        Fill p(row.a, row.b);
        // The kind each clip shows: the first filling's clips, then the second's.
        auto expected = [&](const std::string& name, int frame) {
            if (name == "mc1" || name == "mc4")
                return row.a;
            if (name == "mc2" || name == "mc6" || name == "mc7")
                return row.b;
            // Both fillings use these two clips, so what they show depends on the frame: with
            // kinds 2 and 3, mc3 shows 2 on frame 13 and 3 on frame 28.
            return frame < 27 ? row.a : row.b;   // mc3 and mc.
        };
        const char* names[] = {"mc1", "mc2", "mc3", "mc", "mc4", "mc6", "mc7"};
        std::map<std::string, std::set<int>> seenOn;
        std::vector<std::string> wrong;
        // Looks at every frame the player shows, including those passed between two gestures. The
        // sink refers to local variables, so it is removed before they go out of scope.
        p.s.harness.player().setFrameSink([&](std::int64_t) {
            auto* st = p.stage();
            if (!st)
                return;
            for (const char* name : names)
                if (auto* c = st->childAs<rt::MovieClip>(name)) {
                    seenOn[name].insert(st->currentFrame());
                    // Mismatches are collected instead of reported on the spot, so one lasting
                    // error gives a single message with the first case and the total.
                    if (c->currentFrame() != expected(name, st->currentFrame()))
                        wrong.push_back(std::string(name) + " shows " + std::to_string(c->currentFrame()) + " on frame " +
                                        std::to_string(st->currentFrame()));
                }
        });
        // Held mid-drag, the item keeps its kind.
        p.s.harness.press(S + ".mc1");
        // Let go away from the pan, this first drag is a miss. It covers the frames in which the
        // item is held, and play() then starts from frame 1 as usual.
        p.s.harness.move(rt::Point{400, 300});
        p.s.harness.release(rt::Point{400, 300});
        EXPECT_EQ(p.stage()->engine().armed(), Gesture::Drag) << "dropped off the pan: still armed";
        p.play();
        p.s.harness.player().setFrameSink({});
        EXPECT_TRUE(wrong.empty()) << row.a << "," << row.b << ": " << (wrong.empty() ? "" : wrong.front()) << " ("
                                   << wrong.size() << " in all)";
        // Each clip is seen where the table sets it (a drop plays on from the frame after it at
        // once, so frames 2 and 27 show only in what follows them).
        for (auto [name, frame] : {std::pair{"mc1", 1}, {"mc1", 3}, {"mc2", 3}, {"mc3", 13}, {"mc", 14}, {"mc", 16},
                                   {"mc4", 21}, {"mc7", 26}, {"mc3", 28}, {"mc3", 38}, {"mc", 39}, {"mc", 41}, {"mc6", 46}})
            EXPECT_TRUE(seenOn[name].count(frame)) << name << " on frame " << frame;
        EXPECT_TRUE(p.s.harness.find(BOX + ".win")->visible()) << "the win popup is up";
    }
}

TEST(PhotoFilling, RubFillsTheProgressClipTwoFramesAMove)
{
    Fill p(1, 2);
    p.drag("mc1");
    p.at(12);
    // Set off frame 1 just before the rub is armed, so that a reset by the arming or by the rub
    // itself would be seen.
    p.face()->gotoAndStop(2);
    p.at(13);
    auto* st = p.stage();
    // Held: both leave the stage with frame 13.
    ASSERT_TRUE(p.clip(S + ".mca") && p.clip(S + ".mc3.mc"));
    auto mca = p.clip(S + ".mca")->sharedAs<rt::MovieClip>();
    auto progress = p.clip(S + ".mc3.mc")->sharedAs<rt::MovieClip>();
    ASSERT_EQ(mca->totalFrames(), 30);
    EXPECT_EQ(progress->totalFrames(), 100);
    EXPECT_EQ(st->engine().armed(), Gesture::Rub);
    EXPECT_TRUE(p.isFeedbackNone()) << "the praise of the drop is cleared when the rub is armed";
    EXPECT_EQ(p.face()->currentFrame(), 2) << "arming the rub leaves the face alone";
    // Clears the sound of the drop, so the played list below holds the rub's sounds alone.
    p.s.harness.player().mixer().clearPlayed();
    p.s.harness.move(rt::Point{100, 700});   // Off the rub area.
    EXPECT_EQ(mca->currentFrame(), 1);
    // After n moves the rub clip is on 1 + 2n and the progress clip on that times 100 / 30,
    // rounded down. Seven moves give frame 15 and progress 50; fourteen give 29 and 2900 / 30 =
    // 96.
    const struct {
        int moves, rubFrame, progressFrame;
    } rows[] = {{1, 3, 10}, {2, 5, 16}, {3, 7, 23}, {7, 15, 50}, {14, 29, 96}};
    int done = 0;
    const auto centre = p.rubArea();
    for (const auto& row : rows) {
        // The counter runs on from row to row, so the moves column is a running total and not a
        // number per row.
        for (; done < row.moves; ++done)
            p.s.harness.move(rt::Point{centre.x + (done % 2 ? 20 : -20), centre.y});
        EXPECT_EQ(mca->currentFrame(), row.rubFrame) << row.moves << " moves";
        EXPECT_EQ(progress->currentFrame(), row.progressFrame) << row.moves << " moves";
        EXPECT_EQ(st->engine().armed(), Gesture::Rub) << row.moves << " moves";
    }
    EXPECT_TRUE(p.s.harness.player().mixer().played().empty()) << "no sound before the end";
    p.s.harness.move(centre);   // The 15th: the last frame.
    EXPECT_EQ(mca->currentFrame(), 30);
    EXPECT_EQ(progress->currentFrame(), 100);
    EXPECT_EQ(st->engine().armed(), Gesture::None);
    // The last move alone takes the stage to frame 14, with no further step needed.
    EXPECT_EQ(st->currentFrame(), 14);
    EXPECT_EQ(p.face()->currentFrame(), 2) << "the rub leaves the face alone";
    const auto& played = p.s.harness.player().mixer().played();
    // Has to stop the test on a mismatch, because the next lines read the first entry.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, "Tan");
    EXPECT_EQ(played[0].loops, 1);
    // The second rub starts on a fresh rub clip.
    p.at(15), p.swipe(), p.at(26), p.drag("mc7"), p.at(38);
    EXPECT_EQ(p.clip(S + ".mca")->currentFrame(), 1);
    EXPECT_EQ(p.clip(S + ".mc3.mc")->currentFrame(), 1);
}

TEST(PhotoFilling, PausesHalfASecondWhateverThePlayerDoes)
{
    // The stage pauses once after each rub, on frame 14 and on frame 39, and both pauses are
    // measured the same way.
    for (int pauseFrame : {14, 39}) {
        Fill p(3, 1);
        if (pauseFrame == 39)
            p.drag("mc1"), p.at(13), p.rub(), p.at(15), p.swipe(), p.at(26), p.drag("mc7");
        else
            p.drag("mc1");
        p.at(pauseFrame - 1);
        p.rub();   // The 15th move's frame enters the pause.
        auto* st = p.stage();
        ASSERT_EQ(st->currentFrame(), pauseFrame);
        // Time is taken before the taps, so the frames they use up count towards the half second.
        const std::int64_t start = p.s.now();
        const auto interval = p.s.harness.player().frameIntervalMs();
        EXPECT_EQ(p.clip(S + ".mc.mc")->isPlaying(), true) << "the steam plays";
        // Taps must neither shorten nor extend the pause. A clip that is not on this frame is
        // skipped.
        for (const char* tap : {".mc", ".hit", ".mc4"})
            if (p.s.harness.find(S + tap))
                p.s.harness.tap(S + tap);
        // Stops on the last frame before 500 ms are up. With frames of 40 ms that is 480, since
        // 480 + 40 passes 500; the single step after it must then leave the pause.
        p.s.harness.stepUntil([&] { return p.s.now() - start + interval >= 500; }, 100);
        EXPECT_EQ(st->currentFrame(), pauseFrame) << "at " << p.s.now() - start << " ms";
        EXPECT_EQ(st->engine().armed(), Gesture::None);
        p.s.harness.step(1);
        EXPECT_EQ(st->currentFrame(), pauseFrame + 1) << "at " << p.s.now() - start << " ms";
        EXPECT_EQ(st->engine().armed(), Gesture::Swipe);
    }
}

TEST(PhotoFilling, LeavingDuringThePauseArmsNothingLater)
{
    for (bool exitPanel : {false, true}) {
        Fill p(2, 3);
        p.drag("mc1");
        p.at(13);
        p.rub();
        auto* st = p.stage();
        ASSERT_EQ(st->currentFrame(), 14);
        // Copied now, because after leaving through the exit button the stage can no longer be
        // asked for it.
        const auto id = st->engine().timeID;
        ASSERT_NE(id, 0u);
        auto& music = com::drelm::webgame::common::MusicController::getInstance();
        // Starts a loop for each sound on the shared list, so the clean-up has something to stop
        // and a name it leaves out would show.
        for (const auto& name : photo::sharedCleanupSounds())
            photo::loopSound(name);
        if (exitPanel) {
            p.s.harness.tap(BOX + ".copiebase_button_background3copy2_1102.exitBtn");
            EXPECT_EQ(p.s.root->currentLabel(), "level_select");
        } else {
            st->distory();
        }
        EXPECT_FALSE(rt::services().scheduler->isScheduled(id)) << exitPanel;
        for (const auto& name : photo::sharedCleanupSounds())
            EXPECT_FALSE(music.isActive(name)) << name << " " << exitPanel;
        p.s.harness.step(30);
        // The stage is read again only where it was cleaned up in place. After the exit button the
        // pointer may no longer be valid.
        if (!exitPanel) {
            EXPECT_EQ(st->currentFrame(), 14);
            EXPECT_EQ(st->engine().armed(), Gesture::None);
        }
    }
}

TEST(PhotoFilling, TheContainersChefAndFeedbackReact)
{
    Fill p(1, 3, 2);
    auto* st = p.stage();
    // The engine has to find the face and the feedback on the container, since the stage offers
    // neither.
    EXPECT_FALSE(st->getChildByName("charMc")) << "the stage has no chef of its own";
    EXPECT_FALSE(st->getChildByName("fb"));
    EXPECT_EQ(p.clip(BOX + ".charMc")->currentFrame(), 2) << "the chosen chef";
    EXPECT_EQ(p.face()->currentFrame(), 1);
    EXPECT_TRUE(p.isFeedbackNone());
    p.s.harness.player().mixer().clearPlayed();
    // Drops praise on the container's feedback clip; the dropped item is hidden at its place.
    for (auto [frame, item] : {std::pair{1, "mc1"}, {26, "mc7"}}) {
        p.at(frame);
        if (frame == 26) {
            EXPECT_TRUE(p.isFeedbackNone()) << "armed: feedback cleared";
            EXPECT_EQ(p.face()->currentFrame(), 1) << "armed: face neutral";
        }
        p.drag(item);
        EXPECT_GE(p.feedback()->currentFrame(), 1);
        EXPECT_LE(p.feedback()->currentFrame(), 5) << "a praise";
        // Between the two drops, the rest of the first filling is played, so that the loop's
        // second pass can reach frame 26.
        if (frame == 1) {
            p.at(13), p.rub(), p.at(15);
            // Frame 2 serves twice: it shows that the swipe leaves the face alone, and that arming
            // the drag on frame 26 sets it back to 1.
            p.face()->gotoAndStop(2);
            p.swipe();
            p.at(16);
            EXPECT_EQ(p.face()->currentFrame(), 2) << "the swipe leaves the face alone";
            p.at(21);
            // Puts a praise back on the feedback clip, so that finding it cleared on frame 26 is
            // the work of the second arming.
            p.feedback()->gotoAndStop(3);
        }
    }
    p.at(38), p.rub(), p.at(40), p.swipe(), p.at(50);
    std::vector<std::string> sounds;
    // The win popup's own sound is left out, so that the list holds just the sounds of the six
    // gestures.
    for (const auto& r : p.s.harness.player().mixer().played())
        if (r.name != "win2")
            sounds.push_back(r.name);
    EXPECT_EQ(sounds, std::vector<std::string>(6, "Tan")) << "two drops, two rubs, two swipes";
}

} // namespace
