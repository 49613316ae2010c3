#pragma once
// The story mode running in the real shell: the mode panel reached, the mode entered, and
// helpers that play its gestures by instance path.
#include "../shell/ShellFixture.h"

#include "game/modes/story/GameMain.h"
#include "game/modes/story/Purchase.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Mixer.h"

#include <set>
#include <string>

namespace storytest {

inline const std::string G = "root.cont_mc.GameMain";
inline const std::string P = G + ".purchasemc";
inline const std::string K = G + ".bgMc1";

class Story : public shelltest::Shell {
public:
    // Home page, Play (behind the interstitial's loading screen where ads are supported),
    // skip, chef 1: the mode panel.
    explicit Story(shelltest::ShellOptions options = {}) : Shell(options)
    {
        toHomePage();
        harness.tap("root.btnPlay");
        harness.untilLabel("root", "intro", 300);
        if (options.adsSupported)
            harness.step(90);   // The ad manager's cover fades out.
        harness.tap("root.skipBtn");
        harness.tap("root.char1");
        harness.untilLabel("root", "level_select", 10);
    }

    story::GameMain* game() { return harness.findAs<story::GameMain>(G); }
    story::purchaseeecopy_711* shop() { return harness.findAs<story::purchaseeecopy_711>(P); }
    rt::MovieClip* clip(const std::string& path) { return harness.findAs<rt::MovieClip>(path); }
    int frame(const std::string& path)
    {
        auto* c = clip(path);
        return c ? c->currentFrame() : -1;
    }

    // Enters the mode and waits until the shelf is armed.
    void enter(int settle = 60)
    {
        harness.step(12);
        harness.tap("root.level_mc.level1");
        harness.untilLabel(G, "level1", 60);
        harness.step(settle);
    }
    // Shows page 1 or 2 of the shelf.
    void page(int n)
    {
        auto* shelf = clip(P + ".tool");
        if (shelf && shelf->x() == (n == 1 ? 0 : -1000))
            return;
        harness.tap(P + (n == 1 ? ".ar1" : ".ar2"));
        harness.step(15);
    }
    // Carries shelf item b onto the target marker (or to a point) and lets go.
    void buy(int b, bool toBasket = true)
    {
        page(b <= 5 || b == 11 || b == 12 || b == 13 || b == 14 || b == 15 || b == 16 ? 1 : 2);
        harness.press(P + ".tool.toolM" + std::to_string(b));
        const rt::headless::Target to = toBasket ? rt::headless::Target(P + ".arrMc01.hitMc")
                                                 : rt::headless::Target(rt::Point{900, 650});
        harness.move(to);
        harness.release(to);
    }
    void buyAll()
    {
        for (int b = 1; b <= 10; ++b) {
            buy(b);
            harness.step(25);
        }
    }
    // Straight to the kitchen, as the shop's Done does, then until the rubbish is pickable.
    void kitchen(int settle = 50)
    {
        game()->gotoAndStop("level2");
        harness.step(settle);
    }
    void binAll()
    {
        for (int p = 1; p <= 8; ++p)
            harness.drag(K + ".p" + std::to_string(p), K + ".dustBin", 2);
    }
    // Waits until tool n is offered on the shelf.
    void untilTool(int n, int maxFrames = 200)
    {
        if (!harness.stepUntil([&] { return game() && game()->countNum1 == n && frame(G + ".arrowMc") == n + 1; },
                               maxFrames))
            throw rt::testing::HarnessError("tool " + std::to_string(n) + " was not offered");
    }
    void moves(const std::string& path, int n)
    {
        for (int i = 0; i < n; ++i)
            harness.move(path);
    }
    // Fires what is due on the clock without running a frame.
    void fireDue() { rt::services().scheduler->fireDue(); }
    void advance(std::int64_t ms) { harness.clock().advance(ms); }

    // Names of the story's sounds played since the last clear.
    std::multiset<std::string> played()
    {
        std::multiset<std::string> out;
        for (const auto& r : mixer().played())
            out.insert(r.name);
        return out;
    }
};

} // namespace storytest
