#pragma once
// Pixels that can be shown by a Bitmap, filled, and drawn into from the display list.
#include "runtime/display/Geometry.h"
#include "runtime/image/Pixels.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace rt {

class DisplayObject;

class BitmapData {
public:
    // fillColor is ARGB (non-premultiplied); an opaque bitmap ignores its alpha.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    explicit BitmapData(Pixels pixels, bool transparent = true);

    int width() const { return m_pixels.width; }
    int height() const { return m_pixels.height; }
    bool transparent() const { return m_transparent; }
    Rectangle rect() const { return {0, 0, double(width()), double(height())}; }

    // ARGB, non-premultiplied.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& r, std::uint32_t argb);

    // Draws an object (its own transform ignored, as if at the origin), then the matrix.
    // The object's own visible flag is ignored, its children's is not.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform* colorTransform = nullptr,
              bool smoothing = false);

    const Pixels& pixels() const { return m_pixels; }
    Pixels& pixels() { ++m_revision; return m_pixels; }
    std::uint64_t revision() const { return m_revision; }
    void dispose() { m_pixels = Pixels{}; ++m_revision; }

private:
    Pixels m_pixels;
    bool m_transparent;
    std::uint64_t m_revision = 1;
};

} // namespace rt
