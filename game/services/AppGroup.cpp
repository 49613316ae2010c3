/*
 * Keeps one app-wide object that passes key/value reads, writes and removals to the app-group
 * plug-in. init() builds it, subscribes to the plug-in's initialised event and then starts the
 * plug-in; the handler of that event decides isEnabled(). The data calls look the plug-in up again
 * each time and don't consult the flag, so they reach the plug-in even while it is false.
 */
#include "game/services/AppGroup.h"

#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Device.h"
#include "runtime/plugins/AppGroups.h"
#include "runtime/plugins/Plugins.h"

#include <stdexcept>

namespace services {
namespace {

// The holder is allocated once and not deleted, so no AppGroup destructor runs during static
// destruction at exit.
std::unique_ptr<AppGroup>& slot()
{
    static auto* s = new std::unique_ptr<AppGroup>;
    return *s;
}

rt::AppGroups* plugin()
{
    auto* p = rt::services().plugins;
    auto* groups = p ? p->appGroups.get() : nullptr;
    return groups && groups->isSupported() ? groups : nullptr;
}

} // namespace

AppGroup& AppGroup::init()
{
    if (!slot())
        slot() = std::make_unique<AppGroup>(Pass{});
    return *slot();
}

AppGroup& AppGroup::instance()
{
    if (!slot())
        throw std::logic_error("Call init method first");
    return *slot();
}

bool AppGroup::hasInstance() { return slot() != nullptr; }

void AppGroup::resetForTests() { slot().reset(); }

AppGroup::AppGroup(Pass)
{
    auto* groups = plugin();
    if (!groups)
        return;
    // Subscribed before setup(), so an answer raised during that call is still heard.
    m_initialised = groups->listen(rt::AppGroups::INITIALISED, [this](rt::Event&) {
        // The singleton outlives the plug-in's answer or is reset with its handle.
        const auto* device = rt::services().device;
        const std::string maker = device ? device->manufacturer() : std::string{};
        // A case-sensitive substring test: "Macintosh" enables the store, an empty maker string
        // does not.
        _enable = maker.find("Mac") != std::string::npos || maker.find("iOS") != std::string::npos;
    });
    const auto* settings = rt::services().settings;
    groups->setup(settings ? settings->getString("build.appGroup.sharedKey") : std::string{}, GROUP_IDENTIFIER);
}

// Without a supported plug-in this gives nullopt, and the three writers below give false.
std::optional<std::string> AppGroup::getKeyValue(const std::string& key) const
{
    auto* groups = plugin();
    return groups ? groups->getKeyValue(key) : std::nullopt;
}

bool AppGroup::setKeyValue(const std::string& key, const std::string& value)
{
    auto* groups = plugin();
    return groups && groups->setKeyValue(key, value);
}

bool AppGroup::RemoveKeyValue(const std::string& key)
{
    auto* groups = plugin();
    return groups && groups->removeKeyValue(key);
}

bool AppGroup::RemoveAll()
{
    auto* groups = plugin();
    return groups && groups->removeAll();
}

} // namespace services
