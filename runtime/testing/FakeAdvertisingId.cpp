/*
 * Answers tracking prompts and advertising id requests from values the test sets. Each request is
 * logged, then its answer is queued and sent through the matching fire...() method.
 */
#include "runtime/testing/FakeAdvertisingId.h"

#include "runtime/plugins/Deliver.h"

#include <algorithm>

namespace rt::testing {

int FakeAdvertisingId::count(std::string_view call) const { return int(std::count(calls.begin(), calls.end(), call)); }

void FakeAdvertisingId::fireAuthorisation(TrackingAuthorisation newStatus)
{
    // Set before the event goes out, so a listener asking authorisationStatus() sees the new
    // answer.
    status = newStatus;
    AdvertisingIdEvent e(AdvertisingIdEvent::AUTHORISATION);
    e.status = newStatus;
    dispatchEvent(e);
}

// Sends the id whatever the status is, and does not store it in identifier.
void FakeAdvertisingId::fireIdReceived(std::optional<std::string> id, bool limited)
{
    AdvertisingIdEvent e(AdvertisingIdEvent::ID_RECEIVED);
    e.status = status;
    e.identifier = std::move(id);
    e.limitAdTracking = limited;
    dispatchEvent(e);
}

void FakeAdvertisingId::requestAuthorisation()
{
    calls.push_back("requestAuthorisation");
    // The answer is copied now, so changing promptAnswer later does not affect this prompt; the id
    // request below reads its values at delivery.
    if (promptAnswer)
        deliverLater(weakAs<FakeAdvertisingId>(), [answer = *promptAnswer](FakeAdvertisingId& self) { self.fireAuthorisation(answer); });
}

void FakeAdvertisingId::requestAdvertisingId()
{
    calls.push_back("requestAdvertisingId");
    if (answerIdRequest)
        deliverLater(weakAs<FakeAdvertisingId>(), [](FakeAdvertisingId& self) { self.fireIdReceived(self.identifier, self.limitAdTracking); });
}

} // namespace rt::testing
