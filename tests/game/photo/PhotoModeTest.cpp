// The photo mode on the real assets: the mode object, the container and the first stages.
#include "tests/game/shell/ShellFixture.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/modes/photo/GameMain2.h"
#include "game/modes/photo/PhotoSupport.h"
#include "game/modes/photo/StageContainer.h"
#include "game/modes/photo/Stages.h"
#include "runtime/core/Services.h"
#include "runtime/image/Codec.h"
#include "runtime/library/Library.h"
#include "runtime/player/Player.h"
#include "runtime/testing/FakeSaveDialog.h"

#include <functional>

namespace {

using com::drelm::webgame::API;
using com::drelm::webgame::common::MusicController;
using photo::Gesture;

// Path of the stage clip inside the container; the gesture helpers below append child names to it.
const std::string S = "root.gameMc2.main.stepMC";

// Drives the mode the way a player does. A script calls at() to wait for a stop, expectArmed() to
// check what the stage waits for, then one gesture helper to let the stage run on. The helpers
// keep no position of their own, so the calls must follow the timeline's order.
struct Photo {
    shelltest::Shell s;
    rt::testing::FakeSaveDialog saves;
    rt::SaveDialog* previousDialog = nullptr;

    Photo()
    {
        // The old pointer has to be read before the fake replaces it, otherwise the destructor
        // would have nothing to put back.
        previousDialog = rt::services().saveDialog;
        rt::services().saveDialog = &saves;
        s.toModePanel();
        enter();
    }
    // Runs before the members are destroyed, so the global service no longer points at the fake
    // when the fake goes away.
    ~Photo() { rt::services().saveDialog = previousDialog; }
    void enter()
    {
        // Needs the level selection on show. The constructor gets there through toModePanel(), and
        // tests that leave the mode call this again for a second visit.
        s.harness.step(12);
        s.harness.tap("root.level_mc.level4");
        s.harness.untilLabel("root.gameMc2", "startFrame", 60);
    }
    photo::StageContainer* box() { return s.harness.findAs<photo::StageContainer>("root.gameMc2.main"); }
    // Looked up on every call instead of kept, because the container moves from one stage to the
    // next and an old pointer could outlive its stage.
    photo::PhotoStage* stage() { return s.harness.findAs<photo::PhotoStage>(S); }
    // Waits for the stage to show the given frame, with 600 as the limit. A gesture made before
    // the stop is reached would not meet the target the script expects.
    void at(int frame)
    {
        if (!s.harness.driver().untilFrame(S, frame, 600).done())
            fail(frame);
    }
    void fail(int frame)
    {
        auto* st = stage();
        // ADD_FAILURE records the message but does not leave the function, so the throw is what
        // ends the script; without it the remaining gestures would run against the wrong frame.
        // The -1 stands for no stage at all.
        ADD_FAILURE() << "the stage did not reach frame " << frame << "; it shows "
                      << (st ? st->currentFrame() : -1);
        throw rt::testing::HarnessError("stage frame not reached");
    }
    // Checks the gesture and the first armed name only; further names may be armed as well. The
    // ASSERT returns from this helper, not from the test that called it.
    void expectArmed(int frame, Gesture g, const std::string& name)
    {
        auto* st = stage();
        ASSERT_TRUE(st);
        EXPECT_EQ(st->engine().armed(), g) << "frame " << frame;
        const auto names = st->engine().armedNames();
        EXPECT_TRUE(!names.empty() && names[0] == name) << "frame " << frame << " arms " << (names.empty() ? "" : names[0]);
    }
    void tap(const std::string& name) { s.harness.tap(S + "." + name); }
    void drag(const std::string& name, const std::string& to = "hit") { s.harness.drag(S + "." + name, S + "." + to); }
    void swipe()
    {
        // Two pointer moves without a press, which is what sets a swipe apart from drag().
        s.harness.move(S + ".aa");
        s.harness.move(S + ".hit");
    }
    // Starts and ends on the same target, so the rubbing lies in the drag itself and not in where
    // it lands.
    void rub() { s.harness.drag(S + ".mca.aa", S + ".mca.aa", 29); }
    void next()
    {
        // The button does not have to exist at the moment the stage ends, so its appearance is
        // awaited before the tap.
        s.harness.stepUntil([&] { return s.harness.find("root.gameMc2.main.win.nextBtn") != nullptr; }, 30);
        s.harness.tap("root.gameMc2.main.win.nextBtn");
    }

