// rt::headless::run on a harness player: exit codes, screenshots and the dump.
#include "runtime/core/Application.h"
#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/headless/Headless.h"
#include "runtime/testing/Harness.h"

#include <optional>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace rt::headless {
namespace {

// A player whose root is a four-frame clip with label "a" on frame 1 and "b" on frame 3. Input
// scripts, dumps and screenshots go into the harness's data directory, which the harness removes
// at the end.
struct RunFixture : ::testing::Test {
    testing::Harness h{testing::HarnessOptions::withoutLibrary()};

    void SetUp() override
    {
        auto data = std::make_shared<SymbolData>();
        data->className = "Show";
        data->totalFrames = 4;
        data->labels = {{"a", 1}, {"b", 3}};
        auto clip = makeSymbol<MovieClip>(data);
        clip->graphics().beginFill(0x00FF00);
        clip->graphics().drawRect(0, 0, 50, 50);
        clip->graphics().endFill();
        h.addRoot(clip);
    }
    std::filesystem::path write(const std::string& name, const std::string& text)
    {
        auto path = h.dataDir() / name;
        // The stream is a temporary, so it is closed and its text flushed at the end of this
        // statement, before run opens the file.
        std::ofstream(path) << text;
        return path;
    }
    // Reads in binary mode so that PNG bytes come through unchanged. A file that cannot be opened
    // gives an empty string, which then fails the caller's comparison.
    static std::string read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(RunFixture, FramesWithoutInput)
{
    HeadlessArgs args;
    args.frames = 7;
    args.dumpTree = (h.dataDir() / "tree.txt").string();
    EXPECT_EQ(run(h.player(), args), kExitOk);
    EXPECT_EQ(h.player().frameCount(), 7);
    // Only the start of the dump is compared, up to "frame=", so the check does not depend on
    // which frame the clip has reached. The first "-" on the clip's line stands for its missing
    // name.
    EXPECT_EQ(read(h.dataDir() / "tree.txt").rfind("- Stage\n  - Show frame=", 0), 0u);
}

// A step that cannot be met gives kExitUnmet, and a script that cannot be parsed gives kExitUsage.
// The last row is an ordinary literal because a raw string would not turn \xFF into a byte.
TEST_F(RunFixture, ExitCodes)
{
    const struct { std::string script; int code; std::string_view logged; } rows[] = {
        {R"([{"wait": 2}, {"until": {"path": "root", "label": "b"}, "max": 8}])", kExitOk, ""},
        {R"([{"until": {"path": "root", "label": "zzz"}, "max": 3}])", kExitUnmet,
         "step 0 (until): root did not show label \"zzz\" within 3 frames"},
        {R"([{"tap": "root.nothing"}])", kExitUnmet, "step 0 (tap): no child \"nothing\""},
        {R"([{"wait": 1}, {"hop": 1}])", kExitUsage, "step 1: unknown step \"hop\""},
        {R"(not json)", kExitUsage, "not valid JSON"},
        {"[{\"wait\": 1}, {\"tap\": \"\xFF\"}]", kExitUsage, "not valid UTF-8"},
    };
    for (const auto& row : rows) {
        // The rows share one player and one log, so an old message would otherwise satisfy a later
        // row.
        h.log().clear();
        HeadlessArgs args;
        args.input = write("input.json", row.script);
        EXPECT_EQ(run(h.player(), args), row.code) << row.script;
        if (!row.logged.empty()) {
            EXPECT_TRUE(h.log().contains(row.logged)) << row.script << "\n  logged: "
                                                      << (h.log().lines().empty() ? "" : h.log().lines().back());
        }
    }
}

// With an input, --frames carries the run on after the last step, so a later screenshot comes.
TEST_F(RunFixture, FramesGoOnAfterTheInput)
{
    // The input alone runs 3 frames, and frames is a total, not an addition: 12 ends at 12 and not
    // at 15. A total of 2 does not cut the input short, so that run still ends at 3. Only the last
    // row gets as far as the screenshot at frame 10, and the others return kExitUnmet.
    const struct { std::optional<int> frames; std::int64_t ends; int code; } rows[] = {
        {std::nullopt, 3, kExitUnmet}, {2, 3, kExitUnmet}, {12, 12, kExitOk}};
    for (const auto& row : rows) {
        // A new player for each row, since ends is compared with a frame count that must start
        // from 0.
        testing::Harness fresh{testing::HarnessOptions::withoutLibrary()};
        HeadlessArgs args;
        args.input = write("input.json", R"([{"wait": 3}])");
        args.frames = row.frames;
        args.screenshots = {{h.dataDir() / "late.png", 10}};
        EXPECT_EQ(run(fresh.player(), args), row.code) << row.frames.value_or(-1);
        EXPECT_EQ(fresh.player().frameCount(), row.ends) << row.frames.value_or(-1);
        std::filesystem::remove(h.dataDir() / "late.png");
    }
}

// A directory and a missing file are both usage errors, but each has its own reason in the log.
TEST_F(RunFixture, InputThatIsNoFileSaysSo)
{
    HeadlessArgs args;
    args.input = h.dataDir();
    EXPECT_EQ(run(h.player(), args), kExitUsage);
    EXPECT_TRUE(h.log().contains(h.dataDir().string() + ": cannot read the input script: not a regular file"));
    args.input = h.dataDir() / "none.json";
    EXPECT_EQ(run(h.player(), args), kExitUsage);
    EXPECT_TRUE(h.log().contains("none.json: cannot read the input script: No such file or directory"));
}

// The script is checked against the device before it starts. Without an accelerometer even the
// leading wait does not run, so the count stays put; with one, the wait and the reading take a
// frame each, 2 in all.
TEST_F(RunFixture, AccelNeedsAnAccelerometer)
{
    const std::string script = R"([{"wait": 1}, {"accel": [0, 0, 2]}])";
    for (bool supported : {false, true}) {
        services().device->setAccelerometerSupported(supported);
        h.log().clear();
        const auto before = h.player().frameCount();
        HeadlessArgs args;
        args.input = write("accel.json", script);
        EXPECT_EQ(run(h.player(), args), supported ? kExitOk : kExitUsage) << supported;
        // Refused before anything runs.
        EXPECT_EQ(h.player().frameCount(), before + (supported ? 2 : 0)) << supported;
        EXPECT_EQ(h.log().contains("step 1: \"accel\" needs a device with an accelerometer"), !supported);
    }
}

// The code passed to exit becomes the result of run, and the remaining 98 frames are not run.
TEST_F(RunFixture, AppExitEndsTheRunWithItsCode)
{
    int frames = 0;
    auto onFrame = h.stage().listen(Event::ENTER_FRAME, [&](Event&) {
        if (++frames == 2)
            Application::instance().exit(5);
    });
    HeadlessArgs args;
    args.frames = 100;
    EXPECT_EQ(run(h.player(), args), 5);
    EXPECT_EQ(h.player().frameCount(), 2);
}

TEST_F(RunFixture, ScreenshotsAtTheirFrames)
{
    HeadlessArgs args;
    args.frames = 3;
    // Frame 0 is the state before any frame has run. Frame 9 lies past the end of a 3-frame run,
    // so that shot is reported as not taken and the result is kExitUnmet, while the two reachable
    // shots are still written.
    args.screenshots = {{h.dataDir() / "f0.png", 0}, {h.dataDir() / "f2.png", 2}, {h.dataDir() / "late.png", 9}};
    EXPECT_EQ(run(h.player(), args), kExitUnmet);
    // Every PNG file starts with the same 8-byte signature, so this proves the format without
    // comparing pixels.
    for (const char* name : {"f0.png", "f2.png"})
        EXPECT_EQ(read(h.dataDir() / name).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "late.png"));
    EXPECT_TRUE(h.log().contains("late.png not taken: the run ended at frame 3"));
}

// The folder is not created for the caller, so the write fails. The result is kExitFatal, yet the
// player still reaches frame 2, one past the failed shot.
TEST_F(RunFixture, AnUnwritableScreenshotIsFatal)
{
    HeadlessArgs args;
    args.frames = 2;
    args.screenshots = {{h.dataDir() / "missing-folder" / "x.png", 1}};
    EXPECT_EQ(run(h.player(), args), kExitFatal);
    EXPECT_EQ(h.player().frameCount(), 2);
}

// run catches what a listener throws and returns kExitFatal with the text in the log, so the
// exception does not reach the caller.
TEST_F(RunFixture, AThrowingFrameIsFatal)
{
    auto onFrame = h.stage().listen(Event::ENTER_FRAME, [&](Event&) { throw std::runtime_error("boom"); });
    HeadlessArgs args;
    args.frames = 3;
    EXPECT_EQ(run(h.player(), args), kExitFatal);
    EXPECT_TRUE(h.log().contains("[rt.headless] fatal: boom"));
}

} // namespace
} // namespace rt::headless
