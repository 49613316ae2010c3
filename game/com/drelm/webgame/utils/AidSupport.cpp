/*
 * Finds optional children by name and applies small display changes to them. Lookups pass null on,
 * so calls can be nested and a missing container or child simply ends in no action.
 * startCentreDrag opens a carry, endDrag and putBack close it, and completeDrop finishes an aid
 * through endAid. No state is kept here; positions, depths and handlers belong to the caller.
 */
#include "game/com/drelm/webgame/utils/AidSupport.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace com::drelm::webgame::utils::aid {

rt::DisplayObject* child(const rt::DisplayObject* container, std::string_view name)
{
    // The cast yields null both for a null container and for an object that cannot have children.
    auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(container);
    return c ? c->getChildByName(name) : nullptr;
}

rt::MovieClip* clip(const rt::DisplayObject* container, std::string_view name)
{
    return dynamic_cast<rt::MovieClip*>(child(container, name));
}

std::shared_ptr<rt::DisplayObject> childPtr(const rt::DisplayObject* container, std::string_view name)
{
    auto* c = child(container, name);
    return c ? c->sharedSelf() : nullptr;
}

void setShown(const rt::DisplayObject* container, std::string_view name, bool shown)
{
    setShown(child(container, name), shown);
}

void setShown(rt::DisplayObject* object, bool shown)
{
    if (object)
        object->setVisible(shown);
}

void showAndPlay(const rt::DisplayObject* container, std::string_view name, bool nested)
{
    auto* hint = child(container, name);
    if (!hint)
        return;
    hint->setVisible(true);
    auto* pl = clip(hint, "pl");
    if (nested)
        pl = clip(pl, "pl1");
    if (pl)
        pl->gotoAndPlay(1);
}

void logMissing(std::string_view who, const rt::DisplayObject* container, std::string_view name)
{
    // An unnamed container is logged by its toString() instead.
    std::string where = container ? container->name() : std::string("null");
    if (container && where.empty())
        where = container->toString();
    rt::logf("[{}] {} has no child \"{}\"", who, where, name);
}

void setFace(const rt::DisplayObject* holder, int faceFrame, int bubbleFrame)
{
    if (auto* face = clip(child(holder, "charMc"), "mc"))
        face->gotoAndStop(faceFrame);
    // A bubble without the label "none" keeps its current frame when bubbleFrame is 0.
    if (auto* fb = clip(holder, "fb")) {
        if (bubbleFrame > 0)
            fb->gotoAndStop(bubbleFrame);
        else if (fb->hasLabel("none"))
            fb->gotoAndStop("none");
    }
}

bool boxHit(const rt::DisplayObject& target)
{
    // The left and top edges are outside, the right and bottom ones inside: at width 100, x = 0
    // misses and x = 100 hits.
    const double x = target.mouseX(), y = target.mouseY();
    return x > 0 && x <= target.width() && y > 0 && y <= target.height();
}

void endDrag(rt::DisplayObject* object)
{
    // The stage comes from the services because an object already taken off the display list has
    // none. Comparing the drag target leaves another object's drag running.
    auto* stage = rt::services().stage;
    if (object && stage && stage->dragTarget() == object)
        stage->clearDrag();
}

void startCentreDrag(rt::DisplayObject& object)
{
    // The carried object sits under the pointer and would otherwise take the clicks meant for the
    // target.
    object.setMouseEnabled(false);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
        container->setMouseChildren(false);
    if (auto* sprite = dynamic_cast<rt::Sprite*>(&object))
        sprite->startDrag(true);
}

void putBack(rt::DisplayObject& good, double x, double y, int depth)
{
    good.setX(x);
    good.setY(y);
    good.setMouseEnabled(true);
    // Siblings may have gone during the carry, so the depth is clamped: a saved 5 in a parent with
    // 3 children becomes 2.
    if (auto* parent = good.parent())
        parent->setChildIndex(&good, std::clamp(depth, 0, parent->numChildren() - 1));
}

void endAid(const std::shared_ptr<handler::IHandlerAction>& endHandler, rt::MovieClip* playOn)
{
    if (auto handler = endHandler) {   // A copy: the handler may let go of the aid.
        handler->excute();
        handler->dispose();
    } else if (playOn) {
        playOn->play();
    }
}

void completeDrop(rt::DisplayObject* good, const rt::DisplayObject& target,
                  const std::shared_ptr<handler::IHandlerAction>& endHandler)
{
    setShown(good, false);
    API::eventListener().send(common::GameType::PROGRESS_STEP);
    // The parent is looked up only now, so a target detached by this point leaves no clip to play
    // on.
    endAid(endHandler, parentClip(&target));
}

rt::MovieClip* parentClip(const rt::DisplayObject* object)
{
    return object ? dynamic_cast<rt::MovieClip*>(object->parent()) : nullptr;
}

} // namespace com::drelm::webgame::utils::aid
