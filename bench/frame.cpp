// Frame loop costs: one frame of a large tree, and pointer dispatch through a deep one.
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

using rt::testing::Harness;
using rt::testing::HarnessOptions;

// 2,000 objects: 200 playing clips of 12 frames, each holding 9 shapes.
void BM_FrameOf2000Objects(benchmark::State& state)
{
    Harness h{HarnessOptions::withoutLibrary()};
    auto root = rt::make<rt::Sprite>();
    for (int i = 0; i < 200; ++i) {
        auto clip = rt::make<rt::MovieClip>();
        clip->setTotalFramesForCode(12);
        clip->setX(i % 20 * 60);
        clip->setY(i / 20 * 70);
        for (int j = 0; j < 9; ++j) {
            auto shape = rt::make<rt::Shape>();
            shape->graphics().beginFill(0x3366CC);
            shape->graphics().drawRect(j * 5, 0, 4, 4);
            shape->graphics().endFill();
            clip->addChild(shape);
        }
        clip->play();
        root->addChild(clip);
    }
    h.addRoot(root);
    for (auto _ : state)
        h.player().step();
    state.counters["objects"] = 1 + 200 * 10;
}
BENCHMARK(BM_FrameOf2000Objects);

struct DeepTree {
    Harness h{HarnessOptions::withoutLibrary()};
    rt::Sprite* deepest = nullptr;
    std::vector<rt::ListenerHandle> handles;
    int heard = 0;

    DeepTree()
    {
        rt::DisplayObjectContainer* parent = &h.stage();
        for (int depth = 0; depth < 20; ++depth) {
            auto s = rt::make<rt::Sprite>();
            s->setX(1);
            s->setY(1);
            deepest = static_cast<rt::Sprite*>(parent->addChild(s));
            handles.push_back(deepest->listen(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { ++heard; }));
            parent = deepest;
        }
        deepest->graphics().beginFill(0xFF0000);
        deepest->graphics().drawRect(0, 0, 100, 100);
        deepest->graphics().endFill();
    }
};

// The event itself: capture, target and bubble over 20 ancestors with a listener each.
void BM_PointerEventThrough20Levels(benchmark::State& state)
{
    DeepTree tree;
    for (auto _ : state) {
        rt::MouseEvent e(rt::MouseEvent::MOUSE_DOWN, true, 50, 50, true);
        tree.deepest->dispatchEvent(e);
    }
    benchmark::DoNotOptimize(tree.heard);
}
BENCHMARK(BM_PointerEventThrough20Levels);

// The whole route: hit test from the stage, then press and release, as the player does it.
void BM_PointerPressReleaseThrough20Levels(benchmark::State& state)
{
    DeepTree tree;
    for (auto _ : state) {
        tree.h.player().queuePointer(rt::PointerKind::Press, 50, 50);
        tree.h.player().queuePointer(rt::PointerKind::Release, 50, 50);
        tree.h.player().step();
    }
    benchmark::DoNotOptimize(tree.heard);
}
BENCHMARK(BM_PointerPressReleaseThrough20Levels);

} // namespace

BENCHMARK_MAIN();
