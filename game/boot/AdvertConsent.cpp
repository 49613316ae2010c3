/*
 * Keeps one consent object beside a class-wide dispatcher, and answers the rights questions from
 * three flags set at start and purpose arrays that later calls refill. A form run moves through
 * plug-in events: loadConsent asks for an info update, onUpdateSuccess loads the form,
 * onFormLoaded shows it if the status is the wanted one, and onDismissed ends the run. Where a
 * path reloads the TCF strings it does so before COMPLETED, so that listeners read the new rights.
 * BootUp's consent values have to be in place before init(), because the flags are not worked out
 * again.
 */
#include "game/boot/AdvertConsent.h"

#include "game/boot/BootUp.h"
#include "game/com/privacy/PrivacyPolicy.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/plugins/ApplicationServices.h"
#include "runtime/plugins/ConsentInformation.h"
#include "runtime/plugins/Plugins.h"

#include <stdexcept>

namespace boot {
namespace {

// The pointer lives on the heap and is never deleted, so no destructor of the held object runs
// during static teardown at exit.
std::shared_ptr<AdvertConsent>& slot()
{
    static auto* s = new std::shared_ptr<AdvertConsent>;
    return *s;
}

// Held apart from the object, so listeners can be added before init() and hear a COMPLETED sent
// from inside it.
std::shared_ptr<rt::EventDispatcher>& dispatcherSlot()
{
    static auto* d = new std::shared_ptr<rt::EventDispatcher>(std::make_shared<rt::EventDispatcher>());
    return *d;
}

// Null when there are no plug-ins, no consent plug-in or no support on this platform, so callers
// need a single check.
rt::ConsentInformation* consentPlugin()
{
    auto* p = rt::services().plugins;
    auto* c = p ? p->consent.get() : nullptr;
    return c && c->isSupported() ? c : nullptr;
}

rt::ApplicationServices* appServices()
{
    auto* p = rt::services().plugins;
    auto* a = p ? p->applicationServices.get() : nullptr;
    return a && a->isSupported() ? a : nullptr;
}

// A missing key and missing application services both give "", which purposesFrom turns into ten
// false entries.
std::string tcfText(const char* key)
{
    auto* a = appServices();
    return a ? a->keyValueStore().getString(key).value_or("") : std::string();
}

} // namespace

AdvertConsent& AdvertConsent::init()
{
    if (!slot()) {
        // The slot is filled before start() runs, because start() may send COMPLETED and a handler
        // that calls init() or instance() must find this object.
        slot() = std::make_shared<AdvertConsent>(Pass{});
        auto keep = slot();
        keep->start();
    }
    return *slot();
}

AdvertConsent& AdvertConsent::instance()
{
    if (!slot())
        throw std::logic_error("Call init method first");
    return *slot();
}

bool AdvertConsent::hasInstance() { return slot() != nullptr; }

bool AdvertConsent::isSupported() { return consentPlugin() != nullptr; }

void AdvertConsent::resetForTests()
{
    slot().reset();
    dispatcherSlot() = std::make_shared<rt::EventDispatcher>();
}

rt::EventDispatcher& AdvertConsent::dispatcher() { return *dispatcherSlot(); }

void AdvertConsent::addEventListener(std::string_view type, rt::ListenerKey key, rt::Listener fn)
{
    dispatcher().addEventListener(type, std::move(key), std::move(fn));
}

void AdvertConsent::removeEventListener(std::string_view type, const rt::ListenerKey& key)
{
    dispatcher().removeEventListener(type, key);
}

bool AdvertConsent::hasEventListener(std::string_view type) { return dispatcher().hasEventListener(type); }

bool AdvertConsent::dispatchEvent(std::string_view type)
{
    // The local copy keeps the dispatcher alive through the dispatch, even if a handler calls
    // resetForTests() and replaces it.
    auto keep = dispatcherSlot();
    return keep->dispatch(type);
}

AdvertConsent::AdvertConsent(Pass) {}

AdvertConsent::~AdvertConsent() = default;

// The three flags are fixed here, from the consent values as they stand now.
void AdvertConsent::start()
{
    const bool hasBoot = BootUp::hasInstance();
    const auto& b = hasBoot ? &BootUp::instance() : nullptr;
    // One non-zero flag is enough. With only int_coppa_eu at 1, m_ageToConsent and m_allEnabled
    // are both false; without a BootUp object the user counts as of age.
    const bool coppa = b && (b->isCoppaWR() || b->isCoppa() || b->isCoppaEU());
    m_ageToConsent = !coppa;
    // An unset region compares unequal to "EU" and so counts as outside it; with no age flag set,
    // everything is then enabled.
    m_gdprSupported = b && b->approximativeRegion() == "EU";
    m_allEnabled = !m_gdprSupported && m_ageToConsent;
    // Must come before complete(), whose handlers may ask for rights that depend on these arrays.
    loadTFCSettings();
    if (!isSupported())
        complete();
    const auto country = b ? b->approximativeRegion() : std::nullopt;
    log("country code : " + country.value_or("null"));
}

void AdvertConsent::log(const std::string& message) const
{
    rt::log(std::string(78, '=') + " [AdvertConsent] " + message);
}

void AdvertConsent::complete() { dispatchEvent(COMPLETED); }

// "1011" gives true, false, true, true and six times false. Characters past the tenth are ignored,
// and anything but '1' is false.
AdvertConsent::Purposes AdvertConsent::purposesFrom(const std::string& text)
{
    Purposes p{};
    for (std::size_t i = 0; i < p.size() && i < text.size(); ++i)
        p[i] = text[i] == '1';
    return p;
}

void AdvertConsent::loadTFCSettings()
{
    // Without application services the arrays keep what they hold. With them, all three are
    // overwritten, including values placed by the setters, and a key that is not stored clears its
    // array.
    if (!appServices())
        return;
    m_publisherConsent = purposesFrom(tcfText("IABTCF_PublisherConsent"));
    m_publisherLegitimateInterest = purposesFrom(tcfText("IABTCF_PublisherLegitimateInterests"));
    m_advertSpecialFeatures = purposesFrom(tcfText("IABTCF_SpecialFeaturesOptIns"));
}

void AdvertConsent::setPublisherConsent(const std::string& purposes) { m_publisherConsent = purposesFrom(purposes); }
void AdvertConsent::setPublisherLegitimateInterest(const std::string& purposes)
{
    m_publisherLegitimateInterest = purposesFrom(purposes);
}
void AdvertConsent::setAdvertSpecialFeatures(const std::string& purposes)
{
    m_advertSpecialFeatures = purposesFrom(purposes);
}

int AdvertConsent::consentStatus() const
{
    auto* c = consentPlugin();
    const int status = c ? int(c->consentStatus()) : -1;
    log("get consent status : " + std::to_string(status));
    return status;
}

// Every path ends in exactly one "COMPLETED". The plug-in's listeners are installed once and
// stay; a second run adds no copy of them.
void AdvertConsent::loadConsent(int wantedStatus)
{
    // Kept in a member because the comparison happens later, in onFormLoaded, after two plug-in
    // answers.
    m_showStatus = wantedStatus;
    auto* c = consentPlugin();
    if (!c) {
        loadTFCSettings();
        complete();
        return;
    }
    rt::log("Adverts is supported");
    rt::log("Show Consent Status : " + std::to_string(wantedStatus));
    rt::ConsentRequestParameters parameters;
    const auto* b = BootUp::hasInstance() ? &BootUp::instance() : nullptr;
    // The tag needs both conditions: an under-age user outside the EU is asked about without it.
    if (b && b->approximativeRegion() == "EU" && !m_ageToConsent) {
        rt::log("[AdvertConsent] setTagForUnderAgeOfConsent() : true");
        parameters.tagForUnderAgeOfConsent = true;
    }
    // The listeners hold weak pointers, so a registration in the plug-in does not keep this object
    // alive, and an answer after its end does nothing.
    auto weak = weakAs<AdvertConsent>();
    // The two update listeners are installed together, so the state of the first stands for both.
    if (!m_updateOk.isActive()) {
        m_updateOk = c->listen(rt::ConsentEvent::INFO_UPDATE_SUCCESS, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->onUpdateSuccess();
        });
        m_updateFailed = c->listen(rt::ConsentEvent::INFO_UPDATE_FAILURE, [weak](rt::Event& e) {
            auto self = weak.lock();
            if (!self)
                return;
            // An event of another type is logged with code 0 and an empty message, and the run
            // still completes.
            auto* ce = dynamic_cast<rt::ConsentEvent*>(&e);
            self->log("ERROR: [" + std::to_string(ce ? ce->errorCode : 0) + "] " + (ce ? ce->errorMessage : ""));
            self->complete();
        });
    }
    c->requestInfoUpdate(parameters);
}

