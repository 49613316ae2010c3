// The photo mode played scripted from the mode panel to the saved pictures, every frame drawn;
// and the Save on the last frame (one stage draw; the quality-100 encode runs off the frame).
// Reports where the slowest frame was (its number, the container's frame and the stage's
// class and frame);
// PHOTO_BENCH_TRACE=1 lists every frame above 8 ms.
#include "game/modes/photo/StageContainer.h"
#include "game/shell/Main.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/FakeSaveDialog.h"
#include "runtime/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
// The stage being played. The short helpers below take names relative to this path.
const std::string S = "root.gameMc2.main.stepMC";

// Owns one running game and its frame statistics. The frame sink captures this object's address
// and the services hold a pointer to its save dialog, so it must stay where it was built.
struct Game {
    rt::testing::Harness h;
    rt::testing::FakePlugins fakes;
    rt::testing::FakeSaveDialog saves;
    rt::Renderer renderer;
    rt::Pixels pixels;
    // Stays false through the constructor, so the boot and menu frames are neither drawn nor
    // counted. Whoever turns it on must set last as well, since the first frame is measured from
    // there.
    bool draw = false;
    double slowestMs = 0, totalMs = 0;
    int frames = 0;
    // When the previous drawn frame ended. A frame's time runs from here to the end of its own
    // drawing, so it includes running the frame and the script's work in between.
    Clock::time_point last;
    std::string slowestWhere;

    // The container's frame, then the running stage's class and frame.
    std::string where()
    {
        auto* box = h.findAs<rt::MovieClip>("root.gameMc2.main");
        if (!box)
            return "no container";
        std::string text = "main@" + std::to_string(box->currentFrame());
        // Tries both names because the final part of the mode is played in stepMC2 instead of
        // stepMC; a name that isn't found adds nothing.
        for (const char* name : {".stepMC", ".stepMC2"})
            if (auto* stage = h.findAs<rt::MovieClip>("root.gameMc2.main" + std::string(name)))
                text += " " + stage->className() + "@" + std::to_string(stage->currentFrame());
        return text;
    }

    Game()
    {
        fakes.ads->supported = false;
        fakes.push->supported = false;
        // Set before the root is created; the pictures the game offers are then counted in saves.
        rt::services().saveDialog = &saves;
        h.createRoot("Main");
        h.player().setFrameSink([this](std::int64_t) {
            if (!draw)
                return;
            // Only splits the traced time into running and drawing. The statistics use the whole
            // span since last.
            const auto drawStart = Clock::now();
            renderer.render(h.stage(), pixels);
            const auto now = Clock::now();
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            if (ms > 8 && std::getenv("PHOTO_BENCH_TRACE"))
                std::fprintf(stderr, "frame %d: %.1f ms (drawing %.1f) %s\n", frames, ms,
                             std::chrono::duration<double, std::milli>(now - drawStart).count(), where().c_str());
            if (ms > slowestMs) {
                slowestMs = ms;
                slowestWhere = "slowest at frame " + std::to_string(frames) + " (" + where() + ")";
            }
            totalMs += ms;
            ++frames;
            last = now;
        });
        h.untilLabel("root", "page1", 600);
        h.tap("root.btnPlay");
        h.untilLabel("root", "intro", 60);
        h.tap("root.skipBtn");
        h.tap("root.char1");
        h.untilLabel("root", "level_select", 10);
        h.step(12);
    }
    void enter()
    {
        // Waits for "startFrame" so that the mode is up before the script asks for anything under
        // S.
        h.tap("root.level_mc.level4");
        h.untilLabel("root.gameMc2", "startFrame", 60);
    }
    // Keeps the script in step with the timeline: each action waits for its frame. The numbers
    // belong to the current stage and start again at a low one after next().
    void at(int frame) { h.driver().untilFrame(S, frame, 600); }
    void tap(const std::string& n) { h.tap(S + "." + n); }
    void drag(const std::string& n) { h.drag(S + "." + n, S + ".hit"); }
    void swipe()
    {
        // Moves the pointer from one clip to the other without pressing, unlike drag().
        h.move(S + ".aa");
        h.move(S + ".hit");
    }
    // Starts and ends on the same clip.
    void rub() { h.drag(S + ".mca.aa", S + ".mca.aa", 29); }
    void next()
    {
        // The result panel's button is not there at once, so this steps until it can be found. It
        // sits beside the stage under main, hence the full path instead of S.
        h.stepUntil([&] { return h.find("root.gameMc2.main.win.nextBtn") != nullptr; }, 30);
        h.tap("root.gameMc2.main.win.nextBtn");
    }

