/*
 * Runs interstitial, rewarded and banner ads over the platform's ad network and reports their
 * outcome as dispatched events. create() picks the ad ids and starts the network once consent is
 * known; initialisation then makes the ad objects and begins preloading. A show request passes the
 * checks for support, a loaded ad and the time since activation, and a refusal is answered with
 * FAILED_LOAD. m_showPending marks a show in progress, so that a failed background load is not
 * taken for its outcome. The loading screen and the black cover run on timers and tweens whose ids
 * are kept for cancelling.
 */
#include "game/services/AdMobAsV3.h"

#include "game/boot/BootUp.h"
#include "game/com/nnetwork/NNetwork.h"
#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Device.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/Reachability.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEngine.h"

#include <chrono>
#include <cmath>
#include <exception>

namespace services {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kTransitionStartDelay = 900;   // ms before every fade.
constexpr auto kTransitionDelay = 100ms;              // Every fade's length.
constexpr std::int64_t kBlackScreenSafety = 2000;     // ms after a dismissal's fade starts.
constexpr std::uint32_t kSubBannerColor = 0x000000;
constexpr std::uint32_t kAdditionalColor = 0xF4DE28;
// In screen pixels, like the banner's size; bannerLoaded() scales it to stage units.
constexpr double kAdditionalHeight = 8;

// Null when there are no plugins or they hold no ad network, so callers have to test the result
// before use.
rt::AdNetwork* network()
{
    auto* p = rt::services().plugins;
    return p ? p->ads.get() : nullptr;
}

void trace(std::string_view message) { rt::logf("[AdMob] {}", message); }

std::string boolText(bool v) { return v ? "true" : "false"; }

// Without settings the answer is an empty string. For the reward and banner ids, empty means that
// no such ad is made.
std::string setting(const std::string& path)
{
    const auto* s = rt::services().settings;
    return s ? s->getString(path) : std::string{};
}

std::vector<std::string> testDeviceIds()
{
    std::vector<std::string> ids;
    const auto* s = rt::services().settings;
    if (!s)
        return ids;
    // Walks down build, ads, testDeviceIds one level at a time. A missing or wrongly typed level
    // gives an empty list, and entries that are not strings are skipped.
    const auto& all = s->json();
    const auto build = all.find("build");
    if (build == all.end() || !build->is_object())
        return ids;
    const auto ads = build->find("ads");
    if (ads == build->end() || !ads->is_object())
        return ids;
    const auto list = ads->find("testDeviceIds");
    if (list == ads->end() || !list->is_array())
        return ids;
    for (const auto& id : *list)
        if (id.is_string())
            ids.push_back(id.get<std::string>());
    return ids;
}

bool onStage(const rt::DisplayObject* object) { return object && object->stage(); }

void removeFromParent(rt::DisplayObject* object)
{
    // Null and parentless objects are accepted, so clean-up code can run more than once on the
    // same object.
    if (object && object->parent())
        (void)object->parent()->removeChild(object);
}

template <typename Getter>
bool consentFlag(Getter getter)
{
    // With no BootUp each flag reads as false; instance() is reached only after hasInstance() has
    // confirmed there is one.
    return boot::BootUp::hasInstance() && getter(boot::BootUp::instance());
}

} // namespace

void AdMobAsV3::resetForTests()
{
    // These values are static, shared by all managers, so one test's shows would otherwise count
    // towards the next test's cap.
    interstialShowedUp = 0;
    interstialShowedUpMax = 8;
    rewardOverwriteByInterstitial = false;
    s_isInit = false;
}

std::shared_ptr<AdMobAsV3> AdMobAsV3::create(rt::Stage* stage, std::string androidBannerId,
                                             std::string androidInterstitialId, std::string iosBannerId,
                                             std::string iosInterstitialId, int, int, bool, bool testEnabled,
                                             bool preloadInterstital, std::string, std::string androidRewardId,
                                             std::string iosRewardId, std::string androidRewardIntId,
                                             std::string iosRewardIntId)
{
    // Creation has two stages: the callbacks below need a weak pointer to the manager, which
    // exists only after make_shared has returned.
    auto self = std::make_shared<AdMobAsV3>(Pass{}, stage);
    const auto* device = rt::services().device;
    // A missing device counts as Android.
    const bool ios = device && device->manufacturer().find("iOS") != std::string::npos;
    if (testEnabled) {
        // Test ids come from the settings and the ids passed in are ignored, e.g.
        // `build.ads.testIds.ios.banner` on iOS.
        const std::string base = std::string("build.ads.testIds.") + (ios ? "ios." : "android.");
        self->_interstitialId = setting(base + "interstitial");
        self->_bannerId = setting(base + "banner");
        self->_rewardId = setting(base + "reward");
        self->_rewardIntId = setting(base + "rewardInterstitial");
    } else {
        self->_interstitialId = ios ? iosInterstitialId : androidInterstitialId;
        self->_bannerId = ios ? iosBannerId : androidBannerId;
        self->_rewardId = ios ? iosRewardId : androidRewardId;
        self->_rewardIntId = ios ? iosRewardIntId : androidRewardIntId;
    }
    self->_preloadInterstitial = preloadInterstital;
    self->adIsVisible = true;

    // The caller still gets a usable object: its show calls answer FAILED_LOAD, and the network is
    // not started.
    if (!self->isSupported()) {
        trace("AdMob is not supported on this platform.");
        return self;
    }
    // With consent settled the network starts now; with BootUp still at work it starts on
    // CONSENT_ACQUIRE; without a BootUp it is not started here.
    if (boot::BootUp::hasInstance() && boot::BootUp::instance().isInit()) {
        self->startNetwork();
    } else if (boot::BootUp::hasInstance()) {
        self->m_consent = boot::BootUp::instance().listen(
            boot::BootUp::CONSENT_ACQUIRE, [weak = self->weakAs<AdMobAsV3>()](rt::Event&) {
                if (auto me = weak.lock()) {
                    // Dropping the handle makes this a one-time listener, so a later
                    // CONSENT_ACQUIRE does not come back here.
                    me->m_consent.reset();
                    me->startNetwork();
                }
            });
    }
    return self;
}

AdMobAsV3::AdMobAsV3(Pass, rt::Stage* stage)
    : _stage(stage ? stage->weakAs<rt::Stage>() : std::weak_ptr<rt::Stage>{}),
      _stageWidth(stage ? stage->stageWidth() : 0),
      _stageHeight(stage ? stage->stageHeight() : 0)
{
    s_isInit = true;
    _subBanner = rt::make<rt::Shape>();
    _transitionRec = rt::make<rt::Shape>();
}

