#pragma once

namespace com::privacy {

// A part of a consent popup.
class IPopupElement {
public:
    virtual ~IPopupElement() = default;
    // Releases the element's handlers and children. Safe to call twice.
    virtual void dispose() = 0;
};

} // namespace com::privacy
