#pragma once
// The promotion library's device-id store: the local store "OmbRix_data", one key "UDID".
#include <optional>
#include <string>

namespace com::ombrix::utils {

class Data {
public:
    static constexpr const char* STORE = "OmbRix_data";
    static constexpr const char* UDID = "UDID";

    // Sets the key and writes the store (a failed write is ignored).
    static void save(const std::string& name, const std::string& value);
    // The key's text; none when it was never written (or holds no text).
    static std::optional<std::string> load(const std::string& name);
    static void clear();
};

} // namespace com::ombrix::utils
