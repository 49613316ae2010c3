#pragma once
// Finding library sound files and reading their length without decoding them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Used when a file's length cannot be read.
inline constexpr double kDefaultSoundLengthMs = 1000;

// <dir>/<className>.wav, else <dir>/<className>.ogg; empty when neither is a file (or the
// name could leave the folder).
std::filesystem::path findSoundFile(const std::filesystem::path& dir, std::string_view className);

struct SoundLength {
    std::optional<double> ms;
    std::string error;   // Set exactly when ms is empty.
};

// From a RIFF/WAVE header (data size over byte rate, a data size past the end of the file is
// cut to the file), or for Ogg Vorbis from the sample rate and the last page's granule position.
SoundLength readSoundLength(const std::filesystem::path& file);

} // namespace rt
