/*
 * Extends the core event with the data that pointer, key and timer listeners need. A mouse event
 * stores only its stage position; local coordinates are worked out from the current target object
 * and its transform at each call, so they are not fixed when the event is made.
 */
#pragma once
// Pointer, key, timer and life-cycle events.
#include "runtime/core/Event.h"

#include <cstdint>

namespace rt {

// A forward declaration is enough, as only a pointer is held here.
class DisplayObject;

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";

    MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown)
        : Event(std::move(type), bubbles, false), stageX(stageX), stageY(stageY), buttonDown(buttonDown) {}
    double stageX, stageY;
    bool buttonDown;
    // Not owned, and null unless the sender sets it.
    DisplayObject* relatedObject = nullptr;
    // The pointer in the target's own space.
    double localX() const;
    double localY() const;
    std::string toString() const override { return "[MouseEvent type=\"" + type() + "\"]"; }
};

// The last three match their ASCII codes; the first three lie above the Unicode range, so they
// cannot equal a character.
struct Keyboard {
    static constexpr unsigned BACK = 0x01000016;
    static constexpr unsigned MENU = 0x01000012;
    static constexpr unsigned SEARCH = 0x0100001F;
    static constexpr unsigned ESCAPE = 27;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned SPACE = 32;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    // Key events bubble in every case, whereas a mouse event's sender chooses.
    KeyboardEvent(std::string type, unsigned keyCode)
        : Event(std::move(type), true, true), keyCode(keyCode) {}
    unsigned keyCode;
    // Stays 0 unless the sender fills it in.
    unsigned charCode = 0;
};

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    explicit TimerEvent(std::string type) : Event(std::move(type)) {}
};

} // namespace rt
