#pragma once
// The ad network's consent form (its user-messaging service): the consent information for
// this user and, where consent is needed, the form that asks for it. When the form is
// dismissed it has written the user's choices as IAB TCF keys into the app's shared defaults
// (ApplicationServices::sharedDefaults()).
//
// Every answer arrives on the frame loop as a ConsentEvent:
//   requestInfoUpdate() -> INFO_UPDATE_SUCCESS | INFO_UPDATE_FAILURE
//   loadForm()          -> FORM_LOAD_SUCCESS | FORM_LOAD_FAILURE
//   showForm()          -> FORM_DISMISSED (a form that was not loaded: FORM_LOAD_FAILURE)
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The numbers are the network's: the start-up run shows the form at Required (2), the
// settings run at Obtained (3).
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
// "unknown", "notRequired", "required", "obtained".
std::string_view consentStatusName(ConsentStatus status);
// The status of that name; Unknown for any other text.
ConsentStatus consentStatusFromName(std::string_view name);

// Where the network should believe the device is, for testing the form.
enum class DebugGeography { Disabled = 0, Eea = 1, NotEea = 2 };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds{};
    bool operator==(const ConsentRequestParameters&) const = default;
};

class ConsentEvent : public Event {
public:
    static constexpr const char* INFO_UPDATE_SUCCESS = "consentInfoUpdateSuccess";
    static constexpr const char* INFO_UPDATE_FAILURE = "consentInfoUpdateFailure";
    static constexpr const char* FORM_LOAD_SUCCESS = "consentFormLoadSuccess";
    static constexpr const char* FORM_LOAD_FAILURE = "consentFormLoadFailure";
    static constexpr const char* FORM_DISMISSED = "consentFormDismissed";

    explicit ConsentEvent(std::string type, int errorCode = 0, std::string errorMessage = {})
        : Event(std::move(type)), errorCode(errorCode), errorMessage(std::move(errorMessage)) {}
    int errorCode;   // The failures only.
    std::string errorMessage;
};

// The IAB TCF keys the form writes into the shared defaults.
inline constexpr const char* kIabTcfKeys[] = {
    "IABTCF_gdprApplies",
    "IABTCF_TCString",
    "IABTCF_VendorConsents",
    "IABTCF_VendorLegitimateInterests",
    "IABTCF_PurposeConsents",
    "IABTCF_PurposeLegitimateInterests",
    "IABTCF_PublisherConsent",
    "IABTCF_PublisherLegitimateInterests",
    "IABTCF_SpecialFeaturesOptIns",
};

class ConsentInformation : public EventDispatcher {
public:
    std::string className() const override { return "ConsentInformation"; }

    virtual bool isSupported() const = 0;
    virtual void requestInfoUpdate(const ConsentRequestParameters& parameters) = 0;
    // As of the last successful update.
    virtual bool isConsentFormAvailable() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void loadForm() = 0;
    virtual void showForm() = 0;
};

} // namespace rt