AdMobAsV3::~AdMobAsV3()
{
    // Timers and tweens belong to the runtime and would go on after the manager is gone, so their
    // ids are cancelled here.
    for (auto id : m_screenTimers)
        rt::clearTimeout(id);
    if (m_destroyTimer)
        rt::clearTimeout(m_destroyTimer);
    if (auto* tweens = rt::services().tweens)
        for (auto id : m_screenTweens)
            tweens->cancel(id);
}

bool AdMobAsV3::isSupported() const
{
    auto* ads = network();
    return ads && ads->isSupported();
}

double AdMobAsV3::getScreenInche() const
{
    const auto* device = rt::services().device;
    return device ? device->screenInches() : 0;
}

bool AdMobAsV3::isTablet() const
{
    const auto* device = rt::services().device;
    return device && device->isTablet();
}

// --- Start and life cycle ---

void AdMobAsV3::startNetwork()
{
    auto* ads = network();
    if (!ads || m_networkStarted)
        return;
    // Raised before the listeners are added, so a second call cannot register them twice.
    m_networkStarted = true;
    trace("consent acquired with IBA value : " + boolText(consentFlag([](boot::BootUp& b) { return bool(b.isIBA()); })));
    trace("Init AdMob...");
    auto weak = weakAs<AdMobAsV3>();
    // Must be in place before initialise() is called, so that an answer given during the call is
    // heard. initialisedHandler() also uses this handle as its guard.
    m_initialised = ads->listen(rt::AdNetwork::INITIALISED, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->initialisedHandler();
    });
    auto& app = rt::Application::instance();
    m_deactivate = app.listen(rt::Event::DEACTIVATE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onDeactivate();
    });
    m_exiting = app.listen(rt::Event::EXITING, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onExiting();
    });
    m_activate = app.listen(rt::Event::ACTIVATE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onActivate();
    });
    // A network that is already up is not asked to initialise again; the handler is called
    // directly, with the handle above still active as it requires.
    if (ads->isInitialised())
        initialisedHandler();
    else
        ads->initialise();
}

void AdMobAsV3::initialisedHandler()
{
    // The handle doubles as a once-only flag: the first run resets it, and later runs find it
    // inactive and leave.
    if (!m_initialised.isActive())
        return;   // Once.
    m_initialised.reset();
    auto* ads = network();
    if (!ads)
        return;
    const bool interstitials = ads->isFormatSupported(rt::AdFormat::Interstitial);
    trace("initialisedHandler() called [interstitial support] : " + boolText(interstitials) + " id: " +
          _interstitialId);
    if (interstitials)
        makeInterstitial();
    // Runs whether or not interstitials are supported; it sets up the rewarded ads and also
    // requests the banner view.
    makeRewardSlot();
}

void AdMobAsV3::onDeactivate()
{
    trace("onDeactivate AdMob");
    // With showAds off, show calls are refused and wait ticks do not count. deactivateMode also
    // freezes the progress of the loading screen.
    showAds = false;
    deactivateMode = true;
}

void AdMobAsV3::onExiting()
{
    trace("onExiting AdMob");
    showAds = false;
}

void AdMobAsV3::onActivate()
{
    trace("onActivate AdMob");
    // Starting point for the delay that has to pass after a return to the app before a full-screen
    // ad may open.
    timerLastActivate = rt::getTimer();
    showAds = true;
    deactivateMode = false;
    // A wait that was still running when the app came back is given up, and the caller hears
    // FAILED_LOAD and then TIMER_ENDED instead of waiting on.
    if (timer && timer->running()) {
        timer->stop();
        timer.reset();
        endShow(FAILED_LOAD);
        send(TIMER_ENDED);
    }
    send(ACTIVATE_ON);
}

// --- Requests ---

rt::AdRequest AdMobAsV3::buildRequest()
{
    rt::AdRequest request;
    auto* ads = network();
    if (!ads)
        return request;
    // The current configuration is read, changed and written back, so settings not touched here
    // keep their values.
    auto configuration = ads->requestConfiguration();

    const std::string rating = boot::BootUp::hasInstance() ? boot::BootUp::instance().getContentRating() : "";
    // An empty rating from BootUp leaves the last known one in force.
    if (!rating.empty() && rating != _contentRating)
        _contentRating = rating;
    // Only these four names are mapped; any other rating is sent as Unspecified.
    const auto selected = (_contentRating == "T" || _contentRating == "PG" || _contentRating == "G" ||
                           _contentRating == "MA")
                              ? rt::maxAdContentRatingFromName(_contentRating)
                              : rt::MaxAdContentRating::Unspecified;
    trace("Content Rating : " + std::string(rt::maxAdContentRatingName(selected)));
    configuration.maxAdContentRating = selected;

    // The first matching case wins, so under-age consent goes before child-directed treatment and
    // both go before non-personalised ads. In the last case, isIBA false with isFundingChoice true
    // and isSkipFundingChoice false still ends in normal ads, because the funding choice is then
    // taken to cover consent.
    if (consentFlag([](boot::BootUp& b) { return bool(b.isCoppaEU()); })) {
        m_tagUnderAge = true;
        trace("tag for under age for consent ads served");
    } else if (consentFlag([](boot::BootUp& b) { return bool(b.isCoppa()); })) {
        m_tagChildDirected = true;
        trace("child directed ads served for USA");
    } else if (consentFlag([](boot::BootUp& b) { return bool(b.isCoppaWR()); })) {
        request.nonPersonalisedAds = true;
        trace("NPA served for world");
    } else if (!consentFlag([](boot::BootUp& b) { return bool(b.isIBA()); }) &&
               (!consentFlag([](boot::BootUp& b) { return bool(b.isFundingChoice()); }) || consentFlag([](boot::BootUp& b) { return bool(b.isSkipFundingChoice()); }))) {
        request.nonPersonalisedAds = true;
        trace("NPA Old Consent Setup");
    } else {
        trace("normal ads served");
    }
    // The tags are members, not locals: once set, they go into every later request of this
    // manager, even if another branch is taken then.
    if (m_tagUnderAge)
        configuration.tagForUnderAgeOfConsent = true;
    if (m_tagChildDirected)
        configuration.tagForChildDirectedTreatment = true;

    configuration.testDeviceIds = testDeviceIds();
    ads->setRequestConfiguration(configuration);
    return request;
}

