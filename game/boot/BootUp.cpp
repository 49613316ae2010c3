/*
 * Drives the start-up consent flow as a chain of callbacks, each step started by the end of the
 * one before. The first frame runs initRoot, which sets up the privacy facade; hndFormsClosed then
 * creates AdvertConsent and chooses between its form and going straight on; requestIDFA asks for
 * the advertising id; startApp settles the values, starts the services and sends CONSENT_ACQUIRE.
 * Several of these steps can be reached by more than one route, so one-way flags let initRoot,
 * requestIDFA and startApp do their work once. Consent values live in the facade and are read
 * afresh by the getters, while the ids and m_IBA are copies taken in startApp.
 */
#include "game/boot/BootUp.h"

#include "game/boot/AdId.h"
#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/privacy/PlatformPrivacy.h"
#include "game/com/privacy/PrivacyPolicy.h"
#include "game/localization/LocalizationBase.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/localization/RootText.h"
#include "game/services/AdMobAsV3.h"
#include "game/services/AppGroup.h"
#include "game/services/NetworkInfoState.h"
#include "runtime/core/Event.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"
#include "runtime/player/Player.h"
#include "runtime/plugins/ApplicationServices.h"
#include "runtime/plugins/ConsentInformation.h"
#include "runtime/plugins/Plugins.h"

#include <stdexcept>

