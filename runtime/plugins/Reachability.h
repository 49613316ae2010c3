#pragma once
// The network-reachability plug-in: whether the network is reachable now, and
// Event::NETWORK_CHANGE on this object each time that may have changed.
#include "runtime/core/EventDispatcher.h"

namespace rt {

class Reachability : public EventDispatcher {
public:
    std::string className() const override { return "Reachability"; }
    virtual bool isSupported() const = 0;
    virtual bool isReachable() const = 0;
};

} // namespace rt
