#pragma once
// The app itself: life-cycle events (ACTIVATE, DEACTIVATE, EXITING), key events before the
// stage sees them, keep-awake and exit.
#include "runtime/core/EventDispatcher.h"

namespace rt {

class Application : public EventDispatcher {
public:
    static Application& instance();
    std::string className() const override { return "NativeApplication"; }

    // "normal" or "keepAwake".
    const std::string& systemIdleMode() const { return m_idleMode; }
    void setSystemIdleMode(std::string mode) { m_idleMode = std::move(mode); }
    // Asks the player to stop after this frame.
    void exit(int code = 0);
    bool exitRequested() const { return m_exitRequested; }
    int exitCode() const { return m_exitCode; }
    bool isActive() const { return m_active; }
    void setActive(bool v) { m_active = v; }
    void resetForTests() { m_exitRequested = false; m_exitCode = 0; m_active = true; m_idleMode = "normal"; removeAllListeners(); }

private:
    std::string m_idleMode = "normal";
    bool m_exitRequested = false;
    int m_exitCode = 0;
    bool m_active = true;
};

} // namespace rt
