// Input steps and waits through the harness, which runs them with the same driver as --input.
#include "runtime/core/Application.h"
#include "runtime/core/Services.h"
#include "runtime/device/Accelerometer.h"
#include "runtime/device/Device.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/testing/Harness.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace rt::headless {
namespace {

using testing::Harness;
using testing::HarnessError;
using testing::HarnessOptions;

// Builds a clip from symbol data alone, so no asset library is needed. Each label pairs a name
// with the frame it starts on, counted from 1.
std::shared_ptr<MovieClip> labelledClip(int frames, std::vector<std::pair<std::string, int>> labels)
{
    auto data = std::make_shared<SymbolData>();
    data->className = "Timeline";
    data->totalFrames = frames;
    data->labels = std::move(labels);
    return makeSymbol<MovieClip>(data);
}

// Values copied out of a MouseEvent, so a test can compare them after the dispatch is over.
struct Pointer {
    std::string type;
    double x, y;
};

// A stage with one red button, 40 by 20 at (100, 200), reachable as "root.button". It covers x 100
// to 140 and y 200 to 220, so its centre is (120, 210), and the expected coordinates in the tests
// follow from that. The harness is declared first and so destroyed last, after the listener
// handles.
struct DriverFixture : ::testing::Test {
    Harness h{HarnessOptions::withoutLibrary()};
    Sprite* button = nullptr;
    std::vector<Pointer> seen;
    std::vector<ListenerHandle> handles;

    void SetUp() override
    {
        auto root = make<Sprite>();
        auto b = make<Sprite>();
        b->setName("button");
        b->graphics().beginFill(0xFF0000);
        b->graphics().drawRect(0, 0, 40, 20);
        b->graphics().endFill();
        b->setX(100);
        b->setY(200);
        root->addChild(b);
        // A plain pointer, valid after SetUp returns because the tree keeps the button alive.
        button = b.get();
        h.addRoot(root);
        // The listeners sit on the button and not on the stage, so seen records only what reaches
        // the button. The handles go into the fixture to last for the whole test.
        for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_MOVE})
            handles.push_back(button->listen(type, [this](Event& e) {
                auto& m = static_cast<MouseEvent&>(e);
                seen.push_back({m.type(), m.stageX, m.stageY});
            }));
    }
    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        for (const auto& p : seen)
            out.push_back(p.type);
        return out;
    }
};

// Press, release and click all fall within one frame, in that order. The expected point is the
// button's centre: 100 + 40 / 2 = 120 and 200 + 20 / 2 = 210.
TEST_F(DriverFixture, TapAtPathPressesAndReleasesAtTheCentreInOneFrame)
{
    const auto before = h.player().frameCount();
    h.tap("root.button");
    EXPECT_EQ(h.player().frameCount(), before + 1);
    EXPECT_EQ(types(), (std::vector<std::string>{"mouseDown", "mouseUp", "click"}));
    ASSERT_FALSE(seen.empty());
    EXPECT_DOUBLE_EQ(seen[0].x, 120);
    EXPECT_DOUBLE_EQ(seen[0].y, 210);

    seen.clear();
    // (5, 5) lies outside the button, so the tap succeeds without the button hearing of it.
    h.tap(Point{5, 5});
    EXPECT_TRUE(seen.empty());
}

// The driver reports a failure as a StepResult, while the harness call of the same name throws
// HarnessError. The path is resolved before any frame runs, so the frame count must not move.
TEST_F(DriverFixture, MissingTargetFailsWithThePath)
{
    const auto before = h.player().frameCount();
    const auto r = h.driver().tap(std::string("root.nope"));
    EXPECT_EQ(r.status, StepResult::Status::Failed);
    EXPECT_NE(r.message.find("no child \"nope\" in root"), std::string::npos) << r.message;
    EXPECT_EQ(h.player().frameCount(), before);
    EXPECT_THROW(h.tap("root.nope"), HarnessError);
}

// From the centre (120, 210) to (128, 218) in 4 moves is 2 units each way per move, so move 1 is
// at (122, 212) and move 4 at (128, 218). The press and the release take a frame each as well,
// which makes 1 + 4 + 1 = 6 frames. The end point is still on the button, so the release also
// gives a click there, the seventh event.
TEST_F(DriverFixture, DragMovesInEvenStepsAFrameEach)
{
    const auto before = h.player().frameCount();
    h.drag("root.button", Point{128, 218}, 4);
    EXPECT_EQ(h.player().frameCount(), before + 6);
    EXPECT_EQ(types(), (std::vector<std::string>{"mouseDown", "mouseMove", "mouseMove", "mouseMove", "mouseMove",
                                                 "mouseUp", "click"}));
    ASSERT_EQ(seen.size(), 7u);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(seen[i].x, 120 + 2 * i) << "move " << i;
        EXPECT_DOUBLE_EQ(seen[i].y, 210 + 2 * i) << "move " << i;
    }
    EXPECT_DOUBLE_EQ(seen[5].x, 128);
}

