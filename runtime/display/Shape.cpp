/*
 * Tests a point against the drawing itself, or just its bounds without shapeFlag.
 */
#include "runtime/display/Shape.h"

namespace rt {

bool Shape::hitTestLocal(Point local, bool shapeFlag) const
{
    if (!shapeFlag)
        return m_graphics.bounds().contains(local.x, local.y);
    return m_graphics.hitTest(local.x, local.y);
}

} // namespace rt
