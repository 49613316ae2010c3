/*
 * Checks how sound lengths are read from WAV and Ogg headers and how a sound name is turned into a
 * file. The inputs are built byte by byte: TempSounds writes the WAV files, and the helpers here
 * assemble just enough of an Ogg Vorbis stream for its length to be worked out.
 */
#include "runtime/sound/SoundFile.h"

#include "TempSounds.h"

#include <gtest/gtest.h>

namespace {

// Builds one Ogg page, with the granule position in little-endian order. A packet goes in as a
// single segment, so it must stay under 255 bytes, as 255 would mean that it continues. An empty
// packet gives a page without segments, flagged as the last one.
std::string oggPage(std::uint64_t granule, const std::string& packet)
{
    std::string p = "OggS";
    p += char(0);                       // Version.
    p += char(packet.empty() ? 4 : 2);  // Header type.
    for (int i = 0; i < 8; ++i)
        p += char((granule >> (8 * i)) & 0xFF);
    p += std::string(12, '\0');         // Serial, sequence, checksum (not checked).
    p += char(packet.empty() ? 0 : 1);
    if (!packet.empty())
        p += char(packet.size());
    return p + packet;
}

std::string vorbisId(std::uint32_t rate)
{
    std::string v = "\x01vorbis";
    TempSounds::put32(v, 0);
    v += char(2);
    TempSounds::put32(v, rate);
    return v + std::string(14, '\0');
}

} // namespace

TEST(SoundFile, ReadsLengthFromHeaders)
{
    TempSounds sounds;
    // All bits set is Ogg's mark for a page on which no packet ends. The reader must then use an
    // earlier page: 22050 / 44100 Hz gives 500 ms.
    const std::uint64_t none = ~std::uint64_t(0);
    const struct {
        const char* name;
        std::filesystem::path file;
        std::optional<double> ms;
    } rows[] = {
        {"wav 8 kHz mono", sounds.writeWav("a.wav", {}), 1000.0},
        {"wav 44.1 kHz stereo 16-bit", sounds.writeWav("b.wav", {.rate = 44100, .channels = 2, .bits = 16, .frames = 22050}), 500.0},
        {"wav with a chunk before data", sounds.writeWav("c.wav", {.frames = 2000, .listChunk = true}), 250.0},
        {"wav data size past the end", sounds.writeWav("d.wav", {.frames = 4000, .claimedExtra = 100000}), 500.0},
        {"ogg", sounds.writeFile("e.ogg", oggPage(0, vorbisId(48000)) + oggPage(96000, "")), 2000.0},
        {"ogg ending on an open page", sounds.writeFile("f.ogg", oggPage(0, vorbisId(44100)) + oggPage(22050, "") + oggPage(none, "")), 500.0},
        {"ogg not vorbis", sounds.writeFile("g.ogg", oggPage(0, "OpusHead0123456789abcdef")), std::nullopt},
        {"riff without data", sounds.writeFile("h.wav", std::string("RIFF\x04\0\0\0WAVE", 12)), std::nullopt},
        {"text", sounds.writeFile("i.wav", "hello, this is not a sound"), std::nullopt},
        {"empty", sounds.writeFile("j.wav", ""), std::nullopt},
        {"no file", sounds.dir() / "none.wav", std::nullopt},
    };
    for (const auto& row : rows) {
        const auto length = rt::readSoundLength(row.file);
        EXPECT_EQ(length.ms, row.ms) << row.name;
        // Exactly one of the two must be there: a length or an error text.
        EXPECT_EQ(length.error.empty(), row.ms.has_value()) << row.name << ": " << length.error;
    }
}

TEST(SoundFile, FindsWavBeforeOggAndStaysInItsFolder)
{
    TempSounds sounds;
    sounds.writeWav("both.wav", {});
    sounds.writeFile("both.ogg", "x");
    sounds.writeFile("only.ogg", "x");
    sounds.writeWav("元件10copy_114.wav", {});
    std::filesystem::create_directories(sounds.dir() / "sub");
    sounds.writeWav("sub/inner.wav", {});
    // Files holding just "x" are enough, because the lookup goes by name and does not read them.
    // sub/inner.wav does exist, so its empty result shows that names with a folder are refused.
    const struct {
        const char* name;
        const char* file;
    } rows[] = {
        {"both", "both.wav"}, {"only", "only.ogg"}, {"元件10copy_114", "元件10copy_114.wav"},
        {"missing", nullptr}, {"sub/inner", nullptr}, {"../x", nullptr}, {"", nullptr},
    };
    for (const auto& row : rows) {
        const auto found = rt::findSoundFile(sounds.dir(), row.name);
        EXPECT_EQ(found, row.file ? sounds.dir() / row.file : std::filesystem::path{}) << row.name;
    }
}