void AdMobAsV3::send(const char* type) { dispatch(type); }

void AdMobAsV3::endShow(const char* type)
{
    // Cleared before the dispatch: a listener may start the next show from inside the event, and
    // clearing afterwards would wipe that show's mark.
    m_showPending = false;
    dispatch(type);
}

void AdMobAsV3::failLoad(const std::string& why)
{
    // Code waiting for a show listens for FAILED_LOAD too. A preload failing in the meantime would
    // look like the end of that show, so it is only logged.
    if (m_showPending) {
        trace("load failed while a show is pending, not reported: " + why);
        return;
    }
    dispatch(FAILED_LOAD);
}

rt::DisplayObject* AdMobAsV3::gameRoot() const
{
    if (!boot::BootUp::hasInstance())
        return nullptr;
    auto& boot = boot::BootUp::instance();
    // Until BootUp has a stage its root is not handed out, and callers get null.
    return boot.stage() ? boot.root() : nullptr;
}

void AdMobAsV3::setRootBusy()
{
    // Raises the same root property as runAdIdiom, whose handler lowers it again when the show
    // ends.
    if (auto* root = gameRoot())
        root->setProp("preloaderActive", 1);
}

// --- Interstitials ---

void AdMobAsV3::makeInterstitial()
{
    auto* ads = network();
    // The assignment is part of the test: if no ad can be created, `interstitial` is null and the
    // show and load paths treat it as not loaded.
    if (!ads || !(interstitial = ads->createAd(rt::AdFormat::Interstitial)))
        return;
    interstitial->setAdUnitId(_interstitialId);
    auto weak = weakAs<AdMobAsV3>();
    m_adListeners.push_back(interstitial->listen(rt::AdEvent::LOADED, [](rt::Event&) {
        trace("Interstitial Received");
    }));
    m_adListeners.push_back(interstitial->listen(rt::AdEvent::FAILED_TO_SHOW, [weak](rt::Event& e) {
        auto self = weak.lock();
        if (!self)
            return;
        const auto* ad = dynamic_cast<rt::AdEvent*>(&e);
        trace(fmt::format("ERROR receiving Interstitial Ad, error code: '{}'", ad ? ad->errorCode : 0));
        // The failure is reported first; then the loading screen goes at once, without the fade
        // used after a normal close.
        self->endShow(FAILED_LOAD);
        if (self->m_loadingMc && onStage(self->m_loadingMc.get())) {
            removeFromParent(self->m_loadingMc.get());
            self->m_loadingMc.reset();
        }
    }));
    m_adListeners.push_back(interstitial->listen(rt::AdEvent::SHOWN, [weak](rt::Event&) {
        auto self = weak.lock();
        if (!self)
            return;
        trace("Interstitial Opened");
        self->send(SCREEN_PRESENTED);
        trace("Adding black transition scene");
        auto stage = self->_stage.lock();
        if (!stage)
            return;
        // A fresh cover for each show, sized to the stage as it is now. It hides the game behind
        // the ad and stays until it is faded out after the dismissal.
        auto cover = rt::make<rt::Shape>();
        cover->graphics().beginFill(0x000000);
        cover->graphics().drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
        cover->graphics().endFill();
        self->_transitionRec = cover;
        stage->addChild(cover);
        // Only texts and movie clips are hidden; other children, such as a plain background, stay
        // visible.
        if (self->m_loadingMc && onStage(self->m_loadingMc.get()))
            for (int i = 0; i < self->m_loadingMc->numChildren(); ++i) {
                auto* child = self->m_loadingMc->getChildAt(i);
                if (dynamic_cast<rt::TextField*>(child) || dynamic_cast<rt::MovieClip*>(child))
                    child->setVisible(false);
            }
    }));
    m_adListeners.push_back(interstitial->listen(rt::AdEvent::DISMISSED, [weak](rt::Event&) {
        auto self = weak.lock();
        if (!self)
            return;
        trace("Interstitial Closed.");
        // This also clears m_showPending, so a failure of the preload below is dispatched and
        // arrives after the close event.
        self->endShow(SCREEN_DISMISSED);
        if (self->_preloadInterstitial) {
            // loadInterstitialAd() returns at once while showAds is off, and a deactivation during
            // the ad would have turned it off.
            self->showAds = true;
            trace("preloading next interstitial");
            self->loadInterstitialAd(false, 0, true);
        }
        if (self->m_loadingMc && onStage(self->m_loadingMc.get())) {
            // The fade starts 900 ms after the dismissal and closes the screen when it ends, at
            // about 1000 ms. The second timer closes it at 2900 ms in case the fade never
            // finished.
            self->later(kTransitionStartDelay, [](AdMobAsV3& me) {
                trace("start tweening");
                me.fadeLoadingThenClose();
            });
            self->later(kTransitionStartDelay + kBlackScreenSafety, [](AdMobAsV3& me) {
                trace("forcing close");
                me.closeMcLoading();
            });
        } else {
            // With no loading screen up, only the black cover is left to remove.
            self->fadeCoverLater();
        }
    }));
    if (_preloadInterstitial) {
        trace("preloading interstitial");
        loadInterstitialAd(false, 0, true);
    }
}

bool AdMobAsV3::isInterstitialReady()
{
    // A loaded ad still counts as not ready while ads are off.
    const bool ready = showAds && interstitial && interstitial->isLoaded();
    trace(ready ? "pending interstitial ready!" : "pending interstitial not ready!");
    return ready;
}

// Refused at once while ads are off: a caller that waits for the answer must hear one.
void AdMobAsV3::showInterstitialAd(bool displayLoadMc)
{
    if (!showAds) {
        endShow(FAILED_LOAD);
        return;
    }
    auto* ads = network();
    if (!ads || !ads->isSupported() || !ads->isFormatSupported(rt::AdFormat::Interstitial)) {
        trace("Interstitials not supported");
        endShow(FAILED_LOAD);
        return;
    }
    trace("pending interstitial showed!");
    // Set before the loading screen starts, so a preload that fails while the bar fills is not
    // reported as this show's result.
    m_showPending = true;
    // The banner and its strips go before a full-screen ad; listeners hear DESTROY_BANNER even if
    // there was no banner.
    destroyAd();
    // With the loading screen, the decision to show is put off until its bar is full; see
    // loadingFrame().
    if (displayLoadMc) {
        startLoadingScreen();
        return;
    }
    // Without it the ad must be ready now. It is also refused for ACTIVATE_TIME_DELAY after the
    // app's return.
    if (interstitial && interstitial->isLoaded() && showAds &&
        rt::getTimer() - timerLastActivate > ACTIVATE_TIME_DELAY) {
        interstitial->show();
        ++interstialShowedUp;
        return;
    }
    trace("interstitial not ready or loadinterstitial was set autodisplay to true");
    endShow(FAILED_LOAD);
}