    // Plays the first stage to its end. Both passes make the same gestures, the second 321 frames
    // later: the opening tap is at frame 1 and again at 322, the last rub at 320 and again at 641,
    // after which the stage runs to 642.
    void playPreparation(int kind1, int kind2)
    {
        for (int pass = 0; pass < 2; ++pass) {
            const int o = 321 * pass;
            // The comma operator evaluates left to right, so the wait comes first, then the check,
            // then the gesture.
            at(1 + o), expectArmed(1 + o, Gesture::Tap, "aa"), tap("aa");
            // Each item is armed by itself at its own frame, so the order of these pairs is part
            // of what is checked.
            for (auto [f, item] : {std::pair{7, "btn3"}, {20, "btn4"}, {34, "btn1"}, {48, "btn0"}, {59, "btn2"}, {74, "btn5"}}) {
                at(f + o), expectArmed(f + o, Gesture::Drag, item);
                drag(item);
            }
            for (int f : {96, 146})
                at(f + o), expectArmed(f + o, Gesture::Tap, "aa"), tap("aa");
            // The first armed name is bt1 whichever kind is wanted; the tap below then takes the
            // button numbered kind1 in the first pass and kind2 in the second.
            at(232 + o), expectArmed(232 + o, Gesture::Pick, "bt1");
            tap("bt" + std::to_string(pass == 0 ? kind1 : kind2));
            at(257 + o), expectArmed(257 + o, Gesture::Rub, "mca"), rub();
            at(258 + o), expectArmed(258 + o, Gesture::Swipe, "aa"), swipe();
            at(265 + o), expectArmed(265 + o, Gesture::Rub, "mca"), rub();
            at(266 + o), expectArmed(266 + o, Gesture::Tap, "aa"), tap("aa");
            at(299 + o), expectArmed(299 + o, Gesture::Rub, "mca"), rub();
            at(300 + o), expectArmed(300 + o, Gesture::Drag, "aa"), drag("aa");
            at(320 + o), expectArmed(320 + o, Gesture::Rub, "mca"), rub();
        }
        at(642);
    }
    // Plays the second stage. The callback runs once a stop is reached and before its gesture, so
    // it sees the stage while it still waits.
    void playCutting(const std::function<void(int)>& atEachStop = {})
    {
        auto stop = [&](int f) {
            at(f);
            if (atEachStop)
                atEachStop(f);
        };
        stop(1), drag("aa");
        for (int f : {8, 15})
            stop(f), swipe();
        // Each group is a tap followed by five swipes: 20, then 21 to 25. The first two groups
        // have one more swipe seven frames after the tap, at 27 and 59; the group at 77 goes
        // straight on to the drag at 84.
        for (int first : {20, 52, 77}) {
            stop(first), tap("aa");
            for (int f = first + 1; f <= first + 5; ++f)
                stop(f), swipe();
            if (first != 77)
                stop(first + 7), swipe();
            if (first == 20) {
                stop(34), drag("aa");
                for (int f : {40, 47})
                    stop(f), swipe();
            }
            if (first == 52)
                stop(70), drag("aa");
        }
        stop(84), drag("aa");
        at(98);
    }
    // Plays the third stage. With upto set to one of the stops it returns on reaching that frame
    // and leaves the gesture undone, so the stage stays waiting there. The default 0 matches no
    // stop and plays to the end.
    void playFrying(int upto = 0)
    {
        const std::pair<int, char> stops[] = {{1, 'd'}, {31, 'd'}, {38, 't'}, {80, 's'}, {130, 's'}, {155, 'd'},
                                              {179, 't'}, {221, 's'}, {245, 'd'}, {253, 't'}, {295, 's'}, {345, 's'},
                                              {371, 'd'}, {389, 'd'}, {395, 't'}, {437, 's'}};
        for (auto [f, g] : stops) {
            at(f);
            if (f == upto)
                return;
            // Letters other than d and t count as a swipe, here and in the dispatch below.
            const Gesture want = g == 'd' ? Gesture::Drag : g == 't' ? Gesture::Tap : Gesture::Swipe;
            expectArmed(f, want, "aa");
            g == 'd' ? drag("aa") : g == 't' ? tap("aa") : swipe();
        }
        at(487), expectArmed(487, Gesture::Drag, "bing"), drag("bing");
        at(498);
    }
};

TEST(PhotoMode, PreparationStoresBothKindsInOrder)
{
    // Two different kinds would reveal a swapped order; two equal ones would reveal a list that
    // drops duplicates.
    const struct {
        int a, b;
    } rows[] = {{2, 3}, {1, 1}};
    for (const auto& row : rows) {
        Photo p;
        p.playPreparation(row.a, row.b);
        EXPECT_EQ(shell::ToolMain::oneArr, (std::vector<int>{row.a, row.b}));
        auto* mc3 = p.s.harness.findAs<rt::MovieClip>(S + ".mc4");
        ASSERT_TRUE(mc3);
        // The clip shows the second kind as its frame number, so frame 3 for the row {2, 3}.
        EXPECT_EQ(mc3->currentFrame(), row.b);
        EXPECT_TRUE(p.s.harness.find("root.gameMc2.main.win")->visible()) << "the win popup is up";
    }
}

TEST(PhotoMode, OneNextPerStageAndTheStepCounterLeadsFrameByFrame)
{
    Photo p;
    auto* box = p.box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentFrame(), 1);
    EXPECT_EQ(box->souce, 0);
    std::int64_t start = 0;   // When frame 7 is entered: the tap's frame, the clock moved on first.
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_EQ(box->currentFrame(), frame);
        // Raised directly, so the six stages need not be played through.
        box->showWin();
        p.s.harness.step(2);
        auto* next = p.s.harness.find("root.gameMc2.main.win.nextBtn");
        ASSERT_TRUE(next);
        // The position is taken while the button is on show, because the second tap must hit the
        // same spot after the popup has gone.
        const auto b = next->getBounds(nullptr);
        const rt::Point point{b.x + b.width / 2, b.y + b.height / 2};
        // Overwritten in each round, so after the loop it holds the moment of the sixth tap, the
        // one that enters frame 7.
        start = p.s.now() + p.s.harness.player().frameIntervalMs();
        p.s.harness.tap(point);
        p.s.harness.tap(point);   // The popup is hidden now: no second Next.
        // The counter trails the frame by one: after the first Next it is 1 on frame 2, after the
        // sixth it is 6 on frame 7.
        EXPECT_EQ(box->souce, frame);
        EXPECT_EQ(box->currentFrame(), frame + 1);
    }
    // Show: hidden the frame before 2000 ms, shown at 2000 ms.
    auto* show = p.s.harness.find("root.gameMc2.main.showBtn");
    ASSERT_TRUE(show);
    const auto interval = p.s.harness.player().frameIntervalMs();
    // Stops on the last frame before the limit, since one more interval would reach it. With an
    // interval of 40 ms that would be at 1960 ms, and the single step below lands on 2000.
    p.s.harness.stepUntil([&] { return p.s.now() - start + interval >= 2000; }, 100);
    EXPECT_LT(p.s.now() - start, 2000);
    EXPECT_FALSE(show->visible());
    p.s.harness.step(1);
    EXPECT_GE(p.s.now() - start, 2000);
    EXPECT_TRUE(show->visible());
    p.s.harness.tap("root.gameMc2.main.showBtn");
    EXPECT_EQ(box->currentFrame(), 8);
}

