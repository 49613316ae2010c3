#pragma once
// The sound mixer: library sounds by class name, their channels, a global volume, and a
// record of what played.
//
// All book-keeping is here and runs on the frame loop: update() advances every channel by the
// time since the previous update and delivers SOUND_COMPLETE. A backend (SilentMixer, SdlMixer)
// only supplies the hooks below; a backend that produces real audio may report a voice finished,
// which ends its channel, and a channel without a voice ends when its time is up.
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct PlayRecord {
    std::string name;
    double startMs;
    int loops;   // As passed to play().
    bool operator==(const PlayRecord&) const = default;
};

class Mixer {
public:
    virtual ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The sound for <soundsDir>/<className>.wav, else .ogg, loaded once and kept. With neither,
    // logs "[rt.sound] missing sound <className>" once and gives a silent sound of length 0.
    std::shared_ptr<Sound> sound(std::string_view className);
    // Whether a sound of that class name can be loaded (a file or a sound loaded before);
    // asks quietly, for code that plays an optional sound only where the assets hold one.
    bool hasSound(std::string_view className) const;

    void setGlobalVolume(double volume);   // Clamped to 0..1; applies to playing channels too.
    double globalVolume() const { return m_globalVolume; }
    // Stops every channel; none sends SOUND_COMPLETE.
    void stopAll();
    // Called once a frame with the frame clock. The first call only sets the time base.
    void update(std::int64_t nowMs);

    const std::vector<PlayRecord>& played() const { return m_played; }
    void clearPlayed() { m_played.clear(); }
    int activeChannels() const { return int(m_active.size()); }
    // Playing channels that repeat (more than one pass), such as background music.
    int activeLoopingChannels() const;
    const std::filesystem::path& soundsDir() const { return m_soundsDir; }

protected:
    explicit Mixer(std::filesystem::path soundsDir);

    struct Loaded {
        double lengthMs = 0;
        int source = -1;   // Backend's id of the loaded data; -1 plays silence.
    };
    // Hooks, all called on the frame loop. A voice is the backend's handle of one playing
    // channel; startVoice returns -1 when it plays none.
    virtual Loaded load(const std::string& className, const std::filesystem::path& file) = 0;
    virtual int startVoice(int source, double startMs, int loops, double volume) = 0;
    virtual void stopVoice(int voice) = 0;
    virtual void setVoiceVolume(int voice, double volume) = 0;
    virtual bool isVoiceFinished(int voice) = 0;

private:
    friend class Sound;
    friend class SoundChannel;

    std::shared_ptr<SoundChannel> play(const Sound& sound, double startMs, int loops);
    void release(SoundChannel& channel);   // Frees its voice and drops it from the active list.
    void applyVolume(SoundChannel& channel);

    std::filesystem::path m_soundsDir;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> m_sounds;
    std::vector<std::shared_ptr<SoundChannel>> m_active;   // In order of start.
    std::vector<PlayRecord> m_played;
    double m_globalVolume = 1;
    std::optional<std::int64_t> m_lastUpdateMs;
};

} // namespace rt
