/*
 * Logs the calls that tests ask about and answers them from plain fields, with a linear search of
 * existingFolders for an exact path match.
 */
#include "runtime/testing/FakeApplicationServices.h"

#include <algorithm>

namespace rt::testing {

void FakeApplicationServices::useSharedDefaults()
{
    calls.push_back("useSharedDefaults");
    // From here on keyValueStore() returns shared instead of ownDefaults. Nothing is copied
    // across, so values written earlier to ownDefaults are no longer seen through it.
    usingShared = true;
}

std::string FakeApplicationServices::deviceUniqueId()
{
    calls.push_back("deviceUniqueId");
    return deviceId;
}

std::string FakeApplicationServices::externalFilesDir()
{
    calls.push_back("externalFilesDir");
    return externalFiles;
}

bool FakeApplicationServices::externalFolderExists(const std::string& path) const
{
    return std::find(existingFolders.begin(), existingFolders.end(), path) != existingFolders.end();
}

} // namespace rt::testing
