#pragma once
// The desktop's application services (supported unless "plugins.appServices.supported" is
// false): the defaults are the local stores "plugins.appServices.defaults" and, shared,
// kSharedDefaultsStore; the device id is a random UUID made on first use and kept in the
// store "plugins.appServices"; the external files folder is the app-storage root.
#include "runtime/plugins/ApplicationServices.h"

namespace rt {

class Settings;
class StoreManager;
class FileRoots;

inline constexpr const char* kSharedDefaultsStore = "plugins.sharedDefaults";

class DesktopApplicationServices final : public ApplicationServices {
public:
    DesktopApplicationServices(const Settings& settings, StoreManager& stores, const FileRoots& files);

    bool isSupported() const override { return m_supported; }
    KeyValueDefaults& keyValueStore() override { return m_useShared ? m_shared : m_own; }
    void useSharedDefaults() override { m_useShared = true; }
    KeyValueDefaults& sharedDefaults() override { return m_shared; }
    std::string deviceUniqueId() override;
    std::string externalFilesDir() override;
    bool externalFolderExists(const std::string& path) const override;

    // A random version-4 UUID in lower-case hex ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx").
    static std::string randomUuid();

private:
    bool m_supported;
    StoreManager& m_stores;
    const FileRoots& m_files;
    KeyValueDefaults m_own, m_shared;
    bool m_useShared = false;
};

} // namespace rt
