/*
 * Turns an input script from a file, a text or parsed JSON into a list of steps, strictly: unknown
 * or surplus keys are refused, not ignored, so a misspelt option can't quietly change a run. Each
 * stage hands on to the next, from the size-limited read through the UTF-8 check and the JSON
 * parse to the steps one by one. The helpers that check a step throw StepError with a reason, and
 * the loop over the steps catches it and adds the step's index. The first bad step rejects the
 * whole script.
 */
#include "runtime/headless/InputScript.h"

#include "runtime/core/Utf8.h"
#include "runtime/display/Events.h"
#include "runtime/storage/AtomicFile.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace rt::headless {
namespace {

using Json = nlohmann::json;

// Thrown inside the parser only; carries the reason for one step.
struct StepError {
    std::string message;
};

// Marked noreturn so that a function such as target can end in a call to it without returning a
// value.
[[noreturn]] void fail(std::string message) { throw StepError{std::move(message)}; }

// Returns a count from 0 to 1,000,000,000 or fails with a message that starts with what. 30 and
// 30.0 both give 30, 2.5 is refused as a fraction, and 1e12 is refused by its range.
int frameCount(const Json& value, std::string_view what)
{
    // A whole number written as 1e12 or 30.0 is judged by its range, not called a fraction.
    constexpr std::int64_t kMost = 1'000'000'000;
    const auto outOfRange = [&] { fail(fmt::format("{} must be between 0 and {} frames", what, kMost)); };
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Infinity equals its own truncation, so it would pass as a whole number without the test
        // for finite values.
        if (!std::isfinite(d) || std::trunc(d) != d)
            fail(fmt::format("{} must be a whole number of frames", what));
        // The range must be settled before the cast, because converting a double that doesn't fit
        // an int is undefined.
        if (d < 0 || d > double(kMost))
            outOfRange();
        return int(d);
    }
    if (!value.is_number_integer())
        fail(fmt::format("{} must be a whole number of frames", what));
    // The JSON library keeps signed and unsigned integers apart. Each is compared in its own type,
    // so no value is altered by a conversion before its range is known.
    const bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t(kMost)
                                                    : value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= kMost;
    if (!inRange)
        outOfRange();
    // The upper limit lies below the largest 32-bit int, so the narrowing loses nothing.
    return int(value.get<std::int64_t>());
}


// A string is taken as an instance path and a list of exactly two numbers as a point; [1, 2, 3] or
// an empty string fails. The path itself is looked up only when the step runs.
Target target(const Json& value, std::string_view what)
{
    if (value.is_string()) {
        auto path = value.get<std::string>();
        if (path.empty())
            fail(fmt::format("{} is an empty path", what));
        return path;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        Point p{value[0].get<double>(), value[1].get<double>()};
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            fail(fmt::format("{} is not a finite point", what));
        return p;
    }
    fail(fmt::format("{} must be an instance path or [x, y]", what));
}

// Returns a reference into object, so it is valid only while that object lives.
const Json& member(const Json& object, const char* key, std::string_view owner)
{
    auto it = object.find(key);
    if (it == object.end())
        fail(fmt::format("{} needs \"{}\"", owner, key));
    return *it;
}

void onlyKeys(const Json& object, std::initializer_list<std::string_view> allowed, std::string_view owner)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (auto key : allowed)
            known = known || it.key() == key;
        if (!known)
            fail(fmt::format("unknown key \"{}\" in {}", it.key(), owner));
    }
}

// For steps whose key says everything: {"activate": false} is refused, not read as a step that
// does nothing or the reverse.
void requireTrue(const Json& value, std::string_view key)
{
    if (!value.is_boolean() || !value.get<bool>())
        fail(fmt::format("\"{}\" must be true", key));
}

