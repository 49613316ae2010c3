// The root clip: creation, the members by name, the first frame and the preloader, and the
// promotion library's events. Screens are in MainScreens.cpp, sound and life cycle in
// MainSound.cpp.
#include "game/shell/Main.h"

#include "game/boot/BootUp.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/services/AdMobAsV3.h"
#include "game/services/NPushNotification.h"
#include "game/services/RateBoxExample.h"
#include "game/shell/LeaveUi.h"
#include "game/shell/PlaceholderModes.h"
#include "game/shell/SaveStore.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Device.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/storage/LocalStore.h"

#include <cmath>
#include <exception>
#include <string>

namespace shell {
namespace {

// Without a settings service the fallback is returned, which is empty unless the caller gives one,
// so callers need no check of their own.
std::string buildSetting(const char* path, const std::string& fallback = {})
{
    const auto* settings = rt::services().settings;
    return settings ? settings->getString(path, fallback) : fallback;
}

// Takes exactly 32 characters out of 0-9 and a-f; a key of 31 characters, or one with a capital
// 'A', fails.
bool isGameKey(const std::string& key)
{
    if (key.size() != 32)
        return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The build's promotion key; a malformed one is reported (never its value) and not used.
std::string gameKey()
{
    // An empty setting passes through without a message and means no key. A malformed one is
    // logged and also comes back empty, so the caller sees either a well-formed key or none.
    const std::string key = buildSetting("build.promotion.gameKey");
    if (!key.empty() && !isGameKey(key)) {
        rt::logOnce("shell.gameKey", "[shell] setting build.promotion.gameKey is not 32 lower-case hex digits; "
                                     "the promotion library runs without a key");
        return {};
    }
    return key;
}

} // namespace

// Truth of a member read by name. A missing or empty value, false, 0, NaN, an empty string and
// nullptr are false; the string "0" is true. any_cast matches the exact type only, so whatever is
// not listed here falls through to true, even a float 0 or an empty shared_ptr. Do not use it to
// ask whether an object member has been set.
bool isTruthy(const std::any* value)
{
    if (!value || !value->has_value())
        return false;
    if (auto* b = std::any_cast<bool>(value))
        return *b;
    if (auto* i = std::any_cast<int>(value))
        return *i != 0;
    if (auto* d = std::any_cast<double>(value))
        return *d != 0 && !std::isnan(*d);
    if (auto* s = std::any_cast<std::string>(value))
        return !s->empty();
    if (std::any_cast<std::nullptr_t>(value))
        return false;
    return true;
}

// Null for a null object, and also when the object's root is not a Main.
Main* rootMain(const rt::DisplayObject* object)
{
    return object ? dynamic_cast<Main*>(object->root()) : nullptr;
}

// Gives the members read by name their starting values. `game` and `rateBox` begin as empty
// pointers of their exact type, so a typed read before the real object is set gets an empty
// pointer; `rateBox` stays that way where ads are not supported.
Main::Main()
{
    setProp("countPlay", 0);
    setProp("preloaderActive", false);
    setProp("ombrixInterstitial", false);
    setProp("OmbRixOutClick", false);
    setProp("levelvar", 1);
    setProp("game", std::shared_ptr<rt::DisplayObject>());
    setProp("rateBox", std::shared_ptr<services::RateBoxExample>());
    // The second store is read when the root is made, before its first frame script.
    setProp("levellock", openSecondStore());
    registerPlaceholderModes();
}

// The application and the ad object can outlive the root, so listeners keyed by this pointer are
// taken off here. An interval id of 0 means none is running; doLoadGame sets it back to 0 after
// clearing.
Main::~Main()
{
    rt::Application::instance().removeEventListener(rt::Event::ACTIVATE, {this, "ombrixOnActivate"});
    if (m_adMob) {
        m_adMob->removeEventListener(services::AdMobAsV3::SCREEN_DISMISSED, {this, "playHd"});
        m_adMob->removeEventListener(services::AdMobAsV3::FAILED_LOAD, {this, "playHd"});
    }
    if (m_intervalWaitLoadGame)
        rt::clearInterval(m_intervalWaitLoadGame);
}

void Main::afterCreate()
{
    MovieClip::afterCreate();
    publishMembers();
    auto weak = weakAs<Main>();
    // Wraps a member function in a call that does nothing once the root is gone. The root holds
    // its frame scripts, so a strong pointer in them would keep it alive for good.
    auto script = [weak](void (Main::*fn)()) {
        return [weak, fn] {
            if (auto self = weak.lock())
                (self.get()->*fn)();
        };
    };
    addFrameScript(0, script(&Main::frame1));
    const struct {
        const char* label;
        void (Main::*fn)();
    } screens[] = {
        {"page1", &Main::homePage},       {"level_select", &Main::levelSelect}, {"mainpage", &Main::mainPage},
        {"refresh", &Main::refresh},      {"game3", &Main::game3},              {"page4", &Main::page4},
        {"game5", &Main::bgSound3},       {"game4", &Main::bgSound2},           {"intro", &Main::intro},
        {"charSelect", &Main::charSelect},
    };
    // Frame labels count from 1 and script indexes from 0: a label on frame 12 gets its script at
    // index 11. A missing label is logged and costs only its own screen.
    for (const auto& s : screens) {
        if (auto frame = frameForLabel(s.label))
            addFrameScript(*frame - 1, script(s.fn));
        else
            rt::logf("[shell] Main: no frame label \"{}\" in assets/library/shell.json", s.label);
    }
}

// Puts the root's calls under names, so that clips such as LeaveUi can use them without knowing
// Main. Each lambda is wrapped in its named function type because readers ask for that type:
// LeaveUi looks for ActivateSoundFn. The weak pointers keep the root from owning itself through
// its members, and a copy called after the root is gone does nothing.
void Main::publishMembers()
{
    auto weak = weakAs<Main>();
    setProp("activateSound", ActivateSoundFn([weak](bool activate) {
                if (auto self = weak.lock())
                    self->activateSound(activate);
            }));
    setProp("playSound", PlaySoundFn([weak](const std::string& id, int kk) {
                if (auto self = weak.lock())
                    self->playSound(id, kk);
            }));
    setProp("stopSound", StopSoundFn([weak](const std::string& id) {
                if (auto self = weak.lock())
                    self->stopSound(id);
            }));
    setProp("removefun", RemoveFn([weak] {
                if (auto self = weak.lock())
                    self->removefun();
            }));
    setProp("btnLinkHandler", BtnLinkFn([weak](rt::Event* event) {
                if (auto self = weak.lock())
                    self->btnLinkHandler(event);
            }));
}

// Runs once per launch: no code sends the root back to frame 1.
void Main::frame1()
{
    if (m_started)
        return;
    m_started = true;
    // The root may not be on a stage yet, so the service's stage stands in. Even that can be null,
    // which is why each later use of `st` is checked.
    rt::Stage* st = stage() ? stage() : rt::services().stage;

    stop();
    // Must come before the CONSENT_ACQUIRE listener further down, which goes through
    // BootUp::instance().
    addChild(boot::BootUp::init());

    if (!m_LOC) {
        // `locTx` is read back from the root only after attachLoc has been given it.
        // setPanelTexts, the last call of this method, writes nothing without it.
        setMember(m_LOC, attachLoc(*this), "LOC");
        m_locTx = propAs<LocTx>("locTx");
    }

    if (!m_adMob) {
        // Set ahead of create(), so it already holds while the ad object is being built.
        services::AdMobAsV3::rewardOverwriteByInterstitial = true;
        setMember(m_adMob,
                  services::AdMobAsV3::create(st, buildSetting("build.ads.androidBannerId"),
                                              buildSetting("build.ads.androidInterstitialId"),
                                              buildSetting("build.ads.iosBannerId"),
                                              buildSetting("build.ads.iosInterstitialId"), st ? st->stageWidth() : 0,
                                              st ? st->stageHeight() : 0, false, false, true, "",
                                              buildSetting("build.ads.androidRewardId"), ""),
                  "adMob");
    } else if (m_adMob->isSupported()) {
        m_adMob->destroyAd();
    }

    com::ombrix::OmbRix::init(this, gameKey());
    setOmbrixInterstitial(false);
    subscribePromotion();
    setOmbRixOutClick(false);
    // While this flag is true, LeaveUi::onDeactivate does not bring up the resume overlay.
    setPreloaderActive(true);

    auto weak = weakAs<Main>();
    // 50 ticks of 100 ms make 5 s. Each tick sets the preloader flag again, and completion clears
    // it.
    m_timerPreloaderFirebase = std::make_shared<rt::Timer>(100, 50);
    m_timerPreloaderFirebase->addEventListener(rt::TimerEvent::TIMER, {this, "firebaseTimer"}, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->firebaseTimer();
    });
    m_timerPreloaderFirebase->addEventListener(rt::TimerEvent::TIMER_COMPLETE, {this, "firebaseTimerComplete"},
                                               [weak](rt::Event&) {
                                                   if (auto self = weak.lock())
                                                       self->firebaseTimerComplete();
                                               });
    m_timerPreloaderFirebase->start();

