#include "game/modes/photo/PhotoSupport.h"

#include "game/com/drelm/webgame/common/MusicController.h"
#include "runtime/core/Random.h"
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace photo {

using com::drelm::webgame::common::MusicController;

void loopSound(std::string_view name) { MusicController::getInstance().play(name); }

void playOnce(std::string_view name)
{
    auto& music = MusicController::getInstance();
    music.stop(name);
    music.play(name, 1);
}

void playSoundOnce(std::string_view name) { MusicController::getInstance().play(name, 1); }

void stopSound(std::string_view name) { MusicController::getInstance().stop(name); }

int praiseFrame(double r) { return std::clamp(1 + int(std::floor(r * 5)), 1, 5); }

void showPraise(rt::MovieClip* fb)
{
    if (fb)
        fb->gotoAndStop(praiseFrame(rt::random()));
}

#if __has_include("game/com/drelm/webgame/gameHelp/ShakeHelp.h")
} // namespace photo
#include "game/com/drelm/webgame/gameHelp/ShakeHelp.h"
namespace photo {
using com::drelm::webgame::gameHelp::ShakeHelp;
#else
} // namespace photo
#include "runtime/display/DisplayObject.h"
#include <numbers>
namespace photo {
namespace {
// Until the framework's swing lands: the same motion, one clip at a time.
class ShakeHelp {
public:
    static ShakeHelp& getInstance()
    {
        static auto* one = new ShakeHelp;
        return *one;
    }
    void setShakeData(rt::DisplayObject& mc)
    {
        if (auto old = m_mc.lock())
            old->setRotation(0);
        m_mc = mc.weakAs<rt::DisplayObject>();
        m_lagX = mc.x();
        m_frame = mc.listen(rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
    }
    void stop()
    {
        m_frame.reset();
        m_mc.reset();
    }
    rt::DisplayObject* sprite() const { return m_mc.lock().get(); }

private:
    void onFrame()
    {
        auto mc = m_mc.lock();
        if (!mc || !mc->stage())
            return;
        m_speed = (mc->x() - m_lagX) * 0.8 + m_speed * 0.4;
        m_lagX += m_speed;
        mc->setRotation(270 + std::atan2(35, -m_speed) * 180 / std::numbers::pi);
    }
    std::weak_ptr<rt::DisplayObject> m_mc;
    double m_lagX = 0, m_speed = 0;
    rt::ListenerHandle m_frame;
};
} // namespace
#endif

void swingFollow(rt::DisplayObject& clip) { ShakeHelp::getInstance().setShakeData(clip); }

void swingStop() { ShakeHelp::getInstance().stop(); }

bool isSwinging() { return ShakeHelp::getInstance().sprite() != nullptr; }

} // namespace photo
