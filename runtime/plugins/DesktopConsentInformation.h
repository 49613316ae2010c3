#pragma once
// The desktop's consent form. Supported where ads are simulated ("plugins.consent.supported",
// by default "plugins.ads.simulate"). After an information update the status is
// "plugins.consent.status" ("notRequired"; "required", "obtained", "unknown"); the form is
// available unless "plugins.consent.formAvailable" is false; a non-empty
// "plugins.consent.updateError" makes every update fail with that message. The form is a
// placeholder "consentPlaceholder" with an "accept" button: accepting writes the answer
// "plugins.consent.answer" (an object of IAB TCF keys; by default every purpose granted)
// into the shared defaults, sets the status to obtained and dismisses the form.
#include "runtime/plugins/ConsentInformation.h"
#include "runtime/storage/Value.h"

#include <memory>

namespace rt {

class ApplicationServices;
class Settings;
class Sprite;

class DesktopConsentInformation final : public ConsentInformation {
public:
    DesktopConsentInformation(const Settings& settings, std::weak_ptr<ApplicationServices> applicationServices);
    ~DesktopConsentInformation() override;

    bool isSupported() const override { return m_supported; }
    void requestInfoUpdate(const ConsentRequestParameters& parameters) override;
    bool isConsentFormAvailable() const override { return m_updated && m_formAvailable; }
    ConsentStatus consentStatus() const override { return m_updated ? m_status : ConsentStatus::Unknown; }
    void loadForm() override;
    void showForm() override;

    // Every purpose granted, in the EU.
    static Value defaultAnswer();

private:
    void accept();

    std::weak_ptr<ApplicationServices> m_applicationServices;
    bool m_supported;
    ConsentStatus m_status;
    bool m_formAvailable;
    std::string m_updateError;
    Value m_answer;
    bool m_updated = false, m_formLoaded = false, m_formShown = false;
    std::weak_ptr<Sprite> m_placeholder;
};

} // namespace rt
