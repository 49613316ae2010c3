/*
 * Drives GameMainController through whole visits to a small test mode and checks the frame of the
 * main clip, the stored step index and the life of each step. Tests send NEXT_GAME, MENU_CHANGE
 * and PROGRESS_STEP over the shared bus, the controller asks TestFactory for a step, and RecStep
 * writes its play and dispose calls into the factory's journal. The bus is global, so a Mode has
 * to be gone, or have left the stage, before it is checked for leftovers. Destruction order
 * therefore matters: a Mode must go before its harness.
 */
#include "FrameworkFixture.h"

#include "game/com/drelm/webgame/common/GameMainController.h"
#include "game/com/drelm/webgame/commonLink/ProgressBar.h"
#include "game/com/drelm/webgame/interfaces/IStepFactory.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace fwtest;
using com::drelm::webgame::common::GameMainController;
using com::drelm::webgame::commonLink::ProgressBar;
using com::drelm::webgame::interfaces::IGameStep;
using com::drelm::webgame::interfaces::IStepFactory;
using com::drelm::webgame::interfaces::StepClass;
using com::drelm::webgame::utils::FrameUtils;

namespace {

// A main clip of 12 frames with a progress bar; frame 1 holds a three-frame step clip.
constexpr std::string_view kMode = R"({"symbols": [
  {"class": "TestStepClip", "frames": 3},
  {"class": "TestModeMain", "frames": 12, "children": [
    {"name": "progressBar", "symbol": "ProgressBar"},
    {"name": "stepClip", "frames": 1, "symbol": "TestStepClip"}]}]})";

using Journal = std::vector<std::string>;

struct RecStep : IGameStep {
    // Points into the factory, which must outlive the steps it makes.
    Journal* journal;
    std::string name;
    int units;
    std::function<void(RecStep&, const std::shared_ptr<rt::MovieClip>&)> onPlay;
    bool disposed = false;
    // Written after the hook, so a step released during its own play would be touched here after
    // its end.
    std::string afterPlay;

    RecStep(Journal* j, std::string n, int u) : journal(j), name(std::move(n)), units(u) {}
    void play(const std::shared_ptr<rt::MovieClip>& main) override
    {
        journal->push_back("play " + name);
        if (onPlay)
            onPlay(*this, main);
        afterPlay = name + " done";   // Touches the step after its own sends.
    }
    int singleTotalStep() const override { return units; }
    void dispose() override
    {
        // The controller has several ways to end a step, and each step must be ended by one of
        // them only.
        EXPECT_FALSE(disposed) << name << " disposed twice";
        disposed = true;
        journal->push_back("dispose " + name);
    }
};

// Steps S0 to S8 (index 9 and beyond: none); play hooks by index.
struct TestFactory : IStepFactory {
    Journal journal;
    int units = 0;
    std::map<int, std::function<void(RecStep&, const std::shared_ptr<rt::MovieClip>&)>> hooks;

    std::optional<StepClass> getClassNameByStep(int step) override
    {
        if (step < 0 || step > 8)
            return std::nullopt;
        const std::string name = "S" + std::to_string(step);
        // The maker runs later than this lookup: units and the hook are read when the step is
        // made, so a test may change them between two sends.
        return StepClass{name, [this, name, step] {
                             auto s = std::make_shared<RecStep>(&journal, name, units);
                             if (auto hook = hooks.find(step); hook != hooks.end())
                                 s->onPlay = hook->second;
                             return s;
                         }};
    }
};

// One visit to the mode, with main under a root of its own, so that the whole visit can be taken
// off the stage in one move.
struct Mode {
    std::shared_ptr<rt::MovieClip> root = rt::make<rt::MovieClip>();
    std::shared_ptr<rt::MovieClip> main;
    std::shared_ptr<TestFactory> factory = std::make_shared<TestFactory>();
    std::shared_ptr<GameMainController> controller = GameMainController::create();

