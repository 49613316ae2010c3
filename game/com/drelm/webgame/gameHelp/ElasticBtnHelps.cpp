/*
 * Tweens a button's scale on roll-over and roll-out, measured from the scales stored in `setData`.
 * The listeners own this helper and the helper holds their handles, so it lasts until `dispose` or
 * the button ends them.
 */
#include "game/com/drelm/webgame/gameHelp/ElasticBtnHelps.h"

#include "runtime/core/Services.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Events.h"
#include "runtime/tween/TweenEngine.h"

#include <chrono>

namespace com::drelm::webgame::gameHelp {

void ElasticBtnHelps::setData(rt::DisplayObject& btn)
{
    m_btn = btn.weakAs<rt::DisplayObject>();
    // The listeners keep this object alive while the button lives.
    m_over = btn.listen(rt::MouseEvent::ROLL_OVER, [self = shared_from_this()](rt::Event& e) { self->tweenTo(e, 1.1); });
    m_out = btn.listen(rt::MouseEvent::ROLL_OUT, [self = shared_from_this()](rt::Event& e) { self->tweenTo(e, 1); });
    // These count as the resting size, so call this while the button is not enlarged.
    m_initScaleX = btn.scaleX();
    m_initScaleY = btn.scaleY();
}

void ElasticBtnHelps::dispose()
{
    auto keep = shared_from_this();   // The listeners may hold the last reference.
    m_over.reset();
    m_out.reset();
}

void ElasticBtnHelps::tweenTo(rt::Event& event, double factor)
{
    auto* tweens = rt::services().tweens;
    auto* target = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    if (!tweens || !target)
        return;
    // Works from the stored scale, not the current one, so quick repeated roll-overs do not add
    // up: 0.8 always grows to 0.88.
    tweens->to(target->sharedSelf(), {.scaleX = m_initScaleX * factor, .scaleY = m_initScaleY * factor},
               std::chrono::milliseconds(1000), &rt::easing::Elastic::easeOut);
}

} // namespace com::drelm::webgame::gameHelp
