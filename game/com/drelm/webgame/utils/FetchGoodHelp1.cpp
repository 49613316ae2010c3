/*
 * Carries one good to one target with two taps. setInit arms the tap on the good; pickUp saves its
 * place, starts the drag and adds the tap on the target; putDown ends the drag, restores the
 * position and calls tiltFnCall, which restores the depth and tests for a hit. An active target
 * listener marks a carry, an active good listener the armed state. Both hold the aid strongly, so
 * methods that reset them first take a reference to the aid.
 */
#include "game/com/drelm/webgame/utils/FetchGoodHelp1.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "game/com/drelm/webgame/utils/Shake.h"
#include "runtime/core/Log.h"
#include "runtime/device/Accelerometer.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"

#include <algorithm>

namespace com::drelm::webgame::utils {

namespace {
constexpr const char* kWho = "FetchGoodHelp1";
}

// Both detectors exist from the start, as the drop may stop them.
FetchGoodHelp1::FetchGoodHelp1() : tilt(rt::make<Tilt>()), shake(rt::make<Shake>()) {}
FetchGoodHelp1::~FetchGoodHelp1() = default;

// The lock ends on return, so the raw pointer is good only while something else owns the clip.
rt::DisplayObject* FetchGoodHelp1::stepClip() const { return m_step.lock().get(); }

void FetchGoodHelp1::requireHint(const char* name) const
{
    if (!aid::child(stepClip(), name))
        aid::logMissing(kWho, stepClip(), name);
}

// 1. Stop the step clip; keep the arguments; log the target's and the good's names.
// 2. Every hint hidden but `explain1`, which plays; the good's own hand shows.
// 3. Listen for taps on the good.
void FetchGoodHelp1::setInit(rt::DisplayObject* goodMC, rt::DisplayObject* targetMC, rt::DisplayObject* shadowMC,
                             std::shared_ptr<handler::IHandlerAction> endHanlder, std::string tiltTracked)
{
    // The hints are looked up in the target's parent, so a target without one cannot be armed. The
    // test precedes any change, so a refused call leaves an earlier arming as it was.
    if (!goodMC || !targetMC || !targetMC->parent()) {
        rt::logf("[{}] nothing armed: {}", kWho, !goodMC ? "no good" : !targetMC ? "no target" : "the target has no parent");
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
    _tiltTracked = std::move(tiltTracked);
    rt::log(targetMC->name() + " " + goodMC->name());

    // `explain5` is not in this list because it is optional; its absence is not logged.
    for (const char* name : {"explain1", "explain2", "explain3", "explain4", "handMC2"})
        requireHint(name);
    for (const char* name : {"explain1", "explain2", "explain3", "explain4", "explain5", "handMC2"})
        aid::setShown(step, name, false);
    if (auto* sprite = dynamic_cast<rt::Sprite*>(goodMC))
        sprite->setButtonMode(true);
    aid::showAndPlay(step, "explain1");
    // This loop also hides the good's own hand, so that hand must be shown afterwards. For a good
    // named "c", `handMCa` to `handMCi` are hidden and then `handMCc` is shown again.
    for (const char* letter : _arAlpha)
        aid::setShown(step, std::string("handMC") + letter, false);
    const std::string ownHand = "handMC" + goodMC->name();
    if (!aid::child(step, ownHand))
        aid::logMissing(kWho, step, ownHand);
    aid::setShown(step, ownHand, true);

    // The strong capture keeps the aid alive while it is armed, even if the caller drops its
    // pointer right after this call.
    m_goodTap = goodMC->listen(rt::MouseEvent::CLICK, [self = shared_from_this()](rt::Event&) { self->pickUp(); });
    m_stepRemoved = step->listen(rt::Event::REMOVED_FROM_STAGE, [weak = weak_from_this()](rt::Event& e) {
        auto self = weak.lock();
        if (self && e.target() == self->stepClip())
            self->leave();
    });
}

void FetchGoodHelp1::pickUp()
{
    auto self = shared_from_this();
    auto good = m_goodMC.lock();
    auto target = m_targetMC.lock();
    auto* step = stepClip();
    // Without the carrying test, a second pick-up would save the raised depth and the dragged
    // position as the good's place.
    if (!good || !target || !good->parent() || isCarrying())
        return;
    auto* parent = good->parent();
    // Depth and position are read before the good is raised and the drag moves it. At depth 2
    // among 6 children it goes to 5, while m_index keeps 2.
    m_index = parent->getChildIndex(good.get());
    parent->setChildIndex(good.get(), parent->numChildren() - 1);
    m_oldPosX = good->x();
    m_oldPosY = good->y();

    aid::setShown(step, "explain1", false);
    aid::showAndPlay(step, "explain2");
    // Without an accelerometer these hints need no hiding, since putDown shows them only where one
    // is supported.
    if (rt::Accelerometer::isSupported())
        for (const char* name : {"explain3", "explain4", "explain5"})
            aid::setShown(step, name, false);
    aid::setShown(step, "handMC" + good->name(), false);
    aid::setShown(step, "handMC2", true);

    aid::startCentreDrag(*good);
    aid::setShown(m_shaodowMC.lock().get(), false);
    aid::setShown(parent, "hands", false);
    // The target listens only from here on, so taps on it before a pick-up do nothing.
    m_targetTap = target->listen(rt::MouseEvent::CLICK, [self](rt::Event&) { self->putDown(); });
}

void FetchGoodHelp1::putDown()
{
    // The listener reset below holds the aid too, so this reference keeps the object valid to the
    // end of the call.
    auto self = shared_from_this();
    auto good = m_goodMC.lock();
    auto* step = stepClip();
    // From here isCarrying() is false, so the good can be picked up again after a miss.
    m_targetTap.reset();
    aid::endDrag(good.get());
    aid::setShown(step, "explain1", false);
    aid::setShown(step, "explain2", false);
    const bool accelerometer = rt::Accelerometer::isSupported();
    if (accelerometer && !_tiltTracked.empty()) {
        if (_tiltTracked == "left")
            aid::showAndPlay(step, "explain3");
        else if (_tiltTracked == "right")
            aid::showAndPlay(step, "explain4");
        else if (_tiltTracked == "shake")
            aid::showAndPlay(step, "explain5", true);
    }
    aid::setShown(step, "handMC2", false);
    // A tilt detector is made with or without an accelerometer, a shake detector only with one.
    if (_tiltTracked == "left" || _tiltTracked == "right")
        tilt = rt::make<Tilt>(_tiltTracked);
    else if (_tiltTracked == "shake" && accelerometer)
        shake = rt::make<Shake>();
    // Only the position and pointer input come back here; tiltFnCall restores the depth. The drag
    // has already ended, so it cannot move the good again.
    if (good) {
        good->setX(m_oldPosX);
        good->setY(m_oldPosY);
        good->setMouseEnabled(true);
    }
    tiltFnCall();
}

// 1. Stop the detectors if active; the good back at its depth; the shadow shown.
// 2. With an accelerometer, while the target has a parent, every explain hint hidden.
// 3. The box test: a hit ends the aid; a miss leaves the good armed with no hint showing.
void FetchGoodHelp1::tiltFnCall()
{
    auto self = shared_from_this();
    if (tilt && tilt->isActive())
        tilt->stopTilt();
    if (shake && shake->isActive())
        shake->stopShake();
    auto good = m_goodMC.lock();
    auto target = m_targetMC.lock();
    if (good && good->parent()) {
        auto* parent = good->parent();
        // The parent may have lost children during the carry: a saved depth of 6 with 5 children
        // left becomes 4, the top.
        parent->setChildIndex(good.get(), std::clamp(m_index, 0, parent->numChildren() - 1));
    }
    // The shadow returns after a hit as well as after a miss.
    aid::setShown(m_shaodowMC.lock().get(), true);
    // The hints are sought in the target's current parent, not in m_step, so a detached target has
    // none to hide.
    if (rt::Accelerometer::isSupported() && target && target->parent())
        for (const char* name : {"explain1", "explain2", "explain3", "explain4", "explain5"})
            aid::setShown(target->parent(), name, false);
    // A tap can land on a part of the target outside its box, for instance at x = -5 in its own
    // space. That counts as a miss, and m_goodTap stays active for another try.
    if (!target || !aid::boxHit(*target))
        return;
    // Both listeners go before the completion, so an end handler that takes the step clip off the
    // stage does not set off leave().
    m_goodTap.reset();
    m_stepRemoved.reset();
    aid::completeDrop(good.get(), *target, m_endHandler);
}

void FetchGoodHelp1::leave()
{
    auto self = shared_from_this();
    // Only the drag and the listeners end here: the good keeps the position it was dragged to, and
    // the end handler does not run.
    aid::endDrag(m_goodMC.lock().get());
    m_goodTap.reset();
    m_targetTap.reset();
    m_stepRemoved.reset();
}

} // namespace com::drelm::webgame::utils