    m_consent = boot::BootUp::instance().listen(boot::BootUp::CONSENT_ACQUIRE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->startFirebase();
    });

    // m_adMob is set by now, either just above or earlier. The box exists only where ads are
    // supported, so those who read `rateBox` must accept an empty pointer. A manufacturer text
    // containing "Android" selects the form without an app id.
    if (m_adMob->isSupported() && !m_rateBox) {
        setCountPlay(0);
        const auto* device = rt::services().device;
        if (device && device->manufacturer().find("Android") != std::string::npos) {
            rt::log("[rating] android enabled");
            setMember(m_rateBox, services::RateBoxExample::create(), "rateBox");
        } else {
            setMember(m_rateBox, services::RateBoxExample::create(std::string()), "rateBox");
            m_rateBox->enableInlineStoreView();
        }
    }

    if (st) {
        st->align = "TL";
        st->scaleMode = "exactFit";
        st->displayState = "fullScreenInteractive";
    }

    stop();
    m_progressing = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->progressing();
    });

    m_totalFrameToLoad = m_frameLoaded = m_percentage = 0;
    // One number drives both waits: the timer below runs 5 x 1000 ms, and the bar fills over frame
    // rate x 5 frames. It has to be set before the timer is made and before the first counted
    // frame.
    m_delaycount = 5;
    if (auto* bar = bar_content()) {
        if (auto* text = bar->childAs<rt::TextField>("Loader_txt"))
            text->setText("");
        if (auto* loadbar = bar->childAs<rt::DisplayObjectContainer>("loadbar"))
            if (auto* fill = loadbar->getChildByName("bar"))
                fill->setScaleX(0);
    }

    m_interstitialSkip = 0;
    setPreloaderActive(true);

    m_timerPreloader = std::make_shared<rt::Timer>(m_delaycount * 1000, 1);
    m_timerPreloader->addEventListener(rt::TimerEvent::TIMER_COMPLETE, {this, "startGamePreloader"},
                                       [weak](rt::Event&) {
                                           if (auto self = weak.lock())
                                               self->startGamePreloader();
                                       });
    m_timerPreloader->start();

    // No size is passed, so the dialog takes 95 % of the stage's width. Without a stage none is
    // made, and m_leaveui stays null; its users check for that.
    if (!m_leaveui && st)
        setMember(m_leaveui, LeaveUi::create(st, this), "leaveui");

    setPanelTexts();
}

