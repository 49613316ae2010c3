#pragma once
// The desktop's network interfaces from /sys/class/net, by interface index (the all-zero
// address of a loopback counts as none). Setting "plugins.networkInterfaces" (a list of
// {"name", "hardwareAddress"} objects) replaces them, for runs that must not depend on the
// machine.
#include "runtime/plugins/NetworkInterfaces.h"

#include <filesystem>
#include <optional>

namespace rt {

class Settings;

class DesktopNetworkInterfaces final : public NetworkInterfaces {
public:
    explicit DesktopNetworkInterfaces(const Settings& settings,
                                      std::filesystem::path sysClassNet = "/sys/class/net");
    std::vector<NetworkInterfaceInfo> list() const override;

private:
    std::optional<std::vector<NetworkInterfaceInfo>> m_fixed;
    std::filesystem::path m_sysClassNet;
};

} // namespace rt
