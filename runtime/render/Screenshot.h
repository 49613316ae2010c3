#pragma once
// The stage as a PNG file.
#include <filesystem>

namespace rt {

class Stage;

// Renders the stage and writes it as PNG; false (and one log line) when it cannot.
bool writeStagePng(const Stage& stage, const std::filesystem::path& path);

} // namespace rt
