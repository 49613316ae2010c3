#pragma once
// Another app was removed from the device (reported by the promotion plug-in's native side).
#include "runtime/core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace com::ombrix::extension::events {

class PackageManagerEvent final : public rt::Event {
public:
    static constexpr const char* PACKAGE_REMOVED = "packagemanager:packageremoved";

    explicit PackageManagerEvent(std::string type, std::optional<std::string> packageName = std::nullopt,
                                 bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), packageName(std::move(packageName))
    {
    }
    std::shared_ptr<PackageManagerEvent> clone() const
    {
        return std::make_shared<PackageManagerEvent>(type(), packageName, bubbles(), cancelable());
    }

    std::optional<std::string> packageName;
};

} // namespace com::ombrix::extension::events
