#include "runtime/testing/FakeApplicationServices.h"

namespace rt::testing {

void FakeApplicationServices::useSharedDefaults()
{
    calls.push_back("useSharedDefaults");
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

} // namespace rt::testing
