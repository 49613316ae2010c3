#pragma once
// The promotion library's class-wide controller: it asks the promotion server for its
// configuration and campaign lists, feeds the house interstitial and the more-games list,
// keeps the banner's lists, sends the impression and click reports and tells the game what
// happens through six events on DISPACHER. Never instantiated.
//
// Requests go to the setting "servers.promotion.url" (a base ending in "/"). With no base
// set the gates still run but nothing is sent; the caches are read all the same. Every
// value in a query is percent-encoded outside A-Za-z0-9_,.-; keys and device ids never
// reach the log.
#include "game/com/ombrix/StorageInstalledGames.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/storage/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
} // namespace rt

namespace com::ombrix {

class InterstitialAds;
class MoreGamesApp;
namespace construct {
class Frame1;
}

class OmbRix {
public:
    static constexpr const char* MORE_APPS_CLICKED = "moreAppsClicked";
    static constexpr const char* MORE_APPS_DISMISSED = "moreAppsDismissed";
    static constexpr const char* BANNER_CLICKED = "bannerClicked";
    static constexpr const char* INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr const char* INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr const char* INTERSTITIAL_DISMISSED = "interstitialDismissed";
    static constexpr const char* STORAGE_DIRECTORY = "corvanta";
    static constexpr int GET_AUTH_WINDOW_MS = 6000;
    static constexpr int MORE_GAMES_WINDOW_MS = 1500;

    // The shared source of the six events above.
    static rt::EventDispatcher& DISPACHER();
    // The server's base address (setting "servers.promotion.url"); "" when none is set.
    static std::string ombrixURL();

    // Keeps them (and makes the library's dictionary). The game key is 32 lower-case
    // hexadecimal digits.
    static void init(rt::DisplayObjectContainer* container, const std::string& gameKey, int bannerVersion = 2,
                     int bannerAlign = 0);
    // The first call initialises the library; later calls do nothing.
    static void initByEvent();
    static void initWithData(const std::string& gameKey, int bannerVersion = 2, int bannerAlign = 0);
    static bool isInitialised();
    static bool inited() { return isInitialised(); }

    static void show(const std::string& type, double x, double y, double width, double height,
                     rt::DisplayObjectContainer* parent, double containerX, double containerY, double containerWidth,
                     double containerHeight, double thumbSize = 0);
    // False always; before initialisation it only clears the banner state.
    static bool hide();
    static void showInterstitialAds(rt::DisplayObject* clip, int delayMs = 100);
    static void showMoreGamesApp(rt::DisplayObjectContainer* clip);
    static bool isMoreGamesOpen();
    // The maker's application ids and their game keys, as comma lists; acts only when both
    // are non-empty.
    static void scanInstalledGames(const std::string& appIds, const std::string& keys);
    // The installed-games store; null until the first configuration request or scan.
    static StorageInstalledGames* storageInstalledGames();
    // The configuration request through its gate (network back, network change).
    static void hndNewWork();
    // The more-games list request at once, without the gate.
    static void getMoreApps();
    // The device id while the measurement right holds, else none.
    static std::optional<std::string> getGUID();
    static void debugLog(const std::string& text);

    // State read by the views and tests.
    static rt::DisplayObjectContainer* STAGE();
    static const std::string& age();
    static int master_id();
    static const std::string& udid();
    static bool moreGamesEnable();
    static void setMoreGamesEnable(bool enable);
    static int getAuthLoaded();
    static int moreGameListloaded();
    static const std::string& moreGamesAppList();
    static const std::string& testEventText();
    static InterstitialAds* interstitialAds();
    static MoreGamesApp* moreGamesApp();
    // The banner's layout as the last show() kept it ("type", "x", ... "thumb_size"), with the key.
    static const rt::Value& params();
    // The latest banner lists (null before one): the one shown and the prefetched one.
    static const rt::Value* dataLoaded();
    static const rt::Value* dataNextLoaded();
    static int bannerVersion();
    static int bannerAlign();

    // A banner icon's picture arrived; a banner icon was released on.
    static void iconLoadedUpdBanner(construct::Frame1& icon);
    static void bannerClick(const std::string& gameId, const std::string& campaignId, const std::string& market,
                            int masterId);

    // The click callbacks the two views are given, with the tapped game's record.
    static void moreAppSendClick(const rt::Value& game);
    static void interstitialClick(const rt::Value* game);

    // How often each public operation was called ("init", "initByEvent", "show", ...): a count
    // per name, so that a long run keeps no growing record.
    static int count(const std::string& call);
    static const std::string& gameKey();
    static void resetForTests();

private:
    OmbRix() = delete;
};

// Query values: every byte outside A-Za-z0-9_,.- as %XX (upper case).
std::string encodeQueryValue(std::string_view value);
// A request address with the values of key, udid, device_id and installed_games (game keys)
// replaced by "***", for logs.
std::string maskedAddress(std::string_view address);

} // namespace com::ombrix
