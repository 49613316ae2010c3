#include "game/services/NPushNotification.h"

#include "runtime/core/Services.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/PushNotifications.h"
#include "runtime/plugins/Reachability.h"

namespace services {
namespace {

rt::PushNotifications* push()
{
    auto* p = rt::services().plugins;
    auto* n = p ? p->push.get() : nullptr;
    return n && n->isSupported() ? n : nullptr;
}

bool offline()
{
    auto* p = rt::services().plugins;
    auto* r = p ? p->reachability.get() : nullptr;
    return r && r->isSupported() && !r->isReachable();
}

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
    m_root = root ? root->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    auto* n = push();
    if (!n)
        return;
    rt::PushConfiguration configuration;
    configuration.serviceType = "FCM";
    configuration.showNotificationsInForeground = false;
    configuration.requireUserConsent = true;
    n->setup(configuration);

    auto weak = weakAs<NPushNotification>();
    m_authorisation = n->listen(rt::PushEvent::AUTHORISATION_CHANGED, [weak](rt::Event& e) {
        auto self = weak.lock();
        auto* pe = dynamic_cast<rt::PushEvent*>(&e);
        if (!self || !pe)
            return;
        self->setBusy(0);
        if (pe->status == rt::PushAuthorisation::Authorised || pe->status == rt::PushAuthorisation::Provisional)
            self->registerDevice();
    });
    auto registrationEnded = [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->setBusy(0);
    };
    m_registered = n->listen(rt::PushEvent::REGISTER_SUCCESS, registrationEnded);
    m_failed = n->listen(rt::PushEvent::REGISTER_FAILED, registrationEnded);
    m_error = n->listen(rt::PushEvent::ERROR, registrationEnded);
}

void NPushNotification::setBusy(int value)
{
    if (auto root = m_root.lock())
        root->setProp("preloaderActive", value);
}

void NPushNotification::registerDevice()
{
    if (auto* n = push())
        n->registerDevice();
}

void NPushNotification::askAuthorisation()
{
    auto* n = push();
    if (!n || offline())
        return;
    n->setUserConsent(true);
    setBusy(1);
    switch (n->authorisationStatus()) {
    case rt::PushAuthorisation::Authorised:
    case rt::PushAuthorisation::Provisional:
        setBusy(0);
        registerDevice();
        break;
    case rt::PushAuthorisation::NotDetermined:
        n->requestAuthorisation();
        break;
    case rt::PushAuthorisation::Denied:
        setBusy(0);
        break;
    }
}

} // namespace services
