#pragma once
// The popup container: the elements of the popup on screen are its children.
#include "game/com/privacy/IPopupElement.h"
#include "game/com/privacy/IScriptTarget.h"
#include "runtime/display/MovieClip.h"

namespace com::privacy {

class VumPopup final : public rt::MovieClip, public IPopupElement, public IScriptTarget {
public:
    std::string className() const override { return "VumPopup"; }
    // Disposes the elements among its children and removes them all, last first.
    void dispose() override;
};

} // namespace com::privacy
