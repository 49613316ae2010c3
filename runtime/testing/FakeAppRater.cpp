/*
 * Calls made by the game are logged by name in calls, and the scripted answers go out through
 * deliverLater as events dispatched from this object. choose() is the exception: it turns the
 * player's choice into an event and dispatches it at once, whether a test or the dialog script
 * calls it.
 */
#include "runtime/testing/FakeAppRater.h"

#include "runtime/plugins/Deliver.h"

#include <algorithm>

namespace rt::testing {

int FakeAppRater::count(std::string_view call) const { return int(std::count(calls.begin(), calls.end(), call)); }

void FakeAppRater::choose(RaterChoice choice)
{
    switch (choice) {
    case RaterChoice::Rate: dispatch(RATE_CHOSEN); break;
    case RaterChoice::Later: dispatch(LATER_CHOSEN); break;
    case RaterChoice::Never: dispatch(NEVER_CHOSEN); break;
    }
}

void FakeAppRater::setApplicationId(std::string id, RaterImplementation impl)
{
    calls.push_back("setApplicationId");
    applicationId = std::move(id);
    implementation = impl;
}

void FakeAppRater::requestInAppReview()
{
    calls.push_back("requestInAppReview");
    // Tested at the time of the request, so clearing completeReviews afterwards does not hold back
    // a REVIEW_COMPLETE already queued.
    if (completeReviews)
        deliverLater(weakAs<FakeAppRater>(), [](FakeAppRater& self) { self.dispatch(REVIEW_COMPLETE); });
}

void FakeAppRater::showRateDialog()
{
    calls.push_back("showRateDialog");
    deliverLater(weakAs<FakeAppRater>(), [](FakeAppRater& self) {
        self.dispatch(DIALOG_DISPLAYED);
        // Read only after DIALOG_DISPLAYED has gone out, so an answer set between the request and
        // this point still counts.
        if (self.dialogAnswer)
            self.choose(*self.dialogAnswer);
    });
}

} // namespace rt::testing
