/*
 * Decides how to ask the player for a rating and remembers, per app version, how often it has
 * asked and whether a rating was chosen. create() fills the dialog texts, configures the rater
 * plug-in, attaches the listeners and opens the local store. showRatingDialog() then picks the
 * system's in-app review or the plug-in's own dialog from the store type and the saved counter.
 * The methods look the plug-in up on each call and do nothing, or answer false, where it is
 * unsupported.
 */
#include "game/services/RateBoxExample.h"

#include "game/boot/BootUp.h"
#include "game/localization/DictionaryClasses.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/core/Utf8.h"
#include "runtime/plugins/AppRater.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/storage/StoredNumber.h"

namespace services {
namespace {

rt::AppRater* rater()
{
    auto* p = rt::services().plugins;
    auto* r = p ? p->appRater.get() : nullptr;
    return r && r->isSupported() ? r : nullptr;
}

constexpr std::int64_t kReviewBusyMs = 10000;

void trace(std::string_view message) { rt::logf("[RateBox] {}", message); }

std::string upperFirst(std::string text)
{
    // Only ASCII a to z is changed: "rate" becomes "Rate", while a text that starts with a
    // multi-byte UTF-8 letter stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// The dictionary's text, or the fallback when it has none; first letter upper case.
std::string text(const char* key, const std::string& fallback)
{
    auto t = localization::LocalizationGAMETITLE::instance().getTxt(key);
    return upperFirst(t && !t->empty() ? *t : fallback);
}

void setRootBusy(int value)
{
    // The flag lives on the root, so before boot, or without a stage or root, the request is
    // dropped.
    if (!boot::BootUp::hasInstance())
        return;
    auto& boot = boot::BootUp::instance();
    if (auto* root = boot.stage() ? boot.root() : nullptr)
        root->setProp("preloaderActive", value);
}

std::string setting(const char* path, const std::string& fallback = {})
{
    const auto* settings = rt::services().settings;
    return settings ? settings->getString(path, fallback) : fallback;
}

} // namespace

std::shared_ptr<RateBoxExample> RateBoxExample::create(std::optional<std::string> appId, std::string titleLabel,
                                                       std::string messageCustom, std::string labelRateNow,
                                                       std::string askMeLater, std::string neverAskAgain,
                                                       int numberBeforeRating, int numberTimeAfterTriggerEvent,
                                                       int numberDayBeforeRating, int numberDayBeforeRatingAskAgain)
{
    auto box = std::make_shared<RateBoxExample>();
    auto* r = rater();
    // The box returned here has no texts, listeners or storage, and ins is not set to it. Callers
    // still get a non-null object whose methods cope with the missing plug-in.
    if (!r) {
        trace("RateBox is not supported on this platform (not android or ios!)");
        return box;
    }
    using K = localization::LocalizationGAMETITLE;
    if (localization::dictionaryByClassName(localization::LocalizationGAMETITLE::kClassName)) {
        box->Title = text(K::IDS_TR_RATE_US, titleLabel);
        box->Message = text(K::IDS_TR_RATE_AND_COMMENT, messageCustom);
        box->LabelRate = text(K::IDS_TR_RATE_NOW, labelRateNow);
        box->AskMeLater = text(K::IDS_TR_NOT_NOW, askMeLater);
        box->NeverAskAgain = text(K::IDS_TR_DO_NOT_ASK_AGAIN, neverAskAgain);
    } else {
        box->Title = titleLabel;
        box->Message = messageCustom;
        box->LabelRate = labelRateNow;
        box->AskMeLater = askMeLater;
        box->NeverAskAgain = neverAskAgain;
    }
    if (appId) {
        const auto store = r->installerStore();
        // An unknown store is grouped with the App Store here, whereas showRatingDialog() groups
        // it with Google Play.
        const auto implementation = store == rt::InstallerStore::AppStore || store == rt::InstallerStore::Unknown
                                        ? rt::RaterImplementation::IOS
                                        : rt::RaterImplementation::Android;
        r->setApplicationId(*appId, implementation);
    }
    // Automatic prompting is switched off and the thresholds are set before applicationLaunched()
    // below, so the first counted launch is already measured against these values.
    r->setAutoPrompt(false);
    r->findApplicationId();
    r->setLaunchesUntilPrompt(numberBeforeRating);
    r->setDaysUntilPrompt(numberDayBeforeRating);
    r->setTimeBeforeReminding(numberDayBeforeRatingAskAgain);
    r->setSignificantEventsUntilPrompt(numberTimeAfterTriggerEvent);
    r->setDialogTexts({box->Title, box->Message, box->LabelRate, box->AskMeLater, box->NeverAskAgain});

    auto weak = box->weakAs<RateBoxExample>();
    // Every activation is a launch; the start's own activation is this construction.
    box->m_listeners.push_back(rt::Application::instance().listen(rt::Event::ACTIVATE, [](rt::Event&) {
        if (auto* rr = rater())
            rr->applicationLaunched();
    }));
    r->applicationLaunched();
    box->m_listeners.push_back(r->listen(rt::AppRater::RATE_CHOSEN, [weak](rt::Event&) {
        auto self = weak.lock();
        trace("User did rate!");
        if (!self || !self->_storage)
            return;
        // DID_RATE goes out before "didRate" is written, so a listener should rely on the event
        // itself, not on didRateCurrentVersion(). Without storage neither happens.
        self->dispatch(DID_RATE);
        self->_storage->data()["didRate"] = 1;
        (void)self->_storage->flush();
    }));
    box->m_listeners.push_back(r->listen(rt::AppRater::LATER_CHOSEN, [](rt::Event&) { trace("user declined to rate."); }));
    box->m_listeners.push_back(r->listen(rt::AppRater::NEVER_CHOSEN, [](rt::Event&) { trace("user will never rate!"); }));
    box->m_listeners.push_back(r->listen(rt::AppRater::DIALOG_DISPLAYED, [](rt::Event&) { trace("Prompt is showing"); }));
    box->m_listeners.push_back(
        r->listen(rt::AppRater::REVIEW_COMPLETE, [](rt::Event&) { trace("We displayed the rating dialog"); }));

    std::string id = appId.value_or("");
    if (id.empty())
        id = setting("build.applicationId");
    // The version is part of the name, so an update starts a new store with counter 0 and no
    // "didRate". Id "app" with version "1.2.0" gives "app_1.2.0"; a missing version setting gives
    // "app_1.0.0".
    const std::string name = id + "_" + setting("build.version", "1.0.0");
    rt::log("rateBox storage file name : " + name);
    if (auto* stores = rt::services().stores) {
        box->_storage = stores->getLocal(name);
        // Values are written by key, which needs an object; stored data of another kind is
        // replaced by an empty one.
        if (!box->_storage->data().is_object())
            box->_storage->data() = rt::Value::object();
        // Filled in only when absent, so the count from earlier runs of this version survives.
        if (!box->_storage->data().contains("reviewControllerCounter"))
            box->_storage->data()["reviewControllerCounter"] = 0;
    }
    ins = box;
    return box;
}

RateBoxExample::RateBoxExample() = default;

RateBoxExample::~RateBoxExample()
{
    // The id is 0 when no timer is pending; the callback sets it back to 0 once it has fired.
    if (_myTimerRateUs)
        rt::clearTimeout(_myTimerRateUs);
}

int RateBoxExample::reviewCounter() const
{
    // A negative stored value is read as 0. Without storage the answer is 0 every time, so the
    // in-app review limits are not reached by counting.
    return _storage ? std::max(0, rt::storedInt(_storage->data(), "reviewControllerCounter", 0)) : 0;
}

bool RateBoxExample::areRatingConditionsMet() const
{
    auto* r = rater();
    return r && r->areConditionsMet();
}

bool RateBoxExample::didRateCurrentVersion() const
{
    if (!_storage || !_storage->data().is_object())
        return false;
    const auto it = _storage->data().find("didRate");
    if (it == _storage->data().end())
        return false;
    // Accepts true as well as a non-zero number; the RATE_CHOSEN listener writes 1.
    return (it->is_boolean() && it->get<bool>()) || rt::storedInt(*it, 0) != 0;
}

void RateBoxExample::showRatingDialog()
{
    auto* r = rater();
    if (!r)
        return;
    const auto store = r->installerStore();
    const bool supported = r->isInAppReviewSupported();
    trace("Showing dialog...");
    trace(std::string("review is Supported : ") + (supported ? "true" : "false"));
    trace("installer store : " + std::string(rt::installerStoreName(store)));
    trace("reviewControllerCounter : " + std::to_string(reviewCounter()));
    const int counter = reviewCounter();
    // The in-app review needs plug-in support and a counter still below the limit of its store. A
    // store that is neither the App Store, Google Play nor Unknown gets the plug-in's own dialog,
    // and that path leaves the counter untouched.
    const bool inApp = supported && ((store == rt::InstallerStore::AppStore && counter < LIMIT_INAPP_REVIEW_IOS) ||
                                     ((store == rt::InstallerStore::GooglePlay || store == rt::InstallerStore::Unknown) &&
                                      counter < LIMIT_INAPP_REVIEW_GOOGLE));
    if (!inApp) {
        trace("Showing Legacy Review...");
        r->showRateDialog();
        return;
    }
    trace("Showing In-App Review...");
    trace("Timer started");
    setRootBusy(1);
    // One timer: a second request restarts it, so the flag stays up for 10 s after the last.
    if (_myTimerRateUs)
        rt::clearTimeout(_myTimerRateUs);
    // With requests at 0 s and 4 s, the first timer is cancelled and the flag falls at 14 s. The
    // timer alone lowers it; REVIEW_COMPLETE is merely logged.
    _myTimerRateUs = rt::setTimeout(
        [weak = weakAs<RateBoxExample>()] {
            if (auto self = weak.lock())
                self->_myTimerRateUs = 0;
            trace("Timer stopped");
            setRootBusy(0);
        },
        kReviewBusyMs);
    r->requestInAppReview();
    // Counts requests made, not dialogs seen or ratings given. The new count is stored before
    // REVIEW_LIMIT_REACHED is dispatched, so a listener that calls
    // isRatingControllerLimitReached() gets the updated number; the flush to disk comes after.
    const int count = counter + 1;
    if (_storage)
        _storage->data()["reviewControllerCounter"] = count;
    if (count >= LIMIT_INAPP_REVIEW_IOS)
        dispatch(REVIEW_LIMIT_REACHED);
    if (_storage)
        (void)_storage->flush();
    trace("rating counter : " + std::to_string(count));
}

void RateBoxExample::incrementEventCounter()
{
    if (auto* r = rater()) {
        r->incrementSignificantEventCount();
        trace("incremented event count.");
    }
}

bool RateBoxExample::isRatingControllerLimitReached() const
{
    auto* r = rater();
    const int counter = reviewCounter();
    trace("rating counter isRatingControllerLimitReached : " + std::to_string(counter));
    if (!r)
        return false;
    // On the App Store a counter of 3 is still within the limit and 4 is over it; on Google Play a
    // single request is enough. Other stores report no limit.
    switch (r->installerStore()) {
    case rt::InstallerStore::AppStore: return counter > 3;
    case rt::InstallerStore::GooglePlay: return counter > 0;
    default: return false;
    }
}

void RateBoxExample::setAutoPrompt(bool on)
{
    if (auto* r = rater())
        r->setAutoPrompt(on);
}

void RateBoxExample::ratingToStore()
{
    // Opens the store page directly; neither the review counter nor "didRate" changes here.
    if (auto* r = rater())
        r->openStoreRatingPage();
}

void RateBoxExample::resetRateBox()
{
    // Resets the plug-in's own state only. The saved "reviewControllerCounter" and "didRate" stay,
    // so the in-app review limit still holds afterwards.
    if (auto* r = rater()) {
        r->reset();
        trace("Reset.");
    }
}

} // namespace services