TEST(PhotoMode, SaveOffersTheScreenWithoutTheFinalButtons)
{
    Photo p;
    auto* box = p.box();
    box->gotoAndStop(8);
    auto* more = p.s.harness.find("root.gameMc2.main.btnMore");
    ASSERT_TRUE(more);
    more->setVisible(false);   // Hidden before the save: it stays hidden.
    // Set before the tap, so the dialog already has its answer when the picture is offered.
    p.saves.nextResult = rt::SaveResult::Cancelled;
    p.s.harness.tap("root.gameMc2.main.btnSave");
    // The picture is encoded off the frame loop and offered a fixed number of frames later.
    p.s.harness.step(rt::Player::kBackgroundFrames - 1);
    // One frame short of the delay nothing may have been offered; the next step completes it.
    EXPECT_TRUE(p.saves.offeredNames.empty());
    p.s.harness.step(1);
    ASSERT_EQ(p.saves.offeredNames, (std::vector<std::string>{"traceImg.jpg"}));
    EXPECT_FALSE(more->visible());
    // Save is on show again after the capture, while btnMore stays hidden: the state from before
    // the save comes back, not a blanket show.
    EXPECT_TRUE(p.s.harness.find("root.gameMc2.main.btnSave")->visible());
    auto pixels = rt::decodeImage(p.saves.offeredBytes[0]).pixels;
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 1280);
    EXPECT_EQ(pixels->height, 768);
    // Under Save lies the kitchen, not the camera.
    auto* save = p.s.harness.find("root.gameMc2.main.btnSave");
    const auto b = save->getBounds(nullptr);
    // Pixels lie row by row, so the index is y * 1280 + x, taken at the button's centre. Red sits
    // in bits 16 to 23 of the ARGB value.
    const auto argb = pixels->argb[std::size_t(int(b.y + b.height / 2) * 1280 + int(b.x + b.width / 2))];
    const int red = (argb >> 16) & 0xFF;
    EXPECT_GT(red, 0xC0) << std::hex << argb << ": the camera is drawn";
    // A cancelled dialog leaves the frame armed: a second save offers again.
    p.s.harness.tap("root.gameMc2.main.btnSave");
    p.s.harness.step(rt::Player::kBackgroundFrames);
    EXPECT_EQ(p.saves.offeredNames.size(), 2u);
    EXPECT_EQ(box->currentFrame(), 8);
}

