/*
 * Bundles one fake of each kind with the plug-in set that points to them. The member initialisers
 * create the fakes, the constructor then assigns them to the set and installs it, and the
 * destructor undoes the installation. Tests reach the fakes through the public pointers to script
 * answers and read logs.
 */
#pragma once
// Every plug-in's fake, installed as services().plugins for as long as this object lives
// (make it after the player or harness; the previous set comes back when it goes).
#include "runtime/plugins/Plugins.h"
#include "runtime/testing/FakeAdNetwork.h"
#include "runtime/testing/FakeAdvertisingId.h"
#include "runtime/testing/FakeAppGroups.h"
#include "runtime/testing/FakeAppRater.h"
#include "runtime/testing/FakeApplicationServices.h"
#include "runtime/testing/FakeConsentInformation.h"
#include "runtime/testing/FakeImageEncoder.h"
#include "runtime/testing/FakeNativeExtensions.h"
#include "runtime/testing/FakeNetworkInterfaces.h"
#include "runtime/testing/FakePushNotifications.h"
#include "runtime/testing/FakeReachability.h"

#include <memory>

namespace rt::testing {

class FakePlugins {
public:
    FakePlugins();
    ~FakePlugins();
    // services().plugins holds the address of this object's own m_plugins, so the object must stay
    // where it was built; a copy would carry a set that was never installed.
    FakePlugins(const FakePlugins&) = delete;
    FakePlugins& operator=(const FakePlugins&) = delete;

    // Script the object a pointer refers to rather than replacing the pointer: the constructor has
    // already assigned it to m_plugins, so a later replacement would not reach the installed set.
    std::shared_ptr<FakeAdNetwork> ads = std::make_shared<FakeAdNetwork>();
    // Has to stay declared before consent, whose initialiser reads it; members are initialised in
    // declaration order.
    std::shared_ptr<FakeApplicationServices> applicationServices = std::make_shared<FakeApplicationServices>();
    // Its dismissals write into applicationServices' shared defaults.
    std::shared_ptr<FakeConsentInformation> consent = std::make_shared<FakeConsentInformation>(applicationServices);
    std::shared_ptr<FakeAdvertisingId> advertisingId = std::make_shared<FakeAdvertisingId>();
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    std::shared_ptr<FakePushNotifications> push = std::make_shared<FakePushNotifications>();
    std::shared_ptr<FakeAppRater> appRater = std::make_shared<FakeAppRater>();
    std::shared_ptr<FakeAppGroups> appGroups = std::make_shared<FakeAppGroups>();
    std::shared_ptr<FakeNativeExtensions> extensions = std::make_shared<FakeNativeExtensions>();
    std::shared_ptr<FakeNetworkInterfaces> networkInterfaces = std::make_shared<FakeNetworkInterfaces>();
    std::shared_ptr<FakeImageEncoder> imageEncoder = std::make_shared<FakeImageEncoder>();

    rt::Plugins& plugins() { return m_plugins; }

private:
    rt::Plugins m_plugins;
    // Not owned. The set it points to must outlive this object, since the destructor may install
    // it again.
    rt::Plugins* m_previous;
};

} // namespace rt::testing
