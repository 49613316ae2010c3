#pragma once
// The desktop encodes with the runtime's own codec.
#include "runtime/plugins/ImageEncoder.h"

namespace rt {

class DesktopImageEncoder final : public ImageEncoder {
public:
    std::vector<std::uint8_t> encodeJpeg(const Pixels& pixels, int quality) override;
};

} // namespace rt
