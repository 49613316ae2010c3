/*
 * Drives small clips described as JSON through the frame helpers and reads the outcome from the
 * playhead, the log and the bus. A harness step moves the playhead on, so the helpers are called
 * first and their effects appear when the wanted frame is reached. The picking test goes on to tap
 * children by path, which runs the whole pick-up and put-down cycle. The last tests cover the
 * numbered-name helper and the bound callback on their own, without a stage.
 */
#include "FrameworkFixture.h"

#include "game/com/drelm/webgame/Utils.h"
#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "game/com/drelm/webgame/handler/HandlerAction.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"

#include <gtest/gtest.h>

using namespace fwtest;
using com::drelm::webgame::Utils;
using com::drelm::webgame::common::BusEvent;
using com::drelm::webgame::common::BusSubscriptions;
using com::drelm::webgame::handler::HandlerAction;
using com::drelm::webgame::utils::FrameRef;
using com::drelm::webgame::utils::FrameUtils;

namespace {

// Frames and labels count from 1 here, while the helpers count indexes from 0: "step3" on frame 20
// is index 19. The child names in PickClip matter, because the picking test finds them by name.
// a_shadow is listed before a, so it lies beneath it.
constexpr std::string_view kClips = R"({"symbols": [
  {"class": "Fifty", "frames": 50, "labels": {"step3": 20}},
  {"class": "StopAt2", "frames": 3, "actions": [{"frame": 2, "do": "stop"}]},
  {"class": "OneFrame"},
  {"class": "Four", "frames": 4},
  {"class": "IndexBoxClip", "frames": 6, "children": [{"name": "indexMC", "symbol": "Four"}]},
  {"class": "Box20", "children": [{"shape": {"rect": [0, 0, 20, 20], "fill": "#FF0000"}}]},
  {"class": "Bowl", "children": [{"shape": {"rect": [0, 0, 60, 30], "fill": "#0000FF"}}]},
  {"class": "Hint", "children": [{"name": "pl", "symbol": "Four"}]},
  {"class": "PickClip", "frames": 3, "labels": {"step1": 2}, "children": [
    {"name": "explain1", "symbol": "Hint"}, {"name": "explain2", "symbol": "Hint"},
    {"name": "explain3", "symbol": "Hint"}, {"name": "explain4", "symbol": "Hint"},
    {"name": "handMC2", "symbol": "OneFrame"}, {"name": "handMCa", "symbol": "OneFrame"},
    {"name": "a_shadow", "y": 100, "shape": {"rect": [0, 0, 20, 20], "fill": "#000000"}},
    {"name": "a", "y": 100, "symbol": "Box20"},
    {"name": "bowl", "x": 100, "y": 100, "symbol": "Bowl"},
    {"name": "IndexBox", "symbol": "IndexBoxClip"}]}]})";

struct FrameFixture : ::testing::Test {
    std::unique_ptr<rt::testing::Harness> h = makeHarness(false, {kClips});
};

TEST_F(FrameFixture, FrameIndexByLabel)
{
    auto clip = createClip(*h, "Fifty");
    const std::string notExist = "[FrameUtils],the frame label is not exist:";
    // A label is looked up, and an int is taken as an index from 0 to 49. Past the end, as with 50
    // or 80, the answer is the last index, 49, with a log line. -1 is handled like a missing
    // label, whose line also reports frame:-1, but -7 gives 0 and logs nothing.
    const struct {
        FrameRef label;
        int index;
        std::string line;   // Empty: no log line.
    } rows[] = {
        {"step3", 19, ""},
        {5, 5, ""},
        {0, 0, ""},
        {49, 49, ""},
        {"missing", 49, notExist + "missing  frame:-1"},
        {80, 49, notExist + "80  frame:80"},
        {50, 49, notExist + "50  frame:50"},
        {-1, 49, notExist + "-1  frame:-1"},
        {-7, 0, ""},
        {FrameRef(), 49, "[FrameUtils],the label is not int or string"},
    };
    for (const auto& row : rows) {
        // Without clearing, a line from an earlier row could satisfy this row or spoil one that
        // expects silence.
        h->log().clear();
        EXPECT_EQ(FrameUtils::getFrameIndexByLabel(*clip, row.label), row.index) << row.label.toString();
        if (row.line.empty())
            EXPECT_TRUE(h->log().lines().empty()) << row.label.toString();
        else
            EXPECT_TRUE(h->log().contains(row.line)) << row.label.toString();
    }
}

