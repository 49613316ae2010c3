#pragma once
// The event types of the framework bus; their values are the texts that travel on it.

namespace com::drelm::webgame::common {

struct GameType {
    static constexpr const char* MORE_GAME = "moreGame";
    static constexpr const char* NEXT_GAME = "nextGame";
    static constexpr const char* MENU_CHANGE = "MENU_CHANGE";
    static constexpr const char* SHOW_MENU = "SHOW_MENU";
    static constexpr const char* PROGRESS_STEP = "progressStep";
    static constexpr const char* RESUME = "RESUME";
    static constexpr const char* MID_LOADING = "MID_LOADING";
};

} // namespace com::drelm::webgame::common