void AdMobAsV3::loadInterstitialAd(bool autoDisplay, int maxDelaySecond, bool preload)
{
    // Three ways to load: with `preload` the ad is fetched quietly; with neither flag it is
    // fetched and a timer then waits to show it; with `autoDisplay` it is fetched and counted
    // towards the cap at once.
    if (!showAds) {
        trace("show ads false");
        return;
    }
    auto* ads = network();
    if (!ads || !ads->isSupported() || !ads->isFormatSupported(rt::AdFormat::Interstitial)) {
        trace("Interstitials Ad not supported");
        failLoad("unsupported");
        return;
    }
    // The cap stops loading, not showing. With the values in resetForTests(), loads pass while the
    // count is 0 to 7 and are refused from 8 on.
    if (interstialShowedUp >= interstialShowedUpMax) {
        trace("reached Maximum Interstitial Limit");
        failLoad("cap");
        return;
    }
    if (!autoDisplay && preload) {
        if (!interstitial || !interstitial->isLoaded()) {
            // An empty optional means that load() reported no error, not that the ad has arrived.
            // A missing ad object is turned into an error text so both cases share one path.
            std::optional<std::string> error =
                interstitial ? interstitial->load(buildRequest()) : std::optional<std::string>("no interstitial");
            trace("preloading ad load interstitial");
            if (error) {
                trace("error preloading ad load interstitial , error : " + *error);
                failLoad(*error);
            }
        } else {
            trace("preloading ad load interstitial already ready");
        }
        return;
    }
    if (!autoDisplay) {
        if (!interstitial || !interstitial->isLoaded()) {
            std::optional<std::string> error =
                interstitial ? interstitial->load(buildRequest()) : std::optional<std::string>("no interstitial");
            if (error) {
                trace("error to load interstitial, error : " + *error);
                // An older wait must not go on after this request has failed.
                if (timer)
                    timer->stop();
                timer.reset();
                failLoad(*error);
                return;
            }
            trace("load interstitial");
            // One tick per second: a maxDelaySecond of 5 gives up on the fifth tick, while 0 or
            // less waits without limit.
            startWaitTimer(1000, maxDelaySecond);
        } else {
            trace("interstitial ready");
            // The ad is already there, so a single tick after three seconds shows it.
            startWaitTimer(3000, 1);
        }
        return;
    }
    std::optional<std::string> error =
        interstitial ? interstitial->load(buildRequest()) : std::optional<std::string>("no interstitial");
    if (error) {
        failLoad(*error);
        return;
    }
    ++interstialShowedUp;
}

void AdMobAsV3::startWaitTimer(double delay, int ticks)
{
    if (timer)
        timer->stop();
    // The timer itself repeats without end and the ticks are counted here, because those that fall
    // while ads are off must not use up the wait.
    m_waitUnlimited = ticks <= 0;
    m_waitTicksLeft = ticks;
    timer = std::make_shared<rt::Timer>(delay, 0);
    m_adListeners.push_back(timer->listen("timer", [weak = weakAs<AdMobAsV3>()](rt::Event&) {
        if (auto self = weak.lock())
            self->waitTick();
    }));
    timer->start();
}

void AdMobAsV3::waitTick()
{
    if (!timer)
        return;
    if (interstitial && interstitial->isLoaded() && showAds) {
        // The timer is dropped before the show, so onActivate() does not find a wait still running
        // and report it as failed.
        timer->stop();
        timer.reset();
        showInterstitialAd(false);
        trace("timer interstitial stopped");
        return;
    }
    if (!showAds) {
        trace("timer is extended");
        return;   // This tick does not count.
    }
    trace("timer interstitial not ready");
    // With two ticks left, the first lowers the count to 1 and waits on, and the second lowers it
    // to 0 and falls through to the failure below. An unlimited wait skips the count.
    if (m_waitUnlimited || --m_waitTicksLeft > 0)
        return;
    timer->stop();
    timer.reset();
    endShow(FAILED_LOAD);
    send(TIMER_ENDED);
    trace("Timer interstitial ended");
}

// --- Loading screen ---

void AdMobAsV3::later(std::int64_t ms, std::function<void(AdMobAsV3&)> fn)
{
    auto weak = weakAs<AdMobAsV3>();
    // The id is kept so that dropScreen() and the destructor can cancel the step before it runs.
    m_screenTimers.push_back(rt::setTimeout(
        [weak, fn = std::move(fn)] {
            if (auto self = weak.lock())
                fn(*self);
        },
        ms));
}

void AdMobAsV3::dropScreen()
{
    // Timers and tweens go first: a forced close left over from the last screen would otherwise
    // shut the next one.
    for (auto id : m_screenTimers)
        rt::clearTimeout(id);
    m_screenTimers.clear();
    if (auto* tweens = rt::services().tweens)
        for (auto id : m_screenTweens)
            tweens->cancel(id);
    m_screenTweens.clear();
    m_loadingFrames.reset();
    if (m_loadingMc) {
        removeFromParent(m_loadingMc.get());
        m_loadingMc.reset();
    }
    // The cover is only taken off the stage; the member keeps it until the next ad opens and
    // replaces it.
    if (_transitionRec)
        removeFromParent(_transitionRec.get());
}

void AdMobAsV3::startLoadingScreen()
{
    // A new request may come while the last screen is still fading, so that one is cleared away
    // completely.
    dropScreen();
    auto stage = _stage.lock();
    auto* library = rt::services().library;
    auto clip = library ? std::dynamic_pointer_cast<rt::MovieClip>(library->create("Loading")) : nullptr;
    // A missing stage, library or clip, or a symbol of another class, ends as a failed show, so
    // the caller still gets its answer.
    if (!stage || !clip) {
        trace("showLoadingCallBack error");
        endLoadingScreen();
        return;
    }
    clip->setX(0);
    clip->setY(0);
    clip->setWidth(_stageWidth);
    clip->setHeight(_stageHeight);
    clip->setName("loadingMessageAd");
    m_loadingMc = clip;
    stage->addChild(clip);
    _frameLoaded = 0;
    _percentage = 0;
    m_loadingFrames = listen(rt::Event::ENTER_FRAME, [weak = weakAs<AdMobAsV3>()](rt::Event&) {
        if (auto self = weak.lock())
            self->loadingFrame();
    });
}

