#pragma once
// The ad network's native plug-in: the network's start, its request configuration, and the
// ad objects it makes (interstitial, rewarded video, rewarded interstitial, banner view).
//
// Every outcome comes later, on the frame loop, as an AdEvent on the object concerned:
//   full-screen ads: LOADED | FAILED_TO_LOAD after load(); SHOWN, then REWARD (rewarded
//   formats, when earned; always before DISMISSED), then DISMISSED after show(), or
//   FAILED_TO_SHOW;
//   banner views: LOADED | FAILED_TO_LOAD after load(); OPENED and CLOSED when the player
//   opens the ad and comes back.
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class AdFormat { Interstitial, RewardedVideo, RewardedInterstitial, Banner };

// The highest content rating of the ads served.
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
// "G", "PG", "T", "MA"; "" for Unspecified.
std::string_view maxAdContentRatingName(MaxAdContentRating rating);
// The rating of that exact name; Unspecified for any other text.
MaxAdContentRating maxAdContentRatingFromName(std::string_view name);

// Held by the network between requests; read it, change it, set it back.
struct RequestConfiguration {
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
    std::optional<bool> tagForUnderAgeOfConsent{};        // Unset: not specified.
    std::optional<bool> tagForChildDirectedTreatment{};   // Unset: not specified.
    std::vector<std::string> testDeviceIds{};
    bool operator==(const RequestConfiguration&) const = default;
};

// One ad request.
struct AdRequest {
    bool nonPersonalisedAds = false;
    bool operator==(const AdRequest&) const = default;
};

class AdEvent : public Event {
public:
    static constexpr const char* LOADED = "adLoaded";
    static constexpr const char* FAILED_TO_LOAD = "adFailedToLoad";
    static constexpr const char* SHOWN = "adShown";
    static constexpr const char* FAILED_TO_SHOW = "adFailedToShow";
    static constexpr const char* DISMISSED = "adDismissed";
    static constexpr const char* REWARD = "adReward";
    static constexpr const char* OPENED = "adOpened";
    static constexpr const char* CLOSED = "adClosed";

    explicit AdEvent(std::string type) : Event(std::move(type)) {}
    int errorCode = 0;            // FAILED_TO_LOAD, FAILED_TO_SHOW.
    std::string errorMessage;
    std::string rewardType;       // REWARD.
    double rewardAmount = 0;
};

// Error codes the stand-ins use, after the network's own.
inline constexpr int kAdErrorInternal = 0;
inline constexpr int kAdErrorNoFill = 3;
inline constexpr int kAdErrorNotReady = 4;

// An interstitial, a rewarded video or a rewarded interstitial.
class FullScreenAd : public EventDispatcher {
public:
    std::string className() const override { return "FullScreenAd"; }
    virtual AdFormat format() const = 0;
    virtual void setAdUnitId(std::string id) = 0;
    virtual const std::string& adUnitId() const = 0;
    // Starts loading; the outcome arrives as LOADED or FAILED_TO_LOAD. A request refused at
    // once (no unit id, a load already running) returns its error text and sends nothing.
    virtual std::optional<std::string> load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Puts the loaded ad up (SHOWN ... DISMISSED); with nothing loaded, FAILED_TO_SHOW.
    virtual void show() = 0;
};

struct AdSize {
    int width = 0, height = 0;   // Screen pixels.
    bool operator==(const AdSize&) const = default;
};

enum class BannerPosition { Top, Bottom };   // Always centred horizontally.

class BannerView : public EventDispatcher {
public:
    std::string className() const override { return "BannerView"; }
    virtual void setAdUnitId(std::string id) = 0;
    virtual const std::string& adUnitId() const = 0;
    // The adaptive size: the screen's width, the height the network picks for it.
    virtual void setAdaptiveSize() = 0;
    virtual std::optional<std::string> load(const AdRequest& request) = 0;
    // Of the loaded ad; zero before one has loaded.
    virtual AdSize sizeInPixels() const = 0;
    virtual void setPosition(BannerPosition position) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    // Takes the view down for good; later calls do nothing.
    virtual void destroy() = 0;
};

class AdNetwork : public EventDispatcher {
public:
    static constexpr const char* INITIALISED = "adNetworkInitialised";
    std::string className() const override { return "AdNetwork"; }

    // Whether the network can serve ads here at all; everything else is inert when not.
    virtual bool isSupported() const = 0;
    virtual bool isFormatSupported(AdFormat format) const = 0;

    // Starts the network; INITIALISED follows on the frame loop (once).
    virtual void initialise() = 0;
    virtual bool isInitialised() const = 0;

    virtual RequestConfiguration requestConfiguration() const = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;

    // A new interstitial, rewarded video or rewarded interstitial; null when the format is
    // not supported.
    virtual std::shared_ptr<FullScreenAd> createAd(AdFormat format) = 0;
    // A banner view, handed over on the frame loop (null when banners are not supported).
    virtual void createBannerView(std::function<void(std::shared_ptr<BannerView>)> done) = 0;
};

} // namespace rt