TEST(PhotoMode, AnEmptyEncoderAnswerOffersNothing)
{
    Photo p;
    p.box()->gotoAndStop(8);
    // An encoder that answers with no bytes at all; the save must then end in a log line and not
    // in an empty file on offer.
    p.s.fakes.imageEncoder->answer = std::vector<std::uint8_t>{};
    p.s.harness.tap("root.gameMc2.main.btnSave");
    p.s.harness.step(rt::Player::kBackgroundFrames);
    EXPECT_TRUE(p.saves.offeredNames.empty());
    EXPECT_TRUE(p.s.harness.log().contains("nothing is offered"));
}

TEST(PhotoMode, ReplayKeepsWhatExitSetsBack)
{
    for (bool exitPanel : {false, true}) {
        Photo p;
        // These values differ from the ones exit sets back, so a reset shows: the first entry goes
        // from 5 to 1 and btnID from 4 to 1.
        shell::ToolMain::oneArr = {2, 3};
        shell::ToolMain::curFrameArr = {5, 2, 16, 16, 16, 16, 1};
        shell::ToolMain::btnID = 4;
        MusicController::getInstance().setIsRunning(true);
        if (exitPanel) {
            p.s.harness.tap("root.gameMc2.main.copiebase_button_background3copy2_1102.exitBtn");
        } else {
            // Replay is tapped on the last frame, whereas the exit button is used straight from
            // frame 1.
            p.box()->gotoAndStop(8);
            p.s.harness.tap("root.gameMc2.main.btnReplay");
        }
        EXPECT_EQ(p.s.root->currentLabel(), "level_select");
        EXPECT_TRUE(shell::ToolMain::oneArr.empty());
        EXPECT_EQ(shell::ToolMain::curFrameArr[0], exitPanel ? 1 : 5) << exitPanel;
        EXPECT_EQ(shell::ToolMain::btnID, exitPanel ? 1 : 4) << exitPanel;
        // Exit switches the sound service off; the switch acts only when the library has its
        // background music.
        const bool switchActs = p.s.harness.library().exists(MusicController::kBackgroundClass);
        // False is expected in one case only: exit was used and the library has the background
        // class. Replay leaves the service running.
        EXPECT_EQ(MusicController::getInstance().isRunning(), !(exitPanel && switchActs)) << exitPanel;
        EXPECT_FALSE(p.s.harness.find("root.gameMc2"));
        // A new visit starts on frame 1 with the counter at 0.
        p.enter();
        EXPECT_EQ(p.box()->currentFrame(), 1);
        EXPECT_EQ(p.box()->souce, 0);
    }
}

