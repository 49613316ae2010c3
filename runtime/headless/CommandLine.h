#pragma once
// The qelto-buns command line.
#include "runtime/headless/Headless.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt::headless {

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::filesystem::path dataDir;        // Empty: the settings' or the default.
    std::filesystem::path settingsFile;   // Empty: built-in settings only.
    std::filesystem::path assetsDir;      // Empty: the built-in assets folder.
    std::string rootClass;                // Empty: the game's "Main" (or the runtime's demo).
    HeadlessArgs run;
};

// The arguments after the program name. Options take "--name value" or "--name=value".
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error);

std::string usage();

} // namespace rt::headless
