#pragma once
// The ad manager: one for the run, held by the root as `adMob`. It serves interstitials behind
// a short loading screen, the reward slot and a banner over the platform's ad network
// (services().plugins->ads), and reports by plain events on itself. Where the network is
// unsupported (the desktop by default) it is inert and screens go on without ads.
//
// Callers use the ad idiom (game/services/AdIdiom.h). Every outcome of a show request is one
// of its events; while a show is pending, failures of loads the manager starts on its own are
// logged, not sent, so they cannot complete that caller early.
#include "runtime/core/EventDispatcher.h"
#include "runtime/plugins/AdNetwork.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class MovieClip;
class Shape;
class Stage;
class Timer;
} // namespace rt

namespace services {

class AdMobAsV3 final : public rt::EventDispatcher {
    struct Pass {
        explicit Pass() = default;
    };

public:
    static constexpr const char* FAILED_LOAD = "FAILED_LOAD";
    static constexpr const char* SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr const char* SCREEN_DISMISSED = "SCREEN_DISMISSED";
    static constexpr const char* LEAVE_APPLICATION = "LEAVE_APPLICATION";   // Declared, never sent.
    static constexpr const char* TIMER_ENDED = "TIMER_ENDED";
    static constexpr const char* REWARDED_RECEIVED = "REWARDED_RECEIVED";
    static constexpr const char* REWARDED_STARTED = "REWARDED_STARTED";     // Declared, never sent.
    static constexpr const char* REWARDED_OPENED = "REWARDED_OPENED";
    static constexpr const char* REWARDED_REWARDED = "REWARDED_REWARDED";
    static constexpr const char* REWARDED_CLOSED = "REWARDED_CLOSED";
    static constexpr const char* REWARDED_INT_RECEIVED = "REWARDED_INT_RECEIVED";
    static constexpr const char* REWARDED_INT_OPENED = "REWARDED_INT_OPENED";
    static constexpr const char* REWARDED_INT_REWARDED = "REWARDED_INT_REWARDED";
    static constexpr const char* REWARDED_INT_CLOSED = "REWARDED_INT_CLOSED";
    static constexpr const char* REWARDED_INT_FAILED_LOAD = "REWARDED_INT_FAILED_LOAD";
    static constexpr const char* ACTIVATE_ON = "ACTIVATE_ON";
    static constexpr const char* DESTROY_BANNER = "DESTROY_BANNER";

    static constexpr int ACTIVATE_TIME_DELAY = 7000;          // ms after an activation before an interstitial.
    static constexpr int ACTIVATE_TIME_DELAY_REWARD = 2000;   // The same for the reward ad.
    static constexpr int SUB_BANNER_SPACE = 16;               // Screen pixels added to the black strip.

    // Interstitials shown in this run, and the cap on them.
    static inline int interstialShowedUp = 0;
    static inline int interstialShowedUpMax = 8;
    // The reward slot is a rewarded interstitial under the reward unit id.
    static inline bool rewardOverwriteByInterstitial = false;
    static bool isInit() { return s_isInit; }
    // Class-wide state back to its start, so that a test starts afresh.
    static void resetForTests();

    // Makes the manager and starts it: the constructor's parameters, in its order. The unit
    // ids of the platform (iOS where the device maker string says so) are kept, or the
    // network's published test ids (settings "build.ads.testIds.<android|ios>.<format>").
    static std::shared_ptr<AdMobAsV3> create(rt::Stage* stage, std::string androidBannerId = "",
                                             std::string androidInterstitialId = "", std::string iosBannerId = "",
                                             std::string iosInterstitialId = "", int stageWidth = 700,
                                             int stageHeight = 500, bool isChildDirected = false,
                                             bool testEnabled = false, bool preloadInterstital = true,
                                             std::string ios_app_id = "", std::string androidRewardId = "",
                                             std::string iosRewardId = "", std::string androidRewardIntId = "",
                                             std::string iosRewardIntId = "");
    AdMobAsV3(Pass, rt::Stage* stage);
    ~AdMobAsV3() override;
    std::string className() const override { return "AdMobAsV3"; }

    bool isSupported() const;
    double getScreenInche() const;
    bool isTablet() const;

    // Interstitials.
    void showInterstitialAd(bool displayLoadMc = false);
    void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0, bool preload = false);
    bool isInterstitialReady();
    void setPreloadInterstitial(bool preload) { _preloadInterstitial = preload; }
    void closeMcLoading(rt::Event* event = nullptr);

