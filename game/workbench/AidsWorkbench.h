#pragma once
// A root clip that shows the framework's gesture aids, one station a frame ("tap", "drag",
// "mul", "cut", "stir", "whirl", "arrow", "fx", "end"), for trying them with the mouse:
// qelto-buns --root AidsWorkbench. Each frame's station clip `st` waits where its aid waits
// and ends on its frame "done"; `nextBtn` goes on to the next frame ("end" back to "tap").
// The text `count` shows the bus's "progressStep" and "MENU_CHANGE" counts.
//
// On "fx": the sprite `swing` follows a press and swings; `btn1` and `btn2` grow under the
// pointer; `shakeBtn` opens the shake popup; `accel` counts the events of a started shake,
// tilt (either side) and jump detector.
#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace com::drelm::webgame::utils {
class Jump;
class Shake;
class ShakeUi;
class Tilt;
} // namespace com::drelm::webgame::utils

namespace workbench {

class AidsWorkbench : public rt::MovieClip {
public:
    AidsWorkbench();
    ~AidsWorkbench() override;
    void afterCreate() override;

    int progressCount() const { return m_progress; }
    int menuCount() const { return m_menu; }

private:
    void enterStation(const std::string& label);
    void leaveStation();
    void setUpFx(rt::MovieClip& st);
    void showCount();
    void showAccel();

    bool m_started = false;
    int m_progress = 0;
    int m_menu = 0;
    int m_shakes = 0, m_tilts = 0, m_jumps = 0;
    com::drelm::webgame::common::BusSubscriptions m_bus;
    rt::ListenerHandle m_next;
    std::vector<rt::ListenerHandle> m_fx;   // Listeners of the "fx" station.
    std::shared_ptr<com::drelm::webgame::utils::Shake> m_shake;
    std::shared_ptr<com::drelm::webgame::utils::Tilt> m_tilt;
    std::shared_ptr<com::drelm::webgame::utils::Jump> m_jump;
    std::shared_ptr<com::drelm::webgame::utils::ShakeUi> m_popup;
};

} // namespace workbench
