/*
 * Keeps one channel's time arithmetic and its one-way move from Playing to Completed or Stopped.
 * position() is worked out from the elapsed time while playing and is frozen by finish()
 * afterwards.
 */
#include "runtime/sound/SoundChannel.h"

#include "runtime/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace rt {

SoundChannel::SoundChannel(SoundPass, Mixer* mixer, std::weak_ptr<int> mixerAlive, std::string soundName,
                           double lengthMs, double startMs, int loops)
    : m_mixer(mixer)
    , m_mixerAlive(std::move(mixerAlive))
    , m_soundName(std::move(soundName))
    , m_lengthMs(std::max(0.0, lengthMs))
    , m_startMs(std::isfinite(startMs) ? std::max(0.0, startMs) : 0.0)
    , m_loops(std::max(1, loops))
{
    if (!m_mixer) {
        m_state = State::Stopped;
        m_endPosition = std::min(m_startMs, m_lengthMs);
    }
}

double SoundChannel::playMs() const { return std::max(0.0, m_lengthMs - m_startMs); }

double SoundChannel::position() const
{
    if (m_state != State::Playing)
        return m_endPosition;
    const double pass = playMs();
    if (pass <= 0)
        return std::min(m_startMs, m_lengthMs);
    if (m_elapsedMs >= totalMs())   // Waiting for a backend to report the end.
        return m_lengthMs;
    // A 1000 ms sound started at 400 has passes of 600 ms, so after 700 ms of a two-loop play the
    // position is 400 + 100 = 500.
    return m_startMs + std::fmod(m_elapsedMs, pass);
}

void SoundChannel::finish(State state)
{
    if (m_state != State::Playing)
        return;
    // position() has to be read before m_state changes; afterwards it would just return the old
    // m_endPosition.
    m_endPosition = state == State::Completed ? m_lengthMs : position();
    m_state = state;
}

void SoundChannel::stop()
{
    if (m_state != State::Playing)
        return;
    finish(State::Stopped);
    if (!m_mixerAlive.expired())
        m_mixer->release(*this);
}

void SoundChannel::setVolume(double volume)
{
    m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    if (m_state == State::Playing && !m_mixerAlive.expired())
        m_mixer->applyVolume(*this);
}

} // namespace rt