void AdMobAsV3::loadingFrame()
{
    try {
        auto stage = _stage.lock();
        // The bar takes three seconds' worth of frames: at 30 frames a second 90 are needed, so
        // frame 45 gives 0.5 and a half-filled bar. Frames during deactivation are not counted.
        const double needed = (stage ? stage->frameRate() : 30) * 3;
        if (!deactivateMode)
            _frameLoaded += 1;
        _percentage = needed > 0 ? _frameLoaded / needed : 1;
        if (m_loadingMc)
            if (auto* bar = m_loadingMc->childAs<rt::DisplayObjectContainer>("progress_bar"))
                if (auto* fill = bar->getChildByName("bar"))
                    fill->setScaleX(std::min(1.0, _percentage));
        rt::logf("[AdMob] percentage : {}", _percentage);
        // Rounded down to whole percent, so 0.999 still counts as 99 and the bar goes on.
        if (static_cast<int>(std::floor(_percentage * 100)) < 100)
            return;
        // The frame listener ends before the show, as each further frame would otherwise try to
        // show the ad again.
        m_loadingFrames.reset();
        // The one chance for this request: a loaded ad is shown and the screen stays up behind it
        // until the ad is dismissed or fails to show; otherwise the request ends as failed.
        if (interstitial && interstitial->isLoaded() && showAds &&
            rt::getTimer() - timerLastActivate > ACTIVATE_TIME_DELAY) {
            trace("show interstitial now");
            setRootBusy();
            interstitial->show();
            ++interstialShowedUp;
            return;
        }
        endLoadingScreen();
    } catch (const std::exception&) {
        m_loadingFrames.reset();
        trace("showLoadingCallBack error");
        endLoadingScreen();
    }
}

void AdMobAsV3::endLoadingScreen()
{
    try {
        trace("interstitial not ready or loadinterstitial was set autodisplay to true");
        // Listeners hear FAILED_LOAD first and TIMER_ENDED second, while the screen is still up;
        // its fade starts 900 ms later.
        endShow(FAILED_LOAD);
        send(TIMER_ENDED);
        if (m_loadingMc && onStage(m_loadingMc.get()))
            later(kTransitionStartDelay, [](AdMobAsV3& me) { me.fadeLoadingThenClose(); });
    } catch (const std::exception&) {
        trace("showLoadingCallBack error sublevel");
    }
}

void AdMobAsV3::fadeLoadingThenClose()
{
    auto* tweens = rt::services().tweens;
    // Without a tween engine, or with the screen already gone, the close runs at once instead of
    // after the fade.
    if (!tweens || !m_loadingMc) {
        closeMcLoading();
        return;
    }
    m_loadingMc->setAlpha(1);
    auto weak = weakAs<AdMobAsV3>();
    // The tween's id is stored so that a new loading screen can cancel this fade before it closes
    // the wrong clip.
    m_screenTweens.push_back(tweens->to(m_loadingMc, {.alpha = 0}, kTransitionDelay, &rt::easing::None::easeNone, [weak] {
        if (auto self = weak.lock())
            self->closeMcLoading();
    }));
}

void AdMobAsV3::fadeCoverLater()
{
    // The cover is remembered now, not read from the member when the timer fires: by then the
    // member may hold a newer show's cover.
    std::weak_ptr<rt::Shape> cover = _transitionRec;
    later(kTransitionStartDelay, [cover](AdMobAsV3& me) {
        auto rec = cover.lock();
        auto* tweens = rt::services().tweens;
        // Not being on stage means that another path has removed the cover already.
        if (!rec || !onStage(rec.get()) || !tweens) {
            trace("transitionRec doesnt exist");
            return;
        }
        rec->setAlpha(1);
        // The cover may be gone when the fade ends; lock() then gives null, which
        // removeFromParent() accepts.
        me.m_screenTweens.push_back(tweens->to(rec, {.alpha = 0}, kTransitionDelay, &rt::easing::None::easeNone,
                                               [cover] { removeFromParent(cover.lock().get()); }));
    });
}

void AdMobAsV3::removeCover() { removeFromParent(_transitionRec.get()); }

void AdMobAsV3::closeMcLoading(rt::Event*)
{
    try {
        trace("closeMcLoading called");
        std::weak_ptr<rt::Shape> cover = _transitionRec;
        // The cover outlasts the loading screen: the screen is removed right below, while the
        // cover waits another 900 ms and then fades for 100 ms. A second call, from the forced
        // close, finds no screen left and a cover that may already be gone.
        later(kTransitionStartDelay, [cover](AdMobAsV3& me) {
            trace("removing _transitionRec");
            auto rec = cover.lock();
            auto* tweens = rt::services().tweens;
            if (!rec || !onStage(rec.get()) || !tweens) {
                trace("transitionRec doesnt exist");
                return;
            }
            rec->setAlpha(1);
            me.m_screenTweens.push_back(tweens->to(rec, {.alpha = 0}, kTransitionDelay, &rt::easing::None::easeNone,
                                                   [cover] { removeFromParent(cover.lock().get()); }));
        });
        if (m_loadingMc && onStage(m_loadingMc.get())) {
            removeFromParent(m_loadingMc.get());
            m_loadingMc.reset();
        }
    } catch (const std::exception&) {
        trace("error closeMcLoading");
    }
}

// --- Reward slot ---

rt::FullScreenAd* AdMobAsV3::slotAd() const
{
    // Tells which ad object currently plays the part of the reward ad; null until makeRewardSlot()
    // has filled the slot.
    switch (m_slot) {
    case Slot::Video: return rewardedVideoAd.get();
    case Slot::Interstitial: return rewardedInterstitialAd.get();
    case Slot::None: break;
    }
    return nullptr;
}

// What differs between the reward slot and the separate rewarded interstitial: their flags,
// events and log texts; the handlers are the same.
struct AdMobAsV3::RewardKind {
    // Pointers to members pick the pair of flags the shared handlers write, e.g. _rewardReceived
    // and _rewardAdLoaded for the slot.
    bool AdMobAsV3::*received;
    bool AdMobAsV3::*loaded;
    const char *receivedEvent, *openedEvent, *rewardedEvent, *closedEvent, *failedShowEvent;
    const char *loadedLog, *openedLog, *closedLog, *preloadLog, *failedShowLog;
    // Called after a dismissal to fetch the next ad of the same kind.
    void (AdMobAsV3::*reload)();
};

