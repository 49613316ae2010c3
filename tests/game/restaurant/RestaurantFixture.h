#pragma once
// The restaurant entered from the mode panel, on the real assets, with helpers to start a
// run, seat customers and serve them.
#include "tests/game/shell/ShellFixture.h"

#include "game/modes/serving/Symbol1copy4_88.h"
#include "runtime/storage/LocalStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace restotest {

using modes::serving::Order;
using modes::serving::OrderRecord;
using modes::serving::RunPhase;
using modes::serving::Symbol1copy4_88;

class Resto {
public:
    explicit Resto(shelltest::ShellOptions options = {}) : s(std::move(options)) {}

    // The mode panel with these store values, then the restaurant's start page, open.
    void enter(const nlohmann::json& storeValues = nlohmann::json::object())
    {
        toModePanel();
        for (auto it = storeValues.begin(); it != storeValues.end(); ++it)
            s.root->sharedObj()->data()[it.key()] = it.value();
        s.harness.step(12);
        s.harness.tap("root.level_mc.level3");
        s.harness.untilLabel("root.gameMc", "game", 60);
        s.harness.step(12);
        r = dynamic_cast<Symbol1copy4_88*>(s.root->gameMc());
        if (!r)
            throw rt::testing::HarnessError("no restaurant on the root's gameMc");
    }
    // As the shell fixture does, with room for the ads on the way.
    void toModePanel()
    {
        // An interstitial's cover leaves the stage a moment after the screen behind it shows.
        auto noAd = [&] {
            s.harness.stepUntil([&] { return !s.root->preloaderActive() && s.stage().numChildren() == 1; }, 600);
        };
        s.harness.untilLabel("root", "page1", 600);
        noAd();
        s.harness.tap("root.btnPlay");
        s.harness.untilLabel("root", "intro", 600);
        noAd();
        s.harness.tap("root.skipBtn");
        s.harness.untilLabel("root", "charSelect", 600);
        noAd();
        s.harness.tap("root.char1");
        s.harness.untilLabel("root", "level_select", 600);
        noAd();
    }
    // Start, then an empty restaurant with the spawner stopped: customers come only when a
    // test seats them.
    void quietStart()
    {
        start();
        r->initGame();
        r->childAs<rt::MovieClip>("csgk_mc")->stop();
    }
    // Start on the start page; the holder has closed afterwards.
    void start()
    {
        s.harness.tap("root.gameMc.fankui_mc.fankui_mc.start_btn");
        s.harness.step(12);
    }
    int panelPage() { return r->panel() ? r->panel()->currentFrame() : -1; }
    int holderFrame() { return r->holder() ? r->holder()->currentFrame() : -1; }
    rt::MovieClip* clock() { return r->childAs<rt::MovieClip>("timeControl_mc"); }
    rt::MovieClip* seat(int n) { return r->seatMc(n); }
    rt::MovieClip* face(int n) { return seat(n) ? seat(n)->childAs<rt::MovieClip>("p") : nullptr; }
    rt::MovieClip* patience(int n) { return seat(n) ? seat(n)->childAs<rt::MovieClip>("jdt_mc") : nullptr; }
    bool occupied(int n) { return seat(n) && seat(n)->currentFrame() != Symbol1copy4_88::kEmptySeatFrame; }
    int seated()
    {
        int n = 0;
        for (int i = 1; i <= 4; ++i)
            n += occupied(i) ? 1 : 0;
        return n;
    }
    int leaveClips()
    {
        int n = 0;
        for (const auto& c : r->children())
            n += c->className() == "LKMC" ? 1 : 0;
        return n;
    }
    int freeListed(int seatNumber) { return int(std::count(r->cusArr.begin() + 1, r->cusArr.end(), seatNumber)); }
    std::string panelText(const char* name) { return s.text(std::string("root.gameMc.fankui_mc.fankui_mc.") + name); }
    std::string screenText(const char* name) { return s.text(std::string("root.gameMc.") + name); }
    // Seats a customer with this record on seat n at once, as the spawner would.
    void seatCustomer(int n, OrderRecord record)
    {
        r->record(n) = record;
        r->showCus(n);
        r->cusArr.erase(std::remove(r->cusArr.begin() + 1, r->cusArr.end(), n), r->cusArr.end());
    }
    // Serves a burger of these layers (the tray record) or a drink to seat n.
    void serveBurger(int n, int bun, int l2, int l3 = 0, int l4 = 0)
    {
        r->currentArr = {4, bun, l2, l3, l4, 0};
        r->tangguoJudge(n, 1);
    }
    void serveDrink(int n, int drink)
    {
        r->currentArr = {5, drink, 0, 0, 0, 0};
        r->tangguoJudge(n, 2);
    }
    // Steps until the clip shows the frame (at most max frames).
    void stepTo(rt::MovieClip* clip, int frame, int max = 2000)
    {
        if (!s.harness.stepUntil([&] { return clip->currentFrame() == frame; }, max))
            throw rt::testing::HarnessError("frame " + std::to_string(frame) + " not reached");
    }

    shelltest::Shell s;
    Symbol1copy4_88* r = nullptr;
};

inline OrderRecord burgerOrder(int bun, int l2, int l3 = 0, int l4 = 0)
{
    OrderRecord rec;
    rec.isEmpty = false;
    rec.count = 1;
    rec.order1 = Order{1, {bun, l2, l3, l4}, false};
    return rec;
}

inline OrderRecord drinkOrder(int drink)
{
    OrderRecord rec;
    rec.isEmpty = false;
    rec.count = 1;
    rec.order1 = Order{2, {drink, 0, 0, 0}, false};
    return rec;
}

inline OrderRecord twoOrders(Order a, Order b)
{
    OrderRecord rec;
    rec.isEmpty = false;
    rec.count = 2;
    rec.order1 = a;
    rec.order2 = b;
    return rec;
}

} // namespace restotest
