#pragma once
// The application-services plug-in: the app's key-value defaults, the device's unique id and
// the app's external files folder.
#include "runtime/plugins/KeyValueDefaults.h"

#include <string>

namespace rt {

class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    virtual bool isSupported() const = 0;

    // Where the key-value calls go: the plug-in's own defaults until useSharedDefaults().
    virtual KeyValueDefaults& keyValueStore() = 0;
    // Switches keyValueStore() to the app's shared defaults, where the ad network's consent
    // form writes its IAB TCF keys.
    virtual void useSharedDefaults() = 0;
    virtual KeyValueDefaults& sharedDefaults() = 0;

    // Stable for this installation of the app.
    virtual std::string deviceUniqueId() = 0;
    // The path of the app's folder on external storage (on a phone it holds the app's id).
    virtual std::string externalFilesDir() = 0;
    // Whether a folder of external storage exists (the external files folders of other apps).
    virtual bool externalFolderExists(const std::string& path) const = 0;
};

} // namespace rt