    // The reward slot.
    void showRewardAd();
    bool didReceiveReward() const { return _rewardReceived; }
    bool didRewardAdLoaded() const { return _rewardAdLoaded; }
    bool isRewardAdLoaded();
    void rewardVideoLoadNewOne();
    // The separate rewarded interstitial (never shown by the manager).
    bool didReceiveRewardInt() const { return _rewardIntReceived; }
    bool didRewardIntAdLoaded() const { return _rewardIntAdLoaded; }
    bool isRewardIntAdLoaded();
    void rewardIntLoadNewOne();

    // The banner.
    void showAdTop();
    void showAdBottom();
    void refreshAd();
    void setVisibility(bool visibility);
    void toggleAdVisibility();
    void destroyAd();
    void timerHandlerEndDestroyBannerStart(int delay = 0);

    // State the connectivity watcher and tests read.
    bool showAds = true;
    bool deactivateMode = false;
    std::int64_t timerLastActivate = 0;
    const std::string& interstitialId() const { return _interstitialId; }
    const std::string& bannerId() const { return _bannerId; }
    const std::string& rewardId() const { return _rewardId; }
    const std::string& rewardIntId() const { return _rewardIntId; }
    rt::MovieClip* loadingMc() const { return m_loadingMc.get(); }
    bool isShowPending() const { return m_showPending; }

private:
    enum class Slot { None, Video, Interstitial };

    void startNetwork();
    void initialisedHandler();
    void makeInterstitial();
    void makeRewardSlot();
    struct RewardKind;
    void listenReward(rt::FullScreenAd& ad, const RewardKind& kind);
    void makeBannerView();
    void onDeactivate();
    void onExiting();
    void onActivate();

    rt::AdRequest buildRequest();
    void send(const char* type);
    void endShow(const char* type);              // Sends the event that ends a pending show.
    void failLoad(const std::string& why);       // A refused load: sent, or held while a show is pending.
    rt::DisplayObject* gameRoot() const;
    void setRootBusy();
    rt::FullScreenAd* slotAd() const;

    // The loading screen and the black cover.
    void startLoadingScreen();
    void loadingFrame();
    void endLoadingScreen();
    void fadeLoadingThenClose();
    void fadeCoverLater();
    void removeCover();
    void dropScreen();                           // Takes the previous screen down and cancels its timers.
    void later(std::int64_t ms, std::function<void(AdMobAsV3&)> fn);
    void startWaitTimer(double delay, int ticks);
    void waitTick();
    void showBanner(bool top);
    void bannerLoaded();
    void removeStrips();
    void addStrips();

    static inline bool s_isInit = false;

    std::weak_ptr<rt::Stage> _stage;
    int _stageWidth = 0, _stageHeight = 0;
    std::string _interstitialId, _bannerId, _rewardId, _rewardIntId;
    bool _preloadInterstitial = true;
    std::string _contentRating = "T";
    bool m_networkStarted = false;
    bool m_showPending = false;
    Slot m_slot = Slot::None;

    std::shared_ptr<rt::FullScreenAd> interstitial, rewardedVideoAd, rewardedInterstitialAd;
    std::shared_ptr<rt::BannerView> adView;
    bool m_bannerRequested = false;
    bool m_bannerListening = false;

    // Request settings set once and never set back in the run.
    bool m_tagUnderAge = false, m_tagChildDirected = false;

    // Reward flags.
    bool _rewardReceived = false, _rewardAdLoaded = false;
    bool _rewardIntReceived = false, _rewardIntAdLoaded = false;

    // Loading screen.
    std::shared_ptr<rt::MovieClip> m_loadingMc;
    double _frameLoaded = 0, _percentage = 0;
    std::shared_ptr<rt::Shape> _transitionRec;
    std::vector<std::uint32_t> m_screenTimers;   // Delays and tweens of the current screen.
    std::vector<std::uint32_t> m_screenTweens;
    std::shared_ptr<rt::Timer> timer;            // The wait mode's timer.
    int m_waitTicksLeft = 0;
    bool m_waitUnlimited = false;

    // Banner.
    bool adIsVisible = true;
    std::string _bannerPosition;
    std::shared_ptr<rt::Shape> _subBanner, _secondBanner;
    std::uint32_t m_destroyTimer = 0;

    rt::ListenerHandle m_consent, m_initialised, m_activate, m_deactivate, m_exiting, m_loadingFrames;
    std::vector<rt::ListenerHandle> m_adListeners;
};

} // namespace services
