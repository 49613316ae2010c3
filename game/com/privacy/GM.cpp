/*
 * Tints a display object by turning a packed RGB colour into channel multipliers.
 */
#include "game/com/privacy/GM.h"

#include "runtime/display/DisplayObject.h"

#include <cmath>

namespace com::privacy {

// The mask drops higher channels, so callers just shift: 0x80 gives 128 * 100 / 255 = 50.2,
// rounded to 50, hence 0.5.
double GM::multiplier(std::uint32_t byte) { return std::round(double(byte & 0xFF) * 100 / 255) / 100; }

void GM::setColorHex(rt::DisplayObject& object, std::uint32_t color)
{
    auto ct = object.colorTransform();
    ct.redMultiplier = multiplier(color >> 16);
    ct.greenMultiplier = multiplier(color >> 8);
    ct.blueMultiplier = multiplier(color);
    object.setColorTransform(ct);
}

} // namespace com::privacy
