/*
 * Empties the popup by taking the last child until none is left, disposing elements before their
 * removal.
 */
#include "game/com/privacy/VumPopup.h"

namespace com::privacy {

void VumPopup::dispose()
{
    while (numChildren() > 0) {
        auto child = childPtrAt(numChildren() - 1);
        if (auto* element = dynamic_cast<IPopupElement*>(child.get()))
            element->dispose();
        removeChild(child.get());
    }
}

} // namespace com::privacy
