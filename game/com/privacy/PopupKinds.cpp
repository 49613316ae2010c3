/*
 * Turns a popup block's kind prefix into a new element of the matching class, returned through the
 * common base VumEf.
 */
#include "game/com/privacy/PopupKinds.h"

#include "game/com/privacy/VumAge20Btn.h"
#include "game/com/privacy/VumAge9Btn.h"
#include "game/com/privacy/VumButton.h"
#include "game/com/privacy/VumParentsTask.h"
#include "game/com/privacy/VumPicture.h"
#include "game/com/privacy/VumScroll.h"
#include "game/com/privacy/VumText.h"
#include "game/com/privacy/VumVector.h"

namespace com::privacy {

// The whole prefix must match, case included: "agebtns9" and "agebtns20" name different classes,
// and "agebtns" alone gives null. A new kind needs its branch here, and callers must test for
// null.
std::shared_ptr<VumEf> makePopupElement(std::string_view prefix)
{
    if (prefix == "ctrl")
        return rt::make<VumEf>();
    if (prefix == "pic")
        return rt::make<VumPicture>();
    if (prefix == "vec")
        return rt::make<VumVector>();
    if (prefix == "txt")
        return rt::make<VumText>();
    if (prefix == "btn")
        return rt::make<VumButton>();
    if (prefix == "scroll")
        return rt::make<VumScroll>();
    if (prefix == "prtask")
        return rt::make<VumParentsTask>();
    if (prefix == "agebtns9")
        return rt::make<VumAge9Btn>();
    if (prefix == "agebtns20")
        return rt::make<VumAge20Btn>();
    return nullptr;
}

} // namespace com::privacy
