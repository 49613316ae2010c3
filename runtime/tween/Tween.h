#pragma once
// One property of one display object moved from begin to finish, counted in the player's
// frames or in seconds of its clock; run by the installed rt::TweenEngine (services().tweens).
//
// 1. The constructor starts the tween at once (the property takes begin).
// 2. A running tween keeps itself alive until it finishes or is stopped, so one made and
//    dropped (rt::Tween::create(...) without keeping the result) still plays out.
// 3. On the frame where the time reaches the duration the property takes finish exactly,
//    then "motionFinish" is sent (or, when looping, the time wraps and "motionLoop" is sent).
// 4. A tween whose object was destroyed, or replaced by another tween of the same property
//    of the object, stops without any event.
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEngine.h"

#include <memory>
#include <optional>
#include <string>

namespace rt {

class DisplayObject;

class TweenEvent : public Event {
public:
    static constexpr const char* MOTION_CHANGE = "motionChange";
    static constexpr const char* MOTION_FINISH = "motionFinish";
    static constexpr const char* MOTION_LOOP = "motionLoop";
    static constexpr const char* MOTION_RESUME = "motionResume";
    static constexpr const char* MOTION_START = "motionStart";
    static constexpr const char* MOTION_STOP = "motionStop";

    TweenEvent(std::string type, double time, double position)
        : Event(std::move(type)), time(time), position(position) {}
    double time;       // Frames or seconds, as the tween counts.
    double position;   // The property's value.
};

class Tween : public EventDispatcher {
public:
    // prop: "x", "y", "scaleX", "scaleY", "alpha", "rotation", "width" or "height" (any other
    // name is logged and moves nothing). A null fn is easing::None::easeNone.
    Tween(std::shared_ptr<DisplayObject> obj, std::string prop, Easing fn, double begin, double finish,
          double duration, bool useSeconds = false);
    static std::shared_ptr<Tween> create(std::shared_ptr<DisplayObject> obj, std::string prop, Easing fn,
                                         double begin, double finish, double duration, bool useSeconds = false);
    ~Tween() override;
    std::string className() const override { return "Tween"; }

    void start();    // From begin; sends "motionStart".
    void stop();     // Where it stands; sends "motionStop" when it was playing.
    void resume();   // From where it stands; sends "motionResume".
    void rewind(double t = 0);   // Sets the time (the property follows); keeps playing or not.
    void fforward();             // To finish at once: stops and sends "motionFinish".
    // Plays back from where it stands to the old begin, over the time run so far.
    void yoyo();
    // From where it stands to a new finish, over duration (nullopt: the current duration).
    void continueTo(double finish, std::optional<double> duration = std::nullopt);

    double position() const { return m_position; }
    double time() const { return m_time; }
    void setTime(double t);
    double duration() const { return m_duration; }
    void setDuration(double d) { m_duration = d < 0 ? 0 : d; }
    double begin() const { return m_begin; }
    double finish() const { return m_finish; }
    void setFinish(double f) { m_finish = f; }
    bool isPlaying() const { return m_playing; }
    bool looping() const { return m_looping; }
    void setLooping(bool v) { m_looping = v; }
    bool useSeconds() const { return m_useSeconds; }
    Easing func() const { return m_func; }
    void setFunc(Easing fn);
    std::shared_ptr<DisplayObject> obj() const { return m_obj.lock(); }
    const std::string& prop() const { return m_prop; }

private:
    friend class TweenEngine;
    void frame();            // Called by the engine once a frame while playing.
    void stopQuietly();      // Replaced, killed or target gone.
    void update();           // Sets the property from the time; sends "motionChange".
    void play();             // Registers with the engine.
    void send(const char* type);
    std::int64_t nowMs() const;

    std::weak_ptr<DisplayObject> m_obj;
    const DisplayObject* m_objKey;
    std::string m_prop;
    std::optional<TweenProp> m_which;
    Easing m_func;
    double m_begin, m_finish, m_duration;
    bool m_useSeconds;
    double m_time = 0;
    double m_position = 0;
    std::int64_t m_startMs = 0;   // Clock time at time 0, when counting seconds.
    bool m_playing = false;
    bool m_looping = false;
    TweenEngine* m_engine = nullptr;
    std::weak_ptr<int> m_engineAlive;
};

} // namespace rt
