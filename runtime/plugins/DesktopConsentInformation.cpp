/*
 * Plays a consent flow from settings: update the information, load the form, show it, with the
 * outcomes of these steps delivered later. A successful update sets m_updated, without which
 * loadForm() fails; a successful load sets m_formLoaded, which showForm() needs and uses up. The
 * form's button ends in accept(), which hands the answer to the shared defaults and reports
 * FORM_DISMISSED.
 */
#include "runtime/plugins/DesktopConsentInformation.h"

#include "runtime/core/Log.h"
#include "runtime/core/Settings.h"
#include "runtime/plugins/ApplicationServices.h"
#include "runtime/plugins/Deliver.h"
#include "runtime/plugins/Placeholder.h"

namespace rt {

Value DesktopConsentInformation::defaultAnswer()
{
    return {
        {"IABTCF_gdprApplies", 1},
        {"IABTCF_TCString", "desktop"},
        {"IABTCF_VendorConsents", "1"},
        {"IABTCF_VendorLegitimateInterests", "1"},
        {"IABTCF_PurposeConsents", "1111111111"},
        {"IABTCF_PurposeLegitimateInterests", "1111111111"},
        {"IABTCF_PublisherConsent", "1111111111"},
        {"IABTCF_PublisherLegitimateInterests", "1111111111"},
        {"IABTCF_SpecialFeaturesOptIns", "11"},
    };
}

DesktopConsentInformation::DesktopConsentInformation(const Settings& settings, std::weak_ptr<ApplicationServices> applicationServices)
    : m_applicationServices(std::move(applicationServices)),
      m_supported(settings.getBool("plugins.consent.supported", settings.getBool("plugins.ads.simulate", false))),
      m_status(consentStatusFromName(settings.getString("plugins.consent.status", "notRequired"))),
      m_formAvailable(settings.getBool("plugins.consent.formAvailable", true)),
      m_updateError(settings.getString("plugins.consent.updateError")),
      m_answer(defaultAnswer())
{
    if (settings.has("plugins.consent.answer")) {
        const Value& answer = settings.json().at("plugins").at("consent").at("answer");
        // A configured answer replaces the default as a whole; keys it leaves out are not filled
        // in from the default.
        if (answer.is_object())
            m_answer = answer;
        else
            log("[rt.plugins] plugins.consent.answer: an object of IAB TCF keys was expected; using the default answer");
    }
}

DesktopConsentInformation::~DesktopConsentInformation() { removePlaceholder(m_placeholder); }

void DesktopConsentInformation::requestInfoUpdate(const ConsentRequestParameters&)
{
    deliverLater(weakAs<DesktopConsentInformation>(), [](DesktopConsentInformation& self) {
        // Both failures carry code 1 and differ only in the message. m_updated stays false, so the
        // status remains Unknown and the form unavailable.
        if (!self.m_supported || !self.m_updateError.empty()) {
            ConsentEvent e(ConsentEvent::INFO_UPDATE_FAILURE, 1,
                           self.m_supported ? self.m_updateError : std::string("Consent is not supported here."));
            self.dispatchEvent(e);
            return;
        }
        // Set before the dispatch, so a success listener can already read the status and load the
        // form.
        self.m_updated = true;
        ConsentEvent e(ConsentEvent::INFO_UPDATE_SUCCESS);
        self.dispatchEvent(e);
    });
}

void DesktopConsentInformation::loadForm()
{
    deliverLater(weakAs<DesktopConsentInformation>(), [](DesktopConsentInformation& self) {
        // Availability is checked on delivery and not at the call, so an update delivered in
        // between counts.
        if (!self.isConsentFormAvailable()) {
            ConsentEvent e(ConsentEvent::FORM_LOAD_FAILURE, 2, "No consent form is available.");
            self.dispatchEvent(e);
            return;
        }
        self.m_formLoaded = true;
        ConsentEvent e(ConsentEvent::FORM_LOAD_SUCCESS);
        self.dispatchEvent(e);
    });
}

void DesktopConsentInformation::showForm()
{
    // A call while a form is up, or about to appear, is dropped without an event.
    if (m_formShown)
        return;
    // m_formLoaded is set only when the load is delivered, so showForm() straight after loadForm()
    // ends here; wait for FORM_LOAD_SUCCESS.
    if (!m_formLoaded) {
        deliverLater(weakAs<DesktopConsentInformation>(), [](DesktopConsentInformation& self) {
            ConsentEvent e(ConsentEvent::FORM_LOAD_FAILURE, 3, "The consent form was not loaded.");
            self.dispatchEvent(e);
        });
        return;
    }
    m_formLoaded = false;   // A form shows once; the next run loads it again.
    // Set at the call and not on delivery, so a second showForm() before the placeholder appears
    // is dropped.
    m_formShown = true;
    deliverLater(weakAs<DesktopConsentInformation>(), [](DesktopConsentInformation& self) {
        self.m_placeholder = showPlaceholder("consentPlaceholder", "Consent form", {{"accept", "Accept"}},
                                             [weak = self.weakAs<DesktopConsentInformation>()](const std::string&) {
                                                 if (auto consent = weak.lock())
                                                     consent->accept();
                                             });
    });
}

void DesktopConsentInformation::accept()
{
    // Lets each shown form be accepted once; a repeated press finds the flag cleared.
    if (!m_formShown)
        return;
    m_formShown = false;
    removePlaceholder(m_placeholder);
    // The services are held weakly. If they are gone the answer is not stored, but the form is
    // still dismissed as obtained.
    if (auto services = m_applicationServices.lock())
        services->sharedDefaults().setValues(m_answer);
    // Later updates leave m_status alone, so it stays obtained for the life of this object. It is
    // set before the event so that listeners see it.
    m_status = ConsentStatus::Obtained;
    ConsentEvent e(ConsentEvent::FORM_DISMISSED);
    dispatchEvent(e);
}

} // namespace rt
