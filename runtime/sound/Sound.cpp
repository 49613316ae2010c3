/*
 * Passes play requests on to the mixer the sound was given, using a weak token to tell whether
 * that mixer still exists.
 */
#include "runtime/sound/Sound.h"

#include "runtime/sound/Mixer.h"

namespace rt {

Sound::Sound(SoundPass, Mixer* mixer, std::weak_ptr<int> mixerAlive, std::string name, double lengthMs, int source,
             bool isMissing)
    : m_mixer(mixer)
    , m_mixerAlive(std::move(mixerAlive))
    , m_name(std::move(name))
    , m_lengthMs(lengthMs)
    , m_source(source)
    , m_isMissing(isMissing)
{
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops)
{
    // m_mixer may dangle, so the token is tested first; the null mixer makes the SoundChannel
    // constructor start in Stopped.
    if (m_mixerAlive.expired())
        return std::make_shared<SoundChannel>(SoundPass{}, nullptr, std::weak_ptr<int>{}, m_name, m_lengthMs,
                                              startMs, loops);
    return m_mixer->play(*this, startMs, loops);
}

} // namespace rt
