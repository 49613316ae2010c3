#include "game/com/ombrix/InterstitialAds.h"

#include "game/com/ombrix/OmbRix.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"

namespace com::ombrix {

InterstitialAds::InterstitialAds(std::string gameKey, ClickFn sendClickFun)
    : m_gameKey(std::move(gameKey)), m_click(std::move(sendClickFun)), m_cache(FOLDER)
{
    if (auto text = m_cache.readText(DATA_FILE); text && !text->empty()) {
        auto parsed = rt::Value::parse(*text, nullptr, false);
        if (parsed.is_discarded())
            rt::log("[OmbRix] the stored interstitial data is not JSON; ignored");
        else
            m_data = std::move(parsed);
    }
}

InterstitialAds::~InterstitialAds() = default;

void InterstitialAds::newGamesListFromServer(const rt::Value& list, bool redrawV)
{
    if (list.is_null()) {
        rt::log("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): got NULL data!");
        return;
    }
    const auto games = list.is_object() ? list.find("games") : list.end();
    if (!list.is_object() || games == list.end() || !games->is_array() || games->empty()) {
        rt::log("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): got corrupted data (!games or games "
                "total=0)!");
        return;
    }
    m_redrawed = false;
    m_data = list;
    (void)m_cache.writeText(DATA_FILE, list.dump());
    (void)redrawV;
}

void InterstitialAds::show(rt::DisplayObject*, int) {}

bool InterstitialAds::hide() { return false; }

bool InterstitialAds::isShowing() const { return false; }

} // namespace com::ombrix
