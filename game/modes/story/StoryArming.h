#pragma once
// The story screens' press rules: a clip's hand-cursor flag is its armed flag, and a press is
// read by the pressed clip's instance name.
#include "runtime/display/Sprite.h"

#include <charconv>
#include <string_view>

namespace story {

// n when name is prefix followed by exactly the digits of n (1 to max, no leading zero), else 0.
inline int numberAfter(std::string_view name, std::string_view prefix, int max)
{
    if (name.substr(0, prefix.size()) != prefix)
        return 0;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.empty() || digits[0] == '0')
        return 0;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 || n > max)
        return 0;
    return n;
}

// Arms (hand cursor, children non-interactive, so the clip itself takes the press) or disarms.
inline void arm(rt::DisplayObject* object, bool armed)
{
    if (auto* sprite = dynamic_cast<rt::Sprite*>(object)) {
        sprite->setButtonMode(armed);
        sprite->setUseHandCursor(armed);
        if (armed)
            sprite->setMouseChildren(false);
    }
}

inline bool isArmed(const rt::DisplayObject* object)
{
    const auto* sprite = dynamic_cast<const rt::Sprite*>(object);
    return sprite && sprite->buttonMode();
}

} // namespace story
