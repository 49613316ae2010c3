/*
 * Turns the installer store into text and back, with the reverse lookup built on the forward
 * function.
 */
#include "runtime/plugins/AppRater.h"

namespace rt {

std::string_view installerStoreName(InstallerStore store)
{
    switch (store) {
    case InstallerStore::AppStore: return "appStore";
    case InstallerStore::GooglePlay: return "googlePlay";
    case InstallerStore::Amazon: return "amazon";
    case InstallerStore::Other: return "other";
    case InstallerStore::Unknown: break;
    }
    return "unknown";
}

InstallerStore installerStoreFromName(std::string_view name)
{
    // A store added to the enum must join this list as well, or its name would read back as
    // Unknown.
    for (auto s : {InstallerStore::AppStore, InstallerStore::GooglePlay, InstallerStore::Amazon, InstallerStore::Other})
        if (name == installerStoreName(s))
            return s;
    return InstallerStore::Unknown;
}

} // namespace rt
