#pragma once
// The ad manager: one for the run, held by the root as `adMob`. It serves interstitials and
// the reward slot over the platform's ad network (services().plugins->ads) and reports by
// plain events on itself. Where the network is unsupported (the desktop by default) it is
// inert: the show calls answer "FAILED_LOAD" and nothing else happens.
//
// This version keeps to the calls' contracts without the loading screen: an interstitial
// request shows the loaded ad at once (or answers "FAILED_LOAD" then "TIMER_ENDED"), and no
// banner is ever made.
#include "runtime/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class FullScreenAd;
class Stage;
} // namespace rt

namespace services {

class AdMobAsV3 final : public rt::EventDispatcher {
public:
    static constexpr const char* SCREEN_DISMISSED = "SCREEN_DISMISSED";
    static constexpr const char* FAILED_LOAD = "FAILED_LOAD";
    static constexpr const char* REWARDED_CLOSED = "REWARDED_CLOSED";
    static constexpr const char* TIMER_ENDED = "TIMER_ENDED";
    static constexpr const char* ACTIVATE_ON = "ACTIVATE_ON";
    static constexpr const char* DESTROY_BANNER = "DESTROY_BANNER";

    // The reward slot is a rewarded interstitial under the reward unit id.
    static inline bool rewardOverwriteByInterstitial = false;

    // Arguments as the constructor takes them; create() makes the manager and starts it.
    static std::shared_ptr<AdMobAsV3> create(rt::Stage* stage, std::string androidBannerId,
                                             std::string androidInterstitialId, std::string iosBannerId,
                                             std::string iosInterstitialId, int stageWidth, int stageHeight,
                                             bool childDirected, bool testEnabled, bool preloadInterstitial,
                                             std::string iosAppId, std::string androidRewardId,
                                             std::string iosRewardId, std::string androidRewardIntId = "",
                                             std::string iosRewardIntId = "");
    AdMobAsV3(rt::Stage* stage, std::string bannerId, std::string interstitialId, std::string rewardId,
              bool preloadInterstitial);
    ~AdMobAsV3() override;
    std::string className() const override { return "AdMobAsV3"; }

    bool isSupported() const;
    // While ads are off (from a deactivation or exit until the next activation) a request shows
    // nothing and is answered with "FAILED_LOAD" after the next activation.
    void showInterstitialAd(bool displayLoadMc = false);
    void loadInterstitialAd();
    void showRewardAd();
    bool didReceiveReward() const { return m_reward; }
    void setVisibility(bool visible);
    void destroyAd();

    const std::string& interstitialId() const { return m_interstitialId; }
    const std::string& rewardId() const { return m_rewardId; }

private:
    void start();
    void startNetwork();
    void makeAds();
    void sendLater(const char* type);
    void raiseRootBusy();

    std::weak_ptr<rt::Stage> m_stage;
    std::string m_bannerId, m_interstitialId, m_rewardId;
    bool m_preload;
    bool m_adsOn = true;
    bool m_reward = false;
    bool m_unanswered = false;   // A show was asked for while ads were off.
    bool m_networkStarted = false;
    std::int64_t m_lastActivationMs = 0;
    std::shared_ptr<rt::FullScreenAd> m_interstitial, m_rewarded;
    rt::ListenerHandle m_consent, m_initialised, m_activate, m_deactivate, m_exiting;
    rt::ListenerHandle m_interstitialDismissed, m_interstitialFailed, m_rewardEarned, m_rewardDismissed,
        m_rewardFailed;
};

} // namespace services
