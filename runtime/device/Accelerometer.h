#pragma once
// The accelerometer: "update" events with the accelerations along x, y and z in g. Readings
// come from the device (rt::Device::pushAcceleration) and reach every live accelerometer.
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <cstdint>

namespace rt {

class AccelerometerEvent : public Event {
public:
    static constexpr const char* UPDATE = "update";
    AccelerometerEvent(std::string type, double timestamp, double x, double y, double z)
        : Event(std::move(type)), timestamp(timestamp), accelerationX(x), accelerationY(y), accelerationZ(z) {}
    double timestamp;   // Ms since start on the player's clock.
    double accelerationX, accelerationY, accelerationZ;
};

class Accelerometer : public EventDispatcher {
public:
    Accelerometer();
    ~Accelerometer() override;
    std::string className() const override { return "Accelerometer"; }

    // Whether the device has one (services().device; false without a device).
    static bool isSupported();
    bool muted() const { return !isSupported(); }
    // Kept for callers; readings arrive as the device sends them.
    void setRequestedUpdateInterval(double ms) { m_intervalMs = ms; }
    double requestedUpdateInterval() const { return m_intervalMs; }

private:
    friend class Device;
    // Sends one reading to every accelerometer alive now; those made meanwhile wait.
    static void deliver(double timestamp, double x, double y, double z);
    std::uint64_t m_id;
    double m_intervalMs = 0;
};

} // namespace rt
