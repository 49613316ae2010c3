#pragma once
// The image-encoding plug-in: pictures to JPEG bytes.
#include "runtime/image/Pixels.h"

#include <cstdint>
#include <vector>

namespace rt {

class ImageEncoder {
public:
    virtual ~ImageEncoder() = default;
    // Baseline JPEG at quality 1..100; no bytes when the picture is empty or inconsistent.
    // May run off the frame loop (Player::runInBackground): it touches nothing of the loop's.
    virtual std::vector<std::uint8_t> encodeJpeg(const Pixels& pixels, int quality) = 0;
};

} // namespace rt
