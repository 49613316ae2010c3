#pragma once
// The framework's event bus: named events by which steps, aids, menus and mode objects reach
// the step controller, the progress bar and each other.
//
// 1. Delivery is synchronous, first subscribed first. A callback may send again; the inner
//    send completes before the outer one calls its next callback.
// 2. A callback is identified by its key (owner + name): the same key stands at most once in
//    a type's list, and removal takes exactly that key.
// 3. A send walks a snapshot of the list: a callback added during it waits for the next send,
//    one removed during it is not called after its removal.
// 4. Refusals are told by a log line only; the bus's state is unchanged by them.
#include "game/com/drelm/webgame/common/BusEvent.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::drelm::webgame::common {

using BusFunction = std::function<void(BusEvent&)>;

// A callback is missing when it has no function, or no key (neither owner nor name).
struct BusCallback {
    const void* owner = nullptr;
    std::string name;
    BusFunction fn;

    bool sameKey(const BusCallback& other) const { return owner == other.owner && name == other.name; }
    bool hasKey() const { return owner != nullptr || !name.empty(); }
};

class BusEventListener {
public:
    BusEventListener();
    BusEventListener(const BusEventListener&) = delete;
    BusEventListener& operator=(const BusEventListener&) = delete;

    void add(std::string_view type, BusCallback callback);
    // Only the callback's key counts; its function may be left empty.
    void remove(std::string_view type, const BusCallback& callback);
    void send(std::string_view type, std::any data = {}, std::optional<std::string> dataType = {},
              std::optional<std::string> copyEvent = {});

    bool has(std::string_view type, const BusCallback& callback) const;
    bool hasType(std::string_view type) const { return m_lists.find(type) != m_lists.end(); }
    int count(std::string_view type) const;

    std::string toString() const { return "[object BusEventListener]"; }

private:
    struct Entry {
        BusCallback callback;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    std::map<std::string, List, std::less<>> m_lists;
};

} // namespace com::drelm::webgame::common
