#pragma once
// The typed values of the consent table and of script words: null, Boolean, text, real or
// 32-bit integer. "Nothing" (a missing entry) is an empty MaybeValue and differs from null.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace com::privacy {

using ConsentValue = std::variant<std::nullptr_t, bool, std::string, double, std::int32_t>;
using MaybeValue = std::optional<ConsentValue>;

// The type a name's prefix (the text before its first "_") gives.
enum class ValueType { None, Bool, Text, Real, Int };
ValueType typeOfName(std::string_view name);

bool isNull(const ConsentValue& v);
// True for a real or an integer equal to the given number.
bool isNumber(const ConsentValue& v, double n);

// False for null, false, 0, NaN and ""; true otherwise (the texts "false" and "0" included).
bool toBool(const ConsentValue& v);
// "true"/"false", "null", a number in its shortest round-trip form ("1", "0.5", "NaN").
std::string toText(const ConsentValue& v);
// A text as a decimal number (exponent and "0x" hexadecimal accepted, "" gives 0, other
// texts NaN); true 1, false and null 0.
double toNumber(const ConsentValue& v);
double textToNumber(std::string_view text);
// The real cut toward zero and wrapped to 32 bits; NaN and infinities give 0.
std::int32_t toInt(const ConsentValue& v);
std::int32_t numberToInt(double d);
std::string numberToText(double d);

// The value converted to a type (None keeps it as it is).
ConsentValue convert(const ConsentValue& v, ValueType type);

} // namespace com::privacy
