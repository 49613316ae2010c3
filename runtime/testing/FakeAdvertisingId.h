#pragma once
// Test stand-in for rt::AdvertisingId: records calls; a prompt and an id request are answered
// on the next frame as scripted (an unset answer waits for the test's fire...()).
#include "runtime/plugins/AdvertisingId.h"

#include <vector>

namespace rt::testing {

class FakeAdvertisingId final : public rt::AdvertisingId {
public:
    bool supported = true;
    std::string versionText = "1.0";
    rt::TrackingAuthorisation status = rt::TrackingAuthorisation::NotDetermined;
    std::optional<rt::TrackingAuthorisation> promptAnswer = rt::TrackingAuthorisation::Authorised;
    bool answerIdRequest = true;
    std::optional<std::string> identifier = std::string("00000000-0000-4000-8000-000000000001");
    bool limitAdTracking = false;

    std::vector<std::string> calls;   // "requestAuthorisation", "requestAdvertisingId".

    int count(std::string_view call) const;
    void fireAuthorisation(rt::TrackingAuthorisation newStatus);   // Sets status first.
    void fireIdReceived(std::optional<std::string> id, bool limited);

    bool isSupported() const override { return supported; }
    std::string version() const override { return versionText; }
    rt::TrackingAuthorisation authorisationStatus() const override { return status; }
    void requestAuthorisation() override;
    void requestAdvertisingId() override;
};

} // namespace rt::testing
