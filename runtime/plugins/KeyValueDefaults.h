#pragma once
// A set of defaults of the app: texts and whole numbers by key, as a phone keeps them for an
// app (and as an ad network's consent form writes its IAB TCF keys into them). Either in
// memory, or kept in a local store that is flushed after every change.
#include "runtime/storage/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class LocalStore;

class KeyValueDefaults {
public:
    KeyValueDefaults() = default;   // In memory only.
    explicit KeyValueDefaults(std::shared_ptr<LocalStore> store);

    // A whole number reads as its decimal text; nullopt for a missing key or another kind.
    std::optional<std::string> getString(std::string_view key) const;
    // Text that is a whole number reads as that number; nullopt otherwise.
    std::optional<int> getInt(std::string_view key) const;
    void setString(std::string_view key, std::string value);
    void setInt(std::string_view key, int value);
    // Text, a number or a bool from a JSON value (settings, a canned consent answer); other
    // kinds are refused with a log line.
    bool setValue(std::string_view key, const Value& value);
    // setValue() for every key of a record, with one write of the store.
    void setValues(const Value& values);
    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void clear();

    const Value& values() const;

private:
    Value& record();
    bool put(std::string_view key, const Value& value);   // setValue() without the write.
    void changed();

    std::shared_ptr<LocalStore> m_store;
    Value m_memory = Value::object();
};

} // namespace rt