namespace boot {
namespace {

using com::privacy::PrivacyPolicy;

// Allocated once and never deleted, so the clip is not destroyed during static teardown, when the
// services it uses may be gone.
std::shared_ptr<BootUp>& slot()
{
    static auto* s = new std::shared_ptr<BootUp>;
    return *s;
}

rt::ApplicationServices* appServices()
{
    auto* p = rt::services().plugins;
    auto* a = p ? p->applicationServices.get() : nullptr;
    return a && a->isSupported() ? a : nullptr;
}

// Lets the getters run before the facade exists: they test for null here and answer their unset
// value.
const PrivacyPolicy* facade() { return PrivacyPolicy::hasInstance() ? &PrivacyPolicy::INS() : nullptr; }

// No facade, an unset value and a stored 0 all give false; every other number gives true.
bool nonZero(const char* name)
{
    const auto* f = facade();
    return f && f->intValue(name).value_or(0) != 0;
}

// For log lines only: "null" here stands for a value that is missing, so it should not be compared
// or stored.
std::string valueText(const char* name)
{
    const auto* f = facade();
    const auto v = f ? f->textValue(name) : std::nullopt;
    return v.value_or("null");
}

const char* yesNo(bool v) { return v ? "true" : "false"; }
const char* setOrNull(const std::optional<std::string>& v) { return v ? "set" : "null"; }

// The nine TCF keys from the shared defaults. Ids stay out of the log: the TC string shows
// only whether it is there.
void logTcf(const char* title, bool gdprAsInt)
{
    auto* a = appServices();
    if (!a)
        return;
    rt::log(std::string("================================= ") + title + " ================================= ");
    auto& store = a->keyValueStore();
    // gdprAsInt matters for one key alone: IABTCF_gdprApplies is then read as a number, so a
    // stored 1 is logged as "1". The other keys are read as text in both modes.
    for (const char* key : rt::kIabTcfKeys) {
        const std::string k = key;
        std::string value;
        if (k == "IABTCF_TCString") {
            value = store.getString(k) ? "set" : "null";
        } else if (gdprAsInt && k == "IABTCF_gdprApplies") {
            const auto n = store.getInt(k);
            value = n ? std::to_string(*n) : "null";
        } else {
            value = store.getString(k).value_or("null");
        }
        rt::log("[[[[[[[[[[=========== TFC [" + k + "]= " + value);
    }
}

} // namespace

std::shared_ptr<BootUp> BootUp::init()
{
    auto& s = slot();
    if (!s) {
        rt::log("BootUp class");
        // The slot is assigned after rt::make returns, so instance() still throws for code that
        // runs while the object is being made.
        s = rt::make<BootUp>(Pass{});
    } else {
        rt::log("BootUp instance already created");
    }
    return s;
}

BootUp& BootUp::instance()
{
    if (!slot())
        throw std::logic_error("Call init method first");
    return *slot();
}

bool BootUp::hasInstance() { return slot() != nullptr; }

void BootUp::resetForTests()
{
    // The clip goes first, then the singletons it works with; the weak pointers in its listeners
    // no longer lock once the last owner is gone.
    slot().reset();
    PrivacyPolicy::resetForTests();
    AdvertConsent::resetForTests();
    AdId::resetForTests();
    services::AppGroup::resetForTests();
}

BootUp::BootUp(Pass)
{
    setName("bootUp");
    stop();
}

BootUp::~BootUp() = default;

void BootUp::afterCreate()
{
    MovieClip::afterCreate();
    // Installed here and not in the constructor, because a weak pointer to the object needs a
    // shared owner to exist first. The handle is kept so that initRoot can end the listening.
    m_frames = listen(rt::Event::ENTER_FRAME, [weak = weakAs<BootUp>()](rt::Event&) {
        if (auto self = weak.lock())
            self->initRoot();
    });
    if (auto* a = appServices())
        a->useSharedDefaults();
    // One size a frame from the start: loading a size's fonts costs about a millisecond.
    if (auto* player = rt::services().player)
        player->addFrameTask([] { return localization::LocalizationBase::prepareNextFitSize(); });
}

// The parent serves as the root, so this is null while the clip has not been added to one.
rt::DisplayObjectContainer* BootUp::rootClip() const { return parent(); }

void BootUp::log_trace(const std::string& message) const { rt::log("[BootUp] " + message); }

void BootUp::addConfigBtn(rt::DisplayObjectContainer* holder)
{
    auto* library = rt::services().library;
    // Without a holder or a library nothing is added and nothing is logged; a missing symbol is
    // logged below. Each successful call adds another menu under the same name.
    if (!holder || !library)
        return;
    auto menu = library->create("BtnConfigMc");
    if (!menu) {
        rt::log("[BootUp] symbol \"BtnConfigMc\" not found in assets/library");
        return;
    }
    menu->setName("btnConfigMc");
    holder->addChild(menu);
}

// ---- Getters -------------------------------------------------------------------------------

bool BootUp::isCoppa() const { return nonZero("int_coppa"); }
bool BootUp::isCoppaEU() const { return nonZero("int_coppa_eu"); }
bool BootUp::isCoppaWR() const { return nonZero("int_coppa_wr"); }
bool BootUp::isFundingChoice() const { return nonZero("int_fundingchoice"); }
bool BootUp::isSkipFundingChoice() const { return nonZero("int_skip_fundingchoice"); }
bool BootUp::isUniqueIdAnalyticsAllowed() const { return nonZero("int_unique_id_analytics_allowed"); }

// An unset rating and an empty one both come back as "", unlike approximativeRegion() and os(),
// which keep null apart.
std::string BootUp::getContentRating() const
{
    const auto* f = facade();
    return f ? f->textValue("str_content_rating").value_or("") : std::string();
}

std::optional<std::string> BootUp::approximativeRegion() const
{
    const auto* f = facade();
    return f ? f->textValue("str_country") : std::nullopt;
}

// 0 covers both an unset value and a stored 0. Code that has to tell them apart asks the facade's
// isUnset, as initRoot does.
int BootUp::agree() const
{
    const auto* f = facade();
    return f ? f->intValue("int_agree").value_or(0) : 0;
}

std::optional<std::string> BootUp::os() const
{
    const auto* f = facade();
    return f ? f->textValue("str_os") : std::nullopt;
}

// ---- The sequence --------------------------------------------------------------------------

void BootUp::initRoot()
{
    // One frame event is enough; m_rootDone also guards against a second entry.
    m_frames.reset();
    if (m_rootDone)
        return;
    m_rootDone = true;
    // Holds the clip until the method returns, even if a callback run from here drops the other
    // owners.
    auto keep = sharedAs<BootUp>();
    rt::log("initRoot");
    services::AppGroup::init();

    auto& kit = PrivacyPolicy::INS();
    auto weak = weakAs<BootUp>();
    // Both callbacks are set before kit.init(), so they are in place for anything it triggers.
    // They capture weak pointers, so the facade does not keep the clip alive.
    kit.severStringLoaded = [weak] {
        if (auto self = weak.lock())
            self->hndSeverStringLoaded();
    };
    kit.allFormsClosedFun = [weak] {
        if (auto self = weak.lock())
            self->hndFormsClosed();
    };
    kit.btnConfigMagnetCorner = true;
    kit.popupSize = 1.19;
    kit.btnConfigSize = 0.75;
    kit.btnConfigBorder = -12;
    kit.init(rootClip(), STAGE_WIDTH, STAGE_HEIGHT);
    kit.show_EUbar = false;

    com::privacy::PlatformPrivacy platform;
    // Stored before the flow goes on, because startApp later decides on the installed-games scan
    // by os().
    kit.setGlobalValue("str_os", platform.platformOS());

    // When int_agree already has a value, even 0, the flow goes on at once without waiting for
    // allFormsClosedFun.
    if (!kit.isUnset("int_agree"))
        hndFormsClosed();
}

// Hides the loading bar; startApp shows it again once the consent flow is over.
void BootUp::hndSeverStringLoaded()
{
    if (auto* root = rootClip())
        if (auto* bar = root->getChildByName("bar_content"))
            bar->setVisible(false);
}

void BootUp::hndFormsClosed()
{
    auto keep = sharedAs<BootUp>();
    logTcf("TFC BEFORE", false);

    auto weak = weakAs<BootUp>();
    // Added before init(), which sends COMPLETED during its first call where the consent plug-in
    // is unsupported. requestIDFA then runs inside init(), and the direct call further down only
    // meets its guard.
    AdvertConsent::addEventListener(AdvertConsent::COMPLETED, {this, "requestIDFA"}, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->requestIDFA();
    });
    // Created this late on purpose of order: its age and region flags are taken from the consent
    // values as they stand at this call.
    AdvertConsent::init();

