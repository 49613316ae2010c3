// The privacy window: filling it from a large downloaded page (cleaning passes, the body cut,
// layout and the cache write), and a frame of dragging a long text, drawn.
#include "tests/game/boot/BootFixture.h"

#include "game/com/privacy/PrivacyPolicy.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/image/Pixels.h"
#include "runtime/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// About `bytes` of a page: a head, then paragraphs with markup inside the body.
std::string page(std::size_t bytes)
{
    std::string s = "<html><head><title>Privacy</title><style>p{color:#333}</style></head><body>";
    for (int i = 0; s.size() < bytes; ++i)
        s += "<p><b>Section " + std::to_string(i) + "</b> We keep &amp; use some data to run the game; "
             "<a href=\"https://example.com/" + std::to_string(i) + "\">more</a>.</p>\n";
    return s + "</body></html>";
}

void BM_PrivacyFillFromA200KBPage(benchmark::State& state)
{
    boottest::Reset reset;
    boottest::BootRig rig;
    rig.start();
    (void)rig.settle(20);
    auto& kit = rig.kit();
    const std::string text = page(200 * 1024);
    kit.fillText(text, true);   // The first layout starts the font system.
    for (auto _ : state)
        kit.fillText(text, true);
}
BENCHMARK(BM_PrivacyFillFromA200KBPage)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PrivacyDragFrameOverA60KBText(benchmark::State& state)
{
    boottest::Reset reset;
    boottest::BootRig rig;
    rig.start();
    (void)rig.settle(20);
    auto& kit = rig.kit();
    kit.fillText(page(60 * 1024), false);
    kit.show(&rig.harness.stage());
    rt::Renderer renderer;
    rt::Pixels pixels;
    rig.harness.press(rt::Point{300, 600});
    double y = 600, dy = -6, slowest = 0;
    for (auto _ : state) {
        y += dy;
        if (y < 120 || y > 680)
            dy = -dy;
        const auto begin = std::chrono::steady_clock::now();
        rig.harness.move(rt::Point{300, y});
        renderer.render(rig.harness.stage(), pixels);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    rig.harness.release(rt::Point{300, y});
    state.counters["slowestMs"] = slowest;
}
BENCHMARK(BM_PrivacyDragFrameOverA60KBText)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();
