#pragma once
// The promotion library's full-screen list of the maker's other games. The controller feeds
// it the server's lists; it keeps them in "corvanta/moreApps" (the list file, and per game
// an info file and a PNG icon) so that the next start shows them at once, downloads icons in
// the background and shows the list on request as the panel `moreGamesApp`.
//
// Eleven recycled rows (`moreGamesApp.list.rows.row0` to `row10`) scroll by drag with
// inertia or by the two scroll buttons; a tap on a row gives its game to the click function.
#include "game/com/ombrix/GameInfo.h"
#include "game/com/ombrix/utils/CacheFolder.h"
#include "runtime/storage/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
} // namespace rt

namespace com::ombrix {

class MoreGamesApp {
public:
    using ClickFn = std::function<void(const rt::Value& game)>;
    static constexpr const char* FOLDER = "corvanta/moreApps";
    static constexpr int ICON_LOADER_DELAY = 30;
    // Design box of the panel; it is scaled to the stage.
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 960;
    static constexpr double kHiddenX = 5000;

    // Makes the view, chooses the cache root, reads the stored list (which sets
    // OmbRix::setMoreGamesEnable when there is one) and starts the icon queue.
    MoreGamesApp(std::string gameKey, ClickFn sendClickFun);
    ~MoreGamesApp();
    MoreGamesApp(const MoreGamesApp&) = delete;
    MoreGamesApp& operator=(const MoreGamesApp&) = delete;

    // A list object with `total` and `games`; only the first min(total, games) entries count.
    void newGamesListFromServer(const rt::Value& list);
    // Puts the panel on top of the clip's stage, scaled to it.
    void show(rt::DisplayObjectContainer* clip);
    // When the panel is up: "moreAppsDismissed", down; whether it was up.
    bool hide();
    bool isOpen() const;
    // The keys ("campaign_id_id_game") of the shown list, in order.
    const std::vector<std::string>& keys() const;
    // The record of entry inx of the shown list; null outside it.
    const GameInfo* getGameInfo(int inx) const;
    const utils::CacheFolder& cache() const;

    // The view's state, for tests and the benchmark.
    rt::MovieClip* panel() const;
    double listY() const;          // The rows' container y (384 at the list's start).
    int firstIndex() const;        // The list index shown by the pool's first row.
    int queuedIcons() const;       // Records waiting for a download.

private:
    struct Impl;
    std::shared_ptr<Impl> m;
};

} // namespace com::ombrix
