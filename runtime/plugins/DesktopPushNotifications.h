#pragma once
// The desktop has no push service: not supported; set-up, consent, prompts and registration
// do nothing and nothing ever arrives.
#include "runtime/plugins/PushNotifications.h"

namespace rt {

class DesktopPushNotifications final : public PushNotifications {
public:
    bool isSupported() const override { return false; }
    std::optional<std::string> startCore() override { return std::nullopt; }
    void setup(const PushConfiguration&) override {}
    void setUserConsent(bool) override {}
    PushAuthorisation authorisationStatus() const override { return PushAuthorisation::NotDetermined; }
    void requestAuthorisation() override {}
    void registerDevice() override {}
};

} // namespace rt
