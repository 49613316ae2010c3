/*
 * Gives a push permission status its fixed text; NotDetermined and values outside the enum both
 * end at the last return.
 */
#include "runtime/plugins/PushNotifications.h"

namespace rt {

std::string_view pushAuthorisationName(PushAuthorisation status)
{
    switch (status) {
    case PushAuthorisation::Authorised: return "authorised";
    case PushAuthorisation::Denied: return "denied";
    case PushAuthorisation::Provisional: return "provisional";
    case PushAuthorisation::NotDetermined: break;
    }
    return "not_determined";
}

} // namespace rt
