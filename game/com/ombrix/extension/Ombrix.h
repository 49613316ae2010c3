#pragma once
// The promotion library's own native plug-in ("com.ombrix.Plugin"). Where the platform makes
// that context this is the device build, which forwards every question to the native side;
// elsewhere (the desktop) the fallback build answers by itself: version "1", implementation
// "default", and a device id from the first network interface with a hardware address.
// One object, made through service() or init(); a failed creation is tried again at the
// next access.
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {
class ExtensionContext;
}

namespace com::ombrix::extension {

class Ombrix final : public rt::EventDispatcher {
    struct Pass {
        explicit Pass() = default;
    };

public:
    static constexpr const char* EXT_CONTEXT_ID = "com.ombrix.Plugin";
    static constexpr const char* VERSION_DEFAULT = "0";
    static constexpr const char* IMPLEMENTATION_DEFAULT = "unknown";
    static constexpr const char* VENDOR = "vendor";
    static constexpr const char* ERROR_CREATION = "The native extension context could not be created";
    static constexpr const char* ERROR_SINGLETON_DEVICE =
        "The singleton has already been created. Use Ombrix.service to access the functionality";
    static constexpr const char* ERROR_SINGLETON_FALLBACK =
        "The extension has already been created. Use ExtensionClass.service to access the functionality of the class";

    // The object, made on first use; throws std::runtime_error(ERROR_CREATION) when the
    // native side exists but its context cannot be made.
    static Ombrix& service();
    static void init(const std::string& key = "");
    static bool isSupported();
    static void resetForTests();

    explicit Ombrix(Pass);
    ~Ombrix() override;
    std::string className() const override { return "Ombrix"; }

    bool isDeviceBuild() const { return m_context != nullptr; }
    void dispose();
    std::string version() const;
    std::string nativeVersion() const;
    std::string implementation() const;
    std::string uniqueId(const std::string& kind = VENDOR) const;
    // Also asks the native side to report removals when the type is a removal.
    void addEventListener(std::string_view type, rt::ListenerKey key, rt::Listener fn);

private:
    void onStatus(rt::Event& e);

    std::string _extensionId;
    std::shared_ptr<rt::ExtensionContext> m_context;
    rt::ListenerHandle m_status;
};

} // namespace com::ombrix::extension
