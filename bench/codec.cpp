// Encoding a full screen (1280 x 768) as the photo-mode picture is saved: JPEG, quality 100.
#include "runtime/image/Codec.h"

#include <benchmark/benchmark.h>

namespace {

rt::Pixels screenLike()
{
    // Gradients with some fine detail, so the entropy coder has real work.
    auto p = rt::Pixels::make(1280, 768);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.at(x, y) = rt::premultipliedArgb(255, std::uint8_t(x / 5), std::uint8_t(y / 3),
                                               std::uint8_t((x * 7 + y * 13) % 256));
    return p;
}

void BM_EncodeJpegQuality100(benchmark::State& state)
{
    const auto pixels = screenLike();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto jpeg = rt::encodeJpeg(pixels, 100);
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpegBytes"] = double(bytes);
    state.SetItemsProcessed(state.iterations() * pixels.width * pixels.height);
}
BENCHMARK(BM_EncodeJpegQuality100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
