/*
 * Holds the state one event carries while it is delivered, and subclasses that add a payload. The
 * sender builds an event with its type and flags and passes it to EventDispatcher, which as a
 * friend fills in target, current target and phase. Listeners get the same object by reference,
 * read that state and answer through the stop and preventDefault methods. The dispatcher looks at
 * those flags between calls and derives its return value from them.
 */
#pragma once
// Events carried by rt::EventDispatcher. Types are plain strings.
#include <memory>
#include <string>

namespace rt {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // Standard event types.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* SELECT = "select";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* EXITING = "exiting";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* NETWORK_CHANGE = "networkChange";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* HTTP_STATUS = "httpStatus";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }
    EventPhase eventPhase() const { return m_phase; }

    // Checked between dispatchers: the remaining listeners of the current one still run.
    void stopPropagation() { m_stopped = true; }
    // Sets both flags: the immediate one ends the listener loop in invoke, the other ends the walk
    // along the ancestors in dispatchEvent.
    void stopImmediatePropagation() { m_stopped = m_stoppedImmediate = true; }
    // Only cancelable events can have their default prevented.
    void preventDefault() { if (m_cancelable) m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }
    bool isPropagationStopped() const { return m_stopped; }

    virtual std::string toString() const { return "[Event type=\"" + m_type + "\"]"; }

private:
    friend class EventDispatcher;
    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    bool m_stopped = false;
    bool m_stoppedImmediate = false;
    bool m_defaultPrevented = false;
    // Neither pointer owns its dispatcher. After dispatchEvent the target stays set and the
    // current target is null; broadcast clears both.
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    EventPhase m_phase = EventPhase::None;
};

// An event with a payload, for simple custom events of services.
template <typename T>
class DataEvent : public Event {
public:
    // Cancelable stays false, so preventDefault has no effect on this event and dispatchEvent
    // returns true for it.
    DataEvent(std::string type, T data, bool bubbles = false)
        : Event(std::move(type), bubbles), data(std::move(data)) {}
    T data;
};

class TextEvent : public Event {
public:
    static constexpr const char* LINK = "link";
    TextEvent(std::string type, std::string text, bool bubbles = false)
        : Event(std::move(type), bubbles), text(std::move(text)) {}
    std::string text;
};

class ErrorEvent : public Event {
public:
    // Neither bubbles nor is cancelable: ancestors see it only through capture listeners.
    ErrorEvent(std::string type, std::string text, int errorID = 0)
        : Event(std::move(type)), text(std::move(text)), errorID(errorID) {}
    std::string text;
    int errorID;
};

} // namespace rt
