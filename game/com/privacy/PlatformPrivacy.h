#pragma once
// The privacy kit's platform probe: the three-letter platform code and the application id
// that go into every request to the consent endpoint. Each construction logs what it found.
#include <string>

namespace com::privacy {

class PlatformPrivacy {
public:
    PlatformPrivacy();

    // The first three characters of the runtime's version text ("IOS", "AND", "WIN", "MAC", "LNX").
    const std::string& platformOS() const { return m_os; }
    // The running application's id, "none" where it cannot be read.
    const std::string& applicationID() const { return m_appId; }
    bool isDesktop() const;

private:
    std::string m_os;
    std::string m_appId;
};

} // namespace com::privacy
