#pragma once
// Press-and-drag of one good onto one target in a step clip: press the good, carry it,
// release anywhere on the stage. The good goes back to its place each time; a release inside
// the target's box sends "progressStep" and ends the aid (the end handler, or the target's
// parent plays on). Optional hints in the step clip: `handsIndex1` (waiting to be taken) and
// `handsIndex2` (while carried). The good's shadow (its name + "_shadow") is hidden from the
// first press on.
//
// The aid lives by its listeners and its frame script and holds its clips weakly; when the
// step clip leaves the stage it ends its listening and the drag.
#include "game/com/drelm/webgame/handler/IHandlerAction.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace com::drelm::webgame::utils {

// The good: a display object itself, or the name of a child of the step clip.
class GoodRef {
public:
    GoodRef(rt::DisplayObject* object) : m_object(object) {}
    GoodRef(rt::DisplayObject& object) : m_object(&object) {}
    GoodRef(std::string name) : m_name(std::move(name)) {}
    GoodRef(const char* name) : m_name(name ? name : "") {}

    rt::DisplayObject* resolve(const rt::DisplayObject* stepMC) const;
    std::string toString() const;

private:
    rt::DisplayObject* m_object = nullptr;
    std::string m_name;
};

class ChangeHandsFetchGoodHelp final : public std::enable_shared_from_this<ChangeHandsFetchGoodHelp> {
public:
    static std::shared_ptr<ChangeHandsFetchGoodHelp> create() { return std::make_shared<ChangeHandsFetchGoodHelp>(); }

    // At the frame of `label` (a label or an index from 0), start() with the other arguments.
    void setData(rt::MovieClip& stepMC, const FrameRef& label, std::string goodName, std::string targetName,
                 std::shared_ptr<handler::IHandlerAction> endHandler = nullptr);
    // Arms at once. A missing good or target is logged and arms nothing.
    void start(rt::MovieClip& stepMC, const GoodRef& goodName, const std::string& targetName,
               std::shared_ptr<handler::IHandlerAction> endHandler = nullptr);

    bool isCarrying() const { return m_release.isActive(); }
    bool isArmed() const { return m_press.isActive(); }

private:
    void onPress();
    void onRelease();
    void leave();

    std::weak_ptr<rt::MovieClip> m_stepMC;
    std::weak_ptr<rt::DisplayObject> m_goodMC;
    std::weak_ptr<rt::DisplayObject> m_targetMC;
    std::weak_ptr<rt::DisplayObject> m_shaodowMC;
    std::shared_ptr<handler::IHandlerAction> m_endHandler;
    int m_index = 0;
    double m_oldPosX = 0, m_oldPosY = 0;
    rt::ListenerHandle m_press, m_release, m_stepRemoved;
};

} // namespace com::drelm::webgame::utils
