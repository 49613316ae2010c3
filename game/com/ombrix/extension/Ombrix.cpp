#include "game/com/ombrix/extension/Ombrix.h"

#include "game/com/ombrix/extension/Version.h"
#include "game/com/ombrix/extension/events/PackageManagerEvent.h"
#include "runtime/core/Services.h"
#include "runtime/plugins/NativeExtensions.h"
#include "runtime/plugins/NetworkInterfaces.h"
#include "runtime/plugins/Plugins.h"

namespace com::ombrix::extension {
namespace {

std::shared_ptr<Ombrix>& slot()
{
    static auto* s = new std::shared_ptr<Ombrix>;
    return *s;
}

std::shared_ptr<rt::ExtensionContext> makeContext()
{
    auto* plugins = rt::services().plugins;
    return plugins && plugins->extensions ? plugins->extensions->createContext(Ombrix::EXT_CONTEXT_ID) : nullptr;
}

std::string textOf(const std::optional<rt::Value>& v, const char* fallback)
{
    if (!v)
        return fallback;
    return v->is_string() ? v->get<std::string>() : v->dump();
}

} // namespace

// The fallback is kept until a context can be made: each access tries again.
Ombrix& Ombrix::service()
{
    auto& s = slot();
    if (!s || !s->isDeviceBuild()) {
        auto context = makeContext();
        if (!s || context) {
            auto made = std::make_shared<Ombrix>(Pass{});
            made->_extensionId = EXT_CONTEXT_ID;
            made->m_context = std::move(context);
            if (made->m_context)
                made->m_status = made->m_context->listen(rt::StatusEvent::STATUS,
                                                         [weak = std::weak_ptr<Ombrix>(made)](rt::Event& e) {
                                                             if (auto self = weak.lock())
                                                                 self->onStatus(e);
                                                         });
            s = std::move(made);
        }
    }
    return *s;
}

void Ombrix::init(const std::string&) { (void)service(); }

bool Ombrix::isSupported()
{
    auto& self = service();
    if (!self.m_context)
        return true;
    const auto answer = self.m_context->call("isSupported");
    return answer && answer->is_boolean() && answer->get<bool>();
}

void Ombrix::resetForTests() { slot().reset(); }

Ombrix::Ombrix(Pass) {}

Ombrix::~Ombrix() = default;

void Ombrix::dispose()
{
    m_status.reset();
    if (m_context)
        m_context->dispose();
    m_context.reset();
    if (slot().get() == this) {
        auto keep = std::move(slot());   // This object lives until the call returns.
        slot().reset();
    }
}

std::string Ombrix::version() const { return m_context ? Version::VERSION : "1"; }

std::string Ombrix::nativeVersion() const
{
    return m_context ? textOf(m_context->call("version"), VERSION_DEFAULT) : VERSION_DEFAULT;
}

std::string Ombrix::implementation() const
{
    return m_context ? textOf(m_context->call("implementation"), IMPLEMENTATION_DEFAULT) : "default";
}

std::string Ombrix::uniqueId(const std::string& kind) const
{
    if (m_context)
        return textOf(m_context->call("deviceUniqueId", rt::Value::array({kind})), "");
    auto* plugins = rt::services().plugins;
    if (!plugins || !plugins->networkInterfaces)
        return "";
    for (const auto& info : plugins->networkInterfaces->list())
        if (!info.hardwareAddress.empty())
            return info.hardwareAddress;
    return "";
}

void Ombrix::addEventListener(std::string_view type, rt::ListenerKey key, rt::Listener fn)
{
    rt::EventDispatcher::addEventListener(type, std::move(key), std::move(fn));
    if (m_context && type == events::PackageManagerEvent::PACKAGE_REMOVED)
        (void)m_context->call("addEventListener", rt::Value::array({std::string(type)}));
}

void Ombrix::onStatus(rt::Event& e)
{
    auto* status = dynamic_cast<rt::StatusEvent*>(&e);
    if (!status)
        return;
    if (status->code == "extension:error") {
        rt::ErrorEvent error("error", status->level);
        dispatchEvent(error);
    } else if (status->code == events::PackageManagerEvent::PACKAGE_REMOVED) {
        const auto level = rt::Value::parse(status->level, nullptr, false);
        if (level.is_discarded() || !level.is_object())
            return;
        std::optional<std::string> name;
        if (auto it = level.find("packageName"); it != level.end() && it->is_string())
            name = it->get<std::string>();
        events::PackageManagerEvent removed(events::PackageManagerEvent::PACKAGE_REMOVED, name);
        dispatchEvent(removed);
    }
}

} // namespace com::ombrix::extension
