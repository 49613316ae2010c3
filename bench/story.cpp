// The story mode played scripted from the mode panel: the supermarket (ten buys, checkout of
// the ten items), the kitchen (the bin, nine tools), the nine cooking steps, the decoration
// (six categories, a palette drag) and the thirteen bites, every frame drawn at 1280 x 768.
// Reports the slowest and the mean frame (the frame loop's work plus drawing).
#include "game/boot/BootUp.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/modes/story/GameMain.h"
#include "game/shell/ToolMain.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// These values live at class level and outlast a Play, so they are put back both before and after
// a run; otherwise the second iteration would start from what the first one left. It must not run
// while a Play is alive.
void resetClassState()
{
    boot::BootUp::resetForTests();
    com::ombrix::OmbRix::resetForTests();
    shell::ToolMain::resetForTests();
    com::drelm::webgame::common::MusicController::resetForTests();
    localization::LocalizationGAMETITLE::resetInstanceForTests();
    com::ombrix::localization::LocOMBRIX::resetInstanceForTests();
    com::drelm::webgame::data::DataVo::charSelect = 1;
}

// P and K are built from G, so G has to stay first: strings in one source file are initialised in
// the order they are written.
const std::string G = "root.cont_mc.GameMain";
const std::string P = G + ".purchasemc";
const std::string K = G + ".bgMc1";

// One complete playthrough. The constructor walks to the mode panel untimed, and run() plays and
// times the rest. The frame sink captures this, so a Play must stay where it was built and not be
// copied or moved. Members are destroyed in reverse order, so the renderer and its pixels go
// before the harness.
struct Play {
    rt::testing::Harness h;
    rt::testing::FakePlugins fakes;
    rt::Renderer renderer;
    rt::Pixels pixels;
    bool timing = false;
    std::chrono::steady_clock::time_point last;
    double slowestMs = 0, totalMs = 0;
    int frames = 0, slowestAt = 0;
    std::string slowestLabel;

    // Gives "panel" as long as no movie clip is found at G, which covers the frames before the
    // level has opened.
    std::string stageLabel()
    {
        auto* g = h.findAs<rt::MovieClip>(G);
        return g ? g->currentLabel() : "panel";
    }

    Play()
    {
        fakes.ads->supported = false;
        fakes.push->supported = false;
        fakes.appRater->supported = false;
        // A frame is measured from the end of the previous drawing to the end of this one, so it
        // holds the step, the script's own work in between and the drawing. With 2 ms of stepping
        // and 4 ms of drawing, ms is 6 and drawMs is 4. What follows the reading of now counts
        // towards the next frame, tracing included.
        h.player().setFrameSink([this](std::int64_t) {
            const auto drawStart = std::chrono::steady_clock::now();
            renderer.render(h.stage(), pixels);
            const auto now = std::chrono::steady_clock::now();
            const double drawMs = std::chrono::duration<double, std::milli>(now - drawStart).count();
            if (timing) {
                const double ms = std::chrono::duration<double, std::milli>(now - last).count();
                if (std::getenv("STORY_BENCH_TRACE") && ms > 3)
                    std::fprintf(stderr, "frame %d %.2f ms (drawing %.2f) %s\n", frames, ms, drawMs, stageLabel().c_str());
                if (ms > slowestMs) {
                    slowestMs = ms;
                    // Taken before the increment, so frame numbers start at 0.
                    slowestAt = frames;
                    slowestLabel = stageLabel();
                }
                totalMs += ms;
                ++frames;
            }
            last = now;
        });
        // The plugins are switched off and the sink is set before the root exists, so start-up
        // already runs under both. These frames are drawn but not counted, because timing is still
        // false.
        h.createRoot("Main");
        h.untilLabel("root", "page1", 600);
        h.tap("root.btnPlay");
        h.untilLabel("root", "intro", 60);
        h.tap("root.skipBtn");
        h.tap("root.char1");
        h.untilLabel("root", "level_select", 10);
        h.step(12);
    }

