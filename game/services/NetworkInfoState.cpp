#include "game/services/NetworkInfoState.h"

#include "game/services/AdMobAsV3.h"
#include "runtime/core/Services.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/Reachability.h"

namespace services {

NetworkInfoState::NetworkInfoState(std::shared_ptr<AdMobAsV3> adMob) : m_adMob(adMob)
{
    setName("networkState");
}

bool NetworkInfoState::isConnected() const
{
    auto* p = rt::services().plugins;
    auto* r = p ? p->reachability.get() : nullptr;
    return !r || !r->isSupported() || r->isReachable();
}

} // namespace services
