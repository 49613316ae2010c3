/*
 * Converts consent values between null, Boolean, text, real and integer. A name's prefix selects
 * the target type through typeOfName, and convert hands the value to the matching function.
 * Integers are reached by way of toNumber and numberToInt, so texts, Booleans and reals share one
 * set of rounding and wrapping rules. Nothing here throws on a malformed text: it becomes NaN as a
 * real and 0 as an integer.
 */
#include "game/com/privacy/ConsentValue.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace com::privacy {

ValueType typeOfName(std::string_view name)
{
    // "int_agree" gives Int. "goto" has no underscore and "abc_x" has an unknown prefix, so both
    // give None.
    const auto cut = name.find('_');
    if (cut == std::string_view::npos)
        return ValueType::None;
    const auto prefix = name.substr(0, cut);
    if (prefix == "bol")
        return ValueType::Bool;
    if (prefix == "str")
        return ValueType::Text;
    if (prefix == "num")
        return ValueType::Real;
    if (prefix == "int")
        return ValueType::Int;
    return ValueType::None;
}

bool isNull(const ConsentValue& v) { return std::holds_alternative<std::nullptr_t>(v); }

// Compares without converting: the text "1" and the Boolean true do not equal 1 here.
bool isNumber(const ConsentValue& v, double n)
{
    if (auto* d = std::get_if<double>(&v))
        return *d == n;
    if (auto* i = std::get_if<std::int32_t>(&v))
        return double(*i) == n;
    return false;
}

bool toBool(const ConsentValue& v)
{
    struct {
        bool operator()(std::nullptr_t) const { return false; }
        bool operator()(bool b) const { return b; }
        bool operator()(const std::string& s) const { return !s.empty(); }
        bool operator()(double d) const { return d != 0 && !std::isnan(d); }
        bool operator()(std::int32_t i) const { return i != 0; }
    } visit;
    return std::visit(visit, v);
}

std::string numberToText(double d)
{
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so it prints without a sign.
    if (d == 0)
        return "0";
    // Whole numbers below 2^53 print without exponent, as integers do.
    if (std::abs(d) < 1e21 && d == std::trunc(d))
        return fmt::format("{:.0f}", d);
    // Reached by fractions and by sizes from 1e21 up.
    return fmt::format("{}", d);
}

std::string toText(const ConsentValue& v)
{
    struct {
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(double d) const { return numberToText(d); }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
    } visit;
    return std::visit(visit, v);
}

double textToNumber(std::string_view text)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return 0;
    // "0x1F" gives 1 x 16 + 15 = 31. The prefix must come first, so "-0x1F" misses this branch and
    // ends as NaN at the check for leftover characters. Summing in a double means that long values
    // lose precision instead of overflowing.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double n = 0;
        for (char c : text.substr(2)) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return kNaN;
            n = n * 16 + digit;
        }
        return n;
    }
    std::string_view body = text;
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        // The sign is taken off here because from_chars does not accept a leading "+"; it is put
        // back on the result at the end.
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity")
        return negative ? -HUGE_VAL : HUGE_VAL;
    // Only digits, one point and an exponent: no "inf", "nan" or hexadecimal floats.
    bool digits = false;
    std::size_t i = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9')
        ++i, digits = true;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9')
            ++i, digits = true;
    }
    // "5." and ".5" both pass, while "." or a lone sign has no digit and gives NaN.
    if (!digits)
        return kNaN;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        bool expDigits = false;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9')
            ++i, expDigits = true;
        if (!expDigits)
            return kNaN;
    }
    // Anything left over, as in "12px", makes the whole text NaN instead of 12.
    if (i != body.size())
        return kNaN;
    double n = 0;
    const auto r = std::from_chars(body.data(), body.data() + body.size(), n);
    // from_chars leaves n untouched when the value is out of range, so strtod supplies the limit.
    // It needs a terminated string, which a view does not promise, hence the copy.
    if (r.ec == std::errc::result_out_of_range) {
        // Too large gives an infinity, too small zero.
        const std::string copy(body);
        n = std::strtod(copy.c_str(), nullptr);
    } else if (r.ec != std::errc()) {
        return kNaN;
    }
    return negative ? -n : n;
}

double toNumber(const ConsentValue& v)
{
    struct {
        double operator()(std::nullptr_t) const { return 0; }
        double operator()(bool b) const { return b ? 1 : 0; }
        double operator()(const std::string& s) const { return textToNumber(s); }
        double operator()(double d) const { return d; }
        double operator()(std::int32_t i) const { return i; }
    } visit;
    return std::visit(visit, v);
}

std::int32_t numberToInt(double d)
{
    if (!std::isfinite(d))
        return 0;
    // 4294967295 becomes -1, and -1 first becomes 4294967295 and then -1 again. The remainder is
    // made non-negative because converting a negative double to an unsigned type is undefined.
    double t = std::fmod(std::trunc(d), 4294967296.0);
    if (t < 0)
        t += 4294967296.0;
    const auto u = static_cast<std::uint32_t>(t);
    return static_cast<std::int32_t>(u);
}

std::int32_t toInt(const ConsentValue& v)
{
    if (auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    // The text "3.9" gives 3, and "abc" gives NaN and so 0.
    return numberToInt(toNumber(v));
}

// Null is converted too, to false, "null" or 0, so a caller that must keep null has to test for it
// first, as CtrlEU::getVal does.
ConsentValue convert(const ConsentValue& v, ValueType type)
{
    switch (type) {
    case ValueType::Bool: return toBool(v);
    case ValueType::Text: return toText(v);
    case ValueType::Real: return toNumber(v);
    case ValueType::Int: return toInt(v);
    case ValueType::None: break;
    }
    return v;
}

} // namespace com::privacy
