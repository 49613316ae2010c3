/*
 * Keeps the time of one property motion and turns it into values and events. The engine calls
 * frame() once per frame, which passes the new time to setTime(); from there update() computes the
 * position, writes the property and reports the change. Starting, resuming and stopping go through
 * play() and stopQuietly(), which register and unregister the tween. A weak token tells whether
 * the engine still exists and is checked before its raw pointer is used.
 */
#include "runtime/tween/Tween.h"

#include "runtime/core/Assert.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/DisplayObject.h"

#include <cmath>

namespace rt {

Tween::Tween(std::shared_ptr<DisplayObject> obj, std::string prop, Easing fn, double begin, double finish,
             double duration, bool useSeconds)
    : m_obj(obj), m_objKey(obj.get()), m_prop(std::move(prop)), m_which(tweenPropFromName(m_prop)),
      m_func(fn ? fn : &easing::None::easeNone), m_begin(begin), m_finish(finish),
      m_duration(duration < 0 || !std::isfinite(duration) ? 0 : duration), m_useSeconds(useSeconds),
      m_position(begin)
{
    m_engine = services().tweens;
    RT_ASSERT(m_engine, "rt::Tween needs services().tweens: call rt::installTweens(player) first");
    m_engineAlive = m_engine->m_alive;
    if (!obj)
        log("[rt.tween] Tween without an object: it moves nothing");
    else if (!m_which)
        logf("[rt.tween] Tween of {}: unknown property \"{}\"; it moves nothing", obj->toString(), m_prop);
    // Runs even without an object or a known property: nothing is written, but time still counts
    // for the unknown property. The start event sent here finds no listeners, since none can be
    // added before construction ends.
    start();
}

std::shared_ptr<Tween> Tween::create(std::shared_ptr<DisplayObject> obj, std::string prop, Easing fn, double begin,
                                     double finish, double duration, bool useSeconds)
{
    auto tween = std::make_shared<Tween>(std::move(obj), std::move(prop), fn, begin, finish, duration, useSeconds);
    // Finds the entry the constructor made and fills in its owning pointer; no second entry is
    // added.
    if (tween->m_playing)
        tween->play();   // Now that it is shared, the engine keeps it alive while it runs.
    return tween;
}

Tween::~Tween()
{
    if (!m_engineAlive.expired())
        m_engine->detach(*this);
}

std::int64_t Tween::nowMs() const
{
    if (!m_engineAlive.expired())
        return m_engine->nowMs();
    return getTimer();
}

void Tween::setFunc(Easing fn) { m_func = fn ? fn : &easing::None::easeNone; }

void Tween::send(const char* type)
{
    if (!hasEventListener(type))
        return;
    TweenEvent event(type, m_time, m_position);
    dispatchEvent(event);
}

void Tween::play()
{
    if (m_engineAlive.expired()) {
        logOnce("rt.tween.noEngine", "[rt.tween] the tween engine is gone: tweens no longer run");
        m_playing = false;
        return;
    }
    m_playing = true;
    // A vanished object is passed as no property, so nothing else is displaced on its behalf.
    m_engine->attach(*this, m_objKey, m_obj.expired() ? std::nullopt : m_which);
}

void Tween::stopQuietly()
{
    m_playing = false;
    if (!m_engineAlive.expired())
        m_engine->detach(*this);
}

void Tween::update()
{
    // Computed even when there is nothing to write, so position() and the events stay correct.
    m_position = m_func(m_time, m_begin, m_finish - m_begin, m_duration);
    if (m_which)
        if (auto target = m_obj.lock())
            writeTweenProp(*target, *m_which, m_position);
    send(TweenEvent::MOTION_CHANGE);
}

void Tween::start()
{
    // Before play(), so the property takes begin and motionChange goes out ahead of motionStart.
    rewind(0);
    play();
    send(TweenEvent::MOTION_START);
}

void Tween::stop()
{
    if (!m_playing)
        return;
    stopQuietly();
    send(TweenEvent::MOTION_STOP);
}

void Tween::resume()
{
    // Moves the start so that the pause does not count: at time 1.5 and clock 10000 it becomes
    // 8500, and the next frame goes on from 1.5.
    if (m_useSeconds)
        m_startMs = nowMs() - std::int64_t(std::llround(m_time * 1000));
    play();
    send(TweenEvent::MOTION_RESUME);
}

void Tween::rewind(double t)
{
    // Negative values become 0, and so does NaN, because its comparison is false.
    m_time = t > 0 ? t : 0;
    if (m_useSeconds)
        m_startMs = nowMs() - std::int64_t(std::llround(m_time * 1000));
    update();
}

void Tween::fforward()
{
    m_time = m_duration;
    update();
    // Stopped before the event goes out, so a listener sees isPlaying() false and may start the
    // tween again.
    stopQuietly();
    send(TweenEvent::MOTION_FINISH);
}

// For a motion from 0 to 100 that stands at 80 after 6 of 10 frames, this runs from 80 to 0 in 6
// frames. Both arguments are copied before continueTo() overwrites m_begin.
void Tween::yoyo() { continueTo(m_begin, m_time); }

void Tween::continueTo(double finish, std::optional<double> duration)
{
    m_begin = m_position;
    m_finish = finish;
    if (duration)
        setDuration(*duration);
    start();
}

void Tween::setTime(double t)
{
    if (!std::isfinite(t))
        return;
    if (t >= m_duration) {
        if (m_looping && m_duration > 0) {
            // Keeps the overshoot: with a duration of 10, t = 23 wraps to 3. One loop event is
            // sent however many rounds were skipped. The test for a positive duration keeps fmod
            // from dividing by zero.
            rewind(std::fmod(t - m_duration, m_duration));
            send(TweenEvent::MOTION_LOOP);
            return;
        }
        m_time = m_duration;
        update();
        stopQuietly();
        send(TweenEvent::MOTION_FINISH);
        return;
    }
    if (t < 0) {
        rewind(0);
        return;
    }
    m_time = t;
    update();
}

void Tween::frame()
{
    if (m_obj.expired()) {
        stopQuietly();   // The object is gone: end without an event.
        return;
    }
    setTime(m_useSeconds ? double(nowMs() - m_startMs) / 1000.0 : m_time + 1);
}

} // namespace rt
