/*
 * Reads the platform code and application id once, at construction, and logs them; the accessors
 * then only return what was found.
 */
#include "game/com/privacy/PlatformPrivacy.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Device.h"

namespace com::privacy {

PlatformPrivacy::PlatformPrivacy()
{
    const auto* device = rt::services().device;
    const std::string version = device ? device->version() : std::string();
    // "WIN 10" gives "WIN". Without a device the code stays empty, and isDesktop then answers
    // false.
    m_os = version.substr(0, 3);

    const auto* settings = rt::services().settings;
    m_appId = settings ? settings->getString("build.applicationId") : std::string();
    const bool readable = !m_appId.empty();
    // Request addresses built from the id thus carry a non-empty value.
    if (!readable)
        m_appId = "none";

    // The application id is public: it is the store's name of the app.
    rt::log("[Platform]   " + std::string(readable ? "NATIVE" : "UNKNOWN") + ", " +
            (isDesktop() ? "DESKTOP" : "MOBILE") + ", " + m_os + ", APP_ID:" + m_appId);
}

bool PlatformPrivacy::isDesktop() const { return m_os == "WIN" || m_os == "MAC" || m_os == "LNX"; }

} // namespace com::privacy
