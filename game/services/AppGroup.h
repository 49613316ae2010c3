#pragma once
// The app-group store's singleton over the platform's app-group plug-in. This version only
// exists: init() makes it once and it is never enabled.
#include <memory>

namespace services {

class AppGroup {
public:
    static AppGroup& init();
    static AppGroup& instance();   // Throws "Call init method first" before init().
    static bool hasInstance();
    static void resetForTests();

    bool isEnabled() const { return false; }
};

} // namespace services
