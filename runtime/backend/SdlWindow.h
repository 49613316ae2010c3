#pragma once
// The desktop window: shows rendered frames stretched to fit (no ratio kept, as on a phone)
// and turns the mouse, two keys and the window's state into player input.
//
// Input: the left mouse button and mouse moves are the touch pointer, in stage units;
// Escape (and the Android back key) is Keyboard::BACK, F1 is Keyboard::MENU, and no other
// key reaches the game. Losing focus or being minimised deactivates, regaining or restoring
// activates; closing the window queues Exiting.
#include "runtime/image/Pixels.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace rt {

class Player;
class Settings;

class SdlWindow {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // A resizable window the size of the stage; null, after one log line (and the reason in
    // error, when given), when there is no display.
    static std::unique_ptr<SdlWindow> open(int stageWidth, int stageHeight, std::string title, std::string* error = nullptr);
    // The same with the stage size of the settings ("stage.width", "stage.height") and the
    // title of "window.title".
    static std::unique_ptr<SdlWindow> open(const Settings& settings, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Uploads the frame (stage-sized, opaque) and shows it stretched over the whole window.
    void present(const Pixels& frame);
    // Takes every pending window event and queues what it means on the player.
    void pump(Player& player);
    // Sleeps until the deadline or until an event arrives, whichever is first.
    void waitUntil(Deadline deadline);
    // Shows or hides the system pointer over the window.
    void setPointerVisible(bool visible);

    bool closeRequested() const { return m_closeRequested; }
    // SDL's id of the window (events of other windows are ignored).
    std::uint32_t windowId() const;
    int stageWidth() const { return m_stageWidth; }
    int stageHeight() const { return m_stageHeight; }

private:
    struct Native;
    SdlWindow(std::unique_ptr<Native> native, int stageWidth, int stageHeight);
    void setActive(Player& player, bool active);
    void repaint();

    std::unique_ptr<Native> m_native;
    int m_stageWidth, m_stageHeight;
    bool m_closeRequested = false;
    bool m_active = true;
    bool m_pointerVisible = true;
    bool m_hasFrame = false;
};

// Steps the player on the real clock at its frame rate, draws and shows a frame whenever
// something changed, and returns the exit code once the application asks to exit (or, after
// the window was closed, once the player has had the frame that hears Exiting).
// The player should be made with PlayerOptions::fakeClock = false.
int runWindowed(Player& player, SdlWindow& window);

} // namespace rt
