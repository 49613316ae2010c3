/*
 * Turns accelerometer readings into events that three clip classes dispatch on themselves. Each
 * makes its sensor on construction, or keeps null where there is none; starting attaches an update
 * listener, and each reading then goes to onUpdate, which tests it against the class's thresholds.
 * Stopping drops the listener.
 */
#include "game/com/drelm/webgame/utils/Shake.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/device/Accelerometer.h"
#include "runtime/library/ClassRegistry.h"

namespace com::drelm::webgame::utils {
namespace {

std::shared_ptr<rt::Accelerometer> makeAccelerometer()
{
    return rt::Accelerometer::isSupported() ? std::make_shared<rt::Accelerometer>() : nullptr;
}

} // namespace

// ---- Shake

Shake::Shake() : _accl(makeAccelerometer()) {}
Shake::~Shake() = default;
bool Shake::isSupported() { return rt::Accelerometer::isSupported(); }

void Shake::startShake()
{
    _lastShake = 0;
    _isActive = true;
    // The flag is set even without a sensor, so isActive() means started, not that readings
    // arrive. The capture is weak because this object owns the sensor that holds the listener, and
    // a strong one would form a cycle.
    if (_accl)
        m_update = _accl->listen(rt::AccelerometerEvent::UPDATE, [weak = weakAs<Shake>()](rt::Event& e) {
            auto self = weak.lock();
            if (auto* reading = dynamic_cast<rt::AccelerometerEvent*>(&e); self && reading)
                self->onUpdate(*reading);
        });
}

void Shake::stopShake()
{
    _lastShake = 0;
    _isActive = false;
    m_update.reset();
}

void Shake::onUpdate(const rt::AccelerometerEvent& e)
{
    const double now = double(rt::getTimer());
    // The gap must be exceeded: after an event at 2000 ms, a reading at 2500 is ignored and one at
    // 2501 counts. A reading of -2 on an axis does not count.
    if (now - _lastShake > _SHAKE_WAIT && (e.accelerationX >= 1.5 || e.accelerationY >= 1.5 || e.accelerationZ >= 1.5)) {
        rt::log("super");
        // A listener may release the last outside reference to this clip; keep holds it until
        // _lastShake is written.
        auto keep = sharedSelf();
        dispatch(EVENT);
        _lastShake = now;
    }
}

// ---- Tilt

Tilt::Tilt(std::string tiltDirection) : _accl(makeAccelerometer()), _tiltDirection(std::move(tiltDirection)) {}
Tilt::~Tilt() = default;
bool Tilt::isSupported() { return rt::Accelerometer::isSupported(); }

void Tilt::startTilt()
{
    _lastShake = 0;
    _isActive = true;
    if (_accl)
        m_update = _accl->listen(rt::AccelerometerEvent::UPDATE, [weak = weakAs<Tilt>()](rt::Event& e) {
            auto self = weak.lock();
            if (auto* reading = dynamic_cast<rt::AccelerometerEvent*>(&e); self && reading)
                self->onUpdate(*reading);
        });
}

void Tilt::stopTilt()
{
    _lastShake = 0;
    _isActive = false;
    m_update.reset();
}

void Tilt::onUpdate(const rt::AccelerometerEvent& e)
{
    const double x = e.accelerationX;
    rt::log(fmt::format("{}", x));
    const double now = double(rt::getTimer());
    if (now - _lastShake <= _SHAKE_WAIT)
        return;
    // Readings between -0.2 and 0.2 are neither side. At x = 0.3 a "left" or empty direction fires
    // and "right" does not; any other direction text never fires.
    const bool left = x >= 0.2, right = x <= -0.2;
    if ((_tiltDirection == "left" && left) || (_tiltDirection == "right" && right) ||
        (_tiltDirection.empty() && (left || right))) {
        auto keep = sharedSelf();
        dispatch(EVENT);
        _lastShake = now;
    }
}

// ---- Jump

Jump::Jump() : _accl(makeAccelerometer()) {}
Jump::~Jump() = default;
bool Jump::isSupported() { return rt::Accelerometer::isSupported(); }

void Jump::startJump()
{
    _lastShake = 0;
    // There is no active flag here: isListening() asks the handle, so it stays false after a start
    // without a sensor.
    if (_accl)
        m_update = _accl->listen(rt::AccelerometerEvent::UPDATE, [weak = weakAs<Jump>()](rt::Event& e) {
            auto self = weak.lock();
            if (auto* reading = dynamic_cast<rt::AccelerometerEvent*>(&e); self && reading)
                self->onUpdate(*reading);
        });
}

void Jump::stopJump()
{
    _lastShake = 0;
    m_update.reset();
}

void Jump::onUpdate(const rt::AccelerometerEvent& e)
{
    if (e.accelerationZ >= 1) {
        auto keep = sharedSelf();
        dispatch(EVENT);
        _lastShake = double(rt::getTimer());
    }
}

RT_REGISTER_CLASS(Shake, "Shake");
// Built without arguments, a Tilt has an empty direction and reacts to both sides.
RT_REGISTER_CLASS(Tilt, "Tilt");
RT_REGISTER_CLASS(Jump, "Jump");

} // namespace com::drelm::webgame::utils
