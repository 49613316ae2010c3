/*
 * Converts a mouse event's stage position into its target's space, or returns it unchanged when
 * the target is no display object.
 */
#include "runtime/display/Events.h"

#include "runtime/display/DisplayObject.h"

namespace rt {

double MouseEvent::localX() const
{
    if (auto* o = dynamic_cast<DisplayObject*>(target()))
        return o->globalToLocal({stageX, stageY}).x;
    return stageX;
}

double MouseEvent::localY() const
{
    if (auto* o = dynamic_cast<DisplayObject*>(target()))
        return o->globalToLocal({stageX, stageY}).y;
    return stageY;
}

} // namespace rt
