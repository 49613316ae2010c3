#pragma once
// Test stand-in for rt::ImageEncoder: records each picture's size and quality and encodes
// with the runtime's codec, unless the test gives the bytes to answer.
#include "runtime/plugins/ImageEncoder.h"

#include <optional>

namespace rt::testing {

class FakeImageEncoder final : public rt::ImageEncoder {
public:
    struct Call {
        int width, height, quality;
    };
    std::vector<Call> calls;   // Written by the thread that encodes: read it between frames.
    std::optional<std::vector<std::uint8_t>> answer;   // Returned instead of real JPEG bytes.

    std::vector<std::uint8_t> encodeJpeg(const rt::Pixels& pixels, int quality) override;
};

} // namespace rt::testing
