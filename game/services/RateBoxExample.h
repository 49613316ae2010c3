#pragma once
// The rate prompt, held by the root as `rateBox` where ads are supported. It drives the
// platform's app rater (services().plugins->appRater): the store's in-app review under a
// per-store cap, else the rater's own dialog; and keeps a store per app version,
// "<application id>_<version>", with the review counter and the "rated" flag. Where the
// rater is unsupported the construction only logs and every call answers false.
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace rt {
class LocalStore;
}

namespace services {

class RateBoxExample final : public rt::EventDispatcher {
public:
    static constexpr const char* DID_RATE = "didRate";
    static constexpr const char* REVIEW_LIMIT_REACHED = "reviewLimitReached";
    static constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;
    static constexpr int LIMIT_INAPP_REVIEW_IOS = 4;
    static constexpr int kReviewLimit = LIMIT_INAPP_REVIEW_IOS;

    // The constructor's parameters, in its order. No application id: the rater finds it.
    static std::shared_ptr<RateBoxExample> create(std::optional<std::string> appId = std::nullopt,
                                                  std::string titleLabel = "RATE US",
                                                  std::string messageCustom = "Rate and/or Comment this game if you like it!",
                                                  std::string labelRateNow = "Rate Now", std::string askMeLater = "Not Now",
                                                  std::string neverAskAgain = "Don't ask again", int numberBeforeRating = 2,
                                                  int numberTimeAfterTriggerEvent = 1, int numberDayBeforeRating = -1,
                                                  int numberDayBeforeRatingAskAgain = 1);
    static inline std::weak_ptr<RateBoxExample> ins;

    RateBoxExample();
    ~RateBoxExample() override;
    std::string className() const override { return "RateBoxExample"; }

    std::string Title, Message, LabelRate, AskMeLater, NeverAskAgain;

    void enableInlineStoreView() {}
    bool areRatingConditionsMet() const;
    bool didRateCurrentVersion() const;
    void showRatingDialog();
    void incrementEventCounter();
    bool isRatingControllerLimitReached() const;
    void setAutoPrompt(bool on = true);
    void ratingToStore();
    void resetRateBox();

private:
    int reviewCounter() const;

    std::shared_ptr<rt::LocalStore> _storage;
    std::uint32_t _myTimerRateUs = 0;
    std::vector<rt::ListenerHandle> m_listeners;
};

} // namespace services
