// The burger shop played scripted from the mode panel, every frame drawn: levels won one
// after the other through the map, orders built by taps, the result panel's Next. Reports the
// slowest frame (run and draw), the slowest once the first screens were drawn, and the mean.
// LEVELSHOP_BENCH_TRACE=1 lists every frame above 8 ms.
#include "game/modes/serving/Tool.h"
#include "game/shell/Main.h"
#include "game/steps1/LevelMap.h"
#include "game/steps1/LevelPlayScreen.h"
#include "game/steps1/ServingParts.h"
#include "game/steps1/WinMC.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/render/Renderer.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <deque>
#include <filesystem>
#include <string>

namespace {

using modes::serving::Tool;

const std::string kScreen = "root.cont_mc.GameMain1.main.stepMC";

struct ShopPlayer {
    rt::testing::Harness h{options()};
    rt::testing::FakePlugins fakes;
    std::deque<std::string> taps;
    int wait = 0;

    static rt::testing::HarnessOptions options()
    {
        // Stores in memory where the system has it: the frames' own work, not the disk's syncs
        // of the level list and the unlock flags at each screen change.
        if (std::filesystem::is_directory("/dev/shm"))
            ::setenv("TMPDIR", "/dev/shm", 1);
        rt::testing::HarnessOptions o;
        o.settings.set("boot.settleFrames", 3);
        return o;
    }

    ShopPlayer()
    {
        fakes.ads->supported = false;
        fakes.push->supported = false;
        fakes.appRater->supported = false;
        h.createRoot("Main");
        h.untilLabel("root", "page1", 600);
        h.tap("root.btnPlay");
        h.untilLabel("root", "intro", 60);
        h.tap("root.skipBtn");
        h.tap("root.char1");
        h.untilLabel("root", "level_select", 10);
        h.step(12);
    }

    // The taps that build the running order.
    void queueOrder(const steps1::OrderCard& card)
    {
        for (std::size_t i = 0; i < card.getArr.size(); ++i) {
            int n = 1;
            if (i == 1)
                n = card.layer("LV4")->currentFrame() + 1;
            else if (i > 1 && i + 1 < card.getArr.size())
                n = card.layer(card.getArr[i])->currentFrame();
            taps.push_back(kScreen + ".a" + std::to_string(n));
        }
        for (const auto& item : card.getArr1)
            taps.push_back(kScreen + ".a" + item.substr(2));
    }

    // One frame of the script: a tap when one is due, else a plain frame.
    void frame()
    {
        auto* root = dynamic_cast<shell::Main*>(h.find("root"));
        if (root && root->currentLabel() == "level_select") {
            h.tap("root.level_mc.level2");
            return;
        }
        if (h.findAs<steps1::LevelMap>(kScreen)) {
            h.tap(kScreen + ".a" + std::to_string(std::min(Tool::lv, 16)));
            return;
        }
        auto* screen = h.findAs<steps1::LevelPlayScreen>(kScreen);
        if (!screen) {
            h.step();
            return;
        }
        auto* panel = screen->winMC();
        if (panel && panel->visible() && panel->currentFrame() == panel->totalFrames()) {
            for (const char* name : {"a2.nextBtn", "a2.playGame", "a2.btnReplay", "a2.continve"})
                if (auto* b = h.find(kScreen + ".win." + name); b && b->visible()) {
                    h.tap(kScreen + ".win." + name);
                    return;
                }
        }
        auto* card = screen->rightMC();
        if (taps.empty() && card && !card->isDie && !screen->isYes && screen->hangID == 0 && ++wait > 6) {
            wait = 0;
            queueOrder(*card);
        }
        if (!taps.empty() && wait++ % 3 == 0 && !(screen->panMC() && screen->panMC()->isAction)) {
            auto path = taps.front();
            taps.pop_front();
            h.tap(path);
            return;
        }
        if (card && card->isDie)
            taps.clear();
        h.step();
    }
};

void BM_LevelShopScriptedPlayDrawn(benchmark::State& state)
{
    ShopPlayer player;
    rt::Renderer renderer;
    rt::Pixels pixels;
    renderer.render(player.h.stage(), pixels);
    double slowest = 0, slowestSteady = 0, total = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        player.frame();
        const double runMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        renderer.render(player.h.stage(), pixels);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > 8 && std::getenv("LEVELSHOP_BENCH_TRACE"))
            std::fprintf(stderr, "frame %lld: %.1f ms (run %.1f) %s\n", (long long)frames, ms, runMs,
                         player.h.find(kScreen) ? player.h.find(kScreen)->className().c_str() : "-");
        slowest = std::max(slowest, ms);
        if (frames >= 100)   // After the first screens were laid out and cached once.
            slowestSteady = std::max(slowestSteady, ms);
        total += ms;
        ++frames;
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_after_warmup_ms"] = slowestSteady;
    state.counters["mean_ms"] = frames ? total / double(frames) : 0;
    state.counters["levels_won"] = steps1::WinMC::adsCounter;
}
BENCHMARK(BM_LevelShopScriptedPlayDrawn)->Iterations(6000)->Unit(benchmark::kMillisecond);

} // namespace
// Building the screens of the mode: what an entry of the map or of a level costs.
void BM_LevelShopScreenBuild(benchmark::State& state, const char* className)
{
    ShopPlayer player;
    player.h.tap("root.level_mc.level2");
    auto& library = player.h.library();
    for (auto _ : state) {
        auto clip = library.create(className);
        auto* parent = player.h.findAs<rt::DisplayObjectContainer>("root.cont_mc");
        parent->addChild(clip);
        rt::MovieClip::flushScripts();
        parent->removeChild(clip.get());
    }
}
BENCHMARK_CAPTURE(BM_LevelShopScreenBuild, map, "元件15_869")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelShopScreenBuild, play, "元件68_924")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
