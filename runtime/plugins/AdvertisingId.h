#pragma once
// The advertising-id plug-in: the tracking-authorisation status, the system prompt that asks
// for it, and the advertising id with the limit-ad-tracking flag. Answers arrive on the frame
// loop as AdvertisingIdEvent: AUTHORISATION after requestAuthorisation() (with the new
// status), ID_RECEIVED after requestAdvertisingId().
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class TrackingAuthorisation { NotDetermined, Restricted, Denied, Authorised };
// "not_determined", "restricted", "denied", "authorised".
std::string_view trackingAuthorisationName(TrackingAuthorisation status);
// The status of that name; NotDetermined for any other text.
TrackingAuthorisation trackingAuthorisationFromName(std::string_view name);

class AdvertisingIdEvent : public Event {
public:
    static constexpr const char* AUTHORISATION = "trackingAuthorisation";
    static constexpr const char* ID_RECEIVED = "advertisingIdReceived";

    explicit AdvertisingIdEvent(std::string type) : Event(std::move(type)) {}
    TrackingAuthorisation status = TrackingAuthorisation::NotDetermined;   // AUTHORISATION.
    std::optional<std::string> identifier;   // ID_RECEIVED; none when no id could be had.
    bool limitAdTracking = true;
};

class AdvertisingId : public EventDispatcher {
public:
    std::string className() const override { return "AdvertisingId"; }

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual TrackingAuthorisation authorisationStatus() const = 0;
    virtual void requestAuthorisation() = 0;
    virtual void requestAdvertisingId() = 0;
};

} // namespace rt
