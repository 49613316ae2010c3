#pragma once
// Where the program keeps its stores and file roots.
#include <filesystem>
#include <string_view>

namespace rt {

// $XDG_DATA_HOME/qelto-buns, else $HOME/.local/share/qelto-buns. Unset, empty or relative
// variables are skipped; with neither usable, the current folder's "qelto-buns".
std::filesystem::path defaultDataDir();

// The "dataDir" setting's value when it is not empty, else defaultDataDir().
std::filesystem::path dataDirOrDefault(std::string_view configured);

} // namespace rt
