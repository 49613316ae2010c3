/*
 * Keeps one list of shared entries per event type and calls them in order on a send. Adding and
 * removing compare callbacks by key, since std::function objects can't be compared with each
 * other. A send works on a copy of the list, and the removed flag in each shared entry tells a
 * running send what has been taken out since.
 */
#include "game/com/drelm/webgame/common/BusEventListener.h"

#include "runtime/core/Log.h"

#include <algorithm>

namespace com::drelm::webgame::common {

BusEventListener::BusEventListener() { rt::log("BusEventListener"); }

void BusEventListener::add(std::string_view type, BusCallback callback)
{
    if (type.empty() || !callback.fn || !callback.hasKey()) {
        rt::log(toString() + " add:invalide value");
        return;
    }
    // This may create the list, but a new list has no duplicates, so the return below never leaves
    // an empty one behind.
    auto& list = m_lists[std::string(type)];
    const bool listed =
        std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->callback.sameKey(callback); });
    // The callback listed first stays; the new function is dropped.
    if (listed) {
        rt::log("add:has repeat callback,repeatType");
        return;
    }
    list.push_back(std::make_shared<Entry>(Entry{std::move(callback)}));
}

void BusEventListener::remove(std::string_view type, const BusCallback& callback)
{
    if (type.empty() || !callback.hasKey()) {
        rt::log("remove:invalide value");
        return;
    }
    auto it = m_lists.find(type);
    if (it == m_lists.end()) {
        rt::log("remove:has not eventType,eventType:" + std::string(type));
        return;
    }
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->callback.sameKey(callback); });
    if (pos == list.end()) {
        rt::log("remove:has not callback");
        return;
    }
    (*pos)->removed = true;
    // A running send still holds this entry in its snapshot, which is why it is flagged before it
    // leaves the list.
    list.erase(pos);
    // A type is in the map only while it has callbacks; hasType() and the log line in send() rely
    // on that.
    if (list.empty())
        m_lists.erase(it);
}

void BusEventListener::send(std::string_view type, std::any data, std::optional<std::string> dataType,
                            std::optional<std::string> copyEvent)
{
    auto it = m_lists.find(type);
    if (it == m_lists.end()) {
        rt::log("send:has not eventType:eventType" + std::string(type));
        return;
    }
    BusEvent event(std::string(type), std::move(data), std::move(dataType), std::move(copyEvent));
    // A callback may remove the last entry of this type and so erase the list, after which the
    // iterator is invalid; the copy stays usable.
    const List snapshot = it->second;
    for (const auto& entry : snapshot) {
        if (entry->removed)
            continue;
        auto fn = entry->callback.fn;   // The entry may be removed (and its function freed) while it runs.
        fn(event);
    }
}

bool BusEventListener::has(std::string_view type, const BusCallback& callback) const
{
    auto it = m_lists.find(type);
    return it != m_lists.end() && std::any_of(it->second.begin(), it->second.end(),
                                              [&](const auto& e) { return e->callback.sameKey(callback); });
}

int BusEventListener::count(std::string_view type) const
{
    auto it = m_lists.find(type);
    return it == m_lists.end() ? 0 : int(it->second.size());
}

} // namespace com::drelm::webgame::common
