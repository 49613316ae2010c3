/*
 * Turns the plug-in's network change events into reloads of ads and promotion data. afterCreate()
 * records the present state and subscribes; changeHandler() compares each new state with the
 * recorded one and acts only when the network has come back. The ad manager is held weakly, so the
 * watcher does not prolong its life.
 */
#include "game/services/NetworkInfoState.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/services/AdMobAsV3.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/Reachability.h"

namespace services {
namespace {

rt::Reachability* reachability()
{
    auto* p = rt::services().plugins;
    auto* r = p ? p->reachability.get() : nullptr;
    return r && r->isSupported() ? r : nullptr;
}

void trace(std::string_view message) { rt::logf("[NetworkInfoState] {}", message); }

} // namespace

NetworkInfoState::NetworkInfoState(std::shared_ptr<AdMobAsV3> adMob) : _admob(adMob)
{
    setName("networkState");
}

void NetworkInfoState::afterCreate()
{
    auto* r = reachability();
    if (!r)
        return;
    _inited = true;
    // The baseline is read before subscribing, so the first change event already has a state to be
    // compared with.
    _previousNetworkState = r->isReachable();
    m_change = r->listen(rt::Event::NETWORK_CHANGE, [weak = weakAs<NetworkInfoState>()](rt::Event&) {
        if (auto self = weak.lock())
            self->changeHandler();
    });
}

bool NetworkInfoState::isConnected() const
{
    auto* r = reachability();
    // No supported plug-in counts as connected here, unlike in changeHandler(), where it counts as
    // unreachable.
    return !r || r->isReachable();
}

void NetworkInfoState::changeHandler()
{
    trace("inApp_networkInfo_changeHandler calle");
    auto* r = reachability();
    const bool reachable = r && r->isReachable();
    trace(fmt::format("inApp_networkInfo_changeHandler calle state : {} - previous state : {}", reachable,
                      _previousNetworkState));
    if (!_inited) {
        trace("network null");
        _inited = true;
        _previousNetworkState = reachable;
        return;
    }
    // Only the step from offline to online reloads: states false, true, true, false, true cause
    // two reloads, at the second and the fifth.
    if (reachable && !_previousNetworkState) {
        trace("connection is back on");
        auto admob = _admob.lock();
        if (admob && admob->deactivateMode) {
            // If the network drops and returns again before the activation, the waiting listener
            // is kept, so one activation brings one reload.
            if (!m_activateOn.isActive())
                m_activateOn = admob->listen(AdMobAsV3::ACTIVATE_ON, [weak = weakAs<NetworkInfoState>()](rt::Event&) {
                    if (auto self = weak.lock()) {
                        trace("reload admobActivateBackOn");
                        // Dropped on first use; later activations must not reload until another
                        // return of the network asks for it.
                        self->m_activateOn.reset();
                        self->reload();
                    }
                });
        } else {
            trace("reload admob now");
            reload();
        }
    }
    // Stored last, because the test above needs the old value.
    _previousNetworkState = reachable;
}

void NetworkInfoState::reload()
{
    if (auto admob = _admob.lock()) {
        admob->loadInterstitialAd(false, 0, true);
        admob->rewardVideoLoadNewOne();
    }
    // Runs even when the ad manager is gone, as it does not depend on it.
    com::ombrix::OmbRix::hndNewWork();
}

} // namespace services