// Ties six promotion events to member functions. The handles go into m_promotion in table order,
// so a new row needs a slot there too. The handler is copied into the lambda because the table is
// gone once this method returns.
void Main::subscribePromotion()
{
    using Handler = void (Main::*)(rt::Event&);
    const struct {
        const char* type;
        Handler handler;
    } rows[] = {
        {com::ombrix::OmbRix::MORE_APPS_CLICKED, &Main::vumMoreAppsClicked},
        {com::ombrix::OmbRix::BANNER_CLICKED, &Main::vumBannerClicked},
        {com::ombrix::OmbRix::INTERSTITIAL_CLICKED, &Main::vumInterstitialsClicked},
        {com::ombrix::OmbRix::INTERSTITIAL_DISPLAYED, &Main::vumInterstitialsDisplayed},
        {com::ombrix::OmbRix::MORE_APPS_DISMISSED, &Main::vumMoreAppsDismissed},
        {com::ombrix::OmbRix::INTERSTITIAL_DISMISSED, &Main::vumInterstitialsDismissed},
    };
    auto weak = weakAs<Main>();
    auto& dispatcher = com::ombrix::OmbRix::DISPACHER();
    int i = 0;
    for (const auto& row : rows)
        m_promotion[i++] = dispatcher.listen(
            row.type,
            [weak, handler = row.handler](rt::Event& event) {
                if (auto self = weak.lock())
                    (self.get()->*handler)(event);
            },
            {false, 10});
}