TEST_F(DriverFixture, KeysAndLifecycle)
{
    std::vector<unsigned> keys;
    auto onKey = h.stage().listen(KeyboardEvent::KEY_DOWN, [&](Event& e) { keys.push_back(static_cast<KeyboardEvent&>(e).keyCode); });
    int deactivated = 0, activated = 0;
    auto onOff = button->listen(Event::DEACTIVATE, [&](Event&) { ++deactivated; });
    auto onOn = button->listen(Event::ACTIVATE, [&](Event&) { ++activated; });
    // A key can be given by name or by code. Both forms arrive at the stage listener as a plain
    // key code, and an unknown name such as "hyper" throws.
    h.key("menu");
    h.key(65);
    EXPECT_EQ(keys, (std::vector<unsigned>{Keyboard::MENU, 65u}));
    EXPECT_THROW(h.key("hyper"), HarnessError);
    h.deactivate();
    h.activate();
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(activated, 1);
}

// Without accelerometer support the step fails and no event is sent. With support, a single call
// gives exactly one UPDATE event and one frame. The Z value 1.5 differs from X and Y, so mixed-up
// axes would show.
TEST_F(DriverFixture, AccelSendsOneReadingAndRunsOneFrame)
{
    std::vector<double> zs;
    auto accelerometer = std::make_shared<Accelerometer>();
    // The handle is held in a local so that it lives until the end of the test.
    auto l = accelerometer->listen(AccelerometerEvent::UPDATE, [&](Event& e) {
        zs.push_back(static_cast<AccelerometerEvent&>(e).accelerationZ);
    });
    services().device->setAccelerometerSupported(false);
    const auto refused = h.driver().accel(0, 0, 1);
    EXPECT_EQ(refused.status, StepResult::Status::Failed);
    EXPECT_NE(refused.message.find("no accelerometer"), std::string::npos);
    EXPECT_TRUE(zs.empty());

    services().device->setAccelerometerSupported(true);
    const auto before = h.player().frameCount();
    h.accel(0.1, 0.2, 1.5);
    EXPECT_EQ(h.player().frameCount(), before + 1);
    EXPECT_EQ(zs, std::vector<double>{1.5});
}

TEST_F(DriverFixture, UntilStopsOnTheFirstFrameShowingTheLabel)
{
    auto clip = labelledClip(10, {{"start", 1}, {"middle", 5}, {"end", 9}});
    clip->setName("clock");
    auto* c = static_cast<MovieClip*>(button->parent()->addChild(clip));
    // "middle" starts on frame 5, and the wait must end there although up to 20 frames are
    // allowed. The clip is left playing for this; a stopped one would never get there.
    h.untilLabel("root.clock", "middle", 20);
    EXPECT_EQ(c->currentFrame(), 5);
    // Already shown: no frame runs.
    const auto before = h.player().frameCount();
    h.untilLabel("root.clock", "middle", 20);
    EXPECT_EQ(h.player().frameCount(), before);
}

TEST_F(DriverFixture, UntilNotMetSaysWhatWasShown)
{
    auto clip = labelledClip(10, {{"start", 1}, {"end", 9}});
    clip->setName("clock");
    // Stopped on frame 1, the clip can never reach "end" on frame 9, so the wait must run out.
    clip->stop();
    button->parent()->addChild(clip);

    // A missing path or an object of the wrong type does not end the wait early. All 5 frames run
    // in every row, unlike a tap, which fails at once when its target is missing. The message then
    // tells what was found at the path.
    const struct { std::string_view path; std::string_view says; } rows[] = {
        {"root.clock", "root.clock did not show label \"end\" within 5 frames; it showed label \"start\" (frame 1/10)"},
        {"root.button", "it showed a Sprite, not a MovieClip"},
        {"root.gone", "it showed not found: no child \"gone\" in root"},
    };
    for (const auto& row : rows) {
        const auto before = h.player().frameCount();
        const auto r = h.driver().untilLabel(row.path, "end", 5);
        EXPECT_EQ(r.status, StepResult::Status::Failed) << row.path;
        EXPECT_NE(r.message.find(row.says), std::string::npos) << row.path << "\n  said: " << r.message;
        EXPECT_EQ(h.player().frameCount(), before + 5) << row.path;
    }
    EXPECT_THROW(h.untilLabel("root.clock", "end", 2), HarnessError);
}

