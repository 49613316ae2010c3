#pragma once
// The push client, made by the root once consent is settled. It sets the platform's push
// plug-in up (FCM, nothing shown in the foreground, consent required), hands it the user's
// consent where the consent rights allow personalised ads, asks the system for permission,
// registers, and opens a store or web address a notification carries under "market_url".
// The root's `preloaderActive` stays raised while the permission prompt may be up.
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <vector>

namespace rt {
class DisplayObject;
class PushEvent;
} // namespace rt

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
    void authorisationHandler();
    void listenToService();
    void onNotification(const rt::PushEvent& e);

    std::weak_ptr<rt::DisplayObject> _rootMc;
    rt::ListenerHandle m_authorisation;
    std::vector<rt::ListenerHandle> m_service;
};

} // namespace services