TEST_F(FrameFixture, FrameHandlerReplacesTheFramesScriptAndRunsOnEveryVisit)
{
    auto clip = createClip(*h, "StopAt2");
    h->addRoot(clip);
    int runs = 0;
    // Index 1 is frame 2, where the symbol has its own stop. Had that stop survived, the clip
    // would stay there and be counted once. Instead frame 2 comes up on steps 2, 5 and 8, and the
    // bound 1 is added each time.
    FrameUtils::frameHandler(*clip, 1, HandlerAction::make([&runs](int add) { runs += add; }, 1));
    h->step(8);   // Frames 1 (its first script), 2, 3, 1, 2, 3, 1, 2.
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(FrameFixture, NextStepShowMenuEndsTheStepAtTheLastFrame)
{
    for (const char* name : {"OneFrame", "Four"}) {
        std::vector<std::string> seen;
        BusSubscriptions subs;
        subs.add(gt::GameType::MENU_CHANGE, {&seen, "test", [&seen](BusEvent& e) {
                                                 // A missing type is written as "none", so the
                                                 // expected "1/add" proves both the data and its
                                                 // type.
                                                 seen.push_back(e.dataText() + "/" + e.dataType().value_or("none"));
                                             }});
        auto clip = createClip(*h, name);
        bool called = false;
        FrameUtils::nextStepShowMenu(*clip, [&] {
            called = true;
            EXPECT_TRUE(seen.empty());   // Before the send.
        });
        h->addRoot(clip);
        // One step more than the longest clip has frames. If "Four" did not stop, the fifth step
        // would bring it back to frame 1 and the check on currentFrame would fail.
        h->step(5);
        EXPECT_TRUE(called) << name;
        EXPECT_EQ(seen, std::vector<std::string>{"1/add"}) << name;
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames()) << name;
        EXPECT_FALSE(clip->isPlaying()) << name;
        // Both rounds share one stage. The callback refers to this round's locals, so the clip
        // must not keep playing into the next round.
        h->stage().removeChild(clip.get());
    }
}

TEST_F(FrameFixture, FetchAndPutDownArmsThePickAtTheLabel)
{
    int progress = 0;
    BusSubscriptions subs;
    subs.add(gt::GameType::PROGRESS_STEP, {&progress, "test", [&progress](BusEvent&) { ++progress; }});
    auto clip = createClip(*h, "PickClip");
    h->addRoot(clip);
    int ended = 0;
    auto end = HandlerAction::make([&ended] { ++ended; });
    // Called while the clip is still before "step1" (frame 2), so the second step is the one that
    // sets up the pick.
    FrameUtils::FetchAndPutDown(*clip, "step1", "a", "bowl", 3, end, "shake");
    h->step(2);

    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(h->log().contains("bowl a"));
    EXPECT_TRUE(clip->getChildByName("explain1")->visible());
    EXPECT_TRUE(clip->getChildByName("handMCa")->visible());
    auto* box = clip->childAs<rt::MovieClip>("IndexBox");
    // The 3 given to FetchAndPutDown shows up as the frame of indexMC inside IndexBox.
    EXPECT_EQ(box->childAs<rt::MovieClip>("indexMC")->currentFrame(), 3);
    EXPECT_TRUE(box->isPlaying());

    // The armed aid carries the good, and the shadow hides while it is carried.
    h->tap("root.a");
    EXPECT_FALSE(clip->getChildByName("a_shadow")->visible());
    // Putting the good on its target reports one step of progress, runs the end action once and
    // disposes it. The good is then hidden and its shadow comes back.
    h->tap("root.bowl");
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(end->isDisposed());
    EXPECT_FALSE(clip->getChildByName("a")->visible());
    EXPECT_TRUE(clip->getChildByName("a_shadow")->visible());
    // IndexBox has 6 frames, so ten steps would carry it past the end if it did not stop there.
    h->step(10);
    EXPECT_EQ(box->currentFrame(), 6);
    EXPECT_FALSE(box->isPlaying());
}

TEST_F(FrameFixture, FetchAndPutDownWithoutTheGoodArmsNothing)
{
    auto clip = createClip(*h, "PickClip");
    h->addRoot(clip);
    // The clip still stops at the label. What is missing is the "bowl zz" line, the counterpart of
    // the "bowl a" logged when a pick is armed.
    FrameUtils::FetchAndPutDown(*clip, "step1", "zz", "bowl");
    h->step(2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(h->log().contains("has no child \"zz\""));
    EXPECT_FALSE(h->log().contains("bowl zz"));
}

TEST(Utils, GetVect)
{
    EXPECT_EQ(Utils::getVect("a", 4), (std::vector<std::string>{"a1", "a2", "a3", "a4"}));
    // The third argument is the first number, 1 when left out, and the second is how many names to
    // make.
    EXPECT_EQ(Utils::getVect("b", 2, 5), (std::vector<std::string>{"b5", "b6"}));
    EXPECT_TRUE(Utils::getVect("c", 0).empty());
}

TEST(HandlerAction, CallsWithBoundArgumentsUntilDisposed)
{
    std::string got;
    auto action = HandlerAction::make([&got](const std::string& s, int n) { got += s + std::to_string(n); },
                                      std::string("x"), 2);
    action->excute();
    action->excute();
    EXPECT_EQ(got, "x2x2");
    action->dispose();
    action->excute();
    EXPECT_EQ(got, "x2x2");

    std::shared_ptr<HandlerAction> self;
    // The action is disposed in the middle of its own call, and the callback still writes through
    // its captures afterwards, so they must stay valid until it returns. Capturing self by
    // reference also keeps the action from owning itself.
    self = HandlerAction::make([&] { self->dispose(); got = "disposed inside"; });
    self->excute();
    EXPECT_EQ(got, "disposed inside");
}

} // namespace