void Main::setPanelTexts()
{
    auto* bar = bar_content();
    if (!bar || !m_locTx)
        return;
    m_locTx(bar->childAs<rt::TextField>("loading"), localization::LocalizationGAMETITLE::IDS_TR_LOADING, 1, true,
            "caseUp", true);
    m_locTx(bar->childAs<rt::TextField>("wait"), localization::LocalizationGAMETITLE::IDS_TR_PLEASE_WAIT, 1, true,
            "caseNo", true);
    // "wait2" is looked up only after the move to frame 2, while "loading" and "wait" are written
    // before it. Keep that order: a field is reached on the frame the panel shows at that moment.
    bar->gotoAndStop(2);
    m_locTx(bar->childAs<rt::TextField>("wait2"), localization::LocalizationGAMETITLE::IDS_TR_PLEASE_WAIT, 1, true,
            "caseNo", true);
}

// 1. Nothing until the start-up object is initialised.
// 2. The bar fills over frame rate x 5 counted frames; its percentage text is floored.
// 3. A panel without its children (or showing its waiting look) still counts, so the
//    preloader always ends.
// An error inside is dropped; the count goes on with the next frame.
void Main::progressing()
{
    try {
        countPreloaderFrame();
    } catch (const std::exception& e) {
        rt::logOnce("shell.progressing", std::string("[shell] preloader frame failed: ") + e.what());
    }
}

void Main::countPreloaderFrame()
{
    // Frames before this point are not counted, so a slow start-up makes the preloader longer and
    // the bar does not jump.
    if (!boot::BootUp::hasInstance() || !boot::BootUp::instance().isInit())
        return;
    com::ombrix::OmbRix::initByEvent();
    const rt::Stage* st = stage() ? stage() : rt::services().stage;
    // At 30 frames a second the total is 150: frame 75 reads 50% and fills half the bar, frame 1
    // reads 0%, and frame 150 reaches 100. The total is worked out anew on each frame, so a
    // changed frame rate moves the end. Without a stage, 30 is assumed.
    m_totalFrameToLoad = (st ? st->frameRate() : 30) * m_delaycount;
    m_frameLoaded += 1;
    m_percentage = m_frameLoaded / m_totalFrameToLoad;
    const int percent = int(std::floor(m_frameLoaded * 100 / m_totalFrameToLoad));
    if (auto* bar = bar_content()) {
        if (auto* text = bar->childAs<rt::TextField>("Loader_txt"))
            text->setText(std::to_string(percent) + "%");
        if (auto* loadbar = bar->childAs<rt::DisplayObjectContainer>("loadbar"))
            if (auto* fill = loadbar->getChildByName("bar"))
                fill->setScaleX(m_percentage);
    }
    // Counting ends here, so the interval is set up once. The first try at doLoadGame comes a
    // second later, and it is repeated each second until its conditions hold.
    if (percent >= 100) {
        m_progressing.reset();
        m_intervalWaitLoadGame = rt::setInterval(
            [weak = weakAs<Main>()] {
                if (auto self = weak.lock())
                    self->doLoadGame();
            },
            1000);
    }
}

// Hands over once the 5 s timer has fired, no resume overlay is up and the app is active.
void Main::doLoadGame()
{
    if (!m_interstitialSkip || (m_leaveui && (m_leaveui->resumeOn() || m_leaveui->backgroundMode())))
        return;
    // The interval is cleared before play(), so the hand-over happens once. play() releases the
    // root from the first frame, where frame1 stopped it.
    setPreloaderActive(false);
    rt::clearInterval(m_intervalWaitLoadGame);
    m_intervalWaitLoadGame = 0;
    play();
}