    const auto* f = facade();
    // int_fundingchoice 1 with int_skip_fundingchoice 0 runs the consent form, and 1 with 1 goes
    // straight to the advertising id. An unset int_fundingchoice compares unequal to 1 and takes
    // the last branch.
    if (f && f->intValue("int_fundingchoice") == 1) {
        rt::log("Will request consent from funding choice");
        rt::log("skip_fundingchoice : " + valueText("int_skip_fundingchoice"));
        if (auto* root = rootClip())
            root->setProp("preloaderActive", 1);
        if (nonZero("int_skip_fundingchoice")) {
            rt::log("skip_fundingchoice");
            requestIDFA();
        } else {
            // From here the flow waits for COMPLETED, which the listener above turns into
            // requestIDFA.
            AdvertConsent::instance().loadConsent();
        }
    } else {
        rt::log("No FundingChoices we use the old method to gather consent");
        requestIDFA();
    }
}

void BootUp::requestIDFA()
{
    // Reached from COMPLETED as well as by direct calls. The flag is set before anything else
    // runs, so a nested or repeated call stops here.
    if (m_requestedIDFA) {
        rt::log("ALREADY REQUESTED IFDA, WAIT MORE");
        return;
    }
    m_requestedIDFA = true;
    // The key has to match the one used in hndFormsClosed. After this, a later form run no longer
    // leads back here.
    AdvertConsent::removeEventListener(AdvertConsent::COMPLETED, {this, "requestIDFA"});
    rt::log("requestIDFA from BootUp");
    auto weak = weakAs<BootUp>();
    // The listener goes in before loadIDFA(), so an answer given during that call is heard too.
    AdId::addEventListener(AdId::IDFA_RECEIVED, {this, "startApp"}, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->startApp();
    });
    AdId::init();
    AdId::instance().loadIDFA();
}

