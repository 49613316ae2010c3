#pragma once
// The app-group store's singleton over the platform's app-group plug-in: defaults shared by
// the maker's apps on one Apple device. Enabled once the plug-in reports it is initialised
// and the device maker string says "Mac" or "iOS". The shared key is the setting
// "build.appGroup.sharedKey" (8 decimal digits).
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace services {

class AppGroup {
    struct Pass {
        explicit Pass() = default;
    };

public:
    static constexpr const char* GROUP_IDENTIFIER = "group.corvanta";

    static AppGroup& init();
    static AppGroup& instance();   // Throws "Call init method first" before init().
    static bool hasInstance();
    static void resetForTests();

    explicit AppGroup(Pass);
    bool isEnabled() const { return _enable; }
    std::optional<std::string> getKeyValue(const std::string& key) const;
    bool setKeyValue(const std::string& key, const std::string& value);
    bool RemoveKeyValue(const std::string& key);
    bool RemoveAll();

private:
    bool _enable = false;
    rt::ListenerHandle m_initialised;
};

} // namespace services
