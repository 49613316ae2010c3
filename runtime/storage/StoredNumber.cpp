/*
 * Turns stored values of uncertain type into numbers, with a fallback for what is not one. Text
 * goes through parseWhole(), and storedNumber() rejects results that are not finite. storedInt()
 * clamps stored integers directly and sends the rest through storedNumber() first.
 */
#include "runtime/storage/StoredNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>

namespace rt {

namespace {

bool parseWhole(std::string_view text, double& out)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // std::from_chars accepts neither a leading '+' nor blanks, so " +12 " is cut down to "12"
    // first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops at the 'p' and "1e999" is out of range; both are refused and leave out
    // untouched.
    if (ec != std::errc{} || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

} // namespace

double storedNumber(const Value& v, double fallback)
{
    double value = 0;
    if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float())
        value = v.get<double>();
    else if (!v.is_string() || !parseWhole(v.get_ref<const std::string&>(), value))
        return fallback;
    // Still needed after parsing, as std::from_chars reads "inf" and "nan" as numbers.
    return std::isfinite(value) ? value : fallback;
}

int storedInt(const Value& v, int fallback)
{
    // Must come first: is_number_integer() is also true for unsigned values, and one beyond the
    // int64 range would turn negative below.
    if (v.is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(v.get<std::uint64_t>(), std::numeric_limits<int>::max()));
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (n < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return static_cast<int>(n);
    }
    // NaN serves as the mark for "no number", since storedNumber() lets no NaN from the value
    // itself through.
    const double d = storedNumber(v, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(d))
        return fallback;
    // Clamping comes before the cast because converting a double outside the int range is
    // undefined. 3e9 gives 2147483647, while -2.7 passes through and gives -2.
    if (d >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

int storedInt(const Value& record, std::string_view key, int fallback)
{
    if (!record.is_object())
        return fallback;
    const auto it = record.find(key);
    return it == record.end() ? fallback : storedInt(*it, fallback);
}

} // namespace rt