void AdvertConsent::onUpdateSuccess()
{
    log("SUCCESS: _consentInformation Success");
    auto* c = consentPlugin();
    if (c && c->isConsentFormAvailable()) {
        log("SUCCESS: consent Available");
        auto weak = weakAs<AdvertConsent>();
        // Same rule as for the update listeners: one check covers the pair, and a later run finds
        // them in place.
        if (!m_formOk.isActive()) {
            m_formOk = c->listen(rt::ConsentEvent::FORM_LOAD_SUCCESS, [weak](rt::Event&) {
                if (auto self = weak.lock())
                    self->onFormLoaded();
            });
            m_formFailed = c->listen(rt::ConsentEvent::FORM_LOAD_FAILURE, [weak](rt::Event&) {
                if (auto self = weak.lock())
                    self->complete();
            });
        }
        c->loadForm();
        return;
    }
    log("FAILED: consent NOT Available");
    loadTFCSettings();
    complete();
}

void AdvertConsent::onFormLoaded()
{
    auto* c = consentPlugin();
    const int status = c ? int(c->consentStatus()) : -1;
    log("consentLoadFormSuccessHandler() consent status returned : " + std::to_string(status));
    // With the default of 2, a returned status of 2 shows the form; any other ends the run with
    // the strings as stored.
    if (c && status == m_showStatus) {
        auto weak = weakAs<AdvertConsent>();
        // Listening starts before showForm(), so that the dismissal cannot arrive unheard.
        m_dismissed = c->listen(rt::ConsentEvent::FORM_DISMISSED, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->onDismissed();
        });
        c->showForm();
        return;
    }
    loadTFCSettings();
    complete();
}

