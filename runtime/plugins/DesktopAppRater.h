#pragma once
// The desktop's app rater: not supported, unless "plugins.rater.supported" is true. Then the
// installer store is "plugins.rater.installerStore" ("unknown"), the in-app review is there
// when "plugins.rater.inAppReview" is true (a request only answers REVIEW_COMPLETE), and the
// rate dialog is a placeholder "ratePlaceholder" with the buttons "rate", "later" and
// "never". Counters and choices are kept in the local store "plugins.rater".
#include "runtime/plugins/AppRater.h"

#include <cstdint>
#include <memory>

namespace rt {

class LocalStore;
class Settings;
class Sprite;
class StoreManager;

class DesktopAppRater final : public AppRater {
public:
    DesktopAppRater(const Settings& settings, StoreManager& stores);
    ~DesktopAppRater() override;

    bool isSupported() const override { return m_supported; }
    InstallerStore installerStore() const override { return m_store; }
    void setApplicationId(std::string id, RaterImplementation) override { m_appId = std::move(id); }
    void findApplicationId() override {}
    void setAutoPrompt(bool on) override { m_autoPrompt = on; }
    void setLaunchesUntilPrompt(int launches) override { m_launchesUntil = launches; }
    void setSignificantEventsUntilPrompt(int events) override { m_eventsUntil = events; }
    void setDaysUntilPrompt(int days) override { m_daysUntil = days; }
    void setTimeBeforeReminding(int days) override { m_remindDays = days; }
    void setDialogTexts(const RateDialogTexts& texts) override { m_texts = texts; }
    bool areConditionsMet() const override;
    void incrementSignificantEventCount() override;
    void applicationLaunched() override;
    bool isInAppReviewSupported() const override { return m_supported && m_inAppReview; }
    void requestInAppReview() override;
    void showRateDialog() override;
    void openStoreRatingPage() override;
    void reset() override;

private:
    double number(const char* key, double fallback) const;
    int counter(const char* key) const;
    void add(const char* key, double amount);
    void set(const char* key, double value);
    void choose(const std::string& button);
    void promptIfDue();

    bool m_supported;
    InstallerStore m_store;
    bool m_inAppReview;
    std::shared_ptr<LocalStore> m_counters;
    std::string m_appId;
    bool m_autoPrompt = false;
    int m_launchesUntil = 0, m_eventsUntil = 0, m_daysUntil = -1, m_remindDays = 1;
    RateDialogTexts m_texts{"Rate us", "Do you like this app?", "Rate now", "Later", "Never"};
    std::weak_ptr<Sprite> m_dialog;
};

} // namespace rt
