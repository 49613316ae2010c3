#pragma once
// Colour helpers of the popups.
#include <cstdint>

namespace rt {
class DisplayObject;
}

namespace com::privacy {

struct GM {
    // Multiplies red, green and blue by each byte of the colour / 255, to two decimals;
    // white leaves the object as it is. The offsets stay.
    static void setColorHex(rt::DisplayObject& object, std::uint32_t color);
    static double multiplier(std::uint32_t byte);
};

} // namespace com::privacy
