#pragma once
// The rate prompt, held by the root as `rateBox` where ads are supported. It drives the
// platform's app rater (services().plugins->appRater) and keeps its review counter and the
// "rated" flag in a local store named after the application id and version. Where the rater
// is unsupported every call does nothing and answers false.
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
    static constexpr int kReviewLimit = 4;

    // No application id: the rater finds it (and the store takes "build.applicationId").
    static std::shared_ptr<RateBoxExample> create(std::optional<std::string> applicationId = std::nullopt);
    RateBoxExample();
    std::string className() const override { return "RateBoxExample"; }

    void enableInlineStoreView() {}
    bool areRatingConditionsMet() const;
    bool didRateCurrentVersion() const;
    void showRatingDialog();
    void incrementEventCounter();
    bool isRatingControllerLimitReached() const;

private:
    void start(std::optional<std::string> applicationId);
    int reviewCounter() const;

    std::shared_ptr<rt::LocalStore> m_store;
    rt::ListenerHandle m_rated;
};

} // namespace services
