/*
 * Lets the player carry goods onto drops and ends the step when enough drops have played. A press
 * starts the drag and a release listener on the stage; the release puts the good back and, over a
 * valid drop, hides it and starts the drop's animation. That animation's last frame calls
 * onDropEnd, which counts it and finally disposes the aid. While a drop is playing, m_running
 * blocks new drags.
 */
#include "game/steps/Step9Help.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace steps {

namespace fw = com::drelm::webgame;

void Step9Help::setData(rt::MovieClip& stepMC, std::vector<std::string> goods, std::vector<std::string> drops,
                        std::function<void()> endCallback)
{
    m_stepMC = stepMC.weakAs<rt::MovieClip>();
    m_goods = std::move(goods);
    m_drops = std::move(drops);
    m_endCallback = std::move(endCallback);
    // The listeners hold the aid: it lives as long as its goods listen.
    for (const auto& name : m_goods)
        if (auto* good = stepMC.childAs<rt::MovieClip>(name)) {
            // The raw `good` pointer is usable here because the listener sits on that very clip.
            m_presses.push_back(good->listen(rt::MouseEvent::MOUSE_DOWN, [self = shared_from_this(), good](rt::Event&) {
                self->onPress(good);
            }));
            good->setMouseChildren(false);
            good->gotoAndStop(1);
        }
    for (const auto& name : m_drops)
        if (auto* drop = stepMC.childAs<rt::MovieClip>(name)) {
            // With its children closed to the mouse, the drop itself is the release target, which
            // onRelease needs for its parent and name tests.
            drop->setMouseChildren(false);
            drop->gotoAndStop(1);
        }
}

void Step9Help::dispose()
{
    // The press listeners hold shared pointers to the aid, so clearing them can release its last
    // owner; a caller must hold one if it goes on using the aid.
    m_presses.clear();
    m_release.reset();
}

rt::DisplayObject* Step9Help::shadowOf(const rt::DisplayObject* good) const
{
    auto clip = m_stepMC.lock();
    // The shadow is a sibling found by name: good "a1" has "a1_shadow". A good without one gives
    // null.
    return clip && good ? clip->getChildByName(good->name() + "_shadow") : nullptr;
}

void Step9Help::onPress(rt::DisplayObject* good)
{
    auto* sprite = dynamic_cast<rt::Sprite*>(good);
    if (m_running || !sprite || !sprite->stage())
        return;
    m_carried = good->weakAs<rt::DisplayObject>();
    // The start position is saved before the good jumps to the pointer, since onRelease puts it
    // back there.
    m_startX = good->x();
    m_startY = good->y();
    if (good->parent()) {
        // The pointer is in stage coordinates, while x and y are relative to the parent.
        const rt::Point p = good->parent()->globalToLocal(sprite->stage()->pointer());
        good->setX(p.x);
        good->setY(p.y);
    }
    sprite->startDrag(true);
    // The carried good lies under the pointer; taking no mouse input, it lets the release hit the
    // drop beneath.
    good->setMouseEnabled(false);
    if (auto* shadow = shadowOf(good))
        shadow->setVisible(false);
    m_release = sprite->stage()->listen(rt::MouseEvent::MOUSE_UP, [weak = weak_from_this()](rt::Event& e) {
        if (auto self = weak.lock())
            self->onRelease(e);
    });
}

void Step9Help::onRelease(rt::Event& event)
{
    m_release.reset();
    auto good = m_carried.lock();
    m_carried.reset();
    if (!good)
        return;
    if (auto* sprite = dynamic_cast<rt::Sprite*>(good.get()))
        sprite->stopDrag();
    // Input, position and shadow are restored on each release, so a miss leaves the good ready to
    // be carried again.
    good->setMouseEnabled(true);
    good->setX(m_startX);
    good->setY(m_startY);
    auto* shadow = shadowOf(good.get());
    if (shadow)
        shadow->setVisible(true);
    auto clip = m_stepMC.lock();
    auto* drop = dynamic_cast<rt::MovieClip*>(event.target());
    // Goods and drops are not paired: "a1" may land on "b3". The drop must be a direct child of
    // the step clip and still take input, which it loses once its animation ends.
    if (!clip || !drop || drop->parent() != clip.get() || drop->name().rfind("b", 0) != 0 || !drop->mouseEnabled())
        return;
    // Script indices count from 0, so a drop of 12 frames gets its script at index 11.
    drop->addFrameScript(drop->totalFrames() - 1, [weak = weak_from_this(), weakDrop = drop->weakAs<rt::MovieClip>()] {
        auto self = weak.lock();
        auto d = weakDrop.lock();
        if (self && d)
            self->onDropEnd(*d);
    });
    m_running = true;
    drop->play();
    good->setVisible(false);
    if (shadow)
        shadow->setVisible(false);
    fw::API::eventListener().send(fw::common::GameType::PROGRESS_STEP);
}

void Step9Help::onDropEnd(rt::MovieClip& drop)
{
    drop.stop();
    drop.setMouseEnabled(false);
    drop.setMouseChildren(false);
    // An empty function takes the end script off again, so a drop is counted once.
    drop.addFrameScript(drop.totalFrames() - 1, {});
    m_running = false;
    // With four drops, the first three ends return here and the fourth goes on to finish the step.
    if (++m_finished < int(m_drops.size()))
        return;
    // Keeps the aid alive past dispose, since m_endCallback is still read afterwards.
    auto keep = shared_from_this();
    dispose();
    if (m_endCallback)
        m_endCallback();
    else
        fw::API::eventListener().send(fw::common::GameType::MENU_CHANGE);
}

} // namespace steps
