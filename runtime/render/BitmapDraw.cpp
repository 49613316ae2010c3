// BitmapData::draw lives with the renderer: it is the display list drawn into a bitmap.
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/render/Renderer.h"

namespace rt {

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform* colorTransform, bool smoothing)
{
    if (m_pixels.isEmpty() || !m_pixels.isValid())
        return;
    Renderer::drawObject(source, m_pixels, matrix, smoothing, colorTransform);
    if (!m_transparent)
        for (auto& p : m_pixels.argb)
            p |= 0xFF000000u;
    ++m_revision;
}

} // namespace rt
