#pragma once
// Test stand-in for rt::Reachability: the test sets the network's state.
#include "runtime/plugins/Reachability.h"

namespace rt::testing {

class FakeReachability final : public rt::Reachability {
public:
    bool supported = true;
    bool reachable = true;

    // Sets the state and sends NETWORK_CHANGE now, as the platform does on a change.
    void setReachable(bool value);

    bool isSupported() const override { return supported; }
    bool isReachable() const override { return reachable; }
};

} // namespace rt::testing
