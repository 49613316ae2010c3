/*
 * Keeps texts and whole numbers in one JSON object, held by the local store when there is one and
 * by m_memory otherwise. Readers go through values(), which leaves the data as it is. Writers go
 * through record(), which makes sure there is an object to write into, and then changed(), which
 * flushes the store.
 */
#include "runtime/plugins/KeyValueDefaults.h"

#include "runtime/core/Log.h"
#include "runtime/storage/LocalStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rt {

KeyValueDefaults::KeyValueDefaults(std::shared_ptr<LocalStore> store) : m_store(std::move(store)) {}

const Value& KeyValueDefaults::values() const
{
    // Data that is not an object reads as having no keys. The empty object is static because a
    // reference to it is returned.
    static const Value empty = Value::object();
    const Value& v = m_store ? m_store->data() : m_memory;
    return v.is_object() ? v : empty;
}

Value& KeyValueDefaults::record()
{
    Value& v = m_store ? m_store->data() : m_memory;
    if (!v.is_object())
        v = Value::object();
    return v;
}

void KeyValueDefaults::changed()
{
    if (m_store)
        m_store->flush();
}

std::optional<std::string> KeyValueDefaults::getString(std::string_view key) const
{
    const Value& all = values();
    auto it = all.find(key);
    if (it == all.end())
        return std::nullopt;
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return std::to_string(it->get<long long>());
    return std::nullopt;
}

std::optional<int> KeyValueDefaults::getInt(std::string_view key) const
{
    const Value& all = values();
    auto it = all.find(key);
    if (it == all.end())
        return std::nullopt;
    if (it->is_number_integer()) {
        // A broken file may hold integers past int: those read as missing, never wrapped.
        const double n = it->get<double>();
        if (n >= -2147483648.0 && n <= 2147483647.0)
            return int(n);
        return std::nullopt;
    }
    if (it->is_string()) {
        const auto& s = it->get_ref<const std::string&>();
        int n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The whole text must be a number within int: "12" gives 12, while "12px", "+12", " 12"
        // and "3000000000" read as missing.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
            return n;
    }
    return std::nullopt;
}

void KeyValueDefaults::setString(std::string_view key, std::string value)
{
    record()[std::string(key)] = std::move(value);
    changed();
}

void KeyValueDefaults::setInt(std::string_view key, int value)
{
    record()[std::string(key)] = value;
    changed();
}

// Stores texts as they are, booleans as 1 or 0, and numbers clamped to int and cut towards zero:
// 3.9 becomes 3, 5e9 becomes 2147483647. NaN is refused, since it has no int value. The caller
// must call changed().
bool KeyValueDefaults::put(std::string_view key, const Value& value)
{
    Value stored;
    if (value.is_string())
        stored = value;
    else if (value.is_boolean())
        stored = value.get<bool>() ? 1 : 0;
    else if (value.is_number() && !std::isnan(value.get<double>()))
        stored = int(std::clamp(value.get<double>(), -2147483648.0, 2147483647.0));
    else {
        logf("[rt.plugins] defaults key \"{}\": a text or a number was expected", key);
        return false;
    }
    record()[std::string(key)] = std::move(stored);
    return true;
}

bool KeyValueDefaults::setValue(std::string_view key, const Value& value)
{
    if (!put(key, value))
        return false;
    changed();
    return true;
}

void KeyValueDefaults::setValues(const Value& values)
{
    if (!values.is_object())
        return;
    bool anySet = false;
    // put() stands before || so that it runs for each key, also after an earlier one was stored.
    // Refused keys don't stop the rest.
    for (auto it = values.begin(); it != values.end(); ++it)
        anySet = put(it.key(), *it) || anySet;
    if (anySet)
        changed();
}

bool KeyValueDefaults::has(std::string_view key) const { return values().contains(key); }

void KeyValueDefaults::remove(std::string_view key)
{
    // Removing a missing key causes no flush.
    if (record().erase(std::string(key)) > 0)
        changed();
}

void KeyValueDefaults::clear()
{
    record() = Value::object();
    changed();
}

} // namespace rt