    void playFillings()
    {
        // Two fillings with the same rhythm: dropping at 1 is followed by a rub at 13 and a swipe
        // at 15, dropping at 26 by 38 and 40.
        for (auto [drop, item] : {std::pair{1, "mc1"}, {26, "mc7"}}) {
            at(drop), drag(item);
            at(drop + 12), h.drag(S + ".mca.aa", S + ".mca.aa", 15);
            at(drop + 14), swipe();
        }
        at(50), next();
    }


    void playAssembly()
    {
        // The second round is the first one 100 frames later: a1 to a7 are dragged at 11 to 71,
        // then at 111 to 171, with the rubs at 91 and 191. Only the opening item differs, "aa" or
        // "ab".
        for (int o : {0, 100}) {
            at(1 + o), drag(o ? "ab" : "aa");
            for (int k = 1; k <= 7; ++k)
                at(k * 10 + 1 + o), drag("a" + std::to_string(k));
            at(91 + o), rub();
        }
        at(199), next();
    }


    void playDrinks()
    {
        at(5), drag("List.mc.a2");
        at(11), rub();
        // Both actions belong to the same stop: btn2 is tapped before a5 is dragged from the list.
        at(16), tap("List.btn2"), drag("List.mc.a5");
        at(22), rub();
        at(23), next();
    }


    void play()
    {
        // Both passes lie on one timeline, 321 frames apart. The first runs from 1 to 320, the
        // second from 322 to 641, and Next follows at 642. They differ only in the button tapped
        // at 232 and 553.
        for (int pass = 0; pass < 2; ++pass) {
            const int o = 321 * pass;
            at(1 + o), tap("aa");
            for (auto [f, item] : {std::pair{7, "btn3"}, {20, "btn4"}, {34, "btn1"}, {48, "btn0"}, {59, "btn2"}, {74, "btn5"}})
                at(f + o), drag(item);
            at(96 + o), tap("aa");
            at(146 + o), tap("aa");
            at(232 + o), tap(pass ? "bt3" : "bt2");
            at(257 + o), rub();
            at(258 + o), swipe();
            at(265 + o), rub();
            at(266 + o), tap("aa");
            at(299 + o), rub();
            at(300 + o), drag("aa");
            at(320 + o), rub();
        }
        at(642), next();
        at(1), drag("aa");
        for (int f : {8, 15})
            at(f), swipe();
        // Each round is a tap and five swipes on the frames after it: a tap at 20 gives swipes at
        // 21 to 25, then one more at 27.
        for (int first : {20, 52, 77}) {
            at(first), tap("aa");
            for (int f = first + 1; f <= first + 5; ++f)
                at(f), swipe();
            // The last round has no extra swipe: 77 + 7 is frame 84, where the drag after the loop
            // takes place.
            if (first != 77)
                at(first + 7), swipe();
            // These steps fall between two rounds, so they must be done inside the loop, before it
            // waits for frame 52.
            if (first == 20) {
                at(34), drag("aa");
                for (int f : {40, 47})
                    at(f), swipe();
            }
            if (first == 52)
                at(70), drag("aa");
        }
        at(84), drag("aa");
        at(98), next();
        // Frame and gesture: d drags aa, t taps it, s swipes. The frames must stay in rising
        // order, because the timeline is followed forwards.
        const std::pair<int, char> stops[] = {{1, 'd'}, {31, 'd'}, {38, 't'}, {80, 's'}, {130, 's'}, {155, 'd'},
                                              {179, 't'}, {221, 's'}, {245, 'd'}, {253, 't'}, {295, 's'}, {345, 's'},
                                              {371, 'd'}, {389, 'd'}, {395, 't'}, {437, 's'}};
        for (auto [f, g] : stops) {
            at(f);
            g == 'd' ? drag("aa") : g == 't' ? tap("aa") : swipe();
        }
        at(487), h.drag(S + ".bing", S + ".hit");
        at(498), next();
        playFillings();
        playAssembly();
        playDrinks();
        h.driver().untilFrame("root.gameMc2.main", 7, 60);
        h.step(61);
        // From here the stage is stepMC2, so the helpers built on S no longer fit and the paths
        // are spelled out.
        const std::string D = "root.gameMc2.main.stepMC2";
        for (const char* t : {".List1.a5", ".btn1", ".List1.a2"})
            h.tap(D + t);
        h.drag(D + ".List1.a7", D + ".List1.a1");
        h.step(30);
        h.tap("root.gameMc2.main.showBtn");
        for (const char* t : {".btn0", ".b1", ".b2", ".LV0"})
            h.tap(D + t);
        h.step(40);
        h.tap("root.gameMc2.main.btnSave");
        h.step(2);
        // Replay is tapped straight after this second Save, so its picture has to be offered while
        // the game is already moving on. The closing steps leave the background work the frames
        // for that.
        h.tap("root.gameMc2.main.btnSave");
        h.tap("root.gameMc2.main.btnReplay");
        h.step(rt::Player::kBackgroundFrames);   // The second picture is offered.
    }
};

