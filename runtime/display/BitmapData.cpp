#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {
std::uint32_t premultiply(std::uint32_t argb)
{
    return premultipliedArgb(argb >> 24, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}
} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor) : m_transparent(transparent)
{
    width = std::clamp(width, 0, 8192);
    height = std::clamp(height, 0, 8192);
    if (!transparent)
        fillColor |= 0xFF000000;
    m_pixels.width = width;
    m_pixels.height = height;
    m_pixels.argb.assign(size_t(width) * size_t(height), premultiply(fillColor));
}

BitmapData::BitmapData(Pixels pixels, bool transparent) : m_pixels(std::move(pixels)), m_transparent(transparent) {}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return straightArgb(m_pixels.argb[size_t(y) * size_t(width()) + size_t(x)]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    if (!m_transparent)
        argb |= 0xFF000000;
    m_pixels.argb[size_t(y) * size_t(width()) + size_t(x)] = premultiply(argb);
    ++m_revision;
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb)
{
    if (!m_transparent)
        argb |= 0xFF000000;
    const std::uint32_t p = premultiply(argb);
    const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    const int x1 = std::min(width(), int(std::ceil(r.right()))), y1 = std::min(height(), int(std::ceil(r.bottom())));
    for (int y = y0; y < y1; ++y)
        std::fill_n(m_pixels.argb.begin() + std::ptrdiff_t(y) * width() + x0, std::max(0, x1 - x0), p);
    ++m_revision;
}

} // namespace rt
