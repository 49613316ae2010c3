#pragma once
#include "game/com/privacy/IPopupElement.h"

#include <string>

namespace com::privacy {

// An element with a command string that the interpreter runs once per frame.
class IPopupEnterFramable : public IPopupElement {
public:
    virtual const std::string& onEf() const = 0;
    virtual void setOnEf(std::string commands) = 0;
};

} // namespace com::privacy
