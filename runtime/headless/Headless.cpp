/*
 * Carries out one headless run on a player and turns its outcome into an exit code. The input
 * script is loaded and checked before any frame runs; then a Driver steps the player while a frame
 * sink writes the screenshots that fall due. The flags for screenshots already handled are shared
 * by the sink and the check after the run, which reports those whose frame never came. The tree
 * dump comes last, and an exception from any of this ends as a fatal exit code.
 */
#include "runtime/headless/Headless.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/headless/Driver.h"
#include "runtime/headless/TreeDump.h"
#include "runtime/player/Player.h"
#include "runtime/render/Screenshot.h"

#include <cstdio>
#include <exception>
#include <fstream>

namespace rt::headless {
namespace {

// Writes the screenshots due at a frame; false when one could not be written.
bool takeScreenshots(const Stage& stage, const std::vector<Screenshot>& shots, std::vector<bool>& taken, std::int64_t frame)
{
    bool ok = true;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        if (taken[i] || shots[i].frame != frame)
            continue;
        // Marked even if the write below fails, so the file isn't reported a second time as a
        // frame never reached. The loop goes on after a failure, and other screenshots due at this
        // frame are still tried.
        taken[i] = true;
        if (!writeStagePng(stage, shots[i].file)) {
            logf("[rt.headless] cannot write screenshot {}", shots[i].file.string());
            ok = false;
        }
    }
    return ok;
}

bool writeDump(const Stage& stage, const std::string& where)
{
    const auto text = dumpTree(stage);
    if (where == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return true;
    }
    std::ofstream out(where, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so the one test after it covers a failed open, write
    // or flush.
    out.close();
    if (!out) {
        logf("[rt.headless] cannot write the tree dump to {}", where);
        return false;
    }
    return true;
}

int runChecked(Player& player, const HeadlessArgs& args)
{
    std::vector<Step> steps;
    if (!args.input.empty()) {
        std::string error;
        auto parsed = loadInputScript(args.input, &error);
        if (!parsed) {
            logf("[rt.headless] {}", error);
            return kExitUsage;
        }
        steps = std::move(*parsed);
    }
    // Readings need an accelerometer: a script that sends them to a device without one is bad input.
    const bool hasAccelerometer = services().device && services().device->isAccelerometerSupported();
    // Checked for the whole script up front, so it ends as bad input with no frame run, rather
    // than failing midway as an unmet step.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].kind == Step::Kind::Accel && !hasAccelerometer) {
            logf("[rt.headless] {}: step {}: \"accel\" needs a device with an accelerometer "
                 "(setting \"device.accelerometer\": true)", args.input.string(), i);
            return kExitUsage;
        }

    Stage& stage = player.stage();
    std::vector<bool> taken(args.screenshots.size(), false);
    // Takes the screenshots due at the player's current frame, before the sink is in place; this
    // is how frame 0 is served.
    bool screenshotsOk = takeScreenshots(stage, args.screenshots, taken, player.frameCount());
    // The sink refers to locals of this function, so it must be removed before they go out of
    // scope.
    player.setFrameSink([&](std::int64_t frame) {
        // The call stands left of && so that it still runs after an earlier screenshot has failed.
        screenshotsOk = takeScreenshots(stage, args.screenshots, taken, frame) && screenshotsOk;
    });

    Driver driver(player);
    // If a script ends at frame 40, --frames 60 adds 20 frames below, and --frames 30 adds none.
    StepResult result = args.input.empty() ? driver.advance(args.frames.value_or(1)) : driver.run(steps);
    // With an input, --frames N carries the run on after the last step until frame N.
    if (!args.input.empty() && args.frames && result.status == StepResult::Status::Done
        && player.frameCount() < *args.frames)
        result = driver.advance(int(*args.frames - player.frameCount()));
    player.setFrameSink({});

    int code = kExitOk;
    switch (result.status) {
    case StepResult::Status::Done: break;
    case StepResult::Status::Stopped: code = player.exitCode(); break;
    case StepResult::Status::Failed:
        logf("[rt.headless] {}", result.message);
        code = kExitUnmet;
        break;
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i]) {
            logf("[rt.headless] screenshot {} not taken: the run ended at frame {}, before frame {}",
                 args.screenshots[i].file.string(), player.frameCount(), args.screenshots[i].frame);
            // Only a successful code is replaced, so the app's own exit code or an earlier failure
            // is kept.
            if (code == kExitOk)
                code = kExitUnmet;
        }
    }
    // The tree is written after a failed or stopped run too. A file that can't be written, here or
    // for a screenshot, overrides any code set before, including the app's own.
    if (args.dumpTree && !writeDump(stage, *args.dumpTree))
        code = kExitFatal;
    if (!screenshotsOk)
        code = kExitFatal;
    return code;
}

} // namespace

int run(Player& player, const HeadlessArgs& args)
{
    try {
        return runChecked(player, args);
    } catch (const std::exception& e) {
        logf("[rt.headless] fatal: {}", e.what());
    } catch (...) {
        logf("[rt.headless] fatal: unknown exception");
    }
    // Reached only after an exception, which may have left runChecked before it removed the sink,
    // whose references to that function's locals are then dead.
    player.setFrameSink({});
    return kExitFatal;
}

} // namespace rt::headless
