/*
 * Stores listeners per type in priority order and runs them for two kinds of delivery.
 * dispatchEvent sends an event from the outermost ancestor down to the target and, if it bubbles,
 * back up; broadcast visits dispatchers recorded in a process-wide registry. Both end in invoke,
 * which runs a copy of one dispatcher's list. Entries are shared and flagged on removal, so a
 * removal made by a running listener reaches that copy too. The m_alive token tells handles and
 * running loops that a dispatcher is gone.
 */
#include "runtime/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

namespace rt {
namespace {

// Ids count up and are not handed out again, so an id left in a copied list can't match a newer
// dispatcher that happens to reuse the address.
std::uint64_t s_nextId = 1;
std::uint64_t s_nextOrder = 1;

struct BroadcastRegistry {
    // Per broadcast type: dispatcher ids in order of registration.
    std::map<std::string, std::vector<std::uint64_t>, std::less<>> byType;
    // Non-owning pointers. An entry appears with the first broadcast listener and goes in
    // forgetBroadcasts, which the destructor calls.
    std::unordered_map<std::uint64_t, EventDispatcher*> live;
};

BroadcastRegistry& registry()
{
    static BroadcastRegistry* r = new BroadcastRegistry;   // Outlives static destruction.
    return *r;
}

void forgetBroadcasts(std::uint64_t id)
{
    auto& reg = registry();
    // A dispatcher that never registered has no live entry, so the walk over the types is skipped
    // for it.
    if (reg.live.erase(id))
        for (auto& [type, ids] : reg.byType)
            std::erase(ids, id);
}

} // namespace

bool EventDispatcher::isBroadcastType(std::string_view type)
{
    return type == Event::ENTER_FRAME || type == Event::EXIT_FRAME || type == Event::ACTIVATE ||
           type == Event::DEACTIVATE;
}

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& other) noexcept
{
    if (this != &other) {
        // Drops the listener this handle held so far; otherwise it would stay registered with no
        // handle to remove it.
        reset();
        m_dispatcher = other.m_dispatcher;
        m_alive = std::move(other.m_alive);
        m_type = std::move(other.m_type);
        m_key = std::move(other.m_key);
        m_useCapture = other.m_useCapture;
        // Emptied so that the source's destructor doesn't remove the listener just taken over.
        other.m_dispatcher = nullptr;
        other.m_alive.reset();
    }
    return *this;
}

void ListenerHandle::reset()
{
    // The token expires with the dispatcher, so a handle may outlive it: the pointer is then not
    // followed.
    if (m_dispatcher && !m_alive.expired())
        m_dispatcher->removeEventListener(m_type, m_key, m_useCapture);
    m_dispatcher = nullptr;
    m_alive.reset();
}

bool ListenerHandle::isActive() const
{
    return m_dispatcher && !m_alive.expired() && m_dispatcher->hasListener(m_type, m_key);
}

EventDispatcher::EventDispatcher() : m_id(s_nextId++) {}

EventDispatcher::~EventDispatcher() { forgetBroadcasts(m_id); }

void EventDispatcher::addEventListener(std::string_view type, ListenerKey key, Listener fn, ListenerOptions options)
{
    // Calling an empty std::function throws, so none is ever stored.
    if (!fn)
        return;
    auto& list = m_listeners[std::string(type)];
    // On a duplicate the first registration wins and keeps its function and priority. The same key
    // with the other useCapture value is a separate listener.
    for (const auto& e : list)
        if (!e->removed && e->key == key && e->useCapture == options.useCapture)
            return;
    auto entry = std::make_shared<Entry>(
        Entry{std::move(key), std::move(fn), options.useCapture, options.priority, s_nextOrder++});
    // Higher priority first, then order added.
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < entry->priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes after the 5 and a new 0 goes to the end.
    list.insert(pos, std::move(entry));
    if (isBroadcastType(type))
        registerBroadcast(type);
}

void EventDispatcher::removeEventListener(std::string_view type, const ListenerKey& key, bool useCapture)
{
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->key == key && (*e)->useCapture == useCapture) {
            (*e)->removed = true;
            // A running invoke may hold this entry in its snapshot, which erasing doesn't touch;
            // the flag set before makes it skip the entry.
            list.erase(e);
            break;
        }
    }
    if (list.empty()) {
        // Empty lists are not kept, so a broadcast type is unregistered exactly when its last
        // listener goes.
        m_listeners.erase(it);
        if (isBroadcastType(type))
            unregisterBroadcast(type);
    }
}

