/*
 * Turns the tracking status into text and back; the reverse lookup compares against the forward
 * function's results, so the two directions cannot drift apart.
 */
#include "runtime/plugins/AdvertisingId.h"

namespace rt {

std::string_view trackingAuthorisationName(TrackingAuthorisation status)
{
    switch (status) {
    case TrackingAuthorisation::Restricted: return "restricted";
    case TrackingAuthorisation::Denied: return "denied";
    case TrackingAuthorisation::Authorised: return "authorised";
    // Leaves the switch, so a value outside the enum gets the fallback name too.
    case TrackingAuthorisation::NotDetermined: break;
    }
    return "not_determined";
}

TrackingAuthorisation trackingAuthorisationFromName(std::string_view name)
{
    for (auto s : {TrackingAuthorisation::Restricted, TrackingAuthorisation::Denied, TrackingAuthorisation::Authorised})
        if (name == trackingAuthorisationName(s))
            return s;
    return TrackingAuthorisation::NotDetermined;
}

} // namespace rt
