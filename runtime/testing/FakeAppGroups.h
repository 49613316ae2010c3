#pragma once
// Test stand-in for rt::AppGroups: values in memory; set-up answered on the next frame.
#include "runtime/plugins/AppGroups.h"

#include <map>
#include <vector>

namespace rt::testing {

class FakeAppGroups final : public rt::AppGroups {
public:
    bool supported = true;
    bool answerSetup = true;       // INITIALISED on the next frame; else wait for fireInitialised().
    bool writesSucceed = true;     // What set and remove answer.
    bool initialised = false;
    std::string sharedKey, groupId;   // Of the last setup().
    std::map<std::string, std::string, std::less<>> values;
    mutable std::vector<std::string> calls;   // "setup", "getKeyValue", "setKeyValue", "removeKeyValue", "removeAll".

    int count(std::string_view call) const;
    void fireInitialised();

    bool isSupported() const override { return supported; }
    void setup(std::string_view key, std::string_view group) override;
    bool isInitialised() const override { return initialised; }
    std::optional<std::string> getKeyValue(std::string_view key) const override;
    bool setKeyValue(std::string_view key, std::string_view value) override;
    bool removeKeyValue(std::string_view key) override;
    bool removeAll() override;
};

} // namespace rt::testing
