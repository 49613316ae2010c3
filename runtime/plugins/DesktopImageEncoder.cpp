/*
 * Passes pixels and quality unchanged to the codec.
 */
#include "runtime/plugins/DesktopImageEncoder.h"

#include "runtime/image/Codec.h"

namespace rt {

std::vector<std::uint8_t> DesktopImageEncoder::encodeJpeg(const Pixels& pixels, int quality)
{
    // Without rt:: the name would find this method and recurse.
    return rt::encodeJpeg(pixels, quality);
}

} // namespace rt
