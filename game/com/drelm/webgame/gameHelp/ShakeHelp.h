#pragma once
// Swings a sprite that follows the finger like a hanging object: every frame the sprite
// turns by an angle that grows with its horizontal speed.
//
// One instance for the app's life. The swing speed is never reset, so a new sprite starts
// with the speed the previous one had. The sprite is held weakly.
#include "game/com/drelm/webgame/interfaces/IDispose.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class DisplayObject;
}

namespace com::drelm::webgame::gameHelp {

class ShakeHelp final : public interfaces::IDispose, public std::enable_shared_from_this<ShakeHelp> {
public:
    static ShakeHelp& getInstance();

    // Sets any earlier sprite upright, then swings mc from its current x on.
    void setShakeData(rt::DisplayObject& mc);
    // Ends the swing; the sprite keeps its rotation.
    void stop();
    // Ends the swing with the sprite upright.
    void dispose() override;

    rt::DisplayObject* sprite() const { return m_mc.lock().get(); }
    double swingSpeed() const { return m_swxs; }

    ShakeHelp() = default;   // For getInstance(); the game uses the one instance.

private:
    void onFrame();

    std::weak_ptr<rt::DisplayObject> m_mc;
    double m_swec1 = 0.8;   // Pull of the sprite's offset on the swing speed.
    double m_swec2 = 0.4;   // Share of the previous speed that carries over.
    double m_swrotx = 0;    // The lagging x that trails the sprite.
    double m_swxs = 0;      // Pixels per frame.
    rt::ListenerHandle m_frame;
};

} // namespace com::drelm::webgame::gameHelp
