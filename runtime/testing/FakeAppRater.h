#pragma once
// Test stand-in for rt::AppRater: records every setting and call; the review and the rate
// dialog are answered on the next frame as scripted; choose() plays the player now.
#include "runtime/plugins/AppRater.h"

#include <optional>
#include <vector>

namespace rt::testing {

enum class RaterChoice { Rate, Later, Never };

class FakeAppRater final : public rt::AppRater {
public:
    bool supported = true;
    rt::InstallerStore store = rt::InstallerStore::GooglePlay;
    bool inAppReviewSupported = true;
    bool conditionsMet = false;
    bool completeReviews = true;                 // REVIEW_COMPLETE after each request.
    std::optional<RaterChoice> dialogAnswer;     // Unset: the dialog stays up until choose().

    // What the game set.
    std::string applicationId;
    std::optional<rt::RaterImplementation> implementation;
    std::optional<bool> autoPrompt;
    int launchesUntilPrompt = 0, eventsUntilPrompt = 0, daysUntilPrompt = 0, daysBeforeReminding = 0;
    rt::RateDialogTexts texts;
    std::vector<std::string> calls;   // Every call by name ("requestInAppReview", "showRateDialog"...).

    int count(std::string_view call) const;
    void choose(RaterChoice choice);   // The player's choice in the dialog, sent now.

    bool isSupported() const override { return supported; }
    rt::InstallerStore installerStore() const override { return store; }
    void setApplicationId(std::string id, rt::RaterImplementation impl) override;
    void findApplicationId() override { calls.push_back("findApplicationId"); }
    void setAutoPrompt(bool on) override { autoPrompt = on; }
    void setLaunchesUntilPrompt(int n) override { launchesUntilPrompt = n; }
    void setSignificantEventsUntilPrompt(int n) override { eventsUntilPrompt = n; }
    void setDaysUntilPrompt(int n) override { daysUntilPrompt = n; }
    void setTimeBeforeReminding(int n) override { daysBeforeReminding = n; }
    void setDialogTexts(const rt::RateDialogTexts& t) override { texts = t; }
    bool areConditionsMet() const override { return conditionsMet; }
    void incrementSignificantEventCount() override { calls.push_back("incrementSignificantEventCount"); }
    void applicationLaunched() override { calls.push_back("applicationLaunched"); }
    bool isInAppReviewSupported() const override { return inAppReviewSupported; }
    void requestInAppReview() override;
    void showRateDialog() override;
    void openStoreRatingPage() override { calls.push_back("openStoreRatingPage"); }
    void reset() override { calls.push_back("reset"); }
};

} // namespace rt::testing
