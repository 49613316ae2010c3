#pragma once
// Keyed listeners with capture/target/bubble dispatch.
//
// A listener is identified by its key (owner pointer + name, or a token from listen()):
// adding the same key twice for one type and phase adds nothing, and removal is exact.
// Dispatch walks a snapshot: listeners removed during a dispatch are skipped, those added
// wait for the next dispatch. ENTER_FRAME, EXIT_FRAME, ACTIVATE and DEACTIVATE are
// broadcast by the player to every dispatcher listening for them, on or off the stage.
#include "runtime/core/Event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using Listener = std::function<void(Event&)>;

struct ListenerKey {
    const void* owner = nullptr;
    std::string name;
    bool operator==(const ListenerKey&) const = default;
};

struct ListenerOptions {
    bool useCapture = false;
    int priority = 0;
};

class EventDispatcher;

// Removes its listener when destroyed or reset. Move-only.
class [[nodiscard]] ListenerHandle {
public:
    ListenerHandle() = default;
    ListenerHandle(ListenerHandle&& other) noexcept { *this = std::move(other); }
    ListenerHandle& operator=(ListenerHandle&& other) noexcept;
    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;
    ~ListenerHandle() { reset(); }
    void reset();
    bool isActive() const;

private:
    friend class EventDispatcher;
    EventDispatcher* m_dispatcher = nullptr;
    std::weak_ptr<int> m_alive;
    std::string m_type;
    ListenerKey m_key;
    bool m_useCapture = false;
};

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListener(std::string_view type, ListenerKey key, Listener fn, ListenerOptions options = {});
    void removeEventListener(std::string_view type, const ListenerKey& key, bool useCapture = false);
    // A listener keyed by a fresh token; it lives as long as the returned handle.
    ListenerHandle listen(std::string_view type, Listener fn, ListenerOptions options = {});
    bool hasEventListener(std::string_view type) const;
    bool hasListener(std::string_view type, const ListenerKey& key) const;
    void removeAllListeners();

    // Returns false when a listener prevented the default action.
    virtual bool dispatchEvent(Event& event);
    bool dispatch(std::string_view type);   // A plain, non-bubbling event.

    // Text form "[object ClassName]".
    virtual std::string className() const { return "EventDispatcher"; }
    std::string toString() const { return "[object " + className() + "]"; }

    template <typename T>
    std::weak_ptr<T> weakAs()
    {
        if (auto self = weak_from_this().lock())
            return std::dynamic_pointer_cast<T>(self);
        return {};
    }
    template <typename T>
    std::shared_ptr<T> sharedAs() { return weakAs<T>().lock(); }

    // Sends a broadcast-type event to every dispatcher listening for it, in order of first
    // registration, each at target.
    static void broadcast(Event& event);
    static bool isBroadcastType(std::string_view type);

protected:
    // Ancestors for capture and bubble, nearest first. Display objects override it.
    virtual std::vector<std::shared_ptr<EventDispatcher>> propagationParents() { return {}; }

private:
    struct Entry {
        ListenerKey key;
        Listener fn;
        bool useCapture;
        int priority;
        std::uint64_t order;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    void invoke(Event& event, EventPhase phase);
    void registerBroadcast(std::string_view type);
    void unregisterBroadcast(std::string_view type);

    std::map<std::string, EntryList, std::less<>> m_listeners;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::uint64_t m_id;
};

} // namespace rt
