/*
 * Keeps string values by key for one group in a local store. setup() notes the group id and leaves
 * the opening of the store to a later delivery; until that has run, reads give nullopt and writes
 * give false. From then on each write changes the store's data in memory and flushes it at once,
 * and the flush result is the return value.
 */
#include "runtime/plugins/DesktopAppGroups.h"

#include "runtime/plugins/Deliver.h"
#include "runtime/storage/StoreManager.h"

namespace rt {

void DesktopAppGroups::setup(std::string_view, std::string_view groupId)
{
    m_groupId = groupId;
    deliverLater(weakAs<DesktopAppGroups>(), [](DesktopAppGroups& self) {
        self.m_values = self.m_stores.getLocal("plugins.appGroups." + self.m_groupId);
        // Keyed access needs an object, so other stored data gives way to an empty one before
        // m_initialised lets calls through.
        if (!self.m_values->data().is_object())
            self.m_values->data() = Value::object();
        self.m_initialised = true;
        self.dispatch(INITIALISED);
    });
}

std::optional<std::string> DesktopAppGroups::getKeyValue(std::string_view key) const
{
    if (!m_initialised)
        return std::nullopt;
    const Value& data = m_values->data();
    auto it = data.find(key);
    if (it == data.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

bool DesktopAppGroups::setKeyValue(std::string_view key, std::string_view value)
{
    if (!m_initialised)
        return false;
    m_values->data()[std::string(key)] = std::string(value);
    return m_values->flush();
}

bool DesktopAppGroups::removeKeyValue(std::string_view key)
{
    if (!m_initialised)
        return false;
    m_values->data().erase(std::string(key));
    return m_values->flush();
}

bool DesktopAppGroups::removeAll()
{
    if (!m_initialised)
        return false;
    m_values->data() = Value::object();
    return m_values->flush();
}

} // namespace rt