Step parseStep(const Json& object)
{
    // An empty object has to be refused here, since the message for an unknown step reads the name
    // of the first key.
    if (!object.is_object() || object.empty())
        fail("a step must be an object such as {\"wait\": 10}");

    // The step's kind is its one key; "until" alone may carry "max" beside it.
    static const std::pair<const char*, Step::Kind> kKinds[] = {
        {"wait", Step::Kind::Wait},   {"tap", Step::Kind::Tap},
        {"press", Step::Kind::Press}, {"move", Step::Kind::Move},
        {"release", Step::Kind::Release}, {"drag", Step::Kind::Drag},
        {"key", Step::Kind::Key},     {"deactivate", Step::Kind::Deactivate},
        {"activate", Step::Kind::Activate}, {"until", Step::Kind::Until},
        {"accel", Step::Kind::Accel}, {"reachable", Step::Kind::Reachable},
    };
    const char* key = nullptr;
    Step step;
    // Goes through all the keys even after a match, so an object with both "tap" and "wait" fails
    // whichever comes first. Keys that are no step kind are passed over here and caught by
    // onlyKeys below.
    for (auto it = object.begin(); it != object.end(); ++it) {
        for (const auto& [name, kind] : kKinds) {
            if (it.key() == name) {
                if (key)
                    fail(fmt::format("one step holds both \"{}\" and \"{}\"", key, name));
                // Points at a literal in the static table, so it stays valid for the messages
                // further down.
                key = name;
                step.kind = kind;
            }
        }
    }
    if (!key)
        fail(fmt::format("unknown step \"{}\"", object.begin().key()));
    if (step.kind == Step::Kind::Until)
        onlyKeys(object, {"until", "max"}, "an until step");
    else
        onlyKeys(object, {key}, fmt::format("a {} step", key));

    const Json& value = object.at(key);
    switch (step.kind) {
    case Step::Kind::Wait:
        step.frames = frameCount(value, "\"wait\"");
        break;
    case Step::Kind::Tap:
    case Step::Kind::Press:
    case Step::Kind::Move:
    case Step::Kind::Release:
        step.target = target(value, fmt::format("the {} target", key));
        break;
    case Step::Kind::Drag:
        if (!value.is_object())
            fail("\"drag\" must be an object {\"from\": ..., \"to\": ..., \"frames\": N}");
        onlyKeys(value, {"from", "to", "frames"}, "\"drag\"");
        step.target = target(member(value, "from", "\"drag\""), "\"from\"");
        step.to = target(member(value, "to", "\"drag\""), "\"to\"");
        // "frames": 0 is accepted and gives a drag with no moves between press and release.
        step.frames = value.contains("frames") ? frameCount(value.at("frames"), "\"frames\"") : kDefaultDragFrames;
        break;
    case Step::Kind::Key: {
        std::optional<unsigned> code;
        if (value.is_string())
            code = keyCodeFromName(value.get<std::string>());
        else if (value.is_number_unsigned())
            code = unsigned(value.get<std::uint32_t>());
        else
            fail("\"key\" must be a key name such as \"back\"");
        // Only a string can leave code empty, so reading the value as a string for the message is
        // valid.
        if (!code)
            fail(fmt::format("unknown key \"{}\" (use back, menu, search, a key code or a letter)",
                             value.get<std::string>()));
        step.keyCode = *code;
        break;
    }
    case Step::Kind::Deactivate:
    case Step::Kind::Activate:
        requireTrue(value, key);
        break;
    case Step::Kind::Until:
        if (!value.is_object())
            fail("\"until\" must be an object {\"path\": ..., \"label\": ...} or {\"path\": ..., \"frame\": ...}");
        onlyKeys(value, {"path", "label", "frame"}, "\"until\"");
        if (const Json& path = member(value, "path", "\"until\""); path.is_string() && !path.get<std::string>().empty())
            step.path = path.get<std::string>();
        else
            fail("\"until\" \"path\" must be a non-empty instance path");
        // A frame excludes a label. Without a frame the label is required, so {"path": "a"} alone
        // fails with a message that asks for "label".
        if (value.contains("frame")) {
            if (value.contains("label"))
                fail("\"until\" takes a \"label\" or a \"frame\", not both");
            step.untilFrame = frameCount(value.at("frame"), "\"until\" \"frame\"");
            // frameCount lets 0 through, but the Driver takes only a positive untilFrame as a wait
            // for a frame.
            if (step.untilFrame < 1)
                fail("\"until\" \"frame\" must be a whole number from 1");
        } else if (const Json& label = member(value, "label", "\"until\""); label.is_string())
            step.label = label.get<std::string>();
        else
            fail("\"until\" \"label\" must be a string");
        // "max" stands beside "until" in the step, not inside it: {"until": {"path": "a", "label":
        // "b"}, "max": 60}. A max of 0 tests the clip once and runs no frame.
        step.frames = object.contains("max") ? frameCount(object.at("max"), "\"max\"") : kDefaultUntilMax;
        break;
    case Step::Kind::Accel:
        if (!value.is_array() || value.size() != 3)
            fail("\"accel\" must be [x, y, z] in g");
        for (std::size_t i = 0; i < 3; ++i) {
            // The type is tested first, because reading a string or a list as a double would throw
            // the library's own error in place of this message.
            if (!value[i].is_number() || !std::isfinite(value[i].get<double>()))
                fail("\"accel\" must be [x, y, z] of finite numbers");
            step.acceleration[i] = value[i].get<double>();
        }
        break;
    case Step::Kind::Reachable:
        if (!value.is_boolean())
            fail("\"reachable\" must be true or false");
        step.reachable = value.get<bool>();
        break;
    }
    return step;
}

} // namespace

