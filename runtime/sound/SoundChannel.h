#pragma once
// One playing instance of a library sound. It ends by itself after its loops, sending
// Event::SOUND_COMPLETE on the frame loop (from Mixer::update), or at once by stop(),
// which sends nothing.
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {

class Mixer;

// Lets only the sound classes make sounds and channels (they still go through make_shared).
class SoundPass {
    friend class Mixer;
    friend class Sound;
    SoundPass() = default;
};

class SoundChannel final : public EventDispatcher {
public:
    // lengthMs is the whole sound's; loops below 1 play once.
    SoundChannel(SoundPass, Mixer* mixer, std::weak_ptr<int> mixerAlive, std::string soundName, double lengthMs,
                 double startMs, int loops);

    // Ends the channel now; no SOUND_COMPLETE follows. Does nothing once ended.
    void stop();
    // Milliseconds into the sound: within the current loop while playing (a loop restarts at
    // the start offset), the sound's length after a natural end, the stop point after stop().
    double position() const;
    double volume() const { return m_volume; }
    void setVolume(double volume);   // Clamped to 0..1; scaled by the mixer's global volume.
    bool isPlaying() const { return m_state == State::Playing; }
    const std::string& soundName() const { return m_soundName; }
    int loops() const { return m_loops; }

    std::string className() const override { return "SoundChannel"; }

private:
    friend class Mixer;
    enum class State { Playing, Completed, Stopped };

    double playMs() const;    // One pass, from the start offset to the end.
    double totalMs() const { return playMs() * m_loops; }
    void finish(State state); // Book-keeping only; the mixer releases the voice.

    Mixer* m_mixer;
    std::weak_ptr<int> m_mixerAlive;
    std::string m_soundName;
    double m_lengthMs;
    double m_startMs;
    int m_loops;
    double m_elapsedMs = 0;   // Advanced by Mixer::update.
    double m_volume = 1;
    double m_endPosition = 0;
    int m_voice = -1;         // The backend's voice; -1 when silent.
    State m_state = State::Playing;
};

} // namespace rt
