#pragma once
// The promotion library's house interstitial: the newest interstitial list from the server
// (also kept in "corvanta/interstitialAds/data.jst"), shown on request as a full-screen
// panel laid out from the list's template. While it is up the screen is frozen into a
// screenshot and the stage's other children are hidden; a tap on the creative goes to the
// click function, and the panel sends "interstitialDismissed" on DISPACHER each time it
// leaves the stage.
//
// On the stage: the screenshot, the background "interstitialAdsBG" and the panel
// "interstitialAds" with its holders "creative" and "close".
#include "game/com/ombrix/PicLoader.h"
#include "game/com/ombrix/utils/CacheFolder.h"
#include "runtime/storage/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    static constexpr int DEFAULT_MC_WIDTH = 1280;
    static constexpr int DEFAULT_MC_HEIGHT = 960;
    static constexpr const char* PANEL_NAME = "interstitialAds";

    InterstitialAds(std::string gameKey, ClickFn sendClickFun);
    ~InterstitialAds();
    InterstitialAds(const InterstitialAds&) = delete;
    InterstitialAds& operator=(const InterstitialAds&) = delete;

    // New data; a null or game-less list is refused (logged) and the old data stays. Laid out
    // at once with redrawV, else when the panel next leaves the stage or the next show starts.
    void newGamesListFromServer(const rt::Value& list, bool redrawV = true);
    // Shows the panel on the clip's stage after the delay.
    void show(rt::DisplayObject* clip, int delayMs);
    // Takes the panel down at once; whether it was up.
    bool hide();
    bool isShowing() const;
    // The data last accepted; null before any.
    const rt::Value* DATA() const;
    // Whether a show would put a panel up: data with a game and a template.
    bool canShow() const;
    const utils::CacheFolder& cache() const { return m_cache; }

    // The screen's aspect ratio against 4:3, in percent (100 on 4:3, 133 on 16:9).
    int screenRatio() const;
    PicLoader& PIC();
    double bgAlpha() const;
    std::shared_ptr<rt::Sprite> panel() const;

    // The whole percent of 0.75 x width / height.
    static int screenRatioFor(double fullWidth, double fullHeight);
    // The index of the candidate nearest to the ratio, the latest among equals; the first
    // when none is nearer than 1000. Candidates without a ratio never win.
    static std::size_t nearest(int screenRatio, const std::vector<std::optional<int>>& ratios);
    // The ratio a picture reference names: the three characters ending four before its end.
    static std::optional<int> referenceRatio(std::string_view reference);

    struct Core;

private:
    std::string m_gameKey;
    utils::CacheFolder m_cache;
    std::shared_ptr<Core> m_core;   // Callbacks hold it weakly.
};

} // namespace com::ombrix
