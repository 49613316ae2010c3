/*
 * Turns the consent status into text and back, with the reverse lookup built on the forward
 * function.
 */
#include "runtime/plugins/ConsentInformation.h"

namespace rt {

std::string_view consentStatusName(ConsentStatus status)
{
    switch (status) {
    case ConsentStatus::NotRequired: return "notRequired";
    case ConsentStatus::Required: return "required";
    case ConsentStatus::Obtained: return "obtained";
    case ConsentStatus::Unknown: break;
    }
    return "unknown";
}

ConsentStatus consentStatusFromName(std::string_view name)
{
    // Unknown needs no entry: its name matches nothing here and falls through to the same result.
    for (auto s : {ConsentStatus::NotRequired, ConsentStatus::Required, ConsentStatus::Obtained})
        if (name == consentStatusName(s))
            return s;
    return ConsentStatus::Unknown;
}

} // namespace rt
