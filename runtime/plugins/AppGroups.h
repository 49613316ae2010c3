#pragma once
// The app-group plug-in: defaults shared by the apps of one group (one maker's apps on the
// same device). setup() is answered by INITIALISED on the frame loop; the key-value calls
// work from then on.
#include "runtime/core/EventDispatcher.h"

#include <optional>
#include <string>
#include <string_view>

namespace rt {

class AppGroups : public EventDispatcher {
public:
    static constexpr const char* INITIALISED = "appGroupsInitialised";
    std::string className() const override { return "AppGroups"; }

    // Whether the platform has app groups at all.
    virtual bool isSupported() const = 0;
    virtual void setup(std::string_view sharedKey, std::string_view groupId) = 0;
    virtual bool isInitialised() const = 0;
    // None for a missing key (and before INITIALISED).
    virtual std::optional<std::string> getKeyValue(std::string_view key) const = 0;
    // False when the value could not be written.
    virtual bool setKeyValue(std::string_view key, std::string_view value) = 0;
    virtual bool removeKeyValue(std::string_view key) = 0;
    virtual bool removeAll() = 0;
};

} // namespace rt
