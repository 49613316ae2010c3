#pragma once
// Native extensions whose native side is outside the program (such as a promotion library's
// own plug-in): a context is made by its extension id, is called by function name, and
// reports by status events. Where the native side is missing no context can be made, and
// the caller uses its own fallback.
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/storage/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Sent on a context: a status code and its level (a message, or JSON text).
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";
    StatusEvent(std::string code, std::string level) : Event(STATUS), code(std::move(code)), level(std::move(level)) {}
    std::string code;
    std::string level;
};

class ExtensionContext : public EventDispatcher {
public:
    std::string className() const override { return "ExtensionContext"; }
    // Calls a function of the native side; none when the call fails.
    virtual std::optional<Value> call(std::string_view function, const Value& arguments = Value::array()) = 0;
    // After dispose, every call fails and nothing is sent.
    virtual void dispose() = 0;
};

class NativeExtensions {
public:
    virtual ~NativeExtensions() = default;
    // Null when the extension's native side is not part of this platform.
    virtual std::shared_ptr<ExtensionContext> createContext(std::string_view extensionId) = 0;
};

} // namespace rt