void AdMobAsV3::listenReward(rt::FullScreenAd& ad, const RewardKind& kind)
{
    auto weak = weakAs<AdMobAsV3>();
    // Wraps each handler with the weak lookup and the cast to AdEvent, which gives null for
    // another event class. The handlers copy `kind`, because callers pass a temporary that is gone
    // when an event arrives.
    auto on = [&](const char* type, std::function<void(AdMobAsV3&, const rt::AdEvent*)> fn) {
        m_adListeners.push_back(ad.listen(type, [weak, fn](rt::Event& e) {
            if (auto self = weak.lock())
                fn(*self, dynamic_cast<rt::AdEvent*>(&e));
        }));
    };
    on(rt::AdEvent::LOADED, [kind](AdMobAsV3& self, const rt::AdEvent*) {
        self.*kind.loaded = true;
        trace(kind.loadedLog);
        self.send(kind.receivedEvent);
    });
    on(rt::AdEvent::SHOWN, [kind](AdMobAsV3& self, const rt::AdEvent*) {
        trace(kind.openedLog);
        self.send(kind.openedEvent);
        // A new show starts without a reward, so the result of an earlier ad cannot be read as
        // this one's.
        self.*kind.received = false;
        self.*kind.loaded = false;
    });
    on(rt::AdEvent::REWARD, [kind](AdMobAsV3& self, const rt::AdEvent* ev) {
        trace(fmt::format("Reward amount {} won for type {}", ev ? ev->rewardAmount : 0,
                          ev ? ev->rewardType : std::string{}));
        // Set before the event goes out, so a listener that asks about the reward at once gets the
        // right answer.
        self.*kind.received = true;
        self.send(kind.rewardedEvent);
    });
    on(rt::AdEvent::DISMISSED, [kind](AdMobAsV3& self, const rt::AdEvent*) {
        trace(kind.closedLog);
        // Only the slot's shows set m_showPending, so only its close goes through endShow().
        // Wrapping one side in string_view compares the text, not the pointers.
        if (kind.closedEvent == std::string_view(REWARDED_CLOSED))
            self.endShow(REWARDED_CLOSED);
        else
            self.send(kind.closedEvent);
        // Has to be false before the reload, since rewardVideoLoadNewOne() returns while the flag
        // is up.
        self.*kind.loaded = false;
        self.showAds = true;
        trace(kind.preloadLog);
        (self.*kind.reload)();
    });
    on(rt::AdEvent::FAILED_TO_SHOW, [kind](AdMobAsV3& self, const rt::AdEvent* ev) {
        trace(fmt::format("{}{}'", kind.failedShowLog, ev ? ev->errorCode : 0));
        self.*kind.received = false;
        if (kind.failedShowEvent == std::string_view(FAILED_LOAD))
            self.endShow(FAILED_LOAD);
        else
            self.send(kind.failedShowEvent);
    });
}

void AdMobAsV3::makeRewardSlot()
{
    auto* ads = network();
    if (!ads)
        return;
    auto weak = weakAs<AdMobAsV3>();
    // Both formats write the same flags and send the same events, so listeners need not know which
    // of them fills the slot.
    auto slotKind = [](bool video) {
        return RewardKind{&AdMobAsV3::_rewardReceived, &AdMobAsV3::_rewardAdLoaded, REWARDED_RECEIVED,
                          REWARDED_OPENED, REWARDED_REWARDED, REWARDED_CLOSED, FAILED_LOAD,
                          video ? "Reward Received" : "Reward Interstitial Received", "Reward Opened",
                          "Rewarded video closed.", "Preloading next reward", "ERROR receiving Reward Ad, error code: '",
                          &AdMobAsV3::rewardVideoLoadNewOne};
    };
    // A load failure of a rewarded interstitial: `flag` is the reward flag it clears.
    auto listenLoadError = [this, weak](rt::FullScreenAd& ad, bool AdMobAsV3::*flag, const char* text) {
        m_adListeners.push_back(ad.listen(rt::AdEvent::FAILED_TO_LOAD, [weak, flag, text](rt::Event& e) {
            if (auto self = weak.lock()) {
                const auto* ev = dynamic_cast<rt::AdEvent*>(&e);
                trace(fmt::format("{}{}'", text, ev ? ev->errorCode : 0));
                (*self).*flag = false;
                self->send(REWARDED_INT_FAILED_LOAD);
            }
        }));
    };

    // With the overwrite flag off, a video fills the slot under _rewardId and a rewarded
    // interstitial may exist beside it under _rewardIntId. With the flag on, the rewarded
    // interstitial takes the slot and _rewardId, and there is no separate one.
    if (!_rewardId.empty() && !rewardOverwriteByInterstitial && ads->isFormatSupported(rt::AdFormat::RewardedVideo)) {
        if ((rewardedVideoAd = ads->createAd(rt::AdFormat::RewardedVideo))) {
            rewardedVideoAd->setAdUnitId(_rewardId);
            // Set before the first load, because rewardVideoLoadNewOne() finds its ad through
            // slotAd(). If no ad was created, the slot stays None.
            m_slot = Slot::Video;
            trace("constructor() init Reward Video Ad");
            listenReward(*rewardedVideoAd, slotKind(true));
            rewardVideoLoadNewOne();
        }
    }
    if (!_bannerId.empty())
        makeBannerView();
    if (!_rewardId.empty() && rewardOverwriteByInterstitial &&
        ads->isFormatSupported(rt::AdFormat::RewardedInterstitial)) {
        if ((rewardedInterstitialAd = ads->createAd(rt::AdFormat::RewardedInterstitial))) {
            rewardedInterstitialAd->setAdUnitId(_rewardId);
            m_slot = Slot::Interstitial;
            trace("constructor() init Reward Interstitial Ad with same callback than Reward Video Ads with id " +
                  _rewardId);
            listenReward(*rewardedInterstitialAd, slotKind(false));
            // A load failure clears the slot's own reward flag.
            listenLoadError(*rewardedInterstitialAd, &AdMobAsV3::_rewardReceived,
                            "ERROR onRewardIntFailedReceiveAd() receiving Reward Interstitial Ad, error code: '");
            rewardVideoLoadNewOne();
        }
    } else if (!_rewardIntId.empty() && !rewardOverwriteByInterstitial &&
               ads->isFormatSupported(rt::AdFormat::RewardedInterstitial)) {
        if ((rewardedInterstitialAd = ads->createAd(rt::AdFormat::RewardedInterstitial))) {
            rewardedInterstitialAd->setAdUnitId(_rewardIntId);
            trace("constructor() init Reward Interstitial Ad Normally");
            // m_slot is left alone here: this ad has its own flags and events and is not reached
            // through slotAd().
            listenReward(*rewardedInterstitialAd,
                         RewardKind{&AdMobAsV3::_rewardIntReceived, &AdMobAsV3::_rewardIntAdLoaded,
                                    REWARDED_INT_RECEIVED, REWARDED_INT_OPENED, REWARDED_INT_REWARDED,
                                    REWARDED_INT_CLOSED, REWARDED_INT_FAILED_LOAD, "Reward Interstitial Received",
                                    "Reward Interstitial Opened", "Rewarded interstitial closed.",
                                    "Preloading next reward interstitial",
                                    "ERROR onRewardIntFailedReceiveAd() receiving Reward Interstitial Ad, error code: '",
                                    &AdMobAsV3::rewardIntLoadNewOne});
            listenLoadError(*rewardedInterstitialAd, &AdMobAsV3::_rewardIntReceived,
                            "ERROR onRewardIntError() dispatch Reward Interstitial Ad, error code: '");
            rewardIntLoadNewOne();
        }
    }
}

