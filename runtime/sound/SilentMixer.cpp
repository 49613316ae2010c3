/*
 * Turns a sound file into a length alone: source stays -1 on both paths, and an unreadable file is
 * logged and still gets kDefaultSoundLengthMs, so its channels last a while.
 */
#include "runtime/sound/SilentMixer.h"

#include "runtime/core/Log.h"
#include "runtime/sound/SoundFile.h"

namespace rt {

SilentMixer::SilentMixer(std::filesystem::path soundsDir) : Mixer(std::move(soundsDir)) {}

Mixer::Loaded SilentMixer::load(const std::string& className, const std::filesystem::path& file)
{
    const SoundLength length = readSoundLength(file);
    if (!length.ms) {
        logf("[rt.sound] cannot read the length of sound {} ({}: {}), using {} ms", className, file.string(),
             length.error, kDefaultSoundLengthMs);
        return {kDefaultSoundLengthMs, -1};
    }
    return {*length.ms, -1};
}

} // namespace rt
