/*
 * Keeps settings as one JSON tree that starts from built-in defaults and is read by dotted paths.
 * loadFile reads and parses a file, checks it against a table of known keys, and merges it only if
 * the whole file passes. merge and set change the tree directly, without that check. The typed
 * getters go through find and return the caller's fallback when a value is missing or has another
 * type, so reading doesn't fail.
 */
#include "runtime/core/Settings.h"

#include "runtime/core/Log.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

namespace rt {
namespace {

using Json = nlohmann::json;

// Objects merge key by key; any other value (arrays included) replaces what was there.
void deepMerge(Json& into, const Json& from)
{
    for (auto it = from.begin(); it != from.end(); ++it) {
        auto existing = into.find(it.key());
        // Both sides must be objects to merge. {"net": {"timeoutMs": 500}} changes that one key
        // and keeps the others under "net", while a null replaces the whole object.
        if (existing != into.end() && existing->is_object() && it->is_object())
            deepMerge(*existing, *it);
        else
            into[it.key()] = *it;
    }
}

// Splits "a.b.c" into its keys; "" is no key at all (the root).
std::vector<std::string_view> splitPath(std::string_view path)
{
    // The keys are views into path, so they are valid only as long as its text is.
    std::vector<std::string_view> keys;
    if (path.empty())
        return keys;
    std::size_t start = 0;
    while (true) {
        auto dot = path.find('.', start);
        // Empty parts are kept as keys: "a..b" gives "a", "" and "b", and "a." gives "a" and "".
        keys.push_back(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos)
            return keys;
        start = dot + 1;
    }
}

// Record is checked key by key; Open accepts any content and is not looked into.
enum class Kind { Bool, Int, Number, Text, Record, List, Open };

// The bounds are inclusive and apply to Int and Number only. A bound left out is infinite, so
// {"net.timeoutMs", Kind::Int, 1} has just a lower limit.
struct KeyRule {
    const char* path;
    Kind kind;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

// Every key a settings file may hold (docs/platform.md lists them with their defaults).
// "build" and "servers" are the game's own and take any content; "plugins.consent.answer"
// and "plugins.networkInterfaces" are checked where they are read.
constexpr KeyRule kRules[] = {
    {"frameRate", Kind::Number, 1, 120},
    {"stage", Kind::Record},
    {"stage.width", Kind::Int, 1, 8192},
    {"stage.height", Kind::Int, 1, 8192},
    {"window", Kind::Record},
    {"window.title", Kind::Text},
    {"dataDir", Kind::Text},
    {"net", Kind::Record},
    {"net.timeoutMs", Kind::Int, 1},
    {"net.maxBodyBytes", Kind::Int, 0},
    {"net.allowPlainHttp", Kind::Bool},
    {"net.headlessWaitMs", Kind::Int, 0},
    {"build", Kind::Open},
    {"servers", Kind::Open},
    {"device", Kind::Record},
    {"device.language", Kind::Text},
    {"device.os", Kind::Text},
    {"device.manufacturer", Kind::Text},
    {"device.version", Kind::Text},
    {"device.cpuArchitecture", Kind::Text},
    {"device.screenWidth", Kind::Int, 1},
    {"device.screenHeight", Kind::Int, 1},
    {"device.dpi", Kind::Number, 1},
    {"device.accelerometer", Kind::Bool},
    {"device.reachable", Kind::Bool},
    {"saveDialog", Kind::Record},
    {"saveDialog.dir", Kind::Text},
    {"saveDialog.answer", Kind::Text},
    {"plugins", Kind::Record},
    {"plugins.ads", Kind::Record},
    {"plugins.ads.simulate", Kind::Bool},
    {"plugins.ads.fill", Kind::Bool},
    {"plugins.ads.loadDelayMs", Kind::Int, 0},
    {"plugins.ads.bannerHeightPx", Kind::Int, 0},
    {"plugins.ads.rewardAmount", Kind::Number},
    {"plugins.ads.rewardType", Kind::Text},
    {"plugins.advertisingId", Kind::Record},
    {"plugins.advertisingId.supported", Kind::Bool},
    {"plugins.advertisingId.limitAdTracking", Kind::Bool},
    {"plugins.advertisingId.answer", Kind::Text},
    {"plugins.advertisingId.id", Kind::Text},
    {"plugins.advertisingId.status", Kind::Text},
    {"plugins.appServices", Kind::Record},
    {"plugins.appServices.supported", Kind::Bool},
    {"plugins.consent", Kind::Record},
    {"plugins.consent.supported", Kind::Bool},
    {"plugins.consent.formAvailable", Kind::Bool},
    {"plugins.consent.status", Kind::Text},
    {"plugins.consent.updateError", Kind::Text},
    {"plugins.consent.answer", Kind::Open},
    {"plugins.rater", Kind::Record},
    {"plugins.rater.supported", Kind::Bool},
    {"plugins.rater.inAppReview", Kind::Bool},
    {"plugins.rater.installerStore", Kind::Text},
    {"plugins.reachability", Kind::Record},
    {"plugins.reachability.supported", Kind::Bool},
    {"plugins.networkInterfaces", Kind::Open},
};

// Matches the full dotted path exactly. The result points into the static table, or is null for an
// unknown key.
const KeyRule* ruleFor(std::string_view path)
{
    for (const auto& rule : kRules)
        if (path == rule.path)
            return &rule;
    return nullptr;
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Bool: return "true or false";
    case Kind::Int: return "a whole number";
    case Kind::Number: return "a number";
    case Kind::Text: return "a text";
    case Kind::Record: return "an object";
    case Kind::List: return "a list";
    case Kind::Open: return "any value";
    }
    return "?";
}

bool hasKind(const Json& v, Kind kind)
{
    switch (kind) {
    case Kind::Bool: return v.is_boolean();
    case Kind::Int:
        // A float without a fraction counts as whole, in line with getInt: 30.0 passes, 30.5
        // doesn't.
        return v.is_number_integer()
            || (v.is_number_float() && std::isfinite(v.get<double>()) && std::trunc(v.get<double>()) == v.get<double>());
    case Kind::Number: return v.is_number();
    case Kind::Text: return v.is_string();
    case Kind::Record: return v.is_object();
    case Kind::List: return v.is_array();
    case Kind::Open: return true;
    }
    return false;
}

// The first problem of an object against the rules, "" when there is none.
std::string checkAgainstRules(const Json& object, const std::string& prefix)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Rebuilds the dotted form used in the table: "timeoutMs" inside "net" becomes
        // "net.timeoutMs".
        const std::string path = prefix.empty() ? it.key() : prefix + "." + it.key();
        const KeyRule* rule = ruleFor(path);
        // Unknown keys are refused rather than ignored, so a misspelt setting is reported.
        if (!rule)
            return fmt::format("unknown key \"{}\"", path);
        if (!hasKind(*it, rule->kind))
            return fmt::format("key \"{}\" must be {}", path, kindName(rule->kind));
        if (rule->kind == Kind::Int || rule->kind == Kind::Number) {
            const double d = it->get<double>();
            // Written as a negated range test so that a NaN, which fails every comparison, is
            // refused too.
            if (!(d >= rule->min && d <= rule->max)) {
                // Picks the wording: a net.timeoutMs of 0 has no upper limit to name, while a
                // frameRate of 0 is reported with both ends of its range.
                if (std::isinf(rule->max))
                    return fmt::format("key \"{}\" must be at least {}", path, rule->min);
                return fmt::format("key \"{}\" must be from {} to {}", path, rule->min, rule->max);
            }
        }
        // The kind test above has already made sure this value is an object. The first problem
        // found below it ends the whole check.
        if (rule->kind == Kind::Record) {
            auto problem = checkAgainstRules(*it, path);
            if (!problem.empty())
                return problem;
        }
    }
    return {};
}

} // namespace

