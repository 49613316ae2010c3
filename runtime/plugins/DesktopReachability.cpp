/*
 * Answers reachability from the device and repeats the application's network changes as events of
 * its own, once start() has set up the listener.
 */
#include "runtime/plugins/DesktopReachability.h"

#include "runtime/core/Application.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Device.h"

namespace rt {

DesktopReachability::DesktopReachability(const Settings& settings)
    : m_supported(settings.getBool("plugins.reachability.supported", true))
{
}

void DesktopReachability::start()
{
    if (!m_supported)
        return;
    // The weak pointer keeps the listener from extending this object's life.
    m_change = Application::instance().listen(Event::NETWORK_CHANGE, [weak = weakAs<DesktopReachability>()](Event&) {
        if (auto self = weak.lock()) {
            Event e(Event::NETWORK_CHANGE);
            self->dispatchEvent(e);
        }
    });
}

bool DesktopReachability::isReachable() const
{
    const Device* device = services().device;
    // Without a device the network counts as reachable.
    return device ? device->isReachable() : true;
}

} // namespace rt
