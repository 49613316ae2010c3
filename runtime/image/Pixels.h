#pragma once
// A picture in memory: premultiplied ARGB32, one native-endian 0xAARRGGBB word per pixel,
// row-major with a stride of `width` pixels (width * 4 bytes). This is the layout cairo's
// CAIRO_FORMAT_ARGB32 uses, so the renderer can wrap the buffer without copying.
#include "runtime/core/Assert.h"

#include <cstdint>
#include <vector>

namespace rt {

// Packs straight (not premultiplied) components into one premultiplied pixel.
constexpr std::uint32_t premultipliedArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    auto mul = [a](std::uint32_t c) {
        const std::uint32_t t = c * a + 128;
        return (t + (t >> 8)) >> 8;   // Rounded c * a / 255.
    };
    return std::uint32_t(a) << 24 | mul(r) << 16 | mul(g) << 8 | mul(b);
}

// The straight colour of a premultiplied pixel, as 0xAARRGGBB (fully transparent gives 0).
constexpr std::uint32_t straightArgb(std::uint32_t pixel)
{
    const std::uint32_t a = pixel >> 24;
    if (a == 255)
        return pixel;
    if (a == 0)
        return 0;
    auto div = [a](std::uint32_t c) {
        const std::uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return a << 24 | div((pixel >> 16) & 0xFF) << 16 | div((pixel >> 8) & 0xFF) << 8 | div(pixel & 0xFF);
}

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;   // width * height premultiplied pixels.

    static Pixels make(int w, int h, std::uint32_t fill = 0)
    {
        RT_ASSERT(w >= 0 && h >= 0, "Pixels::make needs non-negative dimensions");
        Pixels p;
        p.width = w;
        p.height = h;
        p.argb.assign(std::size_t(w) * std::size_t(h), fill);
        return p;
    }

    bool isEmpty() const { return width <= 0 || height <= 0; }
    // True when the buffer really holds width * height pixels.
    bool isValid() const { return width >= 0 && height >= 0 && argb.size() == std::size_t(width) * std::size_t(height); }
    int strideBytes() const { return width * 4; }

    std::uint32_t& at(int x, int y)
    {
        RT_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "pixel outside the picture");
        return argb[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    std::uint32_t at(int x, int y) const
    {
        RT_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "pixel outside the picture");
        return argb[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    std::uint32_t* row(int y) { return argb.data() + std::size_t(y) * std::size_t(width); }
    const std::uint32_t* row(int y) const { return argb.data() + std::size_t(y) * std::size_t(width); }
};

} // namespace rt