    Mode(rt::testing::Harness& h, int steps = 10)
    {
        main = createClip(h, "TestModeMain");
        main->setName("main");
        root->addChild(main);
        h.addRoot(root);
        controller->setGameDate(main, steps, "test", factory);
    }
    ProgressBar* bar() const { return main->childAs<ProgressBar>("progressBar"); }
    void leave() const
    {
        // Checked first, so leaving a second time does nothing.
        if (root->parent())
            root->parent()->removeChild(root.get());
    }
};

// Without data the one-argument send is used. The difference counts: a NEXT_GAME with 0 restarts
// at the first step, while one without data goes on to the stored index.
struct Send {
    const char* type;
    std::optional<int> data;
};
const Send next0{gt::GameType::NEXT_GAME, 0};
const Send next{gt::GameType::NEXT_GAME, std::nullopt};
const Send menu{gt::GameType::MENU_CHANGE, std::nullopt};
Send nextTo(int i) { return {gt::GameType::NEXT_GAME, i}; }

void send(const Send& s)
{
    if (s.data)
        API::eventListener().send(s.type, *s.data);
    else
        API::eventListener().send(s.type);
}

TEST(GameMainController, SendsAgainstFramesIndexAndDisposals)
{
    // Index i leads to frame i + 1 and leaves i + 1 stored, so nextTo(8) and then next ends on
    // frame 10 with 10 stored. With ten steps an index of 11 falls back to 1, but 10 itself is
    // kept and gives frame 11. The factory has no step for 9 and above; the old step is still
    // disposed and the frame still moves, but nothing is played.
    const struct {
        const char* name;
        bool withMenu;
        std::vector<Send> sends;
        int frame;
        int gameStep;
        Journal journal;
        bool menuShown;
    } rows[] = {
        {"first step", false, {next0}, 1, 1, {"play S0"}, false},
        {"no data: the stored index", false, {next0, next}, 2, 2, {"play S0", "dispose S0", "play S1"}, false},
        {"menu shows over the step", true, {next0, menu}, 1, 1, {"play S0"}, true},
        {"menu Next", true, {next0, menu, next}, 2, 2, {"play S0", "dispose S0", "play S1"}, false},
        {"no menu: on at once", false, {next0, menu}, 2, 2, {"play S0", "dispose S0", "play S1"}, false},
        {"0 restarts while the menu shows", true, {next0, next, menu, next0}, 1, 1,
         {"play S0", "dispose S0", "play S1", "dispose S1", "play S0"}, false},
        {"past the count: index 1", false, {nextTo(11)}, 2, 2, {"play S1"}, false},
        {"at the count: kept", false, {nextTo(10)}, 11, 11, {}, false},
        {"no step for the index", false, {nextTo(8), next}, 10, 10, {"play S8", "dispose S8"}, false},
        {"step-less index, then on", false, {nextTo(9), next}, 11, 11, {}, false},
    };
    for (const auto& row : rows) {
        {
            // Made and destroyed inside the inner block, so that the bus check after it sees what
            // is left once both are gone.
            auto h = makeHarness(row.withMenu, {row.withMenu ? std::string_view("{}") : kBareBar, kMode});
            Mode mode(*h);
            for (const auto& s : row.sends)
                send(s);
            EXPECT_EQ(mode.main->currentFrame(), row.frame) << row.name;
            EXPECT_FALSE(mode.main->isPlaying()) << row.name;
            EXPECT_EQ(mode.controller->gameStep(), row.gameStep) << row.name;
            EXPECT_EQ(mode.factory->journal, row.journal) << row.name;
            auto* shown = mode.controller->menuClip();
            // The menu clip may be null, or may exist without being shown; it counts as shown only
            // while main is its parent.
            EXPECT_EQ(shown && shown->parent() == mode.main.get(), row.menuShown) << row.name;
            EXPECT_EQ(GameMainController::MENUSHOW, row.menuShown) << row.name;
            EXPECT_EQ(h->log().contains("the menu is not exist"), !row.withMenu) << row.name;
        }
        expectBusClear();
    }
}

