/*
 * Logs size and quality first, then returns the test's answer if one is set, even an empty one, or
 * the codec's output.
 */
#include "runtime/testing/FakeImageEncoder.h"

#include "runtime/image/Codec.h"

namespace rt::testing {

std::vector<std::uint8_t> FakeImageEncoder::encodeJpeg(const Pixels& pixels, int quality)
{
    calls.push_back({pixels.width, pixels.height, quality});
    return answer ? *answer : rt::encodeJpeg(pixels, quality);
}

} // namespace rt::testing
