#pragma once
// The connectivity watcher, made once by the start-up sequence over the root's ad manager.
// This version only answers whether the network is reachable now.
#include "runtime/display/Sprite.h"

#include <memory>

namespace services {

class AdMobAsV3;

class NetworkInfoState final : public rt::Sprite {
public:
    explicit NetworkInfoState(std::shared_ptr<AdMobAsV3> adMob);
    std::string className() const override { return "NetworkInfoState"; }

    // The reachability plug-in's answer; true where it is unsupported.
    bool isConnected() const;

private:
    std::weak_ptr<AdMobAsV3> m_adMob;
};

} // namespace services
