#pragma once
// The mixer that plays through the audio device with SDL2_mixer.
//
// SDL_mixer reports a finished channel on its audio thread; the callback only sets a flag,
// which Mixer::update() reads on the frame loop. Only one SdlMixer may be open at a time.
#include "runtime/sound/Mixer.h"

#include <filesystem>
#include <memory>

namespace rt {

class SdlMixer final : public Mixer {
public:
    // Opens the audio device; null, after one log line, when it cannot be opened.
    static std::unique_ptr<SdlMixer> open(std::filesystem::path soundsDir);
    ~SdlMixer() override;

private:
    struct Device;
    SdlMixer(std::filesystem::path soundsDir, std::unique_ptr<Device> device);

    Loaded load(const std::string& className, const std::filesystem::path& file) override;
    int startVoice(int source, double startMs, int loops, double volume) override;
    void stopVoice(int voice) override;
    void setVoiceVolume(int voice, double volume) override;
    bool isVoiceFinished(int voice) override;

    std::unique_ptr<Device> m_device;
};

// A SilentMixer when headless or when the audio device cannot be opened, else an SdlMixer.
std::unique_ptr<Mixer> makeMixer(const std::filesystem::path& soundsDir, bool headless);

} // namespace rt
