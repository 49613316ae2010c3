#pragma once
// An elastic grow-and-shrink on a button: 10 % larger on roll-over, back on roll-out, each
// over 1 s with an elastic ease-out. One instance per button; it lives by its listeners on
// the button and holds the button weakly.
#include "game/com/drelm/webgame/interfaces/IDispose.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class DisplayObject;
}

namespace com::drelm::webgame::gameHelp {

class ElasticBtnHelps final : public interfaces::IDispose, public std::enable_shared_from_this<ElasticBtnHelps> {
public:
    static std::shared_ptr<ElasticBtnHelps> create() { return std::make_shared<ElasticBtnHelps>(); }

    // Remembers the button's scales and listens for roll-over and roll-out on it.
    void setData(rt::DisplayObject& btn);
    // Stops listening; a running tween plays out.
    void dispose() override;

    double initScaleX() const { return m_initScaleX; }
    double initScaleY() const { return m_initScaleY; }

private:
    void tweenTo(rt::Event& event, double factor);

    std::weak_ptr<rt::DisplayObject> m_btn;
    double m_initScaleX = 1;
    double m_initScaleY = 1;
    rt::ListenerHandle m_over, m_out;
};

} // namespace com::drelm::webgame::gameHelp
