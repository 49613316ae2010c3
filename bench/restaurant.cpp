// The restaurant played scripted, every frame drawn: a level-1 run from Start to its end
// page and on through Replay, with a right burger or drink for a waiting customer every
// 20 frames. Reports the mean and the slowest frame (step and draw together).
#include "game/modes/serving/Symbol1copy4_88.h"
#include "game/shell/Main.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/testing/FakeAdNetwork.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/FakePushNotifications.h"
#include "runtime/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using modes::serving::RunPhase;
using modes::serving::Symbol1copy4_88;

// Serves the first seated, unserved customer what it asked for.
void serveSomeone(Symbol1copy4_88& r)
{
    for (int s = 1; s <= Symbol1copy4_88::kSeats; ++s) {
        auto* seat = r.seatMc(s);
        if (!seat || seat->currentFrame() == Symbol1copy4_88::kEmptySeatFrame || r.isLeaving(s))
            continue;
        const auto& rec = r.record(s);
        if (rec.isEmpty || rec.count < 1)
            continue;
        const auto& o = rec.order1;
        if (o.kind == 1)
            r.currentArr = {4, o.values[0], o.values[1], o.values[2], o.values[3], 0};
        else
            r.currentArr = {5, o.values[0], 0, 0, 0, 0};
        r.tangguoJudge(s, o.kind);
        return;
    }
}

void BM_RestaurantLevelRunDrawn(benchmark::State& state)
{
    rt::testing::Harness h;
    rt::testing::FakePlugins fakes;
    fakes.ads->supported = false;
    fakes.push->supported = false;
    h.createRoot("Main");
    h.untilLabel("root", "page1", 600);
    h.tap("root.btnPlay");
    h.untilLabel("root", "intro", 60);
    h.tap("root.skipBtn");
    h.tap("root.char1");
    h.untilLabel("root", "level_select", 60);
    h.step(12);
    h.tap("root.level_mc.level3");
    h.untilLabel("root.gameMc", "game", 60);
    h.step(12);
    h.tap("root.gameMc.fankui_mc.fankui_mc.start_btn");
    auto* root = dynamic_cast<shell::Main*>(h.find("root"));
    auto* r = dynamic_cast<Symbol1copy4_88*>(root ? root->gameMc() : nullptr);
    if (!r) {
        state.SkipWithError("no restaurant");
        return;
    }
    rt::Renderer renderer;
    rt::Pixels frame;
    renderer.render(h.stage(), frame);
    double slowest = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (frames % 20 == 10)
            serveSomeone(*r);
        if (r->phase() == RunPhase::Ended && r->holder() && r->holder()->currentFrame() == 10)
            r->replayHandler();
        h.player().step();
        benchmark::DoNotOptimize(renderer.render(h.stage(), frame));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        slowest = std::max(slowest, ms);
        total += ms;
        ++frames;
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["mean_ms"] = frames ? total / double(frames) : 0;
    state.counters["score"] = r->score;
}
// 2,100 frames: the whole 59-second run at 30 frames a second, its end page and the replay.
BENCHMARK(BM_RestaurantLevelRunDrawn)->Iterations(2100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
