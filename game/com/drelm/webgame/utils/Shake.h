#pragma once
// Accelerometer detectors: clip classes, made in code or placed by the designer, inert until
// started. Each dispatches its plain event on itself. The accelerometer is made only where
// the platform reports one; without it starting and stopping only reset the state.
//
// Shake: "shakeTriggered" when an axis reads 1.5 g or more (positive direction only), at
//        most once per 500 ms. Logs "super" on each event.
// Tilt:  "tiltTriggered" when x reaches 0.2 ("left"), -0.2 ("right") or either (""), at most
//        once per 250 ms. Logs x on every update while listening.
// Jump:  "jumpTriggered" on every update with z of 1 g or more, with no gap.
// A gap is measured from the last event, which is 0 after a start or a stop.
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

namespace rt {
class Accelerometer;
class AccelerometerEvent;
} // namespace rt

namespace com::drelm::webgame::utils {

class Shake : public rt::MovieClip {
public:
    static constexpr double _SHAKE_WAIT = 500;
    static constexpr const char* EVENT = "shakeTriggered";

    Shake();
    ~Shake() override;
    static bool isSupported();
    bool isActive() const { return _isActive; }
    void startShake();
    void stopShake();

private:
    void onUpdate(const rt::AccelerometerEvent& e);

    std::shared_ptr<rt::Accelerometer> _accl;
    double _lastShake = 0;
    bool _isActive = false;
    rt::ListenerHandle m_update;
};

class Tilt : public rt::MovieClip {
public:
    static constexpr double _SHAKE_WAIT = 250;
    static constexpr const char* EVENT = "tiltTriggered";

    // "left", "right" or "" (either side).
    explicit Tilt(std::string tiltDirection = "");
    ~Tilt() override;
    static bool isSupported();
    bool isActive() const { return _isActive; }
    const std::string& tiltDirection() const { return _tiltDirection; }
    void startTilt();
    void stopTilt();

private:
    void onUpdate(const rt::AccelerometerEvent& e);

    std::shared_ptr<rt::Accelerometer> _accl;
    double _lastShake = 0;
    bool _isActive = false;
    std::string _tiltDirection;
    rt::ListenerHandle m_update;
};

class Jump : public rt::MovieClip {
public:
    static constexpr const char* EVENT = "jumpTriggered";

    Jump();
    ~Jump() override;
    static bool isSupported();
    void startJump();
    void stopJump();
    bool isListening() const { return m_update.isActive(); }

private:
    void onUpdate(const rt::AccelerometerEvent& e);

    std::shared_ptr<rt::Accelerometer> _accl;
    double _lastShake = 0;
    rt::ListenerHandle m_update;
};

} // namespace com::drelm::webgame::utils
