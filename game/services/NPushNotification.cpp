/*
 * Drives the push plug-in from set-up through permission to registration and received messages.
 * create() configures the plug-in, and a later askAuthorisation() gives consent and enters
 * authorisationHandler(), which acts on the current status and runs again on each change of it.
 * Once the status is Authorised, the service listeners are attached and the device is registered.
 * Along the way the root's "preloaderActive" property is raised and lowered to match the step in
 * progress. The callbacks hold weak references, so they do not keep the client alive.
 */
#include "game/services/NPushNotification.h"

#include "game/boot/AdvertConsent.h"
#include "game/boot/BootUp.h"
#include "game/services/NetworkInfoState.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/net/Url.h"
#include "runtime/net/UrlOpener.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/PushNotifications.h"
#include "runtime/plugins/Reachability.h"
#include "runtime/storage/Value.h"

#include <string>

namespace services {
namespace {

rt::PushNotifications* pushPlugin()
{
    auto* p = rt::services().plugins;
    return p ? p->push.get() : nullptr;
}

// The plug-in only where it is supported. start() uses pushPlugin() instead, because it calls
// startCore() before it asks about support.
rt::PushNotifications* push()
{
    auto* n = pushPlugin();
    return n && n->isSupported() ? n : nullptr;
}

void log(const std::string& message) { rt::log("[NPushNotification] " + message); }

std::string boolText(bool v) { return v ? "true" : "false"; }

// The boot sequence's watcher answers when there is one; otherwise the plug-in is asked directly.
// No reachability plug-in counts as connected, so a platform without one is not shut out of push.
bool isConnected()
{
    if (boot::BootUp::hasInstance() && boot::BootUp::instance().networkState)
        return boot::BootUp::instance().networkState->isConnected();
    auto* p = rt::services().plugins;
    auto* r = p ? p->reachability.get() : nullptr;
    return !r || !r->isSupported() || r->isReachable();   // As the watcher answers.
}

bool selectPersonalised()
{
    return boot::AdvertConsent::hasInstance() && boot::AdvertConsent::instance().selectPersonalisedAdsSupported();
}

// Renders the flag for the log: "null" when the root is gone or the property is unset, the number
// or truth value when it holds an int or a bool, and "?" for another type. setBusy() stores an
// int, so its 1 prints as "1".
std::string rootFlag(const std::weak_ptr<rt::DisplayObject>& root)
{
    auto r = root.lock();
    const std::any* v = r ? r->prop("preloaderActive") : nullptr;
    if (!v || !v->has_value())
        return "null";
    if (const int* i = std::any_cast<int>(v))
        return std::to_string(*i);
    if (const bool* b = std::any_cast<bool>(v))
        return boolText(*b);
    return "?";
}

void banner(const std::string& title, const rt::PushEvent& e, const std::string& extra)
{
    const std::string bar(50, '=');
    rt::log(bar + title + bar + " : [" + e.notificationType + "]" + extra + " state=" + e.applicationState +
            " startup=" + boolText(e.startup));
}

void closing() { rt::log(std::string(234, '=')); }

} // namespace

std::shared_ptr<NPushNotification> NPushNotification::create(rt::DisplayObject* root)
{
    auto client = std::make_shared<NPushNotification>();
    client->start(root);
    return client;
}

NPushNotification::NPushNotification() = default;

void NPushNotification::start(rt::DisplayObject* root)
{
    _rootMc = root ? root->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    auto* n = pushPlugin();
    if (!n)
        return;
    // An error from startCore() is logged but does not end the start; the support check below
    // decides whether set-up goes on.
    if (auto error = n->startCore())
        log(*error);
    if (!n->isSupported())
        return;
    log("service push notification set");
    rt::PushConfiguration configuration;
    configuration.serviceType = "FCM";
    configuration.showNotificationsInForeground = false;
    // Pairs with setUserConsent(true) in askAuthorisation(), which is reached only when the
    // consent rights allow personalised ads.
    configuration.requireUserConsent = true;
    n->setup(configuration);
}

void NPushNotification::setBusy(int value)
{
    if (auto root = _rootMc.lock())
        root->setProp("preloaderActive", value);
}

void NPushNotification::askAuthorisation()
{
    const bool connected = isConnected();
    log("askAuthorisation : is connected  : " + boolText(connected));
    auto* n = push();
    // Being offline ends here too, with the same log text as a missing plug-in. Nothing is retried
    // from this method, so the caller has to ask again later.
    if (!n || !connected) {
        log("Firebase not supported");
        return;
    }
    const bool hasBoot = boot::BootUp::hasInstance();
    log("startFirebase is init : " + boolText(hasBoot && boot::BootUp::instance().isInit()));
    log("is IBA : " + boolText(hasBoot && boot::BootUp::instance().isIBA()));
    const bool right = selectPersonalised();
    log("AdvertConsent.instance.selectPersonalisedAdsSupported()  : " + boolText(right));
    if (!right)
        return;
    // Listening starts before consent is given and permission requested, so a change caused by
    // either step finds its handler. The handle is a member because the answer to the prompt comes
    // after this method has returned.
    m_authorisation = n->listen(rt::PushEvent::AUTHORISATION_CHANGED, [weak = weakAs<NPushNotification>()](rt::Event&) {
        if (auto self = weak.lock())
            self->authorisationHandler();
    });
    n->setUserConsent(true);
    log("root Mc 1 : " + rootFlag(_rootMc));
    setBusy(1);
    // Called directly to act on the status as it stands: a user who decided in an earlier run may
    // cause no change event now. Authorised therefore registers at once, while NotDetermined
    // brings up the prompt and the change event leads back here.
    authorisationHandler();
}

void NPushNotification::authorisationHandler()
{
    auto* n = push();
    if (!n)
        return;
    const auto status = n->authorisationStatus();
    log("Authorization Changed");
    log("push : " + std::string(rt::pushAuthorisationName(status)));
    switch (status) {
    case rt::PushAuthorisation::Authorised:
        log("authorized");
        setBusy(0);
        // Listeners go on before registerDevice(), so that the registration events it sets off are
        // heard.
        listenToService();
        n->registerDevice();
        break;
    case rt::PushAuthorisation::NotDetermined:
        log("not determined");
        log("root Mc 2: " + rootFlag(_rootMc));
        // The flag stays up while the system's question is open; the next pass through this
        // handler lowers it when the status is Authorised or Denied.
        setBusy(1);
        n->requestAuthorisation();
        break;
    case rt::PushAuthorisation::Denied:
        log("denied");
        setBusy(0);
        break;
    default:
        // No prompt waits for an answer now: the flag must not stay up for the run.
        log("status not handled, nothing registered: " + std::string(rt::pushAuthorisationName(status)));
        setBusy(0);
        break;
    }
}

void NPushNotification::listenToService()
{
    auto* n = push();
    // The handler can see Authorised more than once. A filled m_service means the listeners are in
    // place, and adding them again would handle each notification twice.
    if (!n || !m_service.empty())
        return;
    auto weak = weakAs<NPushNotification>();
    // This helper borrows the locals by reference and is used only inside this function. The inner
    // callback outlives it, so that one copies weak and fn.
    auto on = [&](const char* type, std::function<void(NPushNotification&, const rt::PushEvent&)> fn) {
        m_service.push_back(n->listen(type, [weak, fn](rt::Event& e) {
            auto self = weak.lock();
            auto* pe = dynamic_cast<rt::PushEvent*>(&e);
            // An event that is not a PushEvent, or one arriving after the client is gone, is
            // ignored.
            if (self && pe)
                fn(*self, *pe);
        }));
    };
    on(rt::PushEvent::NOTIFICATION, [](NPushNotification& self, const rt::PushEvent& e) { self.onNotification(e); });
    on(rt::PushEvent::NOTIFICATION_SELECTED, [](NPushNotification&, const rt::PushEvent& e) {
        banner(" Notification View ", e, "");
        rt::log(e.payload);
        closing();
    });
    on(rt::PushEvent::NOTIFICATION_ACTION, [](NPushNotification&, const rt::PushEvent& e) {
        banner(" Notification Action ", e, " identifier=" + e.identifier);
        rt::log(e.payload);
        closing();
    });
    on(rt::PushEvent::NOTIFICATION_GROUP_SELECTED, [](NPushNotification&, const rt::PushEvent& e) {
        banner(" Notification Group View ", e, " groupKey=" + e.groupKey);
        // Only the last payload of the group is logged, or "null" when the group carries none.
        rt::log("PAYLOAD: " + (e.payloads.empty() ? std::string("null") : e.payloads.back()));
        closing();
    });
    on(rt::PushEvent::REGISTERING, [](NPushNotification&, const rt::PushEvent&) { log("Registration started"); });
    on(rt::PushEvent::REGISTER_SUCCESS, [](NPushNotification& self, const rt::PushEvent&) {
        self.setBusy(0);
        log("Registration succeeded");
    });
    on(rt::PushEvent::REGISTRATION_CHANGED, [](NPushNotification& self, const rt::PushEvent&) {
        self.setBusy(0);
        log("Registration ID has changed");
    });
    on(rt::PushEvent::REGISTER_FAILED, [](NPushNotification& self, const rt::PushEvent&) {
        self.setBusy(0);
        log("Registration failed");
    });
    on(rt::PushEvent::ERROR, [](NPushNotification& self, const rt::PushEvent& e) {
        self.setBusy(0);
        log("Registration error: " + e.data);
    });
}

// Only a text the URL opener accepts is opened; anything else is logged and dropped.
void NPushNotification::onNotification(const rt::PushEvent& e)
{
    banner(" Notification Received ", e, "");
    // Parsing is told not to throw; malformed text comes back as discarded, and then only the
    // banner and the closing line are logged.
    const auto payload = rt::Value::parse(e.payload, nullptr, false);
    if (!payload.is_discarded()) {
        // value() is asked for only on an object, since a payload such as 5 or [1] has no keys. A
        // missing "market_url" gives null, which is logged but not reported as dropped, whereas an
        // empty string or a number is.
        const rt::Value url = payload.is_object() ? payload.value("market_url", rt::Value()) : rt::Value();
        log("market_url : " + (url.is_string() ? url.get<std::string>() : url.dump()));
        // The type is tested first because get<std::string>() needs a string; the scheme test then
        // decides whether the opener sees the address.
        if (url.is_string() && !url.get<std::string>().empty() &&
            rt::UrlOpener::isOpenableScheme(rt::urlScheme(url.get<std::string>()))) {
            if (auto* opener = rt::services().urlOpener)
                (void)opener->open(url.get<std::string>());
        } else if (!url.is_null()) {
            log("market_url is not an address to open; dropped");
        }
        rt::log(e.payload);
    }
    closing();
}

} // namespace services
