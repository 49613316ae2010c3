/*
 * Turns loosely typed JSON entries into game records and back. fromValue insists on two
 * whole-number ids and gives the other fields defaults when they are missing or unusable. Its
 * number fields pass through wholeNumber, and isNewer compares version texts without parsing them
 * as numbers.
 */
#include "game/com/ombrix/GameInfo.h"

#include "runtime/core/Log.h"

#include <cmath>
#include <limits>

namespace com::ombrix {
namespace {

// A value that is not text is given as its JSON form, so 5 becomes "5", while null or a missing
// key gives an empty text.
std::string text(const rt::Value& entry, const char* name)
{
    const auto it = entry.find(name);
    if (it == entry.end() || it->is_null())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Booleans count as 1 or 0; whatever wholeNumber refuses, such as 2.5 or "abc", becomes 0.
int number(const rt::Value& entry, const char* name)
{
    const auto it = entry.find(name);
    if (it == entry.end())
        return 0;
    if (it->is_boolean())
        return it->get<bool>() ? 1 : 0;
    return GameInfo::wholeNumber(*it).value_or(0);
}

} // namespace

std::optional<int> GameInfo::wholeNumber(const rt::Value& v)
{
    constexpr auto lo = double(std::numeric_limits<int>::min()), hi = double(std::numeric_limits<int>::max());
    if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float()) {
        // A double holds every 32-bit int exactly, so one test serves all number kinds: 3.0 gives
        // 3, while 2.5 and 3000000000 give none.
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi)
            return int(d);
        return std::nullopt;
    }
    if (!v.is_string())
        return std::nullopt;
    const auto& s = v.get_ref<const std::string&>();
    const std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    // At most nine digits pass, so std::stoi below cannot overflow; an empty text and a lone "-"
    // are refused.
    if (s.size() == start || s.size() - start > 9)
        return std::nullopt;
    for (std::size_t i = start; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
    return std::stoi(s);
}

std::optional<GameInfo> GameInfo::fromValue(const rt::Value& entry)
{
    if (!entry.is_object()) {
        rt::log("[OmbRix] more-games entry skipped: not an object");
        return std::nullopt;
    }
    // A missing key becomes null here, which wholeNumber refuses, so it is handled like a
    // malformed id.
    const auto campaign = wholeNumber(entry.value("campaign_id", rt::Value()));
    const auto game = wholeNumber(entry.value("id_game", rt::Value()));
    if (!campaign || !game) {
        rt::log("[OmbRix] more-games entry skipped: campaign_id and id_game must be whole numbers");
        return std::nullopt;
    }
    GameInfo g;
    g.campaign_id = *campaign;
    g.id_game = *game;
    g.title = text(entry, "title");
    g.icon_url = text(entry, "icon_url");
    g.icon_last_update = text(entry, "icon_last_update");
    g.market_url = text(entry, "market_url");
    g.priority = number(entry, "priority");
    g.featured = number(entry, "featured");
    const auto loaded = entry.find("icon_loaded");
    g.icon_loaded = loaded != entry.end() && loaded->is_boolean() && loaded->get<bool>();
    return g;
}

rt::Value GameInfo::toValue() const
{
    return {{"icon_bmp", nullptr},      {"icon_loaded", icon_loaded},
            {"icon_load_try", icon_load_try}, {"icon_load_timer", icon_load_timer},
            {"campaign_id", campaign_id}, {"id_game", id_game},
            {"title", title},           {"icon_url", icon_url},
            {"icon_last_update", icon_last_update}, {"market_url", market_url},
            {"featured", featured},     {"priority", priority}};
}

std::string GameInfo::key() const { return std::to_string(campaign_id) + "_" + std::to_string(id_game); }
std::string GameInfo::folder() const { return std::to_string(campaign_id) + "/" + std::to_string(id_game); }

bool GameInfo::isNewer(const std::string& answer, const std::string& stored)
{
    auto digit = [](const std::string& s, std::size_t i) {
        return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : 0;
    };
    // "2024" against "2019" is decided at index 2, where 2 > 1 gives true. "12" against "123"
    // gives false, since the answer ends with no difference found.
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const int a = digit(answer, i), b = digit(stored, i);
        if (a != b)
            return a > b;
    }
    return false;
}

} // namespace com::ombrix
