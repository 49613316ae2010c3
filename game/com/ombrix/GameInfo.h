#pragma once
// One game of the more-games list, made from a server entry or a stored info file.
#include "runtime/storage/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace rt {
class BitmapData;
}

namespace com::ombrix {

class GameInfo {
public:
    int campaign_id = 0;
    int id_game = 0;
    std::string title;
    std::string icon_url;
    std::string icon_last_update;   // Digits, compared digit by digit.
    std::string market_url;
    int featured = 0;               // Not 0: the row shows the new mark.
    int priority = 0;
    bool icon_loaded = false;
    std::shared_ptr<rt::BitmapData> icon_bmp;
    int icon_load_try = 0;
    int icon_load_timer = 0;

    // None (and a log line) when campaign_id or id_game is not a whole number: the two name
    // the game's cache folder. icon_loaded is true only for an entry holding true.
    static std::optional<GameInfo> fromValue(const rt::Value& entry);
    // The stored form: every field, icon_bmp null.
    rt::Value toValue() const;

    // campaign_id + "_" + id_game.
    std::string key() const;
    // The game's cache folder, campaign_id + "/" + id_game.
    std::string folder() const;

    // Whether the answer's version is newer: digit by digit over the answer's length, anything
    // but a digit (or a missing character) counting 0; the first difference decides.
    static bool isNewer(const std::string& answer, const std::string& stored);
    // A whole number from an int, an integral number or a text of digits (with an optional '-').
    static std::optional<int> wholeNumber(const rt::Value& v);
};

} // namespace com::ombrix
