#pragma once
// Values shared by every screen for the app's run (not stored).
#include <any>
#include <map>
#include <string>

namespace com::drelm::webgame::data {

struct DataVo {
    // The chosen chef, 1 or 2: the frame that every chef clip `charMc` shows.
    static inline int charSelect = 1;
    static inline std::map<std::string, std::any> data;
};

} // namespace com::drelm::webgame::data