void BM_PhotoModePlayedAndDrawn(benchmark::State& state)
{
    for (auto _ : state) {
        // The boot happens inside the timed loop and is part of the benchmark's own time, but not
        // of the frame counters, because drawing is turned on after it.
        Game game;
        game.draw = true;
        game.last = Clock::now();
        game.enter();
        game.play();
        state.counters["frames"] = game.frames;
        state.counters["slowestFrameMs"] = game.slowestMs;
        state.counters["meanFrameMs"] = game.frames ? game.totalMs / game.frames : 0;
        state.counters["pictures"] = double(game.saves.offeredNames.size());
        state.SetLabel(game.slowestWhere);
    }
}
BENCHMARK(BM_PhotoModePlayedAndDrawn)->Iterations(1)->Unit(benchmark::kSecond);

// Save tapped on the final screen, drawn as the game draws it, and the frames until the
// picture is offered; the counters are those of the frames.
void BM_PhotoSave(benchmark::State& state)
{
    Game game;
    game.enter();
    auto* box = game.h.findAs<photo::StageContainer>("root.gameMc2.main");
    // Jumps to the final screen instead of playing up to it.
    box->gotoAndStop(8);
    game.draw = true;
    game.last = Clock::now();
    game.h.step(4);
    // The four frames just drawn are left out, so the cost of drawing this screen for the first
    // time does not count. last needs no reset, as the frame sink has kept it current.
    game.slowestMs = game.totalMs = 0;
    game.frames = 0;
    for (auto _ : state) {
        game.h.tap("root.gameMc2.main.btnSave");
        game.h.step(rt::Player::kBackgroundFrames);
        // Each Save must offer exactly one picture within these frames. The lists are emptied
        // below so that the count holds for the next iteration too.
        if (game.saves.offeredNames.size() != 1)
            state.SkipWithError("the picture was not offered");
        game.saves.offeredBytes.clear();
        game.saves.offeredNames.clear();
    }
    state.counters["slowestFrameMs"] = game.slowestMs;
    state.counters["meanFrameMs"] = game.frames ? game.totalMs / game.frames : 0;
}
BENCHMARK(BM_PhotoSave)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
