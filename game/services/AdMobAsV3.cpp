#include "game/services/AdMobAsV3.h"

#include "game/boot/BootUp.h"
#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/plugins/AdNetwork.h"
#include "runtime/plugins/Deliver.h"
#include "runtime/plugins/Plugins.h"

namespace services {
namespace {

rt::AdNetwork* network()
{
    auto* p = rt::services().plugins;
    return p ? p->ads.get() : nullptr;
}

// A full-screen ad is worth showing only this long after the app came back.
constexpr std::int64_t kInterstitialQuietMs = 7000;
constexpr std::int64_t kRewardQuietMs = 2000;

} // namespace

std::shared_ptr<AdMobAsV3> AdMobAsV3::create(rt::Stage* stage, std::string androidBannerId,
                                             std::string androidInterstitialId, std::string iosBannerId,
                                             std::string iosInterstitialId, int, int, bool, bool,
                                             bool preloadInterstitial, std::string, std::string androidRewardId,
                                             std::string iosRewardId, std::string androidRewardIntId,
                                             std::string iosRewardIntId)
{
    const auto* device = rt::services().device;
    const bool ios = device && device->manufacturer().find("iOS") != std::string::npos;
    auto manager = std::make_shared<AdMobAsV3>(stage, ios ? iosBannerId : androidBannerId,
                                               ios ? iosInterstitialId : androidInterstitialId,
                                               ios ? iosRewardId : androidRewardId, preloadInterstitial);
    (void)androidRewardIntId;
    (void)iosRewardIntId;
    manager->start();
    return manager;
}

AdMobAsV3::AdMobAsV3(rt::Stage* stage, std::string bannerId, std::string interstitialId, std::string rewardId,
                     bool preloadInterstitial)
    : m_stage(stage ? stage->weakAs<rt::Stage>() : std::weak_ptr<rt::Stage>{}),
      m_bannerId(std::move(bannerId)),
      m_interstitialId(std::move(interstitialId)),
      m_rewardId(std::move(rewardId)),
      m_preload(preloadInterstitial),
      m_lastActivationMs(rt::getTimer())
{
}

AdMobAsV3::~AdMobAsV3() = default;

bool AdMobAsV3::isSupported() const
{
    auto* ads = network();
    return ads && ads->isSupported();
}

// Unsupported: nothing more. Otherwise the network starts with consent settled, and ads follow
// the app's life cycle.
void AdMobAsV3::start()
{
    if (!isSupported())
        return;
    auto weak = weakAs<AdMobAsV3>();
    if (boot::BootUp::hasInstance() && boot::BootUp::instance().isInit())
        startNetwork();
    else if (boot::BootUp::hasInstance())
        m_consent = boot::BootUp::instance().listen(boot::BootUp::CONSENT_ACQUIRE, [weak](rt::Event&) {
            if (auto self = weak.lock()) {
                self->m_consent.reset();
                self->startNetwork();
            }
        });
    auto& app = rt::Application::instance();
    m_deactivate = app.listen(rt::Event::DEACTIVATE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->m_adsOn = false;
    });
    m_exiting = app.listen(rt::Event::EXITING, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->m_adsOn = false;
    });
    m_activate = app.listen(rt::Event::ACTIVATE, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            self->m_adsOn = true;
            self->m_lastActivationMs = rt::getTimer();
            self->dispatch(ACTIVATE_ON);
            // A request made while ads were off is answered now that the app is back.
            if (self->m_unanswered) {
                self->m_unanswered = false;
                self->sendLater(FAILED_LOAD);
            }
        }
    });
}

void AdMobAsV3::startNetwork()
{
    auto* ads = network();
    if (!ads || m_networkStarted)
        return;
    m_networkStarted = true;
    if (ads->isInitialised()) {
        makeAds();
        return;
    }
    m_initialised = ads->listen(rt::AdNetwork::INITIALISED, [weak = weakAs<AdMobAsV3>()](rt::Event&) {
        if (auto self = weak.lock())
            self->makeAds();
    });
    ads->initialise();
}

