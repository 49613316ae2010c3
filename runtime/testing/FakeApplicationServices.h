#pragma once
// Test stand-in for rt::ApplicationServices: defaults in memory, a fixed device id and path.
#include "runtime/plugins/ApplicationServices.h"

#include <vector>

namespace rt::testing {

class FakeApplicationServices final : public rt::ApplicationServices {
public:
    bool supported = true;
    std::string deviceId = "fake-device-id";
    std::string externalFiles = "/storage/emulated/0/Android/data/com.example.game/files";
    rt::KeyValueDefaults ownDefaults, shared;
    bool usingShared = false;
    std::vector<std::string> existingFolders;   // What externalFolderExists() finds.
    std::vector<std::string> calls;   // "useSharedDefaults", "deviceUniqueId", "externalFilesDir".

    bool isSupported() const override { return supported; }
    rt::KeyValueDefaults& keyValueStore() override { return usingShared ? shared : ownDefaults; }
    void useSharedDefaults() override;
    rt::KeyValueDefaults& sharedDefaults() override { return shared; }
    std::string deviceUniqueId() override;
    std::string externalFilesDir() override;
    bool externalFolderExists(const std::string& path) const override;
};

} // namespace rt::testing
