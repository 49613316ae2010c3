#pragma once
// The desktop has no app groups (isSupported() is false), but answers set-up and keeps the
// values of a group in the local store "plugins.appGroups.<group id>", so the calls behave.
#include "runtime/plugins/AppGroups.h"

#include <memory>

namespace rt {

class LocalStore;
class StoreManager;

class DesktopAppGroups final : public AppGroups {
public:
    explicit DesktopAppGroups(StoreManager& stores) : m_stores(stores) {}

    bool isSupported() const override { return false; }
    void setup(std::string_view sharedKey, std::string_view groupId) override;
    bool isInitialised() const override { return m_initialised; }
    std::optional<std::string> getKeyValue(std::string_view key) const override;
    bool setKeyValue(std::string_view key, std::string_view value) override;
    bool removeKeyValue(std::string_view key) override;
    bool removeAll() override;

private:
    StoreManager& m_stores;
    std::string m_groupId;
    std::shared_ptr<LocalStore> m_values;
    bool m_initialised = false;
};

} // namespace rt