void AdMobAsV3::makeAds()
{
    m_initialised.reset();
    auto* ads = network();
    if (!ads)
        return;
    auto weak = weakAs<AdMobAsV3>();
    if (!m_interstitial && !m_interstitialId.empty()) {
        if ((m_interstitial = ads->createAd(rt::AdFormat::Interstitial))) {
            m_interstitial->setAdUnitId(m_interstitialId);
            m_interstitialDismissed = m_interstitial->listen(rt::AdEvent::DISMISSED, [weak](rt::Event&) {
                if (auto self = weak.lock()) {
                    self->dispatch(SCREEN_DISMISSED);
                    self->loadInterstitialAd();
                }
            });
            m_interstitialFailed = m_interstitial->listen(rt::AdEvent::FAILED_TO_SHOW, [weak](rt::Event&) {
                if (auto self = weak.lock())
                    self->dispatch(FAILED_LOAD);
            });
            if (m_preload)
                loadInterstitialAd();
        }
    }
    if (!m_rewarded && !m_rewardId.empty()) {
        const auto format =
            rewardOverwriteByInterstitial ? rt::AdFormat::RewardedInterstitial : rt::AdFormat::RewardedVideo;
        if ((m_rewarded = ads->createAd(format))) {
            m_rewarded->setAdUnitId(m_rewardId);
            m_rewardEarned = m_rewarded->listen(rt::AdEvent::REWARD, [weak](rt::Event&) {
                if (auto self = weak.lock())
                    self->m_reward = true;
            });
            m_rewardDismissed = m_rewarded->listen(rt::AdEvent::DISMISSED, [weak](rt::Event&) {
                if (auto self = weak.lock()) {
                    self->dispatch(REWARDED_CLOSED);
                    if (self->m_rewarded)
                        (void)self->m_rewarded->load({});
                }
            });
            m_rewardFailed = m_rewarded->listen(rt::AdEvent::FAILED_TO_SHOW, [weak](rt::Event&) {
                if (auto self = weak.lock()) {
                    self->m_reward = false;
                    self->dispatch(FAILED_LOAD);
                }
            });
            (void)m_rewarded->load({});
        }
    }
}

void AdMobAsV3::sendLater(const char* type)
{
    std::string t = type;
    rt::deliverLater(weakAs<AdMobAsV3>(), [t](AdMobAsV3& self) { self.dispatch(t); });
}

void AdMobAsV3::raiseRootBusy()
{
    if (auto stage = m_stage.lock(); stage && stage->numChildren() > 0)
        stage->getChildAt(0)->setProp("preloaderActive", 1);
}

void AdMobAsV3::loadInterstitialAd()
{
    if (m_interstitial && !m_interstitial->isLoaded())
        (void)m_interstitial->load({});
}

void AdMobAsV3::showInterstitialAd(bool)
{
    if (!m_adsOn) {
        m_unanswered = true;
        return;
    }
    if (!isSupported() || !m_interstitial) {
        sendLater(FAILED_LOAD);
        return;
    }
    destroyAd();
    if (m_interstitial->isLoaded() && rt::getTimer() - m_lastActivationMs > kInterstitialQuietMs) {
        raiseRootBusy();
        m_interstitial->show();
        return;
    }
    sendLater(FAILED_LOAD);
    sendLater(TIMER_ENDED);
    loadInterstitialAd();
}

void AdMobAsV3::showRewardAd()
{
    if (!m_adsOn) {
        m_reward = false;
        m_unanswered = true;
        return;
    }
    if (!isSupported() || !m_rewarded || !m_rewarded->isLoaded() ||
        rt::getTimer() - m_lastActivationMs <= kRewardQuietMs) {
        m_reward = false;
        sendLater(FAILED_LOAD);
        return;
    }
    m_reward = false;
    m_rewarded->show();
}

void AdMobAsV3::setVisibility(bool)
{
    // No banner is ever loaded here.
    rt::log("[AdMob] cant change visibility - do you have an ad loaded?");
}

void AdMobAsV3::destroyAd() { dispatch(DESTROY_BANNER); }

} // namespace services
