#pragma once
// Test stand-in for rt::PushNotifications: records calls; a prompt and a registration are
// answered on the next frame as scripted; deliverNotification() and fire() send now.
#include "runtime/plugins/PushNotifications.h"

#include <vector>

namespace rt::testing {

class FakePushNotifications final : public rt::PushNotifications {
public:
    bool supported = true;
    std::optional<std::string> startCoreError;
    rt::PushAuthorisation status = rt::PushAuthorisation::NotDetermined;
    // The player's answer to the prompt; unset waits for fire().
    std::optional<rt::PushAuthorisation> promptAnswer = rt::PushAuthorisation::Authorised;
    // The last event of a registration, after REGISTERING; null waits for fire().
    const char* registrationAnswer = rt::PushEvent::REGISTER_SUCCESS;

    std::vector<std::string> calls;   // "startCore", "setup", "setUserConsent", "requestAuthorisation", "registerDevice".
    std::optional<rt::PushConfiguration> configuration;
    std::vector<bool> consents;

    int count(std::string_view call) const;
    // A notification arriving now (PushEvent::NOTIFICATION with that JSON payload).
    void deliverNotification(std::string payload, std::string applicationState = "active", bool startup = false);
    // Any event now; AUTHORISATION_CHANGED also sets status.
    void fire(rt::PushEvent& event);

    bool isSupported() const override { return supported; }
    std::optional<std::string> startCore() override;
    void setup(const rt::PushConfiguration& c) override;
    void setUserConsent(bool granted) override;
    rt::PushAuthorisation authorisationStatus() const override { return status; }
    void requestAuthorisation() override;
    void registerDevice() override;
};

} // namespace rt::testing