TEST(PhotoMode, AnEarlierVisitNoLongerHearsTheBus)
{
    Photo p;
    p.s.harness.tap("root.gameMc2.main.copiebase_button_background3copy2_1102.exitBtn");
    p.enter();
    // The count runs on across calls, so the test compares with the value before the send. Had the
    // first visit kept its listener, one event would add 2 and not 1.
    const int before = com::ombrix::OmbRix::count("showMoreGamesApp");
    API::eventListener().send(com::drelm::webgame::common::GameType::MORE_GAME);
    EXPECT_EQ(com::ombrix::OmbRix::count("showMoreGamesApp"), before + 1);
}

TEST(PhotoMode, FryingLoopsWhileItWaitsAndGoesSilentOnExit)
{
    Photo p;
    p.playPreparation(1, 2);
    p.next();
    p.playCutting();
    p.next();
    // Returns at frame 80 with the swipe still owed, so the 300 frames below pass with the stage
    // waiting.
    p.playFrying(80);
    auto& music = MusicController::getInstance();
    p.s.harness.step(300);
    EXPECT_TRUE(music.isActive("Zha")) << "still frying at frame 80";
    EXPECT_EQ(p.stage()->currentFrame(), 80);
    p.s.harness.tap("root.gameMc2.main.copiebase_button_background3copy2_1102.exitBtn");
    // Leaving in the middle of the loop has to stop the sound, as no later frame of the stage will
    // do it.
    EXPECT_FALSE(music.isActive("Zha"));
    EXPECT_EQ(p.s.root->currentLabel(), "level_select");
}

TEST(PhotoMode, CuttingFollowerShowsOnlyWhileASwipeIsArmed)
{
    Photo p;
    p.playPreparation(3, 1);
    p.next();
    int checked = 0;
    p.playCutting([&](int frame) {
        auto* st = p.stage();
        auto* knife = st->getChildByName("gensui");
        // This ASSERT leaves just the lambda. The counter is then not raised, so the total after
        // the run shows the gap too.
        ASSERT_TRUE(knife);
        EXPECT_EQ(knife->visible(), st->engine().armed() == Gesture::Swipe) << "frame " << frame;
        ++checked;
    });
    // 28 stops: 3 up to frame 15, 10 from 20 to 47, 8 from 52 to 70, 6 from 77 to 82 and the drag
    // at 84. The final wait for 98 is not a stop.
    EXPECT_EQ(checked, 28);
    EXPECT_FALSE(p.s.harness.log().contains("soundError:"));
}

} // namespace
