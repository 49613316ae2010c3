#pragma once
// The burger shop running in the real shell: from the mode panel into mode 2, with helpers
// that read the screens and play orders through taps on the buttons.
#include "../shell/ShellFixture.h"

#include "game/modes/serving/GameMain1.h"
#include "game/modes/serving/LevelShopMain.h"
#include "game/modes/serving/Tool.h"
#include "game/steps1/LevelMap.h"
#include "game/steps1/LevelPlayScreen.h"
#include "game/steps1/ServingParts.h"
#include "game/steps1/WinMC.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"

#include <fstream>
#include <string>

namespace shoptest {

inline void resetShopState()
{
    modes::serving::Tool::resetForTests();
    steps1::WinMC::resetForTests();
    shell::Main::timerStop = false;
}

struct ShopStateGuard {
    ShopStateGuard() { resetShopState(); }
    ~ShopStateGuard() { resetShopState(); }
};

inline const std::string kMain = "root.cont_mc.GameMain1.main";
inline const std::string kScreen = kMain + ".stepMC";

class Shop {
public:
    explicit Shop(shelltest::ShellOptions options = {}) : s(options) {}

    // Home page to the mode panel; Play may wait for an interstitial's loading screen.
    void toPanel()
    {
        s.toHomePage();
        s.harness.tap("root.btnPlay");
        s.harness.untilLabel("root", "intro", 200);
        // An interstitial's cover leaves the stage a moment after the intro shows.
        s.harness.stepUntil([this] { return s.stage().numChildren() == 1; }, 200);
        s.harness.tap("root.skipBtn");
        s.harness.tap("root.char1");
        s.harness.untilLabel("root", "level_select", 10);
    }
    // The mode panel, then mode 2 up to its level map.
    void enter(bool throughPanel = true)
    {
        if (throughPanel)
            toPanel();
        s.harness.step(12);
        s.harness.tap("root.level_mc.level2");
        s.harness.step(2);
    }

    modes::serving::GameMain1* mode() const { return s.harness.findAs<modes::serving::GameMain1>("root.cont_mc.GameMain1"); }
    rt::MovieClip* mainClip() const { return s.harness.findAs<rt::MovieClip>(kMain); }
    steps1::LevelMap* map() const { return s.harness.findAs<steps1::LevelMap>(kScreen); }
    steps1::LevelPlayScreen* screen() const { return s.harness.findAs<steps1::LevelPlayScreen>(kScreen); }
    steps1::OrderCard* card() const { return screen() ? screen()->rightMC() : nullptr; }
    steps1::WinMC* panel() const { return screen() ? screen()->winMC() : nullptr; }
    rt::MovieClip* clip(const std::string& path) const { return s.harness.findAs<rt::MovieClip>(path); }
    int frameOf(const std::string& path) const
    {
        auto* c = clip(path);
        return c ? c->currentFrame() : -1;
    }

    // A tap on the map's level button; the play screen follows.
    void chooseLevel(int level)
    {
        s.harness.tap(kScreen + ".a" + std::to_string(level));
    }
    // Through the tip to play (levels 2 to 16).
    void passTip()
    {
        s.harness.stepUntil([this] { return screen() && screen()->timer; }, 60);
    }
    void tapButton(const std::string& name) { s.harness.tap(kScreen + "." + name); }

    // The taps that build the running order, in order.
    std::vector<std::string> orderTaps() const
    {
        std::vector<std::string> taps;
        auto* c = card();
        if (!c)
            return taps;
        for (std::size_t i = 0; i < c->getArr.size(); ++i) {
            const auto& name = c->getArr[i];
            int n = 1;
            if (i == 1)
                n = c->layer("LV4")->currentFrame() + 1;
            else if (i + 1 < c->getArr.size() && i > 1)
                n = c->layer(name)->currentFrame();
            taps.push_back("a" + std::to_string(n));
        }
        for (const auto& item : c->getArr1)   // "LV11_2" -> "a11_2"
            taps.push_back("a" + item.substr(2));
        return taps;
    }
    // Completes the running order and waits for the next one (1000 ms later).
    void completeOrder()
    {
        for (const auto& t : orderTaps())
            tapButton(t);
        s.harness.step(31);
    }
    // Until an ad's cover has left the stage.
    void settle() { s.harness.stepUntil([this] { return s.stage().numChildren() == 1; }, 200); }
    // Wins the level: the money of the target, with the countdown off.
    void winLevel()
    {
        shell::Main::timerStop = true;
        auto* sc = screen();
        if (!sc)
            throw rt::testing::HarnessError("winLevel: no play screen");
        sc->CurMeny = std::max(sc->CurMeny, sc->tot - 1);
        for (const auto& t : orderTaps())
            tapButton(t);
        s.harness.step(10);   // The panel's opening holds on its last frame.
    }
    // Lets the countdown run out below the target.
    void failLevel()
    {
        shell::Main::timerStop = false;
        if (!screen())
            throw rt::testing::HarnessError("failLevel: no play screen");
        screen()->game_TotTime = 1;
        s.harness.step(40);
    }
    void pressPanel(const std::string& group, const std::string& button)
    {
        s.harness.tap(kScreen + ".win." + group + "." + button);
    }

    rt::Value levelList() { return modes::serving::Tool::getShareObj(); }
    rt::Value levelFile()
    {
        std::ifstream in(s.harness.dataDir() / "stores" / "rovaredazav.json");
        if (!in)
            return nullptr;
        return nlohmann::json::parse(in).value("myObj", rt::Value());
    }
    rt::Value& mainStore() { return s.root->sharedObj()->data(); }

private:
    ShopStateGuard m_guard;

public:
    shelltest::Shell s;
};

inline rt::Value records(std::initializer_list<std::pair<int, int>> list)
{
    rt::Value out = rt::Value::array();
    for (auto [lv, frame] : list)
        out.push_back({{"lv", lv}, {"curFrame", frame}});
    return out;
}

} // namespace shoptest
