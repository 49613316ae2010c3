#pragma once
// The promotion library's class-wide controller. This version shows nothing and asks no
// server: it keeps what it is given, records every call by name, and sends its events on
// DISPACHER only when code (or a test) sends them there.
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
} // namespace rt

namespace com::ombrix {

// The installed-games store: whether the list may be written and read, from the consent
// rights as they stand when it (re)reads them.
class StorageInstalledGames {
public:
    void loadStorageRights();
    bool enabledWrite() const { return m_write; }
    bool enabledRead() const { return m_read; }

private:
    bool m_write = false, m_read = false;
};

class OmbRix {
public:
    static constexpr const char* MORE_APPS_CLICKED = "moreAppsClicked";
    static constexpr const char* MORE_APPS_DISMISSED = "moreAppsDismissed";
    static constexpr const char* BANNER_CLICKED = "bannerClicked";
    static constexpr const char* INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr const char* INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr const char* INTERSTITIAL_DISMISSED = "interstitialDismissed";

    // The shared source of the six events above.
    static rt::EventDispatcher& DISPACHER();

    // Keeps them (and makes the library's dictionary). The game key is 32 lower-case
    // hexadecimal digits.
    static void init(rt::DisplayObjectContainer* container, const std::string& gameKey, int bannerVersion = 2,
                     int bannerAlign = 0);
    // The first call initialises the library; later calls do nothing.
    static void initByEvent();
    static bool isInitialised();
    static bool inited() { return isInitialised(); }

    static void show(const std::string& type, double x, double y, double width, double height,
                     rt::DisplayObjectContainer* parent, double containerX, double containerY, double containerWidth,
                     double containerHeight, double thumbSize = 0);
    // False always; fails (logs and does nothing) before initByEvent.
    static bool hide();
    static void showInterstitialAds(rt::DisplayObject* clip, int delayMs = 100);
    static void showMoreGamesApp(rt::DisplayObjectContainer* clip);
    // Whether the more-games list is up (it never is here).
    static bool isMoreGamesOpen() { return false; }
    // The maker's application ids and their game keys, as the consent script gives them;
    // acts only when both are non-empty.
    static void scanInstalledGames(const std::string& appIds, const std::string& keys);
    // The installed-games store, made by initByEvent; null before.
    static StorageInstalledGames* storageInstalledGames();
    static void hndNewWork();

    // How often each operation was called ("init", "initByEvent", "show", ...): a count per
    // name, so that a long run keeps no growing record.
    static int count(const std::string& call);
    // The arguments of the last show().
    struct ShowArgs {
        std::string type;
        double x = 0, y = 0, width = 0, height = 0;
        const rt::DisplayObjectContainer* parent = nullptr;
        double containerX = 0, containerY = 0, containerWidth = 0, containerHeight = 0, thumbSize = 0;
    };
    static const std::optional<ShowArgs>& lastShow();
    static const std::string& gameKey();
    static void resetForTests();

private:
    OmbRix() = delete;
};

} // namespace com::ombrix
