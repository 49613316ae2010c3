/*
 * Plays sounds through SDL_mixer on 32 fixed channels, one per voice. Loading decodes a whole file
 * into a chunk whose index becomes the source id; starting a voice plays a view into that chunk
 * from the wanted offset. The end of a channel comes back through an atomic flag, but the voice
 * stays taken until stopVoice releases it.
 */
#include "runtime/backend/SdlMixer.h"

#include "runtime/core/Assert.h"
#include "runtime/core/Log.h"
#include "runtime/sound/SilentMixer.h"
#include "runtime/sound/SoundFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <vector>

namespace rt {
namespace {

constexpr int kVoices = 32;

// Set on SDL_mixer's audio thread (or inside Mix_HaltChannel), read on the frame loop.
std::array<std::atomic<bool>, kVoices> s_finished;
// SDL_mixer's channels, its callback and the flags above are shared by the whole process, so two
// open mixers would disturb each other's voices.
bool s_isOpen = false;

void onChannelFinished(int channel)
{
    if (channel >= 0 && channel < kVoices)
        s_finished[channel].store(true);
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.7 is clamped and gives 128.
int mixVolume(double volume) { return int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }

} // namespace

struct SdlMixer::Device {
    int frequency = 0;
    int frameBytes = 0;                  // Bytes per sample frame, all channels.
    // Only appended to while the mixer lives, so an id stays valid; the chunks are freed in the
    // destructor.
    std::vector<Mix_Chunk*> chunks;      // Indexed by source id.
    // A voice plays a view into its source's samples, so that it can start at an offset.
    std::array<Mix_Chunk, kVoices> views{};
    std::array<bool, kVoices> isBusy{};
    // Never set back, so the message appears once per mixer.
    bool hasLoggedBusy = false;
};

std::unique_ptr<SdlMixer> SdlMixer::open(std::filesystem::path soundsDir)
{
    RT_ASSERT(!s_isOpen, "only one SdlMixer may be open at a time");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logf("[rt.sound] audio device unavailable ({}), sounds are silent", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logf("[rt.sound] audio device unavailable ({}), sounds are silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_unique<Device>();
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&device->frequency, &format, &channels);
    // Taken from the spec reported after opening: 16-bit stereo gives 16 / 8 * 2 = 4. The lower
    // bound of 1 keeps the division in load away from zero.
    device->frameBytes = std::max(1, int(SDL_AUDIO_BITSIZE(format)) / 8 * channels);
    Mix_AllocateChannels(kVoices);
    // The flags outlive a mixer, so they are cleared before the callback is installed.
    for (auto& flag : s_finished)
        flag.store(false);
    Mix_ChannelFinished(onChannelFinished);
    s_isOpen = true;
    return std::unique_ptr<SdlMixer>(new SdlMixer(std::move(soundsDir), std::move(device)));
}

SdlMixer::SdlMixer(std::filesystem::path soundsDir, std::unique_ptr<Device> device)
    : Mixer(std::move(soundsDir)), m_device(std::move(device))
{
}

SdlMixer::~SdlMixer()
{
    // Playback must end before the chunks are freed, because the views point into their samples
    // and the audio thread reads them.
    stopAll();
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : m_device->chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_isOpen = false;
}

Mixer::Loaded SdlMixer::load(const std::string& className, const std::filesystem::path& file)
{
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        // Keep the length the file claims, so the game's timing does not change; play silence.
        const SoundLength length = readSoundLength(file);
        logf("[rt.sound] cannot load sound {} ({}: {}), it plays silently", className, file.string(), Mix_GetError());
        return {length.ms.value_or(kDefaultSoundLengthMs), -1};
    }
    // Mix_LoadWAV converts to the device format, so alen counts device bytes: at 44100 Hz and 4
    // bytes a frame, 352800 bytes last 2000 ms.
    const double bytesPerMs = double(m_device->frequency) * m_device->frameBytes / 1000.0;
    m_device->chunks.push_back(chunk);
    return {chunk->alen / bytesPerMs, int(m_device->chunks.size()) - 1};
}

int SdlMixer::startVoice(int source, double startMs, int loops, double volume)
{
    Device& d = *m_device;
    int voice = 0;
    while (voice < kVoices && d.isBusy[voice])
        ++voice;
    if (voice == kVoices) {
        if (!d.hasLoggedBusy)
            logf("[rt.sound] all {} voices busy, further sounds are silent until one ends", kVoices);
        d.hasLoggedBusy = true;
        return -1;
    }
    // The source must be an id of a loaded chunk; at() throws for others, including -1.
    const Mix_Chunk* chunk = d.chunks.at(std::size_t(source));
    // Rounded down to a whole sample frame so the channels stay aligned: 10.5 ms at 44100 Hz is
    // frame 463, byte 1852 with 4-byte frames. startMs must not be negative.
    const auto offset = Uint32(std::floor(startMs * d.frequency / 1000.0)) * Uint32(d.frameBytes);
    if (offset >= chunk->alen)
        return -1;
    // The leading 0 marks the samples as not owned by the view; the chunk keeps them.
    d.views[voice] = Mix_Chunk{0, chunk->abuf + offset, chunk->alen - offset, MIX_MAX_VOLUME};
    // Cleared before playing, since a very short sound could finish before a later line runs and
    // its flag would be lost.
    s_finished[voice].store(false);
    Mix_Volume(voice, mixVolume(volume));
    // SDL_mixer counts the repeats after the first pass, so loops 3 passes 2. A value of 0 would
    // pass -1, which means endless. Repeats begin at the offset, not at the start of the sound.
    if (Mix_PlayChannel(voice, &d.views[voice], loops - 1) < 0)
        return -1;
    d.isBusy[voice] = true;
    return voice;
}

void SdlMixer::stopVoice(int voice)
{
    Mix_HaltChannel(voice);
    m_device->isBusy[voice] = false;
}

void SdlMixer::setVoiceVolume(int voice, double volume) { Mix_Volume(voice, mixVolume(volume)); }

bool SdlMixer::isVoiceFinished(int voice) { return s_finished[voice].load(); }

std::unique_ptr<Mixer> makeMixer(const std::filesystem::path& soundsDir, bool headless)
{
    if (!headless)
        if (auto mixer = SdlMixer::open(soundsDir))
            return mixer;
    return std::make_unique<SilentMixer>(soundsDir);
}

} // namespace rt
