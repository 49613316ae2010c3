/*
 * Arms a press-and-drag of one good and judges the drop at the release. setData only installs a
 * frame script, which calls start to do the arming; onPress then saves the good's depth and
 * position and listens on the stage, and onRelease puts the good back before testing the target.
 * The active release listener doubles as the carrying flag. The press listener holds the aid
 * strongly, so methods that reset it first take a reference to the aid.
 */
#include "game/com/drelm/webgame/utils/ChangeHandsFetchGoodHelp.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/handler/HandlerAction.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "runtime/core/Log.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace com::drelm::webgame::utils {

namespace {
constexpr const char* kWho = "ChangeHandsFetchGoodHelp";
}

rt::DisplayObject* GoodRef::resolve(const rt::DisplayObject* stepMC) const
{
    // The object wins over the name. It is a raw pointer, so a GoodRef must not be resolved after
    // its object is gone.
    return m_object ? m_object : aid::child(stepMC, m_name);
}

std::string GoodRef::toString() const { return m_object ? m_object->name() : m_name; }

void ChangeHandsFetchGoodHelp::setData(rt::MovieClip& stepMC, const FrameRef& label, std::string goodName,
                                       std::string targetName, std::shared_ptr<handler::IHandlerAction> endHandler)
{
    // The script holds the aid; the aid holds the clip weakly.
    auto action = handler::HandlerAction::make(
        [self = shared_from_this(), weakClip = stepMC.weakAs<rt::MovieClip>(), goodName, targetName, endHandler] {
            if (auto clip = weakClip.lock())
                self->start(*clip, goodName, targetName, endHandler);
        });
    FrameUtils::frameHandler(stepMC, label, action);
}

void ChangeHandsFetchGoodHelp::start(rt::MovieClip& stepMC, const GoodRef& goodName, const std::string& targetName,
                                     std::shared_ptr<handler::IHandlerAction> endHandler)
{
    // The clip stops before the lookups, so it also stays stopped when a missing child leaves
    // nothing armed.
    stepMC.stop();
    auto* good = goodName.resolve(&stepMC);
    auto* target = aid::child(&stepMC, targetName);
    if (!good || !target) {
        aid::logMissing(kWho, &stepMC, !good ? goodName.toString() : targetName);
        return;
    }
    m_stepMC = stepMC.weakAs<rt::MovieClip>();
    m_goodMC = good->weakAs<rt::DisplayObject>();
    m_targetMC = target->weakAs<rt::DisplayObject>();
    // The shadow is optional: a good named "a" looks for "a_shadow", and without one the weak
    // pointer stays empty.
    auto* shadow = aid::child(&stepMC, good->name() + "_shadow");
    m_shaodowMC = shadow ? shadow->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    m_endHandler = std::move(endHandler);
    if (auto* sprite = dynamic_cast<rt::Sprite*>(good))
        sprite->setButtonMode(true);
    // The strong capture keeps the aid alive while it is armed, so the caller need not store it.
    m_press = good->listen(rt::MouseEvent::MOUSE_DOWN, [self = shared_from_this()](rt::Event&) { self->onPress(); });
    good->setMouseEnabled(true);
    aid::setShown(&stepMC, "handsIndex1", true);
    aid::setShown(&stepMC, "handsIndex2", false);
    // This capture is weak, so the listener alone does not keep the aid alive. The target test
    // lets only the step clip's own removal end it.
    m_stepRemoved = stepMC.listen(rt::Event::REMOVED_FROM_STAGE, [weak = weak_from_this()](rt::Event& e) {
        auto self = weak.lock();
        if (self && e.target() == self->m_stepMC.lock().get())
            self->leave();
    });
}

void ChangeHandsFetchGoodHelp::onPress()
{
    auto good = m_goodMC.lock();
    auto step = m_stepMC.lock();
    auto* stage = good ? good->stage() : nullptr;
    // A second press during a carry would overwrite the saved place with the raised depth and the
    // dragged position.
    if (!good || !good->parent() || !stage || isCarrying())
        return;
    auto* parent = good->parent();
    good->setMouseEnabled(false);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(good.get()))
        container->setMouseChildren(false);
    // The depth must be read before the good is raised: at depth 1 among 5 children it moves to 4,
    // while m_index keeps 1.
    m_index = parent->getChildIndex(good.get());
    aid::setShown(m_shaodowMC.lock().get(), false);
    parent->setChildIndex(good.get(), parent->numChildren() - 1);
    m_oldPosX = good->x();
    m_oldPosY = good->y();
    aid::startCentreDrag(*good);
    aid::setShown(step.get(), "handsIndex1", false);
    aid::setShown(step.get(), "handsIndex2", true);
    // The stage listens because the good no longer takes pointer input and the release may happen
    // anywhere.
    m_release = stage->listen(rt::MouseEvent::MOUSE_UP, [weak = weak_from_this()](rt::Event&) {
        if (auto self = weak.lock())
            self->onRelease();
    });
}

void ChangeHandsFetchGoodHelp::onRelease()
{
    // Resetting m_press below may drop the last other reference to the aid.
    auto self = shared_from_this();
    m_release.reset();
    auto good = m_goodMC.lock();
    auto target = m_targetMC.lock();
    auto step = m_stepMC.lock();
    // The drag ends before the good is put back, or it could move the good again.
    aid::endDrag(good.get());
    if (good)
        aid::putBack(*good, m_oldPosX, m_oldPosY, m_index);
    aid::setShown(step.get(), "handsIndex1", true);
    aid::setShown(step.get(), "handsIndex2", false);
    // The test uses the pointer, not the good, which is already back in place. After a miss
    // m_press stays active, so the good can be pressed again.
    if (!target || !aid::boxHit(*target))
        return;
    // Disarming comes first, so an end handler that removes the step clip does not trigger
    // leave().
    m_press.reset();
    m_stepRemoved.reset();
    aid::setShown(step.get(), "handsIndex2", false);
    aid::completeDrop(good.get(), *target, m_endHandler);
}

void ChangeHandsFetchGoodHelp::leave()
{
    auto self = shared_from_this();
    // The good is not put back here, and the end handler does not run.
    aid::endDrag(m_goodMC.lock().get());
    m_press.reset();
    m_release.reset();
    m_stepRemoved.reset();
}

} // namespace com::drelm::webgame::utils