void AdvertConsent::onDismissed()
{
    // The listener belongs to one showing of the form; onFormLoaded installs a new one for the
    // next.
    m_dismissed.reset();
    // int_agree is written before complete(), so COMPLETED handlers already read 1.
    if (com::privacy::PrivacyPolicy::hasInstance())
        com::privacy::PrivacyPolicy::INS().setGlobalValue("int_agree", 1);
    loadTFCSettings();
    complete();
}

void AdvertConsent::showConsentForm()
{
    if (auto* c = consentPlugin())
        c->showForm();
}

// Outside the EU the answer is true at any age, through the first return or the last. In the EU it
// is false under consent age, and otherwise needs purpose 1 in either array.
bool AdvertConsent::storageSupported() const
{
    if (m_allEnabled)
        return true;
    if (m_gdprSupported && m_ageToConsent && (m_publisherConsent[0] || m_publisherLegitimateInterest[0]))
        return true;
    return !m_gdprSupported && !m_ageToConsent;
}

bool AdvertConsent::createPersonalisedAdsSupported() const
{
    if (m_allEnabled)
        return true;
    // Index 2 is purpose 3. In the EU and of age, publisher consent "1" with legitimate interest
    // "001" passes: storage through the first, this right through the second.
    if (m_gdprSupported && m_ageToConsent && storageSupported() && m_publisherLegitimateInterest[2])
        return true;
    return !m_gdprSupported && !m_ageToConsent;
}

bool AdvertConsent::selectPersonalisedAdsSupported() const
{
    if (m_allEnabled)
        return true;
    if (m_gdprSupported && m_ageToConsent && storageSupported() && basicAdsSupported() &&
        m_publisherLegitimateInterest[3])
        return true;
    return !m_gdprSupported && !m_ageToConsent;
}

bool AdvertConsent::measureAdPerformanceSupported() const
{
    if (m_allEnabled)
        return true;
    if (m_gdprSupported && m_ageToConsent && storageSupported() && m_publisherLegitimateInterest[6])
        return true;
    // Unlike the other rights, the fallback here is the analytics value, whatever the region or
    // age; without a BootUp object it is false.
    return BootUp::hasInstance() && BootUp::instance().isUniqueIdAnalyticsAllowed();
}

} // namespace boot