bool AdMobAsV3::isRewardAdLoaded()
{
    trace(rewardOverwriteByInterstitial ? "isRewardAdLoaded() Interstitial Ad" : "isRewardAdLoaded() Video Ad");
    auto* ad = slotAd();
    return ad && ad->isLoaded();
}

bool AdMobAsV3::isRewardIntAdLoaded()
{
    // A rewarded interstitial that fills the main slot is not reported here as the separate one.
    return m_slot != Slot::Interstitial && rewardedInterstitialAd && rewardedInterstitialAd->isLoaded();
}

void AdMobAsV3::rewardVideoLoadNewOne()
{
    // The flag goes up when an ad arrives and down when it is shown or dismissed, so an ad in hand
    // is not requested again.
    if (_rewardAdLoaded)
        return;
    const bool video = !rewardOverwriteByInterstitial;
    trace(std::string(video ? "rewardVideoLoadNewOne() Reward Video Ad interstitial reward id : "
                            : "rewardVideoLoadNewOne() Reward Interstitial Ad interstitial reward id : ") +
          _rewardId);
    if (_rewardId.empty())
        return;
    trace(video ? "rewardVideoLoadNewOne() Reward Video Ad" : "rewardVideoLoadNewOne() Reward Interstitial Ad");
    auto* ad = slotAd();
    // A failed request is only logged here; no event goes out.
    std::optional<std::string> error = ad ? ad->load(buildRequest()) : std::optional<std::string>("no ad");
    if (error)
        trace(video ? "rewardVideoLoadNewOne() Reward Video  Ad ERROR"
                    : "rewardVideoLoadNewOne() Reward Interstitial Ad ERROR");
}

void AdMobAsV3::rewardIntLoadNewOne()
{
    // Does nothing when the rewarded interstitial serves as the main slot, when there is none, or
    // when one is already loaded.
    if (m_slot == Slot::Interstitial || !rewardedInterstitialAd || rewardedInterstitialAd->isLoaded())
        return;
    (void)rewardedInterstitialAd->load(buildRequest());
}

// Refused at once while ads are off, like any other refusal: the caller hears "FAILED_LOAD".
void AdMobAsV3::showRewardAd()
{
    if (!showAds) {
        // Lowered on each refusal, so a reward from an earlier ad is not counted for this request.
        _rewardReceived = false;
        endShow(FAILED_LOAD);
        return;
    }
    auto* ads = network();
    const bool video = !rewardOverwriteByInterstitial;
    trace(video ? "ShowRewardAd() Video Ad will be shown" : "ShowRewardAd() Interstitial Ad will be shown");
    const auto format = video ? rt::AdFormat::RewardedVideo : rt::AdFormat::RewardedInterstitial;
    if (!ads || !ads->isSupported() || !ads->isFormatSupported(format)) {
        trace(video ? "Reward Ad not supported" : "Reward Interstitial Ad not supported");
        _rewardReceived = false;
        endShow(FAILED_LOAD);
        return;
    }
    auto* ad = video ? rewardedVideoAd.get() : rewardedInterstitialAd.get();
    // An empty slot means that no reward ad was set up, and the request goes on to the failure
    // path.
    if (m_slot == Slot::None)
        ad = nullptr;
    if (ad && ad->isLoaded() && rt::getTimer() - timerLastActivate > ACTIVATE_TIME_DELAY_REWARD) {
        trace(video ? "Show Reward Ad" : "Show Reward Interstitial Ad");
        // Set before show(), so events raised during that call already find the show marked as
        // pending.
        m_showPending = true;
        ad->show();
        return;
    }
    _rewardReceived = false;
    endShow(FAILED_LOAD);
    trace(video ? "The rewarded video is not yet preloaded!" : "The rewarded interstitial is not yet preloaded!");

    auto* plugins = rt::services().plugins;
    auto* reach = plugins ? plugins->reachability.get() : nullptr;
    // The caller has its answer by now; the dialog is extra. It appears only when the reachability
    // plugin is present and reports no connection, so a missing plugin shows nothing.
    if (reach && reach->isSupported() && !reach->isReachable()) {
        auto stage = _stage.lock();
        auto* st = stage ? stage.get() : rt::services().stage;
        if (st) {
            com::nnetwork::NNetwork::create(st);
            if (com::nnetwork::NNetwork::INS)
                com::nnetwork::NNetwork::INS->showDialog();
        }
    }
}

// --- Banner ---

void AdMobAsV3::makeBannerView()
{
    auto* ads = network();
    if (!ads || m_bannerRequested)
        return;
    // The view arrives through a callback, so the flag is raised at the request to keep a second
    // call from asking for another one meanwhile.
    m_bannerRequested = true;
    ads->createBannerView([weak = weakAs<AdMobAsV3>()](std::shared_ptr<rt::BannerView> view) {
        auto self = weak.lock();
        // No view means that adView stays null, and showBanner() then returns without doing
        // anything.
        if (!self || !view)
            return;
        self->adView = std::move(view);
        self->adView->setAdaptiveSize();
        self->adView->setAdUnitId(self->_bannerId);
    });
}

void AdMobAsV3::showAdTop() { showBanner(true); }

void AdMobAsV3::showAdBottom() { showBanner(false); }

