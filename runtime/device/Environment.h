#pragma once
// Reads environment variables; tests pass a table instead of the process environment.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The value of a variable, nullopt when it is unset.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment.
Environment systemEnvironment();

} // namespace rt
