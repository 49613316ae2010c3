#pragma once
// The promotion library's house interstitial: the newest interstitial list from the server
// (also kept in "corvanta/interstitialAds/data.jst"), shown on request as a full-screen
// panel. The controller hands it data and asks it to show; the panel sends
// "interstitialDismissed" on DISPACHER each time it leaves the stage.
#include "game/com/ombrix/utils/CacheFolder.h"
#include "runtime/storage/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class DisplayObject;
class Sprite;
} // namespace rt

namespace com::ombrix {

class InterstitialAds {
public:
    using ClickFn = std::function<void(const rt::Value* game)>;
    static constexpr const char* FOLDER = "corvanta/interstitialAds";
    static constexpr const char* DATA_FILE = "data.jst";

    InterstitialAds(std::string gameKey, ClickFn sendClickFun);
    ~InterstitialAds();

    // New data; a null or game-less list is refused (logged) and the old data stays.
    void newGamesListFromServer(const rt::Value& list, bool redrawV = true);
    // Shows the panel on the clip's stage after the delay.
    void show(rt::DisplayObject* clip, int delayMs);
    // Takes the panel down at once; whether it was up.
    bool hide();
    bool isShowing() const;
    // The data last accepted; null before any.
    const rt::Value* DATA() const { return m_data ? &*m_data : nullptr; }
    const utils::CacheFolder& cache() const { return m_cache; }

private:
    std::string m_gameKey;
    ClickFn m_click;
    utils::CacheFolder m_cache;
    std::optional<rt::Value> m_data;
    bool m_redrawed = false;
    std::shared_ptr<rt::Sprite> m_panel;
};

} // namespace com::ombrix
