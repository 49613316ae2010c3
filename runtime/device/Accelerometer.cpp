#include "runtime/device/Accelerometer.h"

#include "runtime/core/Services.h"
#include "runtime/device/Device.h"

#include <map>
#include <memory>
#include <vector>

namespace rt {
namespace {

// Live accelerometers by id; an id is never reused, so a stale one finds nothing.
std::map<std::uint64_t, Accelerometer*>& registry()
{
    static std::map<std::uint64_t, Accelerometer*> s;
    return s;
}

std::uint64_t s_nextId = 1;

} // namespace

Accelerometer::Accelerometer() : m_id(s_nextId++) { registry()[m_id] = this; }

Accelerometer::~Accelerometer() { registry().erase(m_id); }

bool Accelerometer::isSupported()
{
    auto* device = services().device;
    return device && device->isAccelerometerSupported();
}

void Accelerometer::deliver(double timestamp, double x, double y, double z)
{
    std::vector<std::uint64_t> ids;
    ids.reserve(registry().size());
    for (const auto& [id, accelerometer] : registry())
        ids.push_back(id);
    for (auto id : ids) {
        auto it = registry().find(id);
        if (it == registry().end())
            continue;   // Destroyed by an earlier listener.
        Accelerometer* target = it->second;
        auto keep = target->weak_from_this().lock();
        AccelerometerEvent event(AccelerometerEvent::UPDATE, timestamp, x, y, z);
        target->dispatchEvent(event);
    }
}

} // namespace rt
