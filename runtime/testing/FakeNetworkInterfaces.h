#pragma once
// Test stand-in for rt::NetworkInterfaces: the interfaces the test lists.
#include "runtime/plugins/NetworkInterfaces.h"

namespace rt::testing {

class FakeNetworkInterfaces final : public rt::NetworkInterfaces {
public:
    std::vector<rt::NetworkInterfaceInfo> interfaces{{"lo", ""}, {"wlan0", "02:00:00:aa:bb:cc"}};
    std::vector<rt::NetworkInterfaceInfo> list() const override { return interfaces; }
};

} // namespace rt::testing
