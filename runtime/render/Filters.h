#pragma once
// Pixel work of the renderer: glow and drop shadow filters, colour transforms.
#include "runtime/display/Geometry.h"

#include <cstdint>
#include <vector>

namespace rt::render {

// A premultiplied ARGB picture that the renderer owns or borrows (stride in pixels).
struct PixelView {
    std::uint32_t* data = nullptr;
    int width = 0, height = 0, stride = 0;
    std::uint32_t* row(int y) const { return data + std::ptrdiff_t(y) * stride; }
};

// Pixels around an object that a filter may paint.
int filterMargin(const Filter& filter);

// Applies one filter in place: the blurred, tinted alpha goes behind the picture (inner
// filters: over it, inside its alpha), or replaces it (knockout, hideObject).
// Box blur passes = quality (1..3) with a radius of half the blur size each.
void applyFilter(const PixelView& picture, const Filter& filter);

// Colour transform of every pixel, on straight colours.
void applyColorTransform(const PixelView& picture, const ColorTransform& ct);

} // namespace rt::render