// Ids are never logged: the lines that name one show "set" or "null".
void BootUp::startApp()
{
    if (m_startAppStarted)
        return;
    // Set before any work, because the dispatch and the service calls below can run other code
    // that might lead back here.
    m_startAppStarted = true;
    auto keep = sharedAs<BootUp>();
    rt::log("startApp() called");
    AdId::removeEventListener(AdId::IDFA_RECEIVED, {this, "startApp"});

    auto& kit = PrivacyPolicy::INS();
    m_advertiserId = AdId::hasInstance() ? AdId::instance().id() : std::nullopt;
    auto* a = appServices();
    // Null where the application services are unsupported; until this line the member holds "".
    m_trackingId = a ? std::optional<std::string>(a->deviceUniqueId()) : std::nullopt;
    rt::log(std::string("Application unique id : ") + setOrNull(m_trackingId));
    AdvertConsent::init().setTrackingId(m_trackingId);

    rt::log("Device OS : " + os().value_or("null"));
    rt::log("=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=");
    rt::log(std::string("Advertiser Id : ") + setOrNull(m_advertiserId));
    rt::log(std::string("Unique Id / Tracking Id : ") + setOrNull(m_trackingId));
    rt::log("unique_id from consent.php : " + valueText("int_unique_id_analytics_allowed"));

    // trackingEnabled() is true when tracking is limited or there is no id, hence the local name.
    // Writing 0 has to come before int_iba is read below: a stored 1 with limited tracking ends as
    // 0, so m_IBA is false and the refusal strings are chosen.
    const bool limited = AdId::hasInstance() && AdId::instance().trackingEnabled();
    if (limited)
        kit.setGlobalValue("int_iba", 0);
    rt::log(std::string("Tracking Enabled : ") + yesNo(limited) + " get int_iba value : " + valueText("int_iba"));
    rt::log("After int_iba value : " + valueText("int_iba"));
    // Only 1 counts. An unset int_iba compares unequal and gives false.
    m_IBA = kit.intValue("int_iba") == 1;

    // Without the funding-choice form, the purpose arrays for an EU user of consent age are set
    // from int_iba. Outside the EU or under age the rights do not depend on these arrays, so they
    // are left alone.
    if (kit.intValue("int_fundingchoice").value_or(0) == 0) {
        auto& consent = AdvertConsent::init();
        if (consent.gdprSupported() && consent.ageToConsent()) {
            if (nonZero("int_iba")) {
                rt::log("WE FORCE OLD CONFIG IBA");
                // "1" grants publisher purpose 1 only, and ten ones grant every legitimate
                // interest, so the storage, personalised-ads and measurement rights all become
                // true.
                consent.setPublisherConsent("1");
                consent.setPublisherLegitimateInterest("1111111111");
            } else {
                rt::log("WE FORCE OLD CONFIG NPA");
                // Both arrays become all false, which denies storage and with it both
                // personalised-ads rights; measurement then rests on the analytics value.
                consent.setPublisherConsent("0");
                consent.setPublisherLegitimateInterest("0");
            }
            // Called after the arrays have changed, so that the store can work from the new
            // rights.
            if (com::ombrix::OmbRix::inited())
                if (auto* installed = com::ombrix::OmbRix::storageInstalledGames())
                    installed->loadStorageRights();
        }
        if (com::ombrix::OmbRix::inited())
            logRights(" RESUME ");
    }

    auto* root = rootClip();
    // The bar is brought back once; a missing root or bar skips this without stopping the start.
    if (m_bootUpStarted) {
        m_bootUpStarted = false;
        if (auto* bar = root ? root->childAs<rt::MovieClip>("bar_content") : nullptr) {
            bar->setVisible(true);
            bar->gotoAndStop(1);
            if (const auto locTx = localization::rootLocTx(root)) {
                using K = localization::LocalizationGAMETITLE;
                locTx(bar->childAs<rt::TextField>("loading"), K::IDS_TR_LOADING, 1, true, "caseUp", true);
                locTx(bar->childAs<rt::TextField>("wait"), K::IDS_TR_PLEASE_WAIT, 1, true, "caseNo", true);
            }
        }
    }

    // Sent only now, when int_iba has its final value for this start.
    kit.makeCallbackToServer();
    rt::log("================================================================================");
    // An unset platform code also differs from "IOS", so the scan runs then too. Missing ids or
    // keys are passed as "".
    if (os() != "IOS")
        com::ombrix::OmbRix::scanInstalledGames(kit.textValue("str_app_ids").value_or(""),
                                                kit.textValue("str_keys").value_or(""));
    // adMob is null when there is no root or the root has no such property.
    auto adMob = root ? root->propAs<std::shared_ptr<services::AdMobAsV3>>("adMob") : nullptr;
    networkState = rt::make<services::NetworkInfoState>(adMob);

    // Handlers run inside this call, with the ids, m_IBA and networkState already set.
    dispatch(CONSENT_ACQUIRE);
    m_isInit = true;

    rt::log(" +++[CONSENT_ACQUIRE]:!!!!");
    rt::log("================================================================================");
    for (const char* name : {"int_iba", "str_country", "int_agree", "int_coppa", "int_coppa_eu", "int_coppa_wr",
                             "int_parental_check", "int_callback", "int_btn_consent", "str_content_rating",
                             "int_fundingchoice"})
        rt::log(std::string(name) + ": " + valueText(name));
    // The counterpart of the "TFC BEFORE" block, so that the log shows what the flow changed in
    // the stored keys.
    logTcf("TFC AFTER", true);
}

