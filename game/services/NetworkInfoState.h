#pragma once
// The connectivity watcher, made once by the start-up sequence over the root's ad manager.
// When the network comes back it reloads what the ad manager and the promotion library need
// (an interstitial preload, the reward ad, the promotion configuration), after the next
// activation when the app is in the background. Its baseline is the reachability when it is
// made, so an app started offline reloads at the first return of the network.
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace services {

class AdMobAsV3;

class NetworkInfoState final : public rt::Sprite {
public:
    explicit NetworkInfoState(std::shared_ptr<AdMobAsV3> adMob);
    void afterCreate() override;
    std::string className() const override { return "NetworkInfoState"; }

    // The reachability plug-in's answer; true where it is unsupported.
    bool isConnected() const;

private:
    void changeHandler();
    void reload();

    std::weak_ptr<AdMobAsV3> _admob;
    bool _inited = false;
    bool _previousNetworkState = false;
    rt::ListenerHandle m_change, m_activateOn;
};

} // namespace services
