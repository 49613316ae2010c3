/*
 * Calls are logged and their arguments kept, while events leave through fire(), which keeps status
 * in step with them. The scripted answers to a prompt or a registration are captured when the
 * request is made and sent by a deferred callback.
 */
#include "runtime/testing/FakePushNotifications.h"

#include "runtime/plugins/Deliver.h"

#include <algorithm>

namespace rt::testing {

int FakePushNotifications::count(std::string_view call) const { return int(std::count(calls.begin(), calls.end(), call)); }

void FakePushNotifications::deliverNotification(std::string payload, std::string applicationState, bool startup)
{
    PushEvent e(PushEvent::NOTIFICATION);
    e.notificationType = "notification";
    e.payload = std::move(payload);
    e.applicationState = std::move(applicationState);
    e.startup = startup;
    fire(e);
}

void FakePushNotifications::fire(PushEvent& event)
{
    // Updated before the dispatch, so a listener that calls authorisationStatus() already gets the
    // new value.
    if (event.type() == PushEvent::AUTHORISATION_CHANGED)
        status = event.status;
    dispatchEvent(event);
}

std::optional<std::string> FakePushNotifications::startCore()
{
    calls.push_back("startCore");
    return startCoreError;
}

void FakePushNotifications::setup(const PushConfiguration& c)
{
    calls.push_back("setup");
    configuration = c;
}

void FakePushNotifications::setUserConsent(bool granted)
{
    calls.push_back("setUserConsent");
    consents.push_back(granted);
}

void FakePushNotifications::requestAuthorisation()
{
    calls.push_back("requestAuthorisation");
    // The answer is copied into the callback, so a later change of promptAnswer affects only later
    // requests.
    if (promptAnswer)
        deliverLater(weakAs<FakePushNotifications>(), [answer = *promptAnswer](FakePushNotifications& self) {
            PushEvent e(PushEvent::AUTHORISATION_CHANGED);
            e.status = answer;
            self.fire(e);
        });
}

void FakePushNotifications::registerDevice()
{
    calls.push_back("registerDevice");
    if (!registrationAnswer)
        return;
    // Copied into a string, so neither a changed registrationAnswer nor the lifetime of the text
    // it points to matters by the time the callback runs.
    deliverLater(weakAs<FakePushNotifications>(), [answer = std::string(registrationAnswer)](FakePushNotifications& self) {
        PushEvent registering(PushEvent::REGISTERING);
        self.fire(registering);
        PushEvent outcome(answer);
        // The event type is compared as text: REGISTER_SUCCESS carries the token, and whatever
        // other type the test scripted carries the error text.
        outcome.data = answer == PushEvent::REGISTER_SUCCESS ? "fake-token" : "fake registration error";
        self.fire(outcome);
    });
}

} // namespace rt::testing
