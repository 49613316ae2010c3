/*
 * Plays the consent flow: each request is logged, then a deferred callback picks the matching fire
 * method, which builds the ConsentEvent and dispatches it. Tests can call the same fire methods
 * directly when an answer is Held, so both routes send identical events. Both failure events share
 * errorCode and errorMessage.
 */
#include "runtime/testing/FakeConsentInformation.h"

#include "runtime/plugins/ApplicationServices.h"
#include "runtime/plugins/Deliver.h"

#include <algorithm>

namespace rt::testing {

int FakeConsentInformation::count(std::string_view call) const { return int(std::count(calls.begin(), calls.end(), call)); }

void FakeConsentInformation::fireInfoUpdateSuccess()
{
    ConsentEvent e(ConsentEvent::INFO_UPDATE_SUCCESS);
    dispatchEvent(e);
}

void FakeConsentInformation::fireInfoUpdateFailure()
{
    ConsentEvent e(ConsentEvent::INFO_UPDATE_FAILURE, errorCode, errorMessage);
    dispatchEvent(e);
}

void FakeConsentInformation::fireFormLoadSuccess()
{
    ConsentEvent e(ConsentEvent::FORM_LOAD_SUCCESS);
    dispatchEvent(e);
}

void FakeConsentInformation::fireFormLoadFailure()
{
    ConsentEvent e(ConsentEvent::FORM_LOAD_FAILURE, errorCode, errorMessage);
    dispatchEvent(e);
}

void FakeConsentInformation::fireFormDismissed()
{
    // The answer and the new status are stored before the event goes out, so a listener that reads
    // the shared defaults or consentStatus() finds the result of the dismissal. With no services
    // given, or with them already destroyed, lock() yields null and only the write is skipped.
    if (auto services = m_applicationServices.lock())
        services->sharedDefaults().setValues(answer);
    status = statusAfterDismissal;
    ConsentEvent e(ConsentEvent::FORM_DISMISSED);
    dispatchEvent(e);
}

void FakeConsentInformation::requestInfoUpdate(const ConsentRequestParameters& parameters)
{
    calls.push_back("requestInfoUpdate");
    requests.push_back(parameters);
    // Held is tested now, but Fail only when the callback runs. Switching from Succeed to Fail in
    // between therefore sends a failure, while switching to Held in between still sends a success.
    if (updateAnswer != FakeAnswer::Held)
        deliverLater(weakAs<FakeConsentInformation>(), [](FakeConsentInformation& self) {
            if (self.updateAnswer == FakeAnswer::Fail)
                self.fireInfoUpdateFailure();
            else
                self.fireInfoUpdateSuccess();
        });
}

void FakeConsentInformation::loadForm()
{
    calls.push_back("loadForm");
    if (loadAnswer != FakeAnswer::Held)
        deliverLater(weakAs<FakeConsentInformation>(), [](FakeConsentInformation& self) {
            if (self.loadAnswer == FakeAnswer::Fail)
                self.fireFormLoadFailure();
            else
                self.fireFormLoadSuccess();
        });
}

void FakeConsentInformation::showForm()
{
    calls.push_back("showForm");
    if (dismissOnShow)
        deliverLater(weakAs<FakeConsentInformation>(), [](FakeConsentInformation& self) { self.fireFormDismissed(); });
}

} // namespace rt::testing
