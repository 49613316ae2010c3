/*
 * Holds focus and drag target by weak reference, so neither keeps an object alive and both read as
 * null once it is gone.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/Sprite.h"

namespace rt {

Stage::Stage(int width, int height) : m_width(width), m_height(height) {}

void Stage::setFocus(DisplayObject* object)
{
    m_focus = object ? object->weakAs<DisplayObject>() : std::weak_ptr<DisplayObject>{};
}

Sprite* Stage::dragTarget() const { return dynamic_cast<Sprite*>(m_drag.lock().get()); }

void Stage::setDrag(Sprite* sprite, bool lockCenter, std::optional<Rectangle> bounds, Point grabOffset)
{
    m_drag = sprite ? sprite->weakAs<DisplayObject>() : std::weak_ptr<DisplayObject>{};
    m_dragLockCenter = lockCenter;
    m_dragBounds = bounds;
    m_dragOffset = grabOffset;
}

// Bounds, lock and offset keep their old values until the next setDrag overwrites them.
void Stage::clearDrag() { m_drag.reset(); }

} // namespace rt
