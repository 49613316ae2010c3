#pragma once
// Records the types of the events a plug-in sends, in order.
#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace rt::testing {

struct EventRecorder {
    std::vector<std::string> types;
    std::vector<ListenerHandle> handles;
    std::function<void(Event&)> onEvent;   // Also called for each, after it is recorded.

    void watch(EventDispatcher& source, std::initializer_list<const char*> eventTypes)
    {
        for (const char* type : eventTypes)
            handles.push_back(source.listen(type, [this](Event& e) {
                types.push_back(e.type());
                if (onEvent)
                    onEvent(e);
            }));
    }
};

} // namespace rt::testing