// Opens the first of doLoadGame's gates. A full bar alone does not start the game: this timer must
// have fired too.
void Main::startGamePreloader()
{
    m_timerPreloader->removeEventListener(rt::TimerEvent::TIMER_COMPLETE, {this, "startGamePreloader"});
    m_interstitialSkip = 1;
}

void Main::firebaseTimer() { setPreloaderActive(true); }

void Main::firebaseTimerComplete() { setPreloaderActive(false); }

// Dropping the consent listener first keeps a second consent event from making another push object
// and asking the player again.
void Main::startFirebase()
{
    rt::log("startFirebase consent acquired");
    m_consent.reset();
    m_push = services::NPushNotification::create(this);
    m_push->askAuthorisation();
}

// --- Promotion events ---

void Main::outClick()
{
    // The player is about to leave the app through a promotion. The interstitial flag makes
    // LeaveUi::onDeactivate skip the resume overlay for that one deactivation and clears itself
    // there. The out-click flag remembers that the sound was muted here, so that ombrixOnActivate
    // or vumMoreAppsDismissed knows to turn it on again.
    setOmbRixOutClick(true);
    activateSound(false);
    setOmbrixInterstitial(true);
    subscribeOmbrixOnActivate();
}

void Main::vumMoreAppsClicked(rt::Event& event)
{
    rt::log(" +[EVENT]:" + event.type());
    outClick();
}

void Main::vumBannerClicked(rt::Event& event)
{
    rt::log(" +[EVENT]:" + event.type());
    outClick();
}

void Main::vumInterstitialsClicked(rt::Event& event)
{
    rt::log(" +[EVENT]:" + event.type());
    outClick();
}

// Showing an interstitial may deactivate the app without a click, so the overlay is held back here
// as well. The sound is not touched and the out-click flag is not set, so ombrixOnActivate then
// only removes its listener.
void Main::vumInterstitialsDisplayed(rt::Event& event)
{
    rt::log(" +[EVENT]:" + event.type());
    setOmbrixInterstitial(true);
    subscribeOmbrixOnActivate();
}

void Main::vumMoreAppsDismissed(rt::Event& event)
{
    rt::log(" +[EVENT]:" + event.type());
    // Sound comes back only if a click muted it; closing the list without one leaves the sound as
    // it was.
    if (OmbRixOutClick()) {
        activateSound(true);
        setOmbRixOutClick(false);
    }
    if (m_adMob)
        m_adMob->setVisibility(true);
}

void Main::vumInterstitialsDismissed(rt::Event& event)
{
    rt::log(" +[EVENT]:" + event.type());
    setOmbRixOutClick(false);
    if (m_adMob)
        m_adMob->setVisibility(true);
    // Needed when no deactivation has used the flag up: left true, it would suppress the resume
    // overlay the next time the player really leaves the app.
    setOmbrixInterstitial(false);
}

// Keyed by this root and a name, so that ombrixOnActivate and the destructor can remove the
// listener without keeping a handle.
void Main::subscribeOmbrixOnActivate()
{
    rt::Application::instance().addEventListener(rt::Event::ACTIVATE, {this, "ombrixOnActivate"},
                                                 [weak = weakAs<Main>()](rt::Event&) {
                                                     if (auto self = weak.lock())
                                                         self->ombrixOnActivate();
                                                 });
}

// Removes its own listener first, so one subscription serves one return to the app. The sound
// stays off while the resume overlay is up, because LeaveUi::onResumeClicked turns it on after the
// tap; the out-click flag is cleared in both cases.
void Main::ombrixOnActivate()
{
    rt::Application::instance().removeEventListener(rt::Event::ACTIVATE, {this, "ombrixOnActivate"});
    if (OmbRixOutClick()) {
        if (!(m_leaveui && m_leaveui->resumeOn()))
            activateSound(true);
        setOmbRixOutClick(false);
    }
}

} // namespace shell

namespace shell {
RT_REGISTER_CLASS(Main, "Main");
}