// Expects an object at the root; loadFile tests that before calling.
std::string Settings::check(const nlohmann::json& object) { return checkAgainstRules(object, ""); }

// Sections without an entry here, such as "device", are absent until a file, merge or set adds
// them, and the getters return their fallback.
Settings::Settings()
    : m_values({
          {"frameRate", 30},
          {"stage", {{"width", 1280}, {"height", 768}}},
          {"net", {{"timeoutMs", 10000}, {"maxBodyBytes", 8388608}, {"allowPlainHttp", false}}},
          {"dataDir", ""},
          {"build", Json::object()},
          {"plugins", Json::object()},
          {"servers", Json::object()},
      })
{
}

bool Settings::loadFile(const std::string& path)
{
    // Problems are described without quoting the file's text: it may hold keys and ids.
    std::error_code ec;
    // With an error_code these calls don't throw; a path that can't be examined gives false and is
    // reported like a missing file.
    if (!std::filesystem::exists(path, ec)) {
        logf("[rt.settings] {}: file not found", path);
        return false;
    }
    // A directory passes the test above and is caught here.
    if (!std::filesystem::is_regular_file(path, ec)) {
        logf("[rt.settings] {}: not a regular file", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a file that couldn't be opened. An empty one gets past this and fails as a parse
    // error.
    if (!in || in.bad()) {
        logf("[rt.settings] {}: cannot read file", path);
        return false;
    }
    Json parsed;
    try {
        parsed = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        logf("[rt.settings] {}: parse error at byte {}", path, e.byte);
        return false;
    }
    if (!parsed.is_object()) {
        logf("[rt.settings] {}: root is not a JSON object", path);
        return false;
    }
    // Checked in full before the merge, so a refused file leaves the current values as they were.
    if (auto problem = check(parsed); !problem.empty()) {
        logf("[rt.settings] {}: {}", path, problem);
        return false;
    }
    deepMerge(m_values, parsed);
    return true;
}

void Settings::merge(const nlohmann::json& object)
{
    // Only the root's type is tested; the key rules are not applied to merged values.
    if (!object.is_object()) {
        log("[rt.settings] merge: value is not a JSON object");
        return;
    }
    deepMerge(m_values, object);
}

const nlohmann::json* Settings::find(std::string_view path) const
{
    // An empty path has no keys, so the loop is skipped and the root is returned. The pointer
    // leads into m_values: don't keep it across loadFile, merge or set.
    const Json* node = &m_values;
    for (auto key : splitPath(path)) {
        // Only objects can be stepped into; a path through a list or plain value finds nothing.
        if (!node->is_object())
            return nullptr;
        auto it = node->find(key);
        if (it == node->end())
            return nullptr;
        node = &*it;
    }
    return node;
}

std::string Settings::getString(std::string_view path, const std::string& fallback) const
{
    const Json* v = find(path);
    // No conversion takes place: a number stored here gives the fallback.
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

int Settings::getInt(std::string_view path, int fallback) const
{
    // Whole numbers written as 30.0 count; fractions and values outside int do not.
    const Json* v = find(path);
    if (!v || !v->is_number())
        return fallback;
    // Must come before the integer test, which is also true for unsigned values: reading a very
    // large one as int64 would change it. 3000000000 lands here, exceeds int and gives the
    // fallback.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u <= std::uint64_t(std::numeric_limits<int>::max()) ? int(u) : fallback;
    }
    if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? int(i)
                                                                                             : fallback;
    }
    double d = v->get<double>();
    // The range is tested before the cast, since converting a double outside int is undefined
    // behaviour.
    if (std::isfinite(d) && std::trunc(d) == d && d >= std::numeric_limits<int>::min()
        && d <= std::numeric_limits<int>::max())
        return int(d);
    return fallback;
}

double Settings::getNumber(std::string_view path, double fallback) const
{
    const Json* v = find(path);
    // Whole numbers are accepted too and converted to double.
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::getBool(std::string_view path, bool fallback) const
{
    const Json* v = find(path);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

// A key holding null counts as present, though the typed getters still return their fallback for
// it.
bool Settings::has(std::string_view path) const { return find(path) != nullptr; }

void Settings::set(std::string_view path, nlohmann::json value)
{
    // Missing or non-object steps on the way become objects.
    auto keys = splitPath(path);
    // An empty path merges into the root, so keys missing from value survive. With a key, the
    // value at that place is replaced whole: setting "net" drops the entries it had.
    if (keys.empty()) {
        merge(value);
        return;
    }
    Json* node = &m_values;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // operator[] adds a missing key as null, which the next test turns into an object. A plain
        // value on the way is lost: setting "dataDir.x" replaces the text at "dataDir".
        Json& child = (*node)[std::string(keys[i])];
        if (!child.is_object())
            child = Json::object();
        node = &child;
    }
    (*node)[std::string(keys.back())] = std::move(value);
}

} // namespace rt
