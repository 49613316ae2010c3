#pragma once
// Reading numbers back from stores, where a file may hold anything.
#include "runtime/storage/Value.h"

#include <string_view>

namespace rt {

// A number, or text that is wholly a number, as a finite double; otherwise `fallback`.
double storedNumber(const Value& v, double fallback);

// As storedNumber, truncated toward zero and clamped to the int range; NaN, text that
// is not a number, null, bools, lists and records give `fallback`.
int storedInt(const Value& v, int fallback);

// The member `key` of a record read as storedInt; a missing key or a non-record gives `fallback`.
int storedInt(const Value& record, std::string_view key, int fallback);

} // namespace rt
