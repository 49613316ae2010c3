#pragma once
// The promotion library's full-screen list of the maker's other games. The controller feeds
// it the server's lists; it keeps them in "corvanta/moreApps" and shows them on request.
#include "game/com/ombrix/utils/CacheFolder.h"
#include "runtime/storage/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class Sprite;
} // namespace rt

namespace com::ombrix {

class MoreGamesApp {
public:
    using ClickFn = std::function<void(const rt::Value& game)>;
    static constexpr const char* FOLDER = "corvanta/moreApps";

    MoreGamesApp(std::string gameKey, ClickFn sendClickFun);
    ~MoreGamesApp();

    void newGamesListFromServer(const rt::Value& list);
    void show(rt::DisplayObjectContainer* clip);
    // When the panel is up: "moreAppsDismissed", down; whether it was up.
    bool hide();
    bool isOpen() const { return m_open; }
    // The keys ("campaign_id_id_game") of the shown list, in order.
    const std::vector<std::string>& keys() const { return m_keys; }
    const utils::CacheFolder& cache() const { return m_cache; }

private:
    std::string m_gameKey;
    ClickFn m_click;
    utils::CacheFolder m_cache;
    std::map<std::string, rt::Value> m_records;
    std::vector<std::string> m_keys;
    bool m_open = false;
};

} // namespace com::ombrix
