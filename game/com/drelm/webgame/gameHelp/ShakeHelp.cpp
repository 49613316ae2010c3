#include "game/com/drelm/webgame/gameHelp/ShakeHelp.h"

#include "game/com/drelm/webgame/gameHelp/MathUtils.h"
#include "runtime/display/DisplayObject.h"

#include <cmath>

namespace com::drelm::webgame::gameHelp {

ShakeHelp& ShakeHelp::getInstance()
{
    static auto* instance = new std::shared_ptr<ShakeHelp>(std::make_shared<ShakeHelp>());
    return **instance;
}

void ShakeHelp::setShakeData(rt::DisplayObject& mc)
{
    dispose();
    m_mc = mc.weakAs<rt::DisplayObject>();
    m_swrotx = mc.x();
    m_frame = mc.listen(rt::Event::ENTER_FRAME, [weak = weak_from_this()](rt::Event&) {
        if (auto self = weak.lock())
            self->onFrame();
    });
}

void ShakeHelp::stop()
{
    m_frame.reset();
    m_mc.reset();
}

void ShakeHelp::dispose()
{
    if (auto mc = m_mc.lock())
        mc->setRotation(0);
    stop();
}

// 1. Nothing while the sprite is off the stage: its rotation and the swing state wait.
// 2. speed = offset * 0.8 + speed * 0.4; the lagging x moves by the speed.
// 3. rotation = 270 + the angle of (35, -speed) in degrees, modulo 360: upright at rest,
//    leaning the way the sprite moves, 45 degrees at 35 px a frame.
void ShakeHelp::onFrame()
{
    auto mc = m_mc.lock();
    if (!mc || !mc->stage())
        return;
    m_swxs = (mc->x() - m_swrotx) * m_swec1 + m_swxs * m_swec2;
    m_swrotx += m_swxs;
    mc->setRotation(std::fmod(270 + MathUtils::deg(std::atan2(35.0, -m_swxs)), 360.0));
}

} // namespace com::drelm::webgame::gameHelp
