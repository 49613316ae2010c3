/*
 * A test fills contexts through add(), and createContext() hands out those same shared objects, so
 * the test can script and inspect what the game is using. An id that was not added yields null,
 * but is still logged.
 */
#include "runtime/testing/FakeNativeExtensions.h"

namespace rt::testing {

void FakeExtensionContext::sendStatus(std::string code, std::string level)
{
    if (disposed)
        return;
    StatusEvent e(std::move(code), std::move(level));
    dispatchEvent(e);
}

std::optional<Value> FakeExtensionContext::call(std::string_view function, const Value& arguments)
{
    // Logged before the disposed test, so calls on a disposed context show up too.
    calls.emplace_back(std::string(function), arguments);
    if (disposed)
        return std::nullopt;
    auto it = answers.find(function);
    if (it == answers.end())
        return std::nullopt;
    return it->second;
}

FakeExtensionContext& FakeNativeExtensions::add(const std::string& extensionId)
{
    auto& slot = contexts[extensionId];
    // A new id leaves a null slot to fill; a repeated id keeps its context, answers and log.
    if (!slot)
        slot = std::make_shared<FakeExtensionContext>();
    return *slot;
}

std::shared_ptr<ExtensionContext> FakeNativeExtensions::createContext(std::string_view extensionId)
{
    requested.emplace_back(extensionId);
    auto it = contexts.find(extensionId);
    return it == contexts.end() ? nullptr : it->second;
}

} // namespace rt::testing
