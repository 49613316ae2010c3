#pragma once
// The desktop's advertising id: not supported, unless "plugins.advertisingId.supported" is
// true. Then the status is "plugins.advertisingId.status" ("not_determined"), a prompt
// answers "plugins.advertisingId.answer" ("authorised"), and an id request answers
// "plugins.advertisingId.id" ("" gives none) with "plugins.advertisingId.limitAdTracking"
// (false).
#include "runtime/plugins/AdvertisingId.h"

namespace rt {

class Settings;

class DesktopAdvertisingId final : public AdvertisingId {
public:
    explicit DesktopAdvertisingId(const Settings& settings);

    bool isSupported() const override { return m_supported; }
    std::string version() const override { return "1.0"; }
    TrackingAuthorisation authorisationStatus() const override { return m_status; }
    void requestAuthorisation() override;
    void requestAdvertisingId() override;

private:
    bool m_supported;
    TrackingAuthorisation m_status, m_answer;
    std::string m_id;
    bool m_limitAdTracking;
};

} // namespace rt
