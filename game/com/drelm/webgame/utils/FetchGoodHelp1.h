#pragma once
// Tap-to-pick-and-drop of one good onto one target in a step clip (the target's parent):
// tap the good to pick it up (it follows the pointer), tap the target to put it down. A put-
// down with the pointer inside the target's box sends "progressStep" and ends the aid (the end
// handler, or the step clip plays on); any other put-down leaves the good at its place, armed.
//
// Hints in the step clip: `explain1` (pick up), `explain2` (put down), `explain3`/`explain4`
// (tilt "left"/"right"), optional `explain5` (tilt "shake"), each with a clip `pl`; `handMC2`
// (pointing at the target); "handMC" + letter for the goods "a" to "i"; the good's sibling
// `hands`. A missing required hint is logged once and skipped.
//
// Tilt modes only choose hints: every drop completes at the tap on the target, and the tilt
// and shake detectors are made but never started.
//
// The aid lives by its listeners and holds its clips weakly. When the step clip leaves the
// stage the aid ends its listening and the good's drag.
#include "game/com/drelm/webgame/handler/IHandlerAction.h"
#include "runtime/core/EventDispatcher.h"

#include <array>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace com::drelm::webgame::utils {

class Shake;
class Tilt;

class FetchGoodHelp1 final : public std::enable_shared_from_this<FetchGoodHelp1> {
public:
    static std::shared_ptr<FetchGoodHelp1> create() { return std::make_shared<FetchGoodHelp1>(); }
    FetchGoodHelp1();
    ~FetchGoodHelp1();

    // Arms at once. A missing good or target is logged and arms nothing.
    void setInit(rt::DisplayObject* goodMC, rt::DisplayObject* targetMC, rt::DisplayObject* shadowMC,
                 std::shared_ptr<handler::IHandlerAction> endHanlder = nullptr, std::string tiltTracked = "");

    // The drop's completion, run at the put-down.
    void tiltFnCall();

    bool isCarrying() const { return m_targetTap.isActive(); }
    bool isArmed() const { return m_goodTap.isActive(); }
    const std::string& tiltTracked() const { return _tiltTracked; }
    const std::shared_ptr<Tilt>& tiltDetector() const { return tilt; }
    const std::shared_ptr<Shake>& shakeDetector() const { return shake; }

private:
    void pickUp();
    void putDown();
    void leave();
    rt::DisplayObject* stepClip() const;
    void requireHint(const char* name) const;

    std::weak_ptr<rt::DisplayObject> m_goodMC;
    std::weak_ptr<rt::DisplayObject> m_targetMC;
    std::weak_ptr<rt::DisplayObject> m_shaodowMC;
    std::shared_ptr<handler::IHandlerAction> m_endHandler;
    int m_index = 0;
    double m_oldPosX = 0, m_oldPosY = 0;
    std::string _tiltTracked;
    std::shared_ptr<Tilt> tilt;
    std::shared_ptr<Shake> shake;
    static constexpr std::array<const char*, 9> _arAlpha = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};

    std::weak_ptr<rt::DisplayObject> m_step;   // The target's parent when armed.
    rt::ListenerHandle m_goodTap, m_targetTap, m_stepRemoved;
};

} // namespace com::drelm::webgame::utils
