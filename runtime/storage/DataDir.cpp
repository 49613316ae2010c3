#include "runtime/storage/DataDir.h"

#include <cstdlib>

namespace rt {
namespace {

// An environment folder is only taken when it is an absolute path.
const char* absoluteEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

} // namespace

std::filesystem::path defaultDataDir()
{
    if (const char* xdg = absoluteEnv("XDG_DATA_HOME"))
        return std::filesystem::path(xdg) / "qelto-buns";
    if (const char* home = absoluteEnv("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "qelto-buns";
    return std::filesystem::path("qelto-buns");
}

std::filesystem::path dataDirOrDefault(std::string_view configured)
{
    return configured.empty() ? defaultDataDir() : std::filesystem::path(configured);
}

} // namespace rt
