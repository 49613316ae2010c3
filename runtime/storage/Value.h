#pragma once
// A stored value: null, bool, int, number, text, list (array) or record (object).
#include <nlohmann/json.hpp>

namespace rt {

using Value = nlohmann::json;

} // namespace rt
