/*
 * Keeps one Sound per class name and runs the channels started from them, while the voice
 * functions do the actual playback. play() puts a channel in m_active, where it stays until
 * release() takes it out. update() needs regular calls with a millisecond clock: it ends finished
 * channels and sends their events. Channels without a voice run on elapsed time alone, so they
 * complete too.
 */
#include "runtime/sound/Mixer.h"

#include "runtime/core/Log.h"
#include "runtime/sound/SoundFile.h"

#include <algorithm>
#include <cmath>

namespace rt {

Mixer::Mixer(std::filesystem::path soundsDir) : m_soundsDir(std::move(soundsDir)) {}

Mixer::~Mixer()
{
    // Backends stop their voices in their own destructors; what is left only needs marking.
    m_alive.reset();
    for (auto& channel : m_active)
        channel->finish(SoundChannel::State::Stopped);
}

// A missing sound is cached like a found one, with length 0 and source -1, so the folder search
// and the log line happen once per name.
std::shared_ptr<Sound> Mixer::sound(std::string_view className)
{
    if (auto it = m_sounds.find(className); it != m_sounds.end())
        return it->second;
    const std::string name(className);
    const std::filesystem::path file = findSoundFile(m_soundsDir, name);
    std::shared_ptr<Sound> sound;
    if (file.empty()) {
        logf("[rt.sound] missing sound {}", name);
        sound = std::make_shared<Sound>(SoundPass{}, this, m_alive, name, 0.0, -1, true);
    } else {
        const Loaded loaded = load(name, file);
        sound = std::make_shared<Sound>(SoundPass{}, this, m_alive, name, loaded.lengthMs, loaded.source, false);
    }
    m_sounds.emplace(name, sound);
    return sound;
}

bool Mixer::hasSound(std::string_view className) const
{
    // A cached result wins over the disk: once sound() has recorded a name as missing, a file
    // added later is not noticed.
    if (auto it = m_sounds.find(className); it != m_sounds.end())
        return !it->second->isMissing();
    return !className.empty() && !findSoundFile(m_soundsDir, std::string(className)).empty();
}

std::shared_ptr<SoundChannel> Mixer::play(const Sound& sound, double startMs, int loops)
{
    m_played.push_back({sound.name(), startMs, loops});
    auto channel = std::make_shared<SoundChannel>(SoundPass{}, this, m_alive, sound.name(), sound.length(), startMs,
                                                  loops);
    // Without a source or anything left to play, the channel keeps no voice and update() times it.
    // A voice starts at the product of both volumes, so 0.5 under a global 0.5 gives 0.25.
    if (sound.source() >= 0 && channel->playMs() > 0)
        channel->m_voice = startVoice(sound.source(), channel->m_startMs, channel->m_loops,
                                      channel->m_volume * m_globalVolume);
    m_active.push_back(channel);
    return channel;
}

void Mixer::release(SoundChannel& channel)
{
    if (channel.m_voice >= 0) {
        stopVoice(channel.m_voice);
        // With the voice at -1, a repeated release does not stop it again and applyVolume() passes
        // the channel over.
        channel.m_voice = -1;
    }
    std::erase_if(m_active, [&](const auto& c) { return c.get() == &channel; });
}

void Mixer::applyVolume(SoundChannel& channel)
{
    if (channel.m_voice >= 0)
        setVoiceVolume(channel.m_voice, channel.m_volume * m_globalVolume);
}

void Mixer::setGlobalVolume(double volume)
{
    // NaN and infinities give silence, while finite values are clamped, so 2.5 becomes 1.
    m_globalVolume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    for (auto& channel : m_active)
        applyVolume(*channel);
}

void Mixer::stopAll()
{
    // The copy keeps this loop valid when stopping a channel removes it from m_active.
    const auto channels = m_active;
    for (auto& channel : channels)
        channel->stop();
}

void Mixer::update(std::int64_t nowMs)
{
    // 1. Advance every channel that is playing now; those started by a listener below wait.
    // 2. End the channels that are done, all before any event, then send SOUND_COMPLETE in
    //    order of start. A listener may stop others or start new sounds.
    const std::int64_t elapsed = m_lastUpdateMs ? std::max<std::int64_t>(0, nowMs - *m_lastUpdateMs) : 0;
    // The first update adds no time, nor does a clock that runs backwards: calls at 1000, 1016,
    // 1010 and 1020 add 0, 16, 0 and 10 ms.
    m_lastUpdateMs = nowMs;
    // release() erases from m_active during the loop, so it walks a copy, which also keeps the
    // channels alive.
    const auto channels = m_active;
    std::vector<std::shared_ptr<SoundChannel>> completed;
    for (const auto& channel : channels) {
        if (!channel->isPlaying())
            continue;
        channel->m_elapsedMs += double(elapsed);
        // A voice decides its own end; elapsed time counts only for channels without one.
        const bool done = channel->m_voice >= 0 ? isVoiceFinished(channel->m_voice)
                                                : channel->m_elapsedMs >= channel->totalMs();
        if (!done)
            continue;
        channel->finish(SoundChannel::State::Completed);
        release(*channel);
        completed.push_back(channel);
    }
    for (const auto& channel : completed) {
        Event event{Event::SOUND_COMPLETE};
        channel->dispatchEvent(event);
    }
}

int Mixer::activeLoopingChannels() const
{
    int n = 0;
    // Channels without a voice count here too, as long as they are playing.
    for (const auto& channel : m_active)
        n += channel->isPlaying() && channel->loops() > 1;
    return n;
}

} // namespace rt
