#pragma once
// A library sound, found by class name through rt::Mixer::sound().
#include "runtime/sound/SoundChannel.h"

#include <memory>
#include <string>

namespace rt {

class Sound {
public:
    // source is the backend's id for the loaded data; -1 plays silence.
    Sound(SoundPass, Mixer* mixer, std::weak_ptr<int> mixerAlive, std::string name, double lengthMs, int source,
          bool isMissing);

    const std::string& name() const { return m_name; }
    double length() const { return m_lengthMs; }   // Milliseconds.
    bool isMissing() const { return m_isMissing; }  // No file: plays silence of length 0.
    int source() const { return m_source; }

    // Plays from startMs (negative counts as 0); loops is the number of passes, 0 and 1 both
    // play once. Never null: once the mixer is gone the channel comes back already stopped.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0);

private:
    Mixer* m_mixer;
    std::weak_ptr<int> m_mixerAlive;
    std::string m_name;
    double m_lengthMs;
    int m_source;
    bool m_isMissing;
};

} // namespace rt