TEST(GameMainController, LogsOneStep)
{
    auto h = makeHarness(false, {kBareBar, kMode});
    {
        Mode mode(*h);
        send(next0);
        const std::vector<std::string> expected = {
            "主文党",
            "调用setGameDate  [object TestModeMain] 10 test [object IStepFactory] progressBar",
            "the menu is not exist",
            "main _   add \tAPI nextgame",
            "next event [BusEvent type=\"nextGame\"] 0",
            "gameStep: 0",
            "设置 gameProgressBar =  0",
            "[object IStepFactory] S0",
            "S0 0",
            "main:main",
            "end1",
        };
        // The list is compared as a whole, so the order, wording, double spaces and tab of these
        // lines are all fixed.
        EXPECT_EQ(linesAmong(h->log(), expected), expected);
    }
}

TEST(GameMainController, StepThatSendsFromItsPlayStaysAliveThroughIt)
{
    auto h = makeHarness(false, {kBareBar, kMode});
    Mode mode(*h, 15);
    // No weak reference to the step here: one would keep its memory from being freed.
    mode.factory->hooks[0] = [&](RecStep& self, const auto&) {
        // Sent from inside the play of S0: the controller disposes S0 and plays S1 before this
        // call returns, while S0 is still on the stack.
        API::eventListener().send(gt::GameType::NEXT_GAME, 1);
        EXPECT_TRUE(self.disposed);
    };
    send(next0);
    EXPECT_EQ(mode.main->currentFrame(), 2);
    // The inner send for index 1 leaves 2, and the outer send counts one further after its own
    // play has returned, which makes 3.
    EXPECT_EQ(mode.controller->gameStep(), 3);
    EXPECT_EQ(mode.factory->journal, (Journal{"play S0", "dispose S0", "play S1"}));
}

TEST(GameMainController, MenuChangeFromAStepClipsOwnLastFrame)
{
    auto h = makeHarness(false, {kBareBar, kMode});
    Mode mode(*h);
    bool ended = false;
    mode.factory->hooks[0] = [&](RecStep&, const std::shared_ptr<rt::MovieClip>& main) {
        auto* clip = main->childAs<rt::MovieClip>("stepClip");
        // On the clip's last frame this calls the function and sends MENU_CHANGE. There is no menu
        // here, so the controller moves on at once and takes the clip off the stage while its
        // frame script is running.
        FrameUtils::nextStepShowMenu(*clip, [&] { ended = true; });
        clip->play();
    };
    send(next0);
    // Taken before stepping, while the clip is still a child. It must stay weak, since a strong
    // reference would keep the clip alive and defeat the check below.
    std::weak_ptr<rt::DisplayObject> stepClip = mode.main->getChildByName("stepClip")->sharedSelf();
    h->step(4);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(stepClip.expired());   // Left with frame 1 of main, during its own script.
    EXPECT_EQ(mode.main->currentFrame(), 2);
    EXPECT_EQ(mode.factory->journal, (Journal{"play S0", "dispose S0", "play S1"}));
}

TEST(GameMainController, BarFollowsTheStepsAndTheMenusNextAdvances)
{
    {
        auto h = makeHarness(true, {kMode});
        Mode mode(*h);
        // Three units for this step become the bar's total.
        mode.factory->units = 3;
        send(next0);
        // This plain pointer stays usable over the frame changes below, because the bar is a child
        // on every frame of main.
        ProgressBar* bar = mode.bar();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->total(), 3);
        API::eventListener().send(gt::GameType::PROGRESS_STEP);
        h->step(40);
        // One of three units is a third of 100 frames, cut to 33; two make 66. The bar moves there
        // gradually, hence the 40 frames of stepping.
        EXPECT_EQ(bar->currentFrame(), 33);
        API::eventListener().send(gt::GameType::PROGRESS_STEP, 0, std::string("add"));   // Data ignored.
        h->step(40);
        EXPECT_EQ(bar->currentFrame(), 66);

        API::eventListener().send(gt::GameType::MENU_CHANGE, 1, std::string("add"));
        // MENU_CHANGE sends the bar to its end although only two of the three units were reported.
        EXPECT_EQ(bar->goal(), 100);
        h->step(45);
        EXPECT_EQ(bar->currentFrame(), 100);
        ASSERT_TRUE(mode.controller->menuClip());
        EXPECT_EQ(mode.controller->menuClip()->parent(), mode.main.get());

        h->tap("root.main.outMenu.btnNext");
        EXPECT_EQ(mode.main->currentFrame(), 2);
        // The menu is taken off main but the controller keeps the clip, so it can be shown again
        // below.
        EXPECT_EQ(mode.controller->menuClip()->parent(), nullptr);
        h->step(1);
        EXPECT_EQ(bar->currentFrame(), 1);
        EXPECT_EQ(bar->currentStep(), 0);

        API::eventListener().send(gt::GameType::MENU_CHANGE);
        // The menu button starts the mode over: S1 is disposed, S0 is played anew on frame 1, and
        // the stored index is 1 again.
        h->tap("root.main.outMenu.btnMenu");
        EXPECT_EQ(mode.main->currentFrame(), 1);
        EXPECT_EQ(mode.controller->gameStep(), 1);
        EXPECT_EQ(mode.factory->journal,
                  (Journal{"play S0", "dispose S0", "play S1", "dispose S1", "play S0"}));
    }
    expectBusClear();
}

