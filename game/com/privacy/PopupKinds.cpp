#include "game/com/privacy/PopupKinds.h"

#include "game/com/privacy/VumEf.h"

namespace com::privacy {

std::shared_ptr<VumEf> makePopupElement(std::string_view prefix)
{
    if (prefix == "ctrl")
        return rt::make<VumEf>();
    return nullptr;
}

} // namespace com::privacy
