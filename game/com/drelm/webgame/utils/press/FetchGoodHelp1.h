#pragma once
// Press-and-drag pick-and-drop of one good onto one target (the form of the tap aid that the
// frame-label utility does not arm): press the good, drag it, release anywhere. The good goes
// back to its place; a release inside the target's box sends "progressStep" and ends the aid
// (the end handler, or the target's parent plays on). Optional hints, siblings of the good:
// `tip` (take it) and `tip2` (while carried).
//
// The aid lives by its listeners and holds its clips weakly; when the step clip (the
// target's parent) leaves the stage it ends its listening and the drag.
#include "game/com/drelm/webgame/handler/IHandlerAction.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class DisplayObject;
}

namespace com::drelm::webgame::utils::press {

class FetchGoodHelp1 final : public std::enable_shared_from_this<FetchGoodHelp1> {
public:
    static std::shared_ptr<FetchGoodHelp1> create() { return std::make_shared<FetchGoodHelp1>(); }

    // Arms at once. A missing good or target is logged and arms nothing.
    void setInit(rt::DisplayObject* goodMC, rt::DisplayObject* targetMC, rt::DisplayObject* shadowMC,
                 std::shared_ptr<handler::IHandlerAction> endHanlder = nullptr);

    bool isCarrying() const { return m_release.isActive(); }
    bool isArmed() const { return m_press.isActive(); }

private:
    void onPress();
    void onRelease(rt::Event& e);
    void leave();

    std::weak_ptr<rt::DisplayObject> m_goodMC;
    std::weak_ptr<rt::DisplayObject> m_targetMC;
    std::weak_ptr<rt::DisplayObject> m_shaodowMC;
    std::shared_ptr<handler::IHandlerAction> m_endHandler;
    int m_index = 0;
    double m_oldPosX = 0, m_oldPosY = 0;
    std::weak_ptr<rt::DisplayObject> m_step;
    rt::ListenerHandle m_press, m_release, m_stepRemoved;
};

} // namespace com::drelm::webgame::utils::press