void BootUp::logRights(const std::string& heading) const
{
    const std::string bar(58, '=');
    const bool known = AdvertConsent::hasInstance();
    const AdvertConsent* c = known ? &AdvertConsent::instance() : nullptr;
    // Takes a pointer to a const bool member, so plain flags and computed rights go through the
    // same path. Before AdvertConsent exists each of them reads "false".
    auto right = [&](bool (AdvertConsent::*fn)() const) { return c ? yesNo((c->*fn)()) : "false"; };
    const auto* installed = com::ombrix::OmbRix::storageInstalledGames();
    log_trace(bar + heading + bar);
    log_trace(std::string("_ageToConsent : ") + right(&AdvertConsent::ageToConsent));
    log_trace(std::string("_allEnabled : ") + right(&AdvertConsent::allEnabled));
    log_trace(std::string("storageSupported : ") + right(&AdvertConsent::storageSupported));
    log_trace(std::string("createPersonalisedAdsSupported : ") + right(&AdvertConsent::createPersonalisedAdsSupported));
    log_trace(std::string("selectPersonalisedAdsSupported : ") + right(&AdvertConsent::selectPersonalisedAdsSupported));
    log_trace(std::string("measureAdPerformanceSupported : ") + right(&AdvertConsent::measureAdPerformanceSupported));
    log_trace(bar + " EXCEL " + bar);
    log_trace("Age : " + getContentRating());
    log_trace("Country : " + approximativeRegion().value_or("null"));
    log_trace("Agree : " + std::to_string(agree()));
    log_trace(std::string("Iba : ") + yesNo(isIBA()));
    log_trace("OS : " + os().value_or("null"));
    // The device id is taken from AdvertConsent, where startApp put it, so it reads "null" before
    // that object exists.
    log_trace(std::string("AdvertiserId : ") + setOrNull(m_advertiserId) + " == DeviceId : " +
              (c ? setOrNull(c->getTrackingId()) : "null"));
    log_trace(std::string("Device Transmis Ad Request : ") + right(&AdvertConsent::measureAdPerformanceSupported));
    // "0" marks that there is no store at all, as against "false" for a store that may not write.
    log_trace(std::string("StorageInstalledGames Enable Write : ") +
              (installed ? yesNo(installed->enabledWrite()) : "0"));
    log_trace(std::string("StorageInstalledGames Enable Read : ") + (installed ? yesNo(installed->enabledRead()) : "0"));
    log_trace(std::string("Coppa EU : ") + yesNo(isCoppaEU()));
    log_trace(std::string("Coppa US : ") + yesNo(isCoppa()));
    log_trace(std::string("Coppa WR : ") + yesNo(isCoppaWR()));
    log_trace(std::string("Admob TagForUnderAgeOfConsent : ") + yesNo(isCoppaEU()));
    log_trace(std::string("Admob TagForChildDirectedTreatment : ") + yesNo(isCoppa()));
    log_trace(std::string("Admob NonPersonalisedAds : ") + yesNo(isCoppaWR()));
    // The same pair of conditions as in AdvertConsent::loadConsent: EU region and under consent
    // age. For a region of "EU" with int_coppa at 1 it reads "true".
    log_trace(std::string("AdvertConsent setTagForUnderAgeOfConsent : ") +
              yesNo(c && c->gdprSupported() && !c->ageToConsent()));
    log_trace(bar + " END RESUME " + bar);
}

} // namespace boot
