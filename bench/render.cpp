// A full 1280 x 768 frame of a busy screen: 300 placeholder shapes, 40 text fields, 20 bitmaps,
// with none, a tenth or all of the shapes moving; and the stage saved as a quality-100 JPEG,
// as the photo mode does.
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/image/Codec.h"
#include "runtime/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Placeholder-sized pieces (40 to 200 units), some rotated, some half off the edge.
std::shared_ptr<rt::Stage> busyStage()
{
    auto stage = rt::make<rt::Stage>(1280, 768);
    auto background = rt::make<rt::Shape>();
    background->graphics().beginFill(0xF4E9D0);
    background->graphics().drawRect(0, 0, 1280, 768);
    stage->addChild(background);
    for (int i = 0; i < 300; ++i) {
        auto shape = rt::make<rt::Shape>();
        auto& g = shape->graphics();
        const double w = 40 + (i * 37) % 161, h = 40 + (i * 71) % 121;
        g.lineStyle(2, 0x333333);
        g.beginFill(std::uint32_t(0x101010 * (i % 15) + 0x3050A0), 0.9);
        switch (i % 3) {
        case 0: g.drawRect(0, 0, w, h); break;
        case 1: g.drawCircle(0, 0, h / 2); break;
        default: g.drawRoundRect(0, 0, w, h, 16); break;
        }
        shape->setX((i * 97) % 1320 - 40);
        shape->setY((i * 53) % 800 - 40);
        shape->setRotation(i % 4 == 0 ? 0 : (i * 17) % 90);
        stage->addChild(shape);
    }
    for (int i = 0; i < 40; ++i) {
        auto field = rt::make<rt::TextField>();
        rt::TextFormat format;
        format.size = 16 + i % 3 * 4;
        format.bold = i % 2 == 0;
        field->setDefaultTextFormat(format);
        field->setBoxSize(220, 40);
        field->setText("Burger number " + std::to_string(i));
        field->setX((i * 131) % 1060);
        field->setY((i * 71) % 728);
        stage->addChild(field);
    }
    auto data = std::make_shared<rt::BitmapData>(96, 96, true, 0x80FFAA00);
    for (int y = 0; y < 96; ++y)
        data->setPixel32(y, y, 0xFF0000FF);
    for (int i = 0; i < 20; ++i) {
        auto bitmap = rt::make<rt::Bitmap>(data, i % 2 == 0);
        bitmap->setX((i * 211) % 1180);
        bitmap->setY((i * 149) % 670);
        bitmap->setScaleX(1 + (i % 3) * 0.25);
        bitmap->setScaleY(1 + (i % 3) * 0.25);
        stage->addChild(bitmap);
    }
    return stage;
}

// Every frame is drawn in full; the shapes in every stride-th place move by a fraction of a
// unit each frame (stride 1: all of them, 0: none).
void renderFrames(benchmark::State& state, int stride)
{
    auto stage = busyStage();
    std::vector<rt::DisplayObject*> moving;
    for (int i = 1; stride > 0 && i <= 300; i += stride)
        moving.push_back(stage->getChildAt(i));
    rt::Renderer renderer;
    rt::Pixels frame;
    renderer.render(*stage, frame);   // Lays out the text once, as a running game would have.
    double step = 0.25;
    for (auto _ : state) {
        for (auto* o : moving)
            o->setX(o->x() + step);
        step = -step;
        renderer.invalidate();
        benchmark::DoNotOptimize(renderer.render(*stage, frame));
    }
    state.SetItemsProcessed(state.iterations());
}

// A still screen: the usual case between taps.
void BM_RenderBusyFrame(benchmark::State& state) { renderFrames(state, 0); }
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

// One shape in ten is tweening.
void BM_RenderBusyFrameTenthMoving(benchmark::State& state) { renderFrames(state, 10); }
BENCHMARK(BM_RenderBusyFrameTenthMoving)->Unit(benchmark::kMillisecond);

// The worst case: every shape moves on every frame.
void BM_RenderBusyFrameAllMoving(benchmark::State& state) { renderFrames(state, 1); }
BENCHMARK(BM_RenderBusyFrameAllMoving)->Unit(benchmark::kMillisecond);

void BM_SkipUnchangedFrame(benchmark::State& state)
{
    auto stage = busyStage();
    rt::Renderer renderer;
    rt::Pixels frame;
    renderer.render(*stage, frame);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(*stage, frame));
}
BENCHMARK(BM_SkipUnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_StageToJpegQuality100(benchmark::State& state)
{
    auto stage = busyStage();
    rt::Renderer renderer;
    rt::Pixels frame;
    renderer.render(*stage, frame);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto jpeg = rt::encodeJpeg(frame, 100);
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["jpegBytes"] = double(bytes);
}
BENCHMARK(BM_StageToJpegQuality100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
