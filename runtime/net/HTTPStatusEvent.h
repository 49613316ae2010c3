#pragma once
// Sent by loaders before COMPLETE or IO_ERROR with the answer's status (0 when none came).
#include "runtime/core/Event.h"

namespace rt {

class HTTPStatusEvent : public Event {
public:
    HTTPStatusEvent(std::string type, int status) : Event(std::move(type)), status(status) {}
    int status;

    std::string toString() const override
    {
        return "[HTTPStatusEvent type=\"" + type() + "\" status=" + std::to_string(status) + "]";
    }
};

} // namespace rt
