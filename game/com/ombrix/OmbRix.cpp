#include "game/com/ombrix/OmbRix.h"

#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <map>
#include <string_view>

namespace com::ombrix {
namespace {

struct State {
    std::weak_ptr<rt::DisplayObject> container;
    std::string gameKey;
    int bannerVersion = 2;
    int bannerAlign = 0;
    bool initialised = false;
    std::shared_ptr<StorageInstalledGames> installed;
    std::map<std::string, int, std::less<>> calls;
    std::optional<OmbRix::ShowArgs> lastShow;
};

State& state()
{
    static auto* s = new State;
    return *s;
}

void record(std::string_view call)
{
    auto& calls = state().calls;
    if (auto it = calls.find(call); it != calls.end())
        ++it->second;
    else
        calls.emplace(std::string(call), 1);
}

} // namespace

rt::EventDispatcher& OmbRix::DISPACHER()
{
    static auto* dispatcher = new std::shared_ptr<rt::EventDispatcher>(std::make_shared<rt::EventDispatcher>());
    return **dispatcher;
}

void OmbRix::init(rt::DisplayObjectContainer* container, const std::string& gameKey, int bannerVersion,
                  int bannerAlign)
{
    record("init");
    (void)localization::LocOMBRIX::INS();   // The library's dictionary, from its first use on.
    auto& s = state();
    s.container = container ? container->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    s.gameKey = gameKey;
    s.bannerVersion = bannerVersion;
    s.bannerAlign = bannerAlign;
}

void OmbRix::initByEvent()
{
    if (state().initialised)
        return;
    record("initByEvent");
    state().initialised = true;
    state().installed = std::make_shared<StorageInstalledGames>();
    state().installed->loadStorageRights();
}

bool OmbRix::isInitialised() { return state().initialised; }

void OmbRix::show(const std::string& type, double x, double y, double width, double height,
                  rt::DisplayObjectContainer* parent, double containerX, double containerY, double containerWidth,
                  double containerHeight, double thumbSize)
{
    record("show");
    state().lastShow = ShowArgs{type, x, y, width, height, parent, containerX, containerY, containerWidth,
                                containerHeight, thumbSize};
}

bool OmbRix::hide()
{
    if (!state().initialised) {
        rt::log("[OmbRix] hide called before initByEvent");
        return false;
    }
    record("hide");
    return false;
}

void OmbRix::showInterstitialAds(rt::DisplayObject*, int) { record("showInterstitialAds"); }

void OmbRix::showMoreGamesApp(rt::DisplayObjectContainer*) { record("showMoreGamesApp"); }

void OmbRix::scanInstalledGames(const std::string&, const std::string&) { record("scanInstalledGames"); }

StorageInstalledGames* OmbRix::storageInstalledGames() { return state().installed.get(); }

void StorageInstalledGames::loadStorageRights()
{
    const bool known = boot::AdvertConsent::hasInstance();
    m_write = known && boot::AdvertConsent::instance().createPersonalisedAdsSupported();
    m_read = known && boot::AdvertConsent::instance().selectPersonalisedAdsSupported();
}

void OmbRix::hndNewWork() { record("hndNewWork"); }

int OmbRix::count(const std::string& call)
{
    const auto& calls = state().calls;
    const auto it = calls.find(call);
    return it == calls.end() ? 0 : it->second;
}

const std::optional<OmbRix::ShowArgs>& OmbRix::lastShow() { return state().lastShow; }

const std::string& OmbRix::gameKey() { return state().gameKey; }

void OmbRix::resetForTests()
{
    state() = State{};
    DISPACHER().removeAllListeners();
}

} // namespace com::ombrix
