/*
 * Converts between query strings and an ordered list of name/value pairs. decode() splits the text
 * first and unescapes the pieces afterwards, and toString() escapes names and values before
 * joining them. Names may repeat, in which case get() and set() work on the first match.
 */
#include "runtime/net/URLVariables.h"

namespace rt {
namespace {

// Returns -1 for anything but a hex digit, which unescape() uses to recognise a malformed escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // "%20" gives 2 * 16 + 0 = 32, a space. In "%2" at the end of the text or in "%zz" the
            // test above fails, and the '%' is copied like an ordinary character.
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

void escapeInto(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Made unsigned so that bytes above 127 give table indexes from 0 to 15: 0xC3 becomes
        // "%C3". A negative char would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                           || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

} // namespace

void URLVariables::decode(std::string_view query)
{
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        // Moves past the '&', or empties the view after the last piece, which ends the loop.
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (piece.empty())
            continue;
        // Only the first '=' separates, so "x=a=b" gives the name "x" and the value "a=b".
        // Splitting before unescaping keeps an encoded %26 or %3D as data.
        const auto eq = piece.find('=');
        if (eq == std::string_view::npos)
            m_pairs.emplace_back(unescape(piece), std::string());
        else
            m_pairs.emplace_back(unescape(piece.substr(0, eq)), unescape(piece.substr(eq + 1)));
    }
}

// Later pairs with the same name keep their values, and a replaced pair keeps its position.
void URLVariables::set(std::string_view name, std::string value)
{
    for (auto& [n, v] : m_pairs) {
        if (n == name) {
            v = std::move(value);
            return;
        }
    }
    m_pairs.emplace_back(std::string(name), std::move(value));
}

void URLVariables::add(std::string name, std::string value)
{
    m_pairs.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> URLVariables::get(std::string_view name) const
{
    for (const auto& [n, v] : m_pairs)
        if (n == name)
            return v;
    return std::nullopt;
}

std::string URLVariables::toString() const
{
    std::string out;
    for (const auto& [name, value] : m_pairs) {
        // Every pair writes at least '=', so the output is empty only before the first one. A name
        // without a value, decoded from "b", comes out as "b=".
        if (!out.empty())
            out += '&';
        escapeInto(out, name);
        out += '=';
        escapeInto(out, value);
    }
    return out;
}

} // namespace rt
