#pragma once
// No native extension has its native side on the desktop: callers take their fallbacks.
#include "runtime/plugins/NativeExtensions.h"

namespace rt {

class DesktopNativeExtensions final : public NativeExtensions {
public:
    std::shared_ptr<ExtensionContext> createContext(std::string_view) override { return nullptr; }
};

} // namespace rt
