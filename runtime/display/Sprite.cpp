/*
 * Adds a drawing of its own to a container, counted in bounds and hit tests along with the
 * children, and dragging, whose state lives on the stage.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Stage.h"

#include <functional>

namespace rt {

std::string Sprite::className() const
{
    const auto n = DisplayObject::className();
    return n == "DisplayObject" ? "Sprite" : n;
}

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds)
{
    Stage* s = stage();
    if (!s)
        return;
    Point grab;
    if (!lockCenter && parent()) {
        // Sprite at x 90 and pointer at 100 in the parent's space give a grab of -10; with
        // lockCenter it stays 0.
        const Point pointerInParent = parent()->globalToLocal(s->pointer());
        grab = {x() - pointerInParent.x, y() - pointerInParent.y};
    }
    s->setDrag(this, lockCenter, bounds, grab);
}

void Sprite::stopDrag()
{
    // Another sprite's drag is left running.
    if (Stage* s = stage(); s && s->dragTarget() == this)
        s->clearDrag();
}

DisplayObject* Sprite::dropTarget() const
{
    Stage* s = stage();
    if (!s)
        return nullptr;
    const Point p = localToGlobal({0, 0});
    // The deepest visible object under the sprite's origin that is not the sprite itself.
    std::function<DisplayObject*(const DisplayObjectContainer&)> find = [&](const DisplayObjectContainer& c) -> DisplayObject* {
        // From the last child down, so the topmost match is found first.
        for (auto it = c.children().rbegin(); it != c.children().rend(); ++it) {
            DisplayObject* o = it->get();
            if (o == this || !o->visible() || o->isMask())
                continue;
            if (auto* cc = dynamic_cast<DisplayObjectContainer*>(o)) {
                // A container counts only through its children; if none is hit, the search goes on
                // to the siblings below.
                if (auto* hit = find(*cc))
                    return hit;
            } else if (o->hitTestPoint(p.x, p.y, true)) {
                return o;
            }
        }
        return nullptr;
    };
    return find(*s);
}

Rectangle Sprite::localBounds() const
{
    const Rectangle own = m_graphics.bounds();
    const Rectangle kids = DisplayObjectContainer::localBounds();
    // A drawing without size is kept out of the union.
    if (own.width == 0 && own.height == 0)
        return kids;
    return kids.united(own);
}

bool Sprite::hitTestLocal(Point local, bool shapeFlag) const
{
    if (shapeFlag ? m_graphics.hitTest(local.x, local.y) : m_graphics.bounds().contains(local.x, local.y))
        return true;
    return DisplayObjectContainer::hitTestLocal(local, shapeFlag);
}

} // namespace rt
