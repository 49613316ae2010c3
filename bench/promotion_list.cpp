// The more-games list over 1,000 stored games (every icon read from its cache file), scrolled
// at full speed: a fling of 128 units a frame, and the down or up button held (32 a frame).
// Reports the mean and the slowest frame, the list's own work alone and with the frame drawn.
// The list opens as in the running game: the renderer has drawn frames into its buffer before,
// and the boot has loaded the fonts. LIST_BENCH_TRACE=1 prints every frame over 3 ms.
#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/MoreGamesApp.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/privacy/TextFile.h"
#include "game/localization/LocalizationBase.h"
#include "runtime/core/Services.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/image/Codec.h"
#include "runtime/render/Renderer.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using com::ombrix::MoreGamesApp;

constexpr int kGames = 1000;
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Writes the list file, and per game its info file and PNG icon, as a previous run would.
void storeGames()
{
    const std::string folder = MoreGamesApp::FOLDER;
    const auto root = rt::FileRoot::Documents;
    auto icon = rt::Pixels::make(64, 64, 0xFFE07020);
    const auto png = rt::encodePng(icon);
    std::string list;
    for (int i = 0; i < kGames; ++i) {
        const std::string game = std::to_string(1000 + i) + "/1";
        list += (i ? "," : "") + std::to_string(1000 + i) + "_1";
        const rt::Value info = {{"campaign_id", 1000 + i}, {"id_game", 1}, {"title", "Game " + std::to_string(i)},
                                {"icon_url", "http://127.0.0.1:9/none.png"}, {"icon_last_update", "1"},
                                {"market_url", "https://example.com/"}, {"featured", i % 5 == 0}, {"priority", 0},
                                {"icon_loaded", true}};
        (void)com::privacy::writeTextFile(root, folder + "/" + game + "/info.jsn", info.dump());
        (void)rt::services().files->createDirectories(root, folder + "/" + game);
        (void)rt::services().files->writeBytes(root, folder + "/" + game + "/ico.ibm", png);
    }
    (void)com::privacy::writeTextFile(root, folder + "/list_" + kKey + ".jsn", list);
}

void scrollList(benchmark::State& state, bool drawn, bool fling)
{
    com::ombrix::OmbRix::resetForTests();
    boot::AdvertConsent::resetForTests();
    (void)boot::AdvertConsent::init();
    {
        rt::testing::Harness h;
        rt::testing::FakePlugins fakes;
        auto* root = dynamic_cast<rt::DisplayObjectContainer*>(h.addRoot(rt::make<rt::Sprite>()));
        storeGames();
        while (localization::LocalizationBase::prepareNextFitSize()) {
        }
        rt::Renderer renderer;
        rt::Pixels frame;
        renderer.render(h.stage(), frame);
        MoreGamesApp app(kKey, [](const rt::Value&) {});
        app.show(root);
        h.step(2);   // The stored icons are decoded.
        double slowest = 0, total = 0;
        long frames = 0;
        bool down = true;
        const double x = 400, y = 400;
        auto begin = [&] {
            if (fling)
                h.player().queuePointer(rt::PointerKind::Press, x, y);
            else
                h.press(down ? "moreGamesApp.btnDown" : "moreGamesApp.btnUp");
        };
        begin();
        double pointerY = y;
        for (auto _ : state) {
            if (fling) {
                pointerY += down ? -128 : 128;
                if (pointerY < 0 || pointerY > 768) {
                    h.player().queuePointer(rt::PointerKind::Release, x, pointerY);
                    h.player().queuePointer(rt::PointerKind::Press, x, y);
                    pointerY = y;
                }
                h.player().queuePointer(rt::PointerKind::Move, x, pointerY);
            }
            const auto t0 = std::chrono::steady_clock::now();
            h.player().step();
            if (drawn)
                benchmark::DoNotOptimize(renderer.render(h.stage(), frame));
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ms > 3 && std::getenv("LIST_BENCH_TRACE"))
                std::fprintf(stderr, "frame %ld %.2f ms, first index %d, list y %.0f\n", frames, ms, app.firstIndex(),
                             app.listY());
            slowest = std::max(slowest, ms);
            total += ms;
            ++frames;
            const bool atEnd = down ? app.firstIndex() + 11 >= kGames && app.listY() <= 128.0 * (9 - kGames) + 75
                                    : app.listY() >= 384;
            if (atEnd) {
                down = !down;
                if (fling) {
                    h.player().queuePointer(rt::PointerKind::Release, x, pointerY);
                    h.player().queuePointer(rt::PointerKind::Press, x, y);
                    pointerY = y;
                } else {
                    h.release(down ? "moreGamesApp.btnUp" : "moreGamesApp.btnDown");
                    begin();
                }
            }
        }
        state.counters["slowest_ms"] = slowest;
        state.counters["mean_ms"] = frames ? total / double(frames) : 0;
        state.counters["first_index"] = app.firstIndex();
    }
    com::ombrix::OmbRix::resetForTests();
    boot::AdvertConsent::resetForTests();
}

void BM_MoreGamesFling(benchmark::State& state) { scrollList(state, false, true); }
void BM_MoreGamesButtonHeld(benchmark::State& state) { scrollList(state, false, false); }
void BM_MoreGamesFlingDrawn(benchmark::State& state) { scrollList(state, true, true); }

// 2,000 frames: a fling covers 1,000 games in about 1,000 frames, there and back.
BENCHMARK(BM_MoreGamesFling)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoreGamesButtonHeld)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoreGamesFlingDrawn)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