void AdMobAsV3::showBanner(bool top)
{
    if (!showAds)
        return;
    if (_bannerId.empty()) {
        trace("[WARNING] no banner Id set in constructor!");
        return;
    }
    if (!adView)
        return;
    // showBanner() can run many times for one view; adding the listeners on each call would make
    // bannerLoaded() run several times per load.
    if (!m_bannerListening) {
        m_bannerListening = true;
        auto weak = weakAs<AdMobAsV3>();
        m_adListeners.push_back(adView->listen(rt::AdEvent::LOADED, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->bannerLoaded();
        }));
        m_adListeners.push_back(adView->listen(rt::AdEvent::FAILED_TO_LOAD, [](rt::Event& e) {
            const auto* ev = dynamic_cast<rt::AdEvent*>(&e);
            trace(fmt::format("Error receiving banner ad, error code: {}", ev ? ev->errorCode : 0));
        }));
        m_adListeners.push_back(adView->listen(rt::AdEvent::OPENED, [](rt::Event&) { trace("Banner Opened"); }));
        m_adListeners.push_back(adView->listen(rt::AdEvent::CLOSED, [](rt::Event&) { trace("Banner Closed."); }));
    }
    (void)adView->load(buildRequest());
    adView->setPosition(top ? rt::BannerPosition::Top : rt::BannerPosition::Bottom);
    trace(top ? "->display ad top..." : "->display ad bottom center...");
    // bannerLoaded() reads this to place the strips when the ad arrives; any value but "top" means
    // the bottom.
    _bannerPosition = top ? "top" : "bottom";
    adView->show();
}

void AdMobAsV3::refreshAd()
{
    trace("Refreshing banner ad.");
    if (adView)
        (void)adView->load(buildRequest());
}

void AdMobAsV3::removeStrips()
{
    // The strips are detached but kept, so addStrips() can put the same shapes back when the
    // banner is shown again.
    removeFromParent(_subBanner.get());
    removeFromParent(_secondBanner.get());
}

void AdMobAsV3::addStrips()
{
    auto stage = _stage.lock();
    if (!stage)
        return;
    if (_subBanner)
        stage->addChild(_subBanner);
    if (_secondBanner)
        stage->addChild(_secondBanner);
}

void AdMobAsV3::bannerLoaded()
{
    trace("Banner Received");
    const auto size = adView ? adView->sizeInPixels() : rt::AdSize{};
    trace(fmt::format("Banner Dimensions: {} x {}", size.width, size.height));
    // The old strips leave the stage before the members are replaced; afterwards nothing here
    // could reach them.
    removeStrips();
    const auto* device = rt::services().device;
    const int screenHeight = device ? device->screenResolutionY() : 0;
    // Converts screen pixels to stage units. A 600-unit stage on a 1200-pixel screen gives 0.5, so
    // the 8-pixel coloured strip becomes 4 units high. With no screen height known the factor is
    // 1.
    const double m = screenHeight > 0 ? double(_stageHeight) / screenHeight : 1;
    const double black = (size.height + SUB_BANNER_SPACE) * m;
    const double yellow = kAdditionalHeight * m;
    auto strip = [this](std::uint32_t color, double y, double h) {
        auto shape = rt::make<rt::Shape>();
        shape->graphics().beginFill(color);
        shape->graphics().drawRect(0, 0, _stageWidth, h);
        shape->graphics().endFill();
        shape->setY(y);
        return shape;
    };
    // The coloured strip lies on the side facing the game. With a stage height of 600, black 60
    // and yellow 4, a top banner has yellow at y = 60; a bottom one has black at 540 and yellow at
    // 536.
    if (_bannerPosition == "top") {
        _subBanner = strip(kSubBannerColor, 0, black);
        _secondBanner = strip(kAdditionalColor, black, yellow);
    } else {
        _subBanner = strip(kSubBannerColor, _stageHeight - black, black);
        _secondBanner = strip(kAdditionalColor, _stageHeight - black - yellow, yellow);
    }
    addStrips();
}

void AdMobAsV3::setVisibility(bool visibility)
{
    trace("Toggle visibility.");
    // Without a view there is nothing to show or hide, so the strips go and adIsVisible keeps its
    // value.
    if (!adView) {
        trace("cant change visibility - do you have an ad loaded?");
        removeStrips();
        return;
    }
    if (visibility)
        addStrips();
    else
        removeStrips();
    adIsVisible = visibility;
    if (visibility)
        adView->show();
    else
        adView->hide();
}

void AdMobAsV3::toggleAdVisibility()
{
    adIsVisible = !adIsVisible;
    trace("Toggle visibility.");
    if (!adView) {
        trace("cant change visibility - do you have an ad loaded?");
        // The flip above is taken back, so the flag does not claim a change that never happened.
        adIsVisible = !adIsVisible;
        removeStrips();
        return;
    }
    if (adIsVisible) {
        addStrips();
        adView->show();
    } else {
        removeStrips();
        adView->hide();
    }
}

void AdMobAsV3::destroyAd()
{
    trace("Destroying ad.**");
    // The rest runs even without a view: the strips are removed and DESTROY_BANNER is sent either
    // way.
    if (adView) {
        adView->destroy();
        adView.reset();
    }
    _bannerPosition.clear();
    removeStrips();
    send(DESTROY_BANNER);
    trace("->ad destroyed");
}

void AdMobAsV3::timerHandlerEndDestroyBannerStart(int delay)
{
    // The delay is in milliseconds: 1000 or more starts a timer, replacing one already running,
    // while 999 or less destroys the banner at once.
    if (delay > 999) {
        trace("start, timerHandlerEndDestroyBannerStart function");
        if (m_destroyTimer)
            rt::clearTimeout(m_destroyTimer);
        m_destroyTimer = rt::setTimeout(
            [weak = weakAs<AdMobAsV3>()] {
                if (auto self = weak.lock()) {
                    // The timer has fired, so its id is forgotten and neither the destructor nor a
                    // later call tries to clear it.
                    self->m_destroyTimer = 0;
                    trace("end, timerHandlerEndDestroyBanner function");
                    // Listeners hear TIMER_ENDED while the banner still exists, and DESTROY_BANNER
                    // from destroyAd() after that.
                    self->send(TIMER_ENDED);
                    self->destroyAd();
                }
            },
            delay);
        return;
    }
    destroyAd();
    trace("failed starting timerHandlerEndDestroyBannerStart function because the delay is below 1 second");
}

} // namespace services
