/*
 * Carries one display object from press to release, then decides whether it was dropped on the
 * target. setInit arms a press listener on the good and a removal listener on the target's parent.
 * Each press records the good's place and arms a release listener on the stage, and the release
 * undoes the carry before it tests for a hit. A hit drops the listeners and completes the step,
 * while a miss leaves the press armed for another try.
 */
#include "game/com/drelm/webgame/utils/press/FetchGoodHelp1.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "runtime/core/Log.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace com::drelm::webgame::utils::press {

void FetchGoodHelp1::setInit(rt::DisplayObject* goodMC, rt::DisplayObject* targetMC, rt::DisplayObject* shadowMC,
                             std::shared_ptr<handler::IHandlerAction> endHanlder)
{
    if (!goodMC || !targetMC || !targetMC->parent()) {
        rt::logf("[FetchGoodHelp1] nothing armed: {}",
                 !goodMC ? "no good" : !targetMC ? "no target" : "the target has no parent");
        return;
    }
    auto* step = targetMC->parent();
    m_step = step->weakAs<rt::DisplayObject>();
    if (auto* clip = dynamic_cast<rt::MovieClip*>(step))
        clip->stop();
    m_goodMC = goodMC->weakAs<rt::DisplayObject>();
    m_targetMC = targetMC->weakAs<rt::DisplayObject>();
    m_shaodowMC = shadowMC ? shadowMC->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    m_endHandler = std::move(endHanlder);
    aid::setShown(goodMC->parent(), "tip2", false);
    if (auto* sprite = dynamic_cast<rt::Sprite*>(goodMC))
        sprite->setButtonMode(true);
    // This closure holds a shared pointer, so the armed press keeps the aid alive without an
    // outside owner. The other two listeners hold it weakly.
    m_press = goodMC->listen(rt::MouseEvent::MOUSE_DOWN, [self = shared_from_this()](rt::Event&) { self->onPress(); });
    m_stepRemoved = step->listen(rt::Event::REMOVED_FROM_STAGE, [weak = weak_from_this()](rt::Event& e) {
        auto self = weak.lock();
        // Only the step's own removal counts; an event whose target is another object is ignored.
        if (self && e.target() == self->m_step.lock().get())
            self->leave();
    });
}

void FetchGoodHelp1::onPress()
{
    auto good = m_goodMC.lock();
    auto* stage = good ? good->stage() : nullptr;
    if (!good || !good->parent() || !stage)
        return;
    auto* parent = good->parent();
    m_index = parent->getChildIndex(good.get());
    // The last index draws above the siblings: with 5 children the good moves to index 4, and
    // m_index keeps the old one for the way back.
    parent->setChildIndex(good.get(), parent->numChildren() - 1);
    m_oldPosX = good->x();
    m_oldPosY = good->y();
    aid::startCentreDrag(*good);
    aid::setShown(m_shaodowMC.lock().get(), false);
    aid::setShown(parent, "hands", false);
    aid::setShown(parent, "tip", false);
    aid::setShown(parent, "tip2", true);
    m_release = stage->listen(rt::MouseEvent::MOUSE_UP, [weak = weak_from_this()](rt::Event& e) {
        if (auto self = weak.lock())
            self->onRelease(e);
    });
}

void FetchGoodHelp1::onRelease(rt::Event& e)
{
    // Resetting m_press below can drop the last shared pointer to the aid, so this one holds it
    // until the method returns.
    auto self = shared_from_this();
    e.stopPropagation();
    m_release.reset();
    auto good = m_goodMC.lock();
    auto target = m_targetMC.lock();
    auto* parent = good ? good->parent() : nullptr;
    aid::setShown(parent, "tip", true);
    aid::setShown(parent, "tip2", false);
    aid::endDrag(good.get());
    if (good)
        aid::putBack(*good, m_oldPosX, m_oldPosY, m_index);
    aid::setShown(m_shaodowMC.lock().get(), true);
    if (!target || !aid::boxHit(*target))
        return;
    // Both handles go before the drop is completed, so a step change that this causes no longer
    // runs leave().
    m_press.reset();
    m_stepRemoved.reset();
    aid::completeDrop(good.get(), *target, m_endHandler);
}

void FetchGoodHelp1::leave()
{
    auto self = shared_from_this();
    aid::endDrag(m_goodMC.lock().get());
    m_press.reset();
    m_release.reset();
    m_stepRemoved.reset();
}

} // namespace com::drelm::webgame::utils::press
