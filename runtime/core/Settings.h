#pragma once
// Built-in defaults overridden by a JSON file (--settings). Values are addressed by dotted
// paths ("net.timeoutMs"). Keys and ids read from here are never logged.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace rt {

class Settings {
public:
    Settings();   // The built-in defaults.

    // Merges a JSON object file over the current values. On a missing or broken file, an
    // unknown key, a value of the wrong type or out of range, logs one line naming the file
    // and the problem (never a value), keeps the current values and returns false.
    bool loadFile(const std::string& path);
    // The first problem of a settings object (unknown key, wrong type, out of range), or "".
    static std::string check(const nlohmann::json& object);
    void merge(const nlohmann::json& object);

    std::string getString(std::string_view path, const std::string& fallback = {}) const;
    int getInt(std::string_view path, int fallback = 0) const;
    double getNumber(std::string_view path, double fallback = 0) const;
    bool getBool(std::string_view path, bool fallback = false) const;
    bool has(std::string_view path) const;
    void set(std::string_view path, nlohmann::json value);

    const nlohmann::json& json() const { return m_values; }

private:
    const nlohmann::json* find(std::string_view path) const;
    nlohmann::json m_values;
};

} // namespace rt
