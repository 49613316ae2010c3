#pragma once
// The ad network's consent form and the rights derived from the consent values and the IAB
// TCF publisher strings the form writes into the app's shared defaults. One object per
// launch; "COMPLETED" goes out on the class's dispatcher whenever a form run ends, whatever
// its outcome.
//
// The rights are computed at each call from the purpose arrays as they stand:
//   storageSupported                all enabled; or EU, of consent age, PC 1 or PLI 1;
//                                   or outside the EU and under consent age
//   createPersonalisedAdsSupported  all enabled; or EU, of age, storage, PLI 3; or outside, under age
//   selectPersonalisedAdsSupported  as create, with PLI 4
//   measureAdPerformanceSupported   all enabled; or EU, of age, storage, PLI 7; or analytics allowed
#include "runtime/core/EventDispatcher.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class ConsentInformation;
}

namespace boot {

class AdvertConsent final : public rt::EventDispatcher {
    struct Pass {
        explicit Pass() = default;
    };

public:
    static constexpr const char* COMPLETED = "COMPLETED";
    static constexpr int _NUMBER_PURPOSE = 10;
    using Purposes = std::array<bool, _NUMBER_PURPOSE>;   // Entry i: TCF purpose i + 1.

    // Makes the object once; where the consent plug-in is unsupported, "COMPLETED" goes out
    // during the first call.
    static AdvertConsent& init();
    // Throws std::logic_error "Call init method first" before init().
    static AdvertConsent& instance();
    static bool hasInstance();
    static bool isSupported();
    static void resetForTests();

    // The class's dispatcher.
    static rt::EventDispatcher& dispatcher();
    static void addEventListener(std::string_view type, rt::ListenerKey key, rt::Listener fn);
    static void removeEventListener(std::string_view type, const rt::ListenerKey& key);
    static bool hasEventListener(std::string_view type);
    static bool willTrigger(std::string_view type) { return hasEventListener(type); }
    static bool dispatchEvent(std::string_view type);

    explicit AdvertConsent(Pass);
    ~AdvertConsent() override;
    std::string className() const override { return "AdvertConsent"; }

    // One form run, shown when the plug-in's consent status is the wanted one.
    void loadConsent(int wantedStatus = 2);
    void loadTFCSettings();
    void showConsentForm();
    // -1 without the plug-in.
    int consentStatus() const;

    void setPublisherConsent(const std::string& purposes);
    void setPublisherLegitimateInterest(const std::string& purposes);
    void setAdvertSpecialFeatures(const std::string& purposes);
    const Purposes& publisherConsent() const { return m_publisherConsent; }
    const Purposes& publisherLegitimateInterest() const { return m_publisherLegitimateInterest; }
    const Purposes& advertSpecialFeatures() const { return m_advertSpecialFeatures; }

    bool gdprSupported() const { return m_gdprSupported; }
    bool ageToConsent() const { return m_ageToConsent; }
    bool allEnabled() const { return m_allEnabled; }

    void setTrackingId(std::optional<std::string> id) { m_trackingId = std::move(id); }
    const std::optional<std::string>& getTrackingId() const { return m_trackingId; }

    bool basicAdsSupported() const { return true; }
    bool storageSupported() const;
    bool createPersonalisedAdsSupported() const;
    bool selectPersonalisedAdsSupported() const;
    bool measureAdPerformanceSupported() const;

    static Purposes purposesFrom(const std::string& text);

private:
    void start();
    void log(const std::string& message) const;
    void complete();
    void onUpdateSuccess();
    void onFormLoaded();
    void onDismissed();

    bool m_ageToConsent = true, m_gdprSupported = false, m_allEnabled = true;
    Purposes m_publisherConsent{}, m_publisherLegitimateInterest{}, m_advertSpecialFeatures{};
    int m_showStatus = 2;
    std::optional<std::string> m_trackingId;
    rt::ListenerHandle m_updateOk, m_updateFailed, m_formOk, m_formFailed, m_dismissed;
};

} // namespace boot