ListenerHandle EventDispatcher::listen(std::string_view type, Listener fn, ListenerOptions options)
{
    static std::uint64_t s_token = 0;
    ListenerHandle handle;
    handle.m_dispatcher = this;
    handle.m_alive = m_alive;
    handle.m_type = std::string(type);
    // The static's address as owner keeps tokens apart from keys with other owners; the counter
    // makes each name new: "token:1", then "token:2".
    handle.m_key = ListenerKey{&s_token, "token:" + std::to_string(++s_token)};
    handle.m_useCapture = options.useCapture;
    addEventListener(type, handle.m_key, std::move(fn), options);
    return handle;
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    auto it = m_listeners.find(type);
    return it != m_listeners.end() && !it->second.empty();
}

bool EventDispatcher::hasListener(std::string_view type, const ListenerKey& key) const
{
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& e) { return e->key == key; });
}

void EventDispatcher::removeAllListeners()
{
    // Flag first, then clear: snapshots of running dispatches still share these entries.
    for (auto& [type, list] : m_listeners)
        for (auto& e : list)
            e->removed = true;
    m_listeners.clear();
    forgetBroadcasts(m_id);
}

void EventDispatcher::invoke(Event& event, EventPhase phase)
{
    auto it = m_listeners.find(event.type());
    if (it == m_listeners.end())
        return;
    // Listeners may add or remove entries while running, which would invalidate iterators into the
    // stored list.
    const EntryList snapshot = it->second;
    event.m_currentTarget = this;
    event.m_phase = phase;
    auto alive = std::weak_ptr<int>(m_alive);
    for (const auto& e : snapshot) {
        if (e->removed)
            continue;
        const bool wantsCapture = phase == EventPhase::Capturing;
        // Capture listeners run only in the capturing phase and the others only in bubbling. At
        // the target, capture listeners are left out as well.
        if (phase != EventPhase::AtTarget && e->useCapture != wantsCapture)
            continue;
        if (phase == EventPhase::AtTarget && e->useCapture)
            continue;
        auto fn = e->fn;   // The entry may be removed (and its function freed) while it runs.
        fn(event);
        // A listener may have destroyed this dispatcher; from then on no member may be touched,
        // only locals and the event.
        if (event.m_stoppedImmediate || alive.expired())
            break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // Keeps a dispatcher owned by a shared_ptr alive until the end; for one owned otherwise this
    // is null.
    auto keepSelf = weak_from_this().lock();
    // Taken once, so moving the target in the tree during delivery doesn't change the path, and
    // the shared pointers keep the ancestors alive.
    const auto parents = propagationParents();
    event.m_target = this;
    event.m_stopped = event.m_stoppedImmediate = false;

    // The list is nearest first, so capture walks it backwards. With parents {panel, root} a
    // bubbling event visits root, panel, target, panel, root.
    for (auto p = parents.rbegin(); p != parents.rend() && !event.m_stopped; ++p)
        (*p)->invoke(event, EventPhase::Capturing);
    if (!event.m_stopped)
        invoke(event, EventPhase::AtTarget);
    if (event.m_bubbles)
        for (auto p = parents.begin(); p != parents.end() && !event.m_stopped; ++p)
            (*p)->invoke(event, EventPhase::Bubbling);

    event.m_currentTarget = nullptr;
    event.m_phase = EventPhase::None;
    return !event.m_defaultPrevented;
}

bool EventDispatcher::dispatch(std::string_view type)
{
    Event e{std::string(type)};
    return dispatchEvent(e);
}

void EventDispatcher::registerBroadcast(std::string_view type)
{
    auto& reg = registry();
    reg.live[m_id] = this;
    auto& ids = reg.byType[std::string(type)];
    // Runs for each listener added, but the id is stored once per type and keeps its first place.
    if (std::find(ids.begin(), ids.end(), m_id) == ids.end())
        ids.push_back(m_id);
}

void EventDispatcher::unregisterBroadcast(std::string_view type)
{
    auto& reg = registry();
    auto it = reg.byType.find(type);
    if (it != reg.byType.end())
        std::erase(it->second, m_id);
}

void EventDispatcher::broadcast(Event& event)
{
    auto& reg = registry();
    auto it = reg.byType.find(event.type());
    if (it == reg.byType.end())
        return;
    // A copy, because listeners may register or unregister dispatchers during the loop.
    const auto ids = it->second;
    for (auto id : ids) {
        auto live = reg.live.find(id);
        // Destroyed, or cleared of its listeners, by a listener that ran earlier in this
        // broadcast.
        if (live == reg.live.end())
            continue;
        EventDispatcher* d = live->second;
        auto keep = d->weak_from_this().lock();
        event.m_target = d;
        // Cleared for each dispatcher, so stopping the event in one doesn't keep it from the next.
        event.m_stopped = event.m_stoppedImmediate = false;
        d->invoke(event, EventPhase::AtTarget);
    }
    event.m_target = event.m_currentTarget = nullptr;
}

} // namespace rt
