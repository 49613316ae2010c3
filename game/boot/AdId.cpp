/*
 * Fetches the advertising identifier through the platform plugin and reports the outcome to
 * listeners as IDFA_RECEIVED, with or without an id. One shared instance is made by init, which
 * must come before instance. The dispatcher is stored apart from it, so listeners can be added
 * earlier. loadIDFA subscribes to the plugin's answer and then acts on the authorisation status;
 * plugin and timer callbacks hold the instance weakly and do nothing once it is gone.
 */
#include "game/boot/AdId.h"

#include "game/boot/BootUp.h"
#include "game/com/privacy/PrivacyPolicy.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/plugins/AdvertisingId.h"
#include "runtime/plugins/Plugins.h"

#include <stdexcept>

namespace boot {
namespace {

// The pointer is allocated once and never deleted, so it stays usable during program exit,
// whatever the order in which statics are destroyed.
std::shared_ptr<AdId>& slot()
{
    static auto* s = new std::shared_ptr<AdId>;
    return *s;
}

// Unlike slot(), this one always holds an object: it starts with a dispatcher, and a reset swaps
// in a new one.
std::shared_ptr<rt::EventDispatcher>& dispatcherSlot()
{
    static auto* d = new std::shared_ptr<rt::EventDispatcher>(std::make_shared<rt::EventDispatcher>());
    return *d;
}

// Null covers three cases: no plugin set, no advertising plugin in it, or one that reports itself
// unsupported. Callers need a single check.
rt::AdvertisingId* plugin()
{
    auto* p = rt::services().plugins;
    auto* a = p ? p->advertisingId.get() : nullptr;
    return a && a->isSupported() ? a : nullptr;
}

// A missing policy instance and a missing value both count as zero, so a flag is off until it is
// known.
bool nonZero(const char* name)
{
    return com::privacy::PrivacyPolicy::hasInstance() &&
           com::privacy::PrivacyPolicy::INS().intValue(name).value_or(0) != 0;
}

} // namespace

AdId& AdId::init()
{
    if (!slot()) {
        slot() = std::make_shared<AdId>(Pass{});
        slot()->log_trace("AdId called Constructor");
    }
    return *slot();
}

AdId& AdId::instance()
{
    if (!slot())
        throw std::logic_error("Call init method first");
    return *slot();
}

bool AdId::hasInstance() { return slot() != nullptr; }
bool AdId::isSupported() { return plugin() != nullptr; }

// Listeners go too, since they hang on the dispatcher that is replaced here.
void AdId::resetForTests()
{
    slot().reset();
    dispatcherSlot() = std::make_shared<rt::EventDispatcher>();
}

rt::EventDispatcher& AdId::dispatcher() { return *dispatcherSlot(); }

void AdId::addEventListener(std::string_view type, rt::ListenerKey key, rt::Listener fn)
{
    dispatcher().addEventListener(type, std::move(key), std::move(fn));
}

void AdId::removeEventListener(std::string_view type, const rt::ListenerKey& key)
{
    dispatcher().removeEventListener(type, key);
}

bool AdId::hasEventListener(std::string_view type) { return dispatcher().hasEventListener(type); }

bool AdId::dispatchEvent(std::string_view type)
{
    // Holds the dispatcher for the whole dispatch, so a listener that replaces it does not destroy
    // it while it is running.
    auto keep = dispatcherSlot();
    return keep->dispatch(type);
}

AdId::AdId(Pass) {}
AdId::~AdId() = default;

void AdId::log_trace(const std::string& message) const { rt::log("[AdId] " + message); }

// The fields are set before the event goes out, so a listener that reads them sees the final
// state.
void AdId::noId()
{
    m_id.reset();
    m_trackingEnabled = true;
    dispatchEvent(IDFA_RECEIVED);
}

void AdId::requestId()
{
    if (auto* a = plugin())
        a->requestAdvertisingId();
}

// 1. Unsupported: no id, at once.
// 2. By the authorisation status: not determined asks the prompt only on iOS, when the form
//    is skipped and no child rule forbids it; authorised waits at most 5 s for the id;
//    denied gives no id; restricted asks for the id.
void AdId::loadIDFA()
{
    // noId below calls listeners directly, and one of them may empty the slot; this copy keeps the
    // instance alive until the method returns.
    auto keep = slot();
    auto* a = plugin();
    if (!a) {
        log_trace("IDFA not supported");
        noId();
        return;
    }
    log_trace("IDFA is supported");
    log_trace("IDFA Supported: true");
    log_trace("IDFA Version:   " + a->version());
    auto weak = weakAs<AdId>();
    // Subscribed before any request, so an immediate answer is not missed. It stays subscribed, so
    // an id arriving after the fallback has fired sends IDFA_RECEIVED a second time. The log says
    // only whether an identifier is set, not its value.
    m_idAnswer = a->listen(rt::AdvertisingIdEvent::ID_RECEIVED, [weak](rt::Event& e) {
        auto self = weak.lock();
        auto* ae = dynamic_cast<rt::AdvertisingIdEvent*>(&e);
        if (!self || !ae)
            return;
        self->log_trace(std::string("identifier: ") + (ae->identifier ? "set" : "null"));
        self->log_trace(std::string("limit ad tracking: ") + (ae->limitAdTracking ? "true" : "false"));
        self->m_id = ae->identifier;
        self->m_trackingEnabled = ae->limitAdTracking;
        self->dispatchEvent(IDFA_RECEIVED);
    });
    const auto status = a->authorisationStatus();
    log_trace("IDFA Authorisation Status : " + std::string(rt::trackingAuthorisationName(status)));
    switch (status) {
    case rt::TrackingAuthorisation::NotDetermined: {
        log_trace("rackingAuthorisationStatus.NOT_DETERMINED");
        const auto* b = BootUp::hasInstance() ? &BootUp::instance() : nullptr;
        const bool ios = b && b->os() == "IOS";
        const bool skipped = nonZero("int_skip_fundingchoice") || nonZero("int_skip_fundingchoice_idfa_form");
        const bool child = b && (b->isCoppaEU() || b->isCoppa() || b->isCoppaWR());
        // Either skip flag is enough. Under a child rule the prompt also needs a non-zero
        // int_ask_idfa. Without a BootUp instance ios is false, so the result is no id.
        if (ios && skipped && (!child || nonZero("int_ask_idfa"))) {
            log_trace("Ask For Authorization we skip funding choice");
            m_authorisation = a->listen(rt::AdvertisingIdEvent::AUTHORISATION, [weak](rt::Event& e) {
                auto self = weak.lock();
                auto* ae = dynamic_cast<rt::AdvertisingIdEvent*>(&e);
                if (self && ae)
                    self->onAuthorisation(int(ae->status));
            });
            a->requestAuthorisation();
        } else {
            noId();
        }
        break;
    }
    case rt::TrackingAuthorisation::Authorised:
        log_trace("authorised status here");
        m_timer = std::make_shared<rt::Timer>(kFallbackTickMs, kFallbackTicks);
        m_timerDone = m_timer->listen(rt::TimerEvent::TIMER_COMPLETE, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->onTimerEnd();
        });
        requestId();
        m_timer->start();
        log_trace("wait for idfa complete");
        break;
    case rt::TrackingAuthorisation::Denied:
        noId();
        break;
    case rt::TrackingAuthorisation::Restricted:
        requestId();
        break;
    }
}

void AdId::onAuthorisation(int status)
{
    // Drops the subscription first, so one prompt gets one answer.
    m_authorisation.reset();
    const auto s = rt::TrackingAuthorisation(status);
    log_trace("Authorization received : " + std::string(rt::trackingAuthorisationName(s)));
    if (s == rt::TrackingAuthorisation::NotDetermined || s == rt::TrackingAuthorisation::Denied)
        noId();
    else
        requestId();
}

// The timer is left running when the id comes first; its end then only logs.
void AdId::onTimerEnd()
{
    log_trace("Timer stopped");
    // m_id is empty when no answer came and also when the answer carried no identifier; both end
    // in noId.
    if (!m_id) {
        log_trace("Timer triggered, IDFA is still NULL FORCE DISPATCH event");
        noId();
    }
}

} // namespace boot
