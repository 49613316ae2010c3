#pragma once
// The framework's sound service: library sounds by class name, each playing channel held
// under its name so that it can be stopped by name, and the framework's sound switch with an
// optional background loop ("BgMusic1").
//
// A sound started under a name that already holds a channel stops that channel: a name
// holds at most one sound, and nothing plays on beyond the reach of stop().
#include "runtime/core/EventDispatcher.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class Sound;
class SoundChannel;
} // namespace rt

namespace com::drelm::webgame::common {

class MusicController : public std::enable_shared_from_this<MusicController> {
public:
    static constexpr const char* kBackgroundClass = "BgMusic1";

    static MusicController& getInstance();
    // Drops the shared controller; the next getInstance() makes one on the current mixer.
    static void resetForTests();

    // A controller of its own on the current mixer (services().mixer); the game uses the
    // shared one.
    static std::shared_ptr<MusicController> create();
    MusicController(const MusicController&) = delete;
    MusicController& operator=(const MusicController&) = delete;

    bool isRunning() const { return m_isRunning; }
    void setIsRunning(bool value);
    void setBgSoundVolume(double value);
    void playSound(std::string_view soundName, int loop = -1);
    // Does nothing while the switch is off; the volume argument is ignored.
    void play(std::string_view soundName, int loop = -1, double volume = -1);
    void playKeySound(std::string_view soundName, std::string_view key, int loop = -1);
    void stop(std::string_view soundName);
    void stopSound(std::string_view soundName);
    double getSoundVolume(std::string_view soundName) const;
    void setSoundVolume(std::string_view soundName, double value);
    bool isActive(std::string_view soundName) const;
    std::shared_ptr<rt::SoundChannel> getActiveChannel(std::string_view soundName) const;
    void stopAllSound();
    // Forgets the channel held under the key without stopping it.
    void stopKeySound(std::string_view key);
    void muteSound(double value);

    // Read by the stir hotspot and FrameUtils::playSound; never changed here.
    bool bgIsRunning = true;
    bool previousSoundState = false;

    bool hasBackgroundSound() const { return m_bgSound != nullptr; }
    const std::shared_ptr<rt::SoundChannel>& backgroundChannel() const { return m_bgChannel; }
    double volumeSize() const { return m_volumeSize; }

private:
    MusicController();
    struct Held {
        std::shared_ptr<rt::SoundChannel> channel;
        rt::ListenerHandle end;   // Declared after the channel: removed from it first.
        bool endless = false;     // Started with the loop -1.
    };
    void start(std::string_view soundName, std::string holder, int loop, bool logMissing);
    void applySwitch(bool value);
    void onChannelEnd(const rt::SoundChannel* channel);

    bool m_isRunning = true;
    std::shared_ptr<rt::Sound> m_bgSound;
    std::shared_ptr<rt::SoundChannel> m_bgChannel;
    double m_volumeSize = 1;
    std::map<std::string, Held, std::less<>> m_held;
};

} // namespace com::drelm::webgame::common
