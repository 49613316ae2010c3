#pragma once
// The app-rating plug-in: the stores' in-app review, and a rate dialog of its own shown once
// the thresholds (launches, significant events, days, reminder) are met. What the player
// chooses in the dialog, and the end of a review request, come as plain events on this
// object, on the frame loop.
#include "runtime/core/EventDispatcher.h"

#include <string>
#include <string_view>

namespace rt {

enum class InstallerStore { Unknown, AppStore, GooglePlay, Amazon, Other };
// "unknown", "appStore", "googlePlay", "amazon", "other".
std::string_view installerStoreName(InstallerStore store);
// The store of that name; Unknown for any other text.
InstallerStore installerStoreFromName(std::string_view name);

// Which store's conventions the application id follows.
enum class RaterImplementation { Android, IOS };

struct RateDialogTexts {
    std::string title, message, rateLabel, laterLabel, neverLabel;
    bool operator==(const RateDialogTexts&) const = default;
};

class AppRater : public EventDispatcher {
public:
    static constexpr const char* RATE_CHOSEN = "raterRateChosen";
    static constexpr const char* LATER_CHOSEN = "raterLaterChosen";
    static constexpr const char* NEVER_CHOSEN = "raterNeverChosen";
    static constexpr const char* DIALOG_DISPLAYED = "raterDialogDisplayed";
    static constexpr const char* REVIEW_COMPLETE = "raterReviewComplete";
    std::string className() const override { return "AppRater"; }

    virtual bool isSupported() const = 0;
    virtual InstallerStore installerStore() const = 0;

    virtual void setApplicationId(std::string id, RaterImplementation implementation) = 0;
    // Lets the plug-in take the application id from the installed package.
    virtual void findApplicationId() = 0;
    // With it on, the plug-in shows its dialog by itself when the conditions are met.
    virtual void setAutoPrompt(bool on) = 0;
    virtual void setLaunchesUntilPrompt(int launches) = 0;
    virtual void setSignificantEventsUntilPrompt(int events) = 0;
    virtual void setDaysUntilPrompt(int days) = 0;        // Below 0: no day condition.
    virtual void setTimeBeforeReminding(int days) = 0;    // After "later".
    virtual void setDialogTexts(const RateDialogTexts& texts) = 0;

    virtual bool areConditionsMet() const = 0;
    virtual void incrementSignificantEventCount() = 0;
    virtual void applicationLaunched() = 0;

    virtual bool isInAppReviewSupported() const = 0;
    // REVIEW_COMPLETE follows, whatever the player did.
    virtual void requestInAppReview() = 0;
    // DIALOG_DISPLAYED, then one of RATE_CHOSEN, LATER_CHOSEN, NEVER_CHOSEN.
    virtual void showRateDialog() = 0;
    virtual void openStoreRatingPage() = 0;
    // Forgets the counters and the player's choices.
    virtual void reset() = 0;
};

} // namespace rt