// Gives a target back in the form a script uses: the bare path, or a point such as [12.5, 20.5].
std::string describe(const Target& target)
{
    if (const auto* path = std::get_if<std::string>(&target))
        return *path;
    const auto& p = std::get<Point>(target);
    return fmt::format("[{}, {}]", p.x, p.y);
}

// These words must match the keys in parseStep's table, so that a message about a failed step
// names it as the script does. A new kind needs an entry in both.
const char* kindName(Step::Kind kind)
{
    switch (kind) {
    case Step::Kind::Wait: return "wait";
    case Step::Kind::Tap: return "tap";
    case Step::Kind::Press: return "press";
    case Step::Kind::Move: return "move";
    case Step::Kind::Release: return "release";
    case Step::Kind::Drag: return "drag";
    case Step::Kind::Key: return "key";
    case Step::Kind::Deactivate: return "deactivate";
    case Step::Kind::Activate: return "activate";
    case Step::Kind::Until: return "until";
    case Step::Kind::Accel: return "accel";
    case Step::Kind::Reachable: return "reachable";
    }
    return "?";
}

std::optional<unsigned> keyCodeFromName(std::string_view name)
{
    if (name == "back")
        return Keyboard::BACK;
    if (name == "menu")
        return Keyboard::MENU;
    if (name == "search")
        return Keyboard::SEARCH;
    // A letter gives its uppercase character code, so "a" and "A" are both 65. The casts matter
    // because the character functions are undefined for negative char values.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return unsigned(std::toupper(static_cast<unsigned char>(name[0])));
    unsigned code = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
    // Any other text must be a decimal code to its last character: "27" gives 27, while "27x",
    // "-1" and an unknown word give nullopt. A single digit is a code too, so "7" means 7 and not
    // the character '7'.
    if (name.empty() || ec != std::errc{} || end != name.data() + name.size())
        return std::nullopt;
    return code;
}

std::optional<std::vector<Step>> parseInputScript(const nlohmann::json& script, std::string* error)
{
    auto setError = [&](std::string message) {
        if (error)
            *error = std::move(message);
    };
    if (!script.is_array()) {
        setError("input script must be a JSON list of steps");
        return std::nullopt;
    }
    std::vector<Step> steps;
    steps.reserve(script.size());
    for (std::size_t i = 0; i < script.size(); ++i) {
        try {
            steps.push_back(parseStep(script[i]));
        } catch (const StepError& e) {
            setError(fmt::format("step {}: {}", i, e.message));
            return std::nullopt;
        } catch (const Json::exception& e) {
            // Covers errors thrown by the JSON library itself while a step is read, so they carry
            // the step's index like the others.
            setError(fmt::format("step {}: {}", i, e.what()));
            return std::nullopt;
        }
    }
    return steps;
}

std::optional<std::vector<Step>> parseInputScript(std::string_view text, std::string* error)
{
    // Tested before parsing so that the message can give the offset of the first bad byte.
    if (const auto bad = rt::firstInvalidUtf8(text); bad != std::string_view::npos) {
        if (error)
            *error = fmt::format("input script is not valid UTF-8 (byte {})", bad);
        return std::nullopt;
    }
    Json script;
    try {
        script = Json::parse(text);
    } catch (const Json::parse_error& e) {
        if (error)
            *error = fmt::format("input script is not valid JSON: {}", e.what());
        return std::nullopt;
    }
    return parseInputScript(script, error);
}

std::optional<std::vector<Step>> loadInputScript(const std::filesystem::path& file, std::string* error)
{
    // 16u << 20 is 16,777,216 bytes, the 16 MiB named in the message below; the two must change
    // together.
    constexpr std::size_t kMaxScriptBytes = 16u << 20;
    std::vector<std::uint8_t> bytes;
    if (const auto ec = readWholeFile(file, bytes, kMaxScriptBytes)) {
        if (error) {
            const std::string why = ec == std::errc::invalid_argument ? "not a regular file (a folder?)"
                                  : ec == std::errc::file_too_large  ? "larger than 16 MiB"
                                                                     : ec.message();
            *error = fmt::format("{}: cannot read the input script: {}", file.string(), why);
        }
        return std::nullopt;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::string why;
    // The explicit string_view selects the text overload. A std::string converts to a JSON value
    // as well, which would leave the call ambiguous.
    auto steps = parseInputScript(std::string_view(text), &why);
    // The reason is gathered in a local string and passed on only after a failure, with the file's
    // name in front; a null error is allowed.
    if (!steps && error)
        *error = fmt::format("{}: {}", file.string(), why);
    return steps;
}

} // namespace rt::headless
