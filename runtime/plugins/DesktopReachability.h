#pragma once
// The desktop's reachability is the device's (services().device: isReachable, setReachable):
// its NETWORK_CHANGE on rt::Application is sent on here too. Supported unless
// "plugins.reachability.supported" is false.
#include "runtime/plugins/Reachability.h"

namespace rt {

class Settings;

class DesktopReachability final : public Reachability {
public:
    explicit DesktopReachability(const Settings& settings);
    // Call once the object is owned by a shared_ptr: starts forwarding the device's changes.
    void start();

    bool isSupported() const override { return m_supported; }
    bool isReachable() const override;

private:
    bool m_supported;
    ListenerHandle m_change;
};

} // namespace rt
