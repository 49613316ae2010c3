#pragma once
// The push-notification plug-in (over the FCM service): set-up, the user's privacy consent,
// the system's permission to notify, registration, and arriving notifications. Everything it
// reports is a PushEvent on this object, on the frame loop.
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class PushAuthorisation { NotDetermined, Authorised, Denied, Provisional };
// "not_determined", "authorised", "denied", "provisional".
std::string_view pushAuthorisationName(PushAuthorisation status);

struct PushConfiguration {
    std::string serviceType = "FCM";
    bool showNotificationsInForeground = true;
    bool requireUserConsent = false;   // The service waits for setUserConsent(true).
    bool operator==(const PushConfiguration&) const = default;
};

class PushEvent : public Event {
public:
    static constexpr const char* AUTHORISATION_CHANGED = "pushAuthorisationChanged";
    static constexpr const char* NOTIFICATION = "pushNotification";
    static constexpr const char* NOTIFICATION_SELECTED = "pushNotificationSelected";
    static constexpr const char* NOTIFICATION_ACTION = "pushNotificationAction";
    static constexpr const char* NOTIFICATION_GROUP_SELECTED = "pushNotificationGroupSelected";
    static constexpr const char* REGISTERING = "pushRegistering";
    static constexpr const char* REGISTER_SUCCESS = "pushRegisterSuccess";
    static constexpr const char* REGISTRATION_CHANGED = "pushRegistrationChanged";
    static constexpr const char* REGISTER_FAILED = "pushRegisterFailed";
    static constexpr const char* ERROR = "pushError";

    explicit PushEvent(std::string type) : Event(std::move(type)) {}
    PushAuthorisation status = PushAuthorisation::NotDetermined;   // AUTHORISATION_CHANGED.
    // The notification events:
    std::string notificationType;      // "notification", "action", "group"...
    std::string applicationState;      // "active", "inactive", "background".
    bool startup = false;              // The notification started the app.
    std::string payload;               // JSON text.
    std::string identifier;            // NOTIFICATION_ACTION.
    std::string groupKey;              // NOTIFICATION_GROUP_SELECTED.
    std::vector<std::string> payloads; // NOTIFICATION_GROUP_SELECTED.
    std::string data;                  // Registration events: token or error text.
};

class PushNotifications : public EventDispatcher {
public:
    std::string className() const override { return "PushNotifications"; }

    virtual bool isSupported() const = 0;
    // The start of the native plug-ins' shared core; an error text when it fails.
    virtual std::optional<std::string> startCore() = 0;
    virtual void setup(const PushConfiguration& configuration) = 0;
    virtual void setUserConsent(bool granted) = 0;
    virtual PushAuthorisation authorisationStatus() const = 0;
    // Shows the system prompt; AUTHORISATION_CHANGED brings the answer.
    virtual void requestAuthorisation() = 0;
    // REGISTERING, then REGISTER_SUCCESS, REGISTRATION_CHANGED, REGISTER_FAILED or ERROR.
    virtual void registerDevice() = 0;
};

} // namespace rt
