#pragma once
// A mixer without an audio device: channels keep the same book-keeping as with real audio
// (lengths from the files' headers, positions advanced by update()), but nothing is heard.
// Used headless, in tests, and when the audio device cannot be opened.
#include "runtime/sound/Mixer.h"

namespace rt {

class SilentMixer final : public Mixer {
public:
    explicit SilentMixer(std::filesystem::path soundsDir);

private:
    Loaded load(const std::string& className, const std::filesystem::path& file) override;
    int startVoice(int, double, int, double) override { return -1; }
    void stopVoice(int) override {}
    void setVoiceVolume(int, double) override {}
    bool isVoiceFinished(int) override { return true; }
};

} // namespace rt
