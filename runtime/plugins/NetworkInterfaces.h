#pragma once
// The device's network interfaces with their hardware addresses.
#include <string>
#include <vector>

namespace rt {

struct NetworkInterfaceInfo {
    std::string name;
    std::string hardwareAddress;   // "aa:bb:cc:dd:ee:ff"; "" for an interface without one.
    bool operator==(const NetworkInterfaceInfo&) const = default;
};

class NetworkInterfaces {
public:
    virtual ~NetworkInterfaces() = default;
    // In the system's order.
    virtual std::vector<NetworkInterfaceInfo> list() const = 0;
};

} // namespace rt