TEST(GameMainController, StepWithoutUnitsKeepsTheTotal)
{
    auto h = makeHarness(false, {kBareBar, kMode});
    Mode mode(*h);
    mode.factory->units = 4;
    send(next0);
    API::eventListener().send(gt::GameType::PROGRESS_STEP);
    // The second step reports no units, so the bar keeps the total of 4 from the first, while its
    // count of finished units still returns to 0.
    mode.factory->units = 0;
    send(next);
    EXPECT_EQ(mode.bar()->total(), 4);
    EXPECT_EQ(mode.bar()->currentStep(), 0);
}

TEST(GameMainController, ALeftModeIsNotDrivenByTheNextVisit)
{
    auto h = makeHarness(false, {kBareBar, kMode});
    auto first = std::make_unique<Mode>(*h);
    send(next0);
    first->leave();
    // The first Mode still exists here: leaving the stage is enough to end its subscriptions and
    // its step, without waiting for its destructor.
    expectBusClear();
    EXPECT_EQ(first->factory->journal, (Journal{"play S0", "dispose S0"}));   // Its step ends with it.

    Mode second(*h);
    // Destroyed only after the second visit has subscribed, so a late clean-up that took the wrong
    // subscriptions would show in the counts below.
    first.reset();
    EXPECT_EQ(API::eventListener().count(gt::GameType::NEXT_GAME), 1);
    EXPECT_EQ(API::eventListener().count(gt::GameType::MENU_CHANGE), 2);   // The bar's and the controller's.
    send(next0);
    send(next);
    EXPECT_EQ(second.factory->journal, (Journal{"play S0", "dispose S0", "play S1"}));
    EXPECT_EQ(second.controller->gameStep(), 2);

    // dispose() ends the subscription and the running step while main is still on the stage.
    second.controller->dispose();
    EXPECT_EQ(API::eventListener().count(gt::GameType::NEXT_GAME), 0);
    EXPECT_TRUE(second.factory->journal.back() == "dispose S1");
}

TEST(GameMainController, NoBarChildMeansNoBarActions)
{
    // Built by hand and not through Mode, whose main clip has a bar.
    auto h = makeHarness(false, {R"({"symbols": [{"class": "BareMain", "frames": 3}]})"});
    auto root = rt::make<rt::MovieClip>();
    auto main = createClip(*h, "BareMain");
    root->addChild(main);
    h->addRoot(root);
    auto factory = std::make_shared<TestFactory>();
    factory->units = 2;
    auto controller = GameMainController::create();
    controller->setGameDate(main, 3, "bare", factory);
    send(next0);
    // Nothing takes this event without a bar; the send must pass without disturbing the step that
    // is playing.
    API::eventListener().send(gt::GameType::PROGRESS_STEP);
    EXPECT_FALSE(h->log().contains("设置 gameProgressBar =  0"));
    EXPECT_EQ(factory->journal, Journal{"play S0"});
}

} // namespace
