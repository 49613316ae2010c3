#pragma once
// Test stand-in for rt::NativeExtensions: a test registers the contexts that "exist", each
// answering its functions from a table and sending status events when told.
#include "runtime/plugins/NativeExtensions.h"

#include <map>
#include <utility>
#include <vector>

namespace rt::testing {

class FakeExtensionContext final : public rt::ExtensionContext {
public:
    // Function name to its answer; a function missing here fails.
    std::map<std::string, rt::Value, std::less<>> answers;
    std::vector<std::pair<std::string, rt::Value>> calls;   // Function and arguments, in order.
    bool disposed = false;

    // A status event now, as the native side sends one.
    void sendStatus(std::string code, std::string level);

    std::optional<rt::Value> call(std::string_view function, const rt::Value& arguments = rt::Value::array()) override;
    void dispose() override { disposed = true; }
};

class FakeNativeExtensions final : public rt::NativeExtensions {
public:
    std::map<std::string, std::shared_ptr<FakeExtensionContext>, std::less<>> contexts;
    std::vector<std::string> requested;   // Extension ids asked for, in order.

    // Makes (once) the context that createContext(id) hands out.
    FakeExtensionContext& add(const std::string& extensionId);

    std::shared_ptr<rt::ExtensionContext> createContext(std::string_view extensionId) override;
};

} // namespace rt::testing