    void moves(const std::string& path, int n)
    {
        for (int i = 0; i < n; ++i)
            h.move(path);
    }
    // Waits up to 200 steps for countNum1 to reach n, so the tools have to be used in rising
    // order. The clip is looked up once and used without a null check, so GameMain must already be
    // on the stage.
    void tool(int n, const std::function<void()>& work)
    {
        auto* g = h.findAs<story::GameMain>(G);
        h.stepUntil([&] { return g->countNum1 == n; }, 200);
        h.step(2);
        h.tap(G + ".toolMc.tool" + std::to_string(n));
        work();
    }

    const std::string M = G + ".main";
    void nextStep()
    {
        h.step(15);
        h.tap(M + ".outMenu.btnNext");
        h.step(3);
    }
    // Each cut takes 5 + 3 explicit steps and each row ends with rowWait more. For 3 rows of 7
    // cuts and a wait of 45 that is 3 * (7 * 8 + 45) = 303 steps. It moves on to the next cooking
    // step itself, so callers must not call nextStep again.
    void cuts(const std::string& clip, int rows, int cuts, int rowWait)
    {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cuts; ++c) {
                h.press(M + "." + clip + ".cut");
                h.step(5);
                h.release(M + "." + clip + ".cut");
                h.step(3);
            }
            h.step(rowWait);
        }
        nextStep();
    }
    void dragTo(const std::string& good, const std::string& target, int wait)
    {
        h.drag(M + ".stepMC." + good, M + ".stepMC." + target, 3);
        h.step(wait);
    }
    void cook()
    {
        // Four calls to cuts play the first four cooking steps; the five nextStep calls below end
        // the other five. Only the first step has its clip under step1Main.
        cuts("step1Main", 3, 7, 45);
        cuts("stepMC", 3, 4, 45);
        cuts("stepMC", 2, 8, 45);
        cuts("stepMC", 3, 1, 65);
        const std::pair<const char*, int> taps[] = {{"a", 50}, {"b", 56}, {"c", 56}, {"d", 18}, {"e", 20}};
        for (const auto& [good, wait] : taps) {
            h.tap(M + ".stepMC." + good);
            h.tap(M + ".stepMC.bowl");
            h.step(wait);
        }
        nextStep();
        dragTo("a", "bowl", 65);
        dragTo("b", "bowl", 65);
        dragTo("c", "bowl", 85);
        nextStep();
        dragTo("a", "bowl", 105);
        // The first drag of each pair waits just 2 steps; the long wait comes after the second,
        // when both halves are in place.
        dragTo("a1", "b1", 2);
        dragTo("a2", "b2", 155);
        dragTo("c1", "d1", 2);
        dragTo("c2", "d2", 180);
        nextStep();
        for (const char* good : {"a", "b", "c", "d", "e", "ba", "bb", "a2", "b2", "c2", "d2", "e2", "ba2", "bb2", "aa1",
                                 "bb1", "aa2"})
            dragTo(good, "bowl", 17);
        dragTo("bbb2", "bowl", 35);
        nextStep();
        for (int k = 1; k <= 4; ++k)
            dragTo("a" + std::to_string(k), "b" + std::to_string(k), 15);
        nextStep();
    }
    void decorateAndEat()
    {
        const std::string D = M + ".bgSc";
        h.step(45);
        for (int c = 1; c <= 6; ++c) {
            h.tap(D + ".subiconMc1.subiconMc1.butM" + std::to_string(c));
            h.step(40);
            // Category 4 taps mc5 instead of mc4, so mc5 is tapped in two categories. The drag
            // after it starts from mc1 in every category.
            h.tap(D + ".subiconMc2.subiconMc2.mc" + std::to_string(c == 4 ? 5 : c));
            h.drag(D + ".subiconMc2.subiconMc2.mc1", rt::Point{325, 200}, 8);
            h.step(20);
        }
        h.tap(D + ".donebtn");
        h.step(50);
        for (int b = 0; b < 13; ++b) {
            h.tap(D + ".htMc");
            h.step(20);
        }
        h.step(70);
        h.tap(D + ".donebtn1");
        h.step(10);
    }

    void run()
    {
        timing = true;
        // Restarts the clock, so the first timed frame does not include time spent before run().
        last = std::chrono::steady_clock::now();
        h.tap("root.level_mc.level1");
        h.untilLabel(G, "level1", 60);
        h.step(60);
        for (int b = 1; b <= 10; ++b) {
            // The sixth item is reached only after a tap on ar2, so the first five are bought
            // before it.
            if (b == 6) {
                h.tap(P + ".ar2");
                h.step(15);
            }
            h.press(P + ".tool.toolM" + std::to_string(b));
            h.move(P + ".arrMc01.hitMc");
            h.release(P + ".arrMc01.hitMc");
            h.step(25);
        }
        h.step(60);
        h.tap(P + ".nextbut");
        for (int k = 1; k <= 10; ++k) {
            // The next item may be scanned only once arrMc01 stands on frame 3; the wait for that
            // is limited to 80 steps. The item is then tapped, moved over the scanner, held there
            // for 14 steps and let go over the basket.
            h.stepUntil([&] { return h.findAs<rt::MovieClip>(P + ".arrMc01")->currentFrame() == 3; }, 80);
            h.tap(P + ".billingmc.backmc");
            h.move(P + ".billingmc.scann");
            h.step(14);
            h.move(P + ".billingmc.basketMc1");
            h.release(P + ".billingmc.basketMc1");
        }
        h.step(120);
        h.tap(P + ".donebut");
        h.step(60);
        for (int p = 1; p <= 8; ++p)
            h.drag(K + ".p" + std::to_string(p), K + ".dustBin", 3);
        tool(1, [&] { moves(K + ".d1", 52); });
        tool(2, [&] {
            moves(K + ".d2", 52);
            moves(K + ".d3", 52);
            moves(K + ".d4", 52);
        });
        // Tools 3 and 4 work on the same two spots: 3 needs a short touch with a pause between
        // them, 4 a long rub of 52 moves each. Tools 8 and 9 share d11 in the same way.
        tool(3, [&] {
            moves(K + ".d5", 2);
            h.step(30);
            moves(K + ".d6", 2);
        });
        tool(4, [&] {
            moves(K + ".d5", 52);
            moves(K + ".d6", 52);
        });
        tool(5, [&] {
            moves(K + ".d7", 52);
            moves(K + ".d8", 52);
        });
        tool(6, [&] { moves(K + ".d9", 52); });
        tool(7, [&] {
            moves(K + ".d10.hit1", 2);
            h.step(30);
            h.tap(G + ".arrowMc.bbtn1");
            h.step(55);
            h.tap(G + ".arrowMc.bbtn1");
        });
        tool(8, [&] { moves(K + ".d11", 2); });
        tool(9, [&] { moves(K + ".d11", 52); });
        h.step(110);
        h.tap(G + ".donebut2");
        h.step(5);
        cook();
        decorateAndEat();
        timing = false;
    }
};

// Each iteration plays a fresh game. The slowest frame is kept over all runs, and the label
// changes only when a later run beats it. The time the library reports also includes building the
// Play, which the frame counters leave out.
void BM_StoryModePlayedAndDrawn(benchmark::State& state)
{
    double slowest = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        resetClassState();
        {
            // The inner block destroys the Play before the class state is reset below.
            Play play;
            play.run();
            if (play.slowestMs > slowest) {
                slowest = play.slowestMs;
                state.SetLabel("slowest at frame " + std::to_string(play.slowestAt) + " (" + play.slowestLabel + ")");
            }
            total += play.totalMs;
            frames += play.frames;
        }
        resetClassState();
    }
    state.counters["slowest_frame_ms"] = slowest;
    // The mean is weighted by frames over all runs, not an average of the runs' means.
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
    state.counters["frames"] = frames / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
// The count is fixed because one iteration is a whole playthrough; left alone, the library would
// choose the number itself.
BENCHMARK(BM_StoryModePlayedAndDrawn)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