TEST_F(DriverFixture, UntilFrameStopsOnThatFrameAndSaysWhatWasShown)
{
    // With no labels at all, the clip can only be waited for by frame number, and the failure
    // message below names a frame and no label.
    auto clip = labelledClip(10, {});
    clip->setName("clock");
    auto* c = static_cast<MovieClip*>(button->parent()->addChild(clip));
    std::string error;
    auto steps = parseInputScript(std::string_view(R"([{"until": {"path": "root.clock", "frame": 7}, "max": 20}])"), &error);
    ASSERT_TRUE(steps) << error;
    EXPECT_TRUE(h.driver().run(*steps).done());
    EXPECT_EQ(c->currentFrame(), 7);
    // Holds the clip on frame 7, so the wait for frame 9 has to fail after its 3 frames.
    c->stop();
    const auto r = h.driver().untilFrame("root.clock", 9, 3);
    EXPECT_EQ(r.status, StepResult::Status::Failed);
    EXPECT_NE(r.message.find("root.clock did not show frame 9 within 3 frames; it showed frame 7/10"), std::string::npos)
        << r.message;
}

// Steps are counted from 0, so the missing target is step 2. The frames add up to 2 for the wait
// and 1 for the good tap; the failing tap adds none, and the wait of 50 is never reached.
TEST_F(DriverFixture, ScriptStopsAtTheFirstFailureNamingTheStep)
{
    std::string error;
    auto steps = parseInputScript(std::string_view(R"([{"wait": 2}, {"tap": "root.button"}, {"tap": "root.missing"}, {"wait": 50}])"), &error);
    ASSERT_TRUE(steps) << error;
    const auto before = h.player().frameCount();
    const auto r = h.driver().run(*steps);
    EXPECT_EQ(r.status, StepResult::Status::Failed);
    // rfind with position 0 can only match at the start, so this checks the prefix of the message.
    EXPECT_EQ(r.message.rfind("step 2 (tap): no child \"missing\"", 0), 0u) << r.message;
    EXPECT_EQ(h.player().frameCount(), before + 3);
}

// The exit is requested during the third frame. That frame is still counted, the other 7 of the 10
// are dropped, and the result is Stopped and not Failed. The driver stays stopped: the later tap
// gets the same status.
TEST_F(DriverFixture, AnExitRequestStopsTheRun)
{
    int frames = 0;
    auto onFrame = h.stage().listen(Event::ENTER_FRAME, [&](Event&) {
        if (++frames == 3)
            Application::instance().exit(4);
    });
    const auto before = h.player().frameCount();
    const auto r = h.driver().advance(10);
    EXPECT_EQ(r.status, StepResult::Status::Stopped);
    EXPECT_EQ(h.player().frameCount(), before + 3);
    EXPECT_EQ(h.player().exitCode(), 4);
    EXPECT_EQ(h.driver().tap(Point{1, 1}).status, StepResult::Status::Stopped);
}

// With no directory given, the harness makes one and deletes it when destroyed. The inner scope
// ends the harness, and the path is copied out first so it can be checked afterwards.
TEST(Harness, OwnsAFreshDataDirAndCapturesTheLog)
{
    std::filesystem::path dir;
    {
        Harness h{HarnessOptions::withoutLibrary()};
        dir = h.dataDir();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_EQ(h.player().dataDir(), dir);
        log("[test] hello");
        EXPECT_TRUE(h.log().contains("[test] hello"));
        h.step();
        const auto t0 = h.clock().nowMs();
        h.step(3);
        // The harness clock moves by one frame interval per step, so the difference is exact and
        // does not depend on how fast the test runs.
        EXPECT_EQ(h.clock().nowMs() - t0, 3 * h.player().frameIntervalMs());
        EXPECT_THROW(h.createRoot("NoSuchClass"), HarnessError);
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(Harness, AGivenDataDirIsKeptAndASecondHarnessReadsItsStores)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    // Clearing it first removes what an earlier run with the same id may have left, which would
    // spoil the check on the stored value.
    const auto dir = std::filesystem::temp_directory_path() / ("qb-kept-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        auto o = HarnessOptions::withoutLibrary();
        // Neither the folder nor its parent exists yet, so the harness has to create both levels.
        o.dataDir = dir / "nested";
        Harness h{std::move(o)};
        EXPECT_EQ(h.player().dataDir(), dir / "nested");
        auto store = services().stores->getLocal("kept");
        store->data()["n"] = 7;
        // Writes the stores to disk while the first harness is alive; the second harness below is
        // built only after this one is gone and reads the value back from the same directory.
        ASSERT_TRUE(services().stores->flushAll());
    }
    ASSERT_TRUE(std::filesystem::is_directory(dir / "nested"));
    {
        auto o = HarnessOptions::withoutLibrary();
        o.dataDir = dir / "nested";
        Harness h{std::move(o)};
        EXPECT_EQ(services().stores->getLocal("kept")->data()["n"], 7);
    }
    // The harness leaves a directory it was given in place, so the test has to remove it.
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace rt::headless
