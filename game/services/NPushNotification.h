#pragma once
// The push client, made by the root once consent is settled. It talks to the platform's push
// plug-in (services().plugins->push) and keeps the root's `preloaderActive` raised while the
// system's permission prompt is up.
#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class DisplayObject;
}

namespace services {

class NPushNotification final : public rt::EventDispatcher {
public:
    static std::shared_ptr<NPushNotification> create(rt::DisplayObject* root);
    NPushNotification();
    std::string className() const override { return "NPushNotification"; }

    void askAuthorisation();

private:
    void start(rt::DisplayObject* root);
    void setBusy(int value);
    void registerDevice();

    std::weak_ptr<rt::DisplayObject> m_root;
    rt::ListenerHandle m_authorisation, m_registered, m_failed, m_error;
};

} // namespace services
