// A house-interstitial show from memory over the shell's home page: the layout from a
// template whose pictures are all built in, then the frame that freezes the 1280 x 768
// stage into the screenshot and puts the panel up.
#include "game/com/ombrix/InterstitialAds.h"
#include "game/com/ombrix/OmbRix.h"
#include "runtime/testing/FakeAdNetwork.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/FakePushNotifications.h"
#include "runtime/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// Builds the reply handed to newGamesListFromServer(): one game with two creatives for different
// ratios, and the frame template that places the panel, its close button and the extra elements.
rt::Value interstitials()
{
    rt::Value elements = rt::Value::array();
    // Four shadowed pictures in a row, at xi 10, 30, 50 and 70.
    for (int i = 0; i < 4; ++i)
        elements.push_back({{"type", "bmp"}, {"bmd", "ads_default"}, {"width", 72}, {"height", 40}, {"xi", 10 + 20 * i},
                            {"yi", 90}, {"filtersArr", {{{"type", "shadow"}}}}});
    // A text with a glow, so the timed layout covers text and filters as well as pictures.
    elements.push_back({{"type", "txt"}, {"text", "★★★★★"}, {"size", 40}, {"xi", 40}, {"yi", 5},
                        {"filtersArr", {{{"type", "glow"}, {"color", 0xFFFFFF}}}}});
    return {{"games",
             {{{"campaign_id", 5}, {"interstitial_creative_id", 6}, {"game_id", 7},
               {"market_url", "https://example.com/i"},
               {"creative_set", {{{"ratio", 100}, {"creative_url", "frame_default_150"}},
                                 {{"ratio", 133}, {"creative_url", "ads_default"}}}}}}},
            {"frame_template",
             {{"fill_width", 80}, {"fill_height", 80}, {"x_align", "center"}, {"y_align", "center"},
              {"bg_color", 0x204060}, {"bg_alpha", 80}, {"pic_frame", "default"}, {"pic_btn_close", "default"},
              {"btn_close_x", 95}, {"btn_close_y", 5}, {"additional_elements", elements}}}};
}

void BM_HouseInterstitialShowFromMemory(benchmark::State& state)
{
    rt::testing::Harness h;
    rt::testing::FakePlugins fakes;
    fakes.ads->supported = false;
    fakes.push->supported = false;
    auto* root = h.createRoot("Main");
    // The home page has to be up first, because the panel is shown over this root and the stage
    // behind it goes into the screenshot.
    h.untilLabel("root", "page1", 600);
    h.step(10);
    com::ombrix::InterstitialAds ads("0123456789abcdef0123456789abcdef", {});
    // Built once outside the loop, so that putting the data together is not timed.
    const rt::Value data = interstitials();
    // Once before timing: the first text layout starts the font system.
    ads.newGamesListFromServer(data);
    // Goes through the same show, step and hide as an iteration, and leaves the panel down for the
    // first timed one.
    ads.show(root, 0);
    h.player().step();
    (void)ads.hide();
    double slowest = 0, slowestLayout = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        ads.newGamesListFromServer(data);
        ads.show(root, 0);
        // Splits the iteration: handing over the data and show() count as layout, and the step
        // after it is the frame that brings the panel up. slowestMs covers both parts,
        // slowestLayoutMs only the first.
        const auto laidOut = std::chrono::steady_clock::now();
        h.player().step();
        const auto end = std::chrono::steady_clock::now();
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(end - begin).count());
        slowestLayout = std::max(slowestLayout, std::chrono::duration<double, std::milli>(laidOut - begin).count());
        // Asked only after the step, since the panel comes up in that frame and not in show()
        // itself.
        if (!ads.isShowing()) {
            state.SkipWithError("the panel did not come up");
            break;
        }
        // Hiding is kept out of the measured time, but must happen each round so that the next
        // show starts without a panel.
        state.PauseTiming();
        (void)ads.hide();
        state.ResumeTiming();
    }
    state.counters["slowestMs"] = slowest;
    state.counters["slowestLayoutMs"] = slowestLayout;
}
BENCHMARK(BM_HouseInterstitialShowFromMemory)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
