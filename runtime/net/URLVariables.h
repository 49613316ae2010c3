#pragma once
// Name/value pairs of a form or query string, kept in the order they were added.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class URLVariables {
public:
    using Pair = std::pair<std::string, std::string>;

    URLVariables() = default;
    URLVariables(std::initializer_list<Pair> pairs) : m_pairs(pairs) {}
    // Parses a query string ("a=1&b=two%20words", a leading '?' allowed).
    explicit URLVariables(std::string_view query) { decode(query); }

    // Appends the pairs of a query string: '+' and %XX decode, a malformed escape stays as
    // written, a piece without '=' is a name with an empty value, empty pieces are skipped.
    void decode(std::string_view query);

    // Replaces the value of the first pair with this name, or appends one.
    void set(std::string_view name, std::string value);
    // Appends a pair even when the name is already present (repeated form fields).
    void add(std::string name, std::string value);
    std::optional<std::string> get(std::string_view name) const;
    bool has(std::string_view name) const { return get(name).has_value(); }

    const std::vector<Pair>& pairs() const { return m_pairs; }
    bool isEmpty() const { return m_pairs.empty(); }

    // application/x-www-form-urlencoded: every byte but ALPHA, DIGIT and "-._~" as %XX.
    std::string toString() const;

    bool operator==(const URLVariables&) const = default;

private:
    std::vector<Pair> m_pairs;
};

} // namespace rt
