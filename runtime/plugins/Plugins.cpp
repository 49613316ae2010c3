/*
 * Makes the desktop's set of plug-ins for a player and publishes it in services(), where plugins()
 * finds it. services() holds a bare pointer: the returned unique_ptr owns the set, and destroying
 * the set withdraws the pointer.
 */
#include "runtime/plugins/Plugins.h"

#include "runtime/core/Assert.h"
#include "runtime/core/Services.h"
#include "runtime/player/Player.h"
#include "runtime/plugins/DesktopAdNetwork.h"
#include "runtime/plugins/DesktopAdvertisingId.h"
#include "runtime/plugins/DesktopAppGroups.h"
#include "runtime/plugins/DesktopAppRater.h"
#include "runtime/plugins/DesktopApplicationServices.h"
#include "runtime/plugins/DesktopConsentInformation.h"
#include "runtime/plugins/DesktopImageEncoder.h"
#include "runtime/plugins/DesktopNativeExtensions.h"
#include "runtime/plugins/DesktopNetworkInterfaces.h"
#include "runtime/plugins/DesktopPushNotifications.h"
#include "runtime/plugins/DesktopReachability.h"

namespace rt {

Plugins::~Plugins()
{
    // Only the installed set clears the pointer. If a second set has been installed since,
    // destroying the first leaves the second in place.
    if (services().plugins == this)
        services().plugins = nullptr;
}

Plugins& plugins()
{
    auto* p = services().plugins;
    RT_ASSERT(p, "no plug-ins installed: call rt::installDesktopPlugins (or make rt::testing::FakePlugins) first");
    return *p;
}

std::unique_ptr<Plugins> installDesktopPlugins(Player& player)
{
    const Settings& settings = player.settings();
    auto p = std::make_unique<Plugins>();
    auto appServices = std::make_shared<DesktopApplicationServices>(settings, player.stores(), player.files());
    // The consent plug-in below works on this same object, so it has to be made first.
    p->applicationServices = appServices;
    p->ads = std::make_shared<DesktopAdNetwork>(settings);
    p->consent = std::make_shared<DesktopConsentInformation>(settings, appServices);
    p->advertisingId = std::make_shared<DesktopAdvertisingId>(settings);
    auto reachability = std::make_shared<DesktopReachability>(settings);
    // start() is called here on the desktop type, since the Reachability interface doesn't have
    // it.
    reachability->start();
    p->reachability = reachability;
    p->push = std::make_shared<DesktopPushNotifications>();
    p->appRater = std::make_shared<DesktopAppRater>(settings, player.stores());
    p->appGroups = std::make_shared<DesktopAppGroups>(player.stores());
    p->extensions = std::make_shared<DesktopNativeExtensions>();
    p->networkInterfaces = std::make_shared<DesktopNetworkInterfaces>(settings);
    p->imageEncoder = std::make_shared<DesktopImageEncoder>();
    // Published last, so plugins() can't hand out a half-filled set.
    services().plugins = p.get();
    return p;
}

} // namespace rt
