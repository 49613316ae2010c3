/*
 * Turns JSON text into a list of steps and checks the fields of each, then the message for each
 * way a script can be wrong. All kinds of step share one Step type, and kind tells which of its
 * fields carry meaning. A single bad step refuses the whole script, and the message gives the
 * position of that step, counted from 0. Nothing is played here, so no stage or player is needed.
 */
#include "runtime/display/Events.h"
#include "runtime/headless/InputScript.h"

#include <gtest/gtest.h>

#include <string_view>

namespace rt::headless {
namespace {

TEST(InputScript, ParsesEveryKindOfStep)
{
    const auto steps = parseInputScript(std::string_view(R"([
        {"wait": 3},
        {"tap": "root.play"},
        {"press": [10, 20.5]},
        {"move": "root.a.b"},
        {"release": [1, 2]},
        {"drag": {"from": "root.piece", "to": [300, 400], "frames": 6}},
        {"drag": {"from": [0, 0], "to": [1, 1]}},
        {"key": "back"},
        {"deactivate": true},
        {"activate": true},
        {"until": {"path": "root.bar", "label": "home"}, "max": 90},
        {"until": {"path": "root", "label": ""}},
        {"accel": [0.5, -2, 1]},
        {"reachable": false}
    ])"), nullptr);
    // The steps are indexed below, so a failed parse or a wrong count has to end the test here.
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 14u);
    const auto& s = *steps;
    EXPECT_EQ(s[0].kind, Step::Kind::Wait);
    EXPECT_EQ(s[0].frames, 3);
    EXPECT_EQ(s[1].kind, Step::Kind::Tap);
    // A target holds either a path or a point. std::get throws if it holds the other one, so these
    // lines check the type as well as the value.
    EXPECT_EQ(std::get<std::string>(s[1].target), "root.play");
    EXPECT_EQ(s[2].kind, Step::Kind::Press);
    EXPECT_EQ(std::get<Point>(s[2].target), (Point{10, 20.5}));
    EXPECT_EQ(s[3].kind, Step::Kind::Move);
    EXPECT_EQ(s[4].kind, Step::Kind::Release);
    EXPECT_EQ(s[5].kind, Step::Kind::Drag);
    EXPECT_EQ(std::get<std::string>(s[5].target), "root.piece");
    EXPECT_EQ(std::get<Point>(s[5].to), (Point{300, 400}));
    // frames serves several kinds: the length of a wait, the moves of a drag and the limit of an
    // until. Where the script leaves it out, a drag and an until each have a default of their own.
    EXPECT_EQ(s[5].frames, 6);
    EXPECT_EQ(s[6].frames, kDefaultDragFrames);
    EXPECT_EQ(s[7].kind, Step::Kind::Key);
    // The name is turned into a key code while parsing, so the step does not keep the text.
    EXPECT_EQ(s[7].keyCode, Keyboard::BACK);
    EXPECT_EQ(s[8].kind, Step::Kind::Deactivate);
    EXPECT_EQ(s[9].kind, Step::Kind::Activate);
    EXPECT_EQ(s[10].kind, Step::Kind::Until);
    EXPECT_EQ(s[10].path, "root.bar");
    EXPECT_EQ(s[10].label, "home");
    // "max" stands beside "until" in the script, not inside it. The step after this one also shows
    // that an empty label is accepted, although an empty path is refused.
    EXPECT_EQ(s[10].frames, 90);
    EXPECT_EQ(s[11].frames, kDefaultUntilMax);
    EXPECT_EQ(s[12].kind, Step::Kind::Accel);
    EXPECT_EQ(s[12].acceleration, (std::array<double, 3>{0.5, -2, 1}));
    EXPECT_EQ(s[13].kind, Step::Kind::Reachable);
    // Here false is a real value, whereas "activate" and "deactivate" accept nothing but true.
    EXPECT_FALSE(s[13].reachable);
}

TEST(InputScript, KeyNames)
{
    // Digits are read as a code, so "0" is code 0 and not the code of the character; an empty
    // optional is therefore needed to say "no such key". A single letter gives the code of its
    // capital: "a" is 65 and "Z" is 90. Full names must match in case, so "Back" is refused. "é"
    // is one character but more than one byte in UTF-8, so it does not count as a single letter.
    const struct { std::string_view name; std::optional<unsigned> code; } rows[] = {
        {"back", Keyboard::BACK}, {"menu", Keyboard::MENU}, {"search", Keyboard::SEARCH},
        {"27", 27u}, {"0", 0u}, {"a", 65u}, {"Z", 90u},
        {"", std::nullopt}, {"Back", std::nullopt}, {"-1", std::nullopt}, {"12x", std::nullopt},
        {"ab", std::nullopt}, {"é", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(keyCodeFromName(row.name), row.code) << "key: " << row.name;
}

// Each bad script is rejected with a message naming the step and the reason.
TEST(InputScript, BadScriptsSayWhichStepAndWhy)
{
    // The limit for a wait is 1000000000 frames. 1000000001 is just above it, and the 23-digit
    // number does not fit a 64-bit integer, yet both must get the range message and not wrap round
    // to something valid. Byte positions count from 0: in the first bad UTF-8 row, 15 bytes come
    // before \xC3, which lacks its second byte. The other row spells a surrogate, which UTF-8
    // forbids. A "to" of "x" is a good path, so those rows fail only for their other key.
    const struct { std::string_view script; std::string_view says; } rows[] = {
        {R"({"wait": 1})", "must be a JSON list"},
        {R"([{"wait": 1}, )", "not valid JSON"},
        {R"([{"wait": 1}, {"jump": 3}])", "step 1: unknown step \"jump\""},
        {R"([{"wait": 1}, 5])", "step 1: a step must be an object"},
        {R"([{}])", "step 0: a step must be an object"},
        {R"([{"wait": -1}])", "step 0: \"wait\" must be between 0"},
        {R"([{"wait": 1.5}])", "step 0: \"wait\" must be a whole number"},
        {R"([{"wait": 1e12}])", "step 0: \"wait\" must be between 0 and 1000000000 frames"},
        {R"([{"wait": 99999999999999999999999}])", "step 0: \"wait\" must be between 0 and 1000000000 frames"},
        {R"([{"wait": 1000000001}])", "step 0: \"wait\" must be between 0 and 1000000000 frames"},
        {"[{\"tap\": \"root.\xC3\"}]", "not valid UTF-8 (byte 15)"},
        {"[{\"tap\": \"\xED\xA0\x80\"}]", "not valid UTF-8 (byte 10)"},
        {R"([{"wait": "3"}])", "step 0: \"wait\" must be a whole number"},
        {R"([{"wait": 1, "tap": "root"}])", "step 0: one step holds both"},
        {R"([{"wait": 1, "max": 3}])", "step 0: unknown key \"max\""},
        {R"([{"tap": 3}])", "step 0: the tap target must be an instance path or [x, y]"},
        {R"([{"tap": [1]}])", "step 0: the tap target must be"},
        {R"([{"tap": [1, "2"]}])", "step 0: the tap target must be"},
        {R"([{"press": ""}])", "step 0: the press target is an empty path"},
        {R"([{"drag": [1, 2]}])", "step 0: \"drag\" must be an object"},
        {R"([{"drag": {"to": [1, 2]}}])", "step 0: \"drag\" needs \"from\""},
        {R"([{"drag": {"from": [1, 2]}}])", "step 0: \"drag\" needs \"to\""},
        {R"([{"drag": {"from": [1, 2], "to": "x", "frames": -2}}])", "step 0: \"frames\" must be between 0"},
        {R"([{"drag": {"from": [1, 2], "to": "x", "speed": 2}}])", "step 0: unknown key \"speed\""},
        {R"([{"key": "hyper"}])", "step 0: unknown key \"hyper\""},
        {R"([{"key": true}])", "step 0: \"key\" must be a key name"},
        {R"([{"deactivate": false}])", "step 0: \"deactivate\" must be true"},
        {R"([{"activate": 1}])", "step 0: \"activate\" must be true"},
        {R"([{"until": "root"}])", "step 0: \"until\" must be an object"},
        {R"([{"until": {"label": "a"}}])", "step 0: \"until\" needs \"path\""},
        {R"([{"until": {"path": "root"}}])", "step 0: \"until\" needs \"label\""},
        {R"([{"until": {"path": "", "label": "a"}}])", "step 0: \"until\" \"path\" must be a non-empty"},
        {R"([{"until": {"path": "root", "label": 3}}])", "step 0: \"until\" \"label\" must be a string"},
        {R"([{"until": {"path": "root", "label": "a"}, "max": "9"}])", "step 0: \"max\" must be a whole number"},
        {R"([{"until": {"path": "root", "label": "a", "frame": 2}}])", "step 0: \"until\" takes a \"label\" or a \"frame\""},
        {R"([{"until": {"path": "root", "frame": 0}}])", "step 0: \"until\" \"frame\" must be a whole number from 1"},
        {R"([{"until": {"path": "root", "frame": "2"}}])", "step 0: \"until\" \"frame\" must be a whole number"},
        {R"([{"accel": [1, 2]}])", "step 0: \"accel\" must be [x, y, z]"},
        {R"([{"accel": [1, 2, "3"]}])", "step 0: \"accel\" must be [x, y, z] of finite numbers"},
        {R"([{"accel": {"x": 1}}])", "step 0: \"accel\" must be [x, y, z]"},
        {R"([{"accel": [1, 2, 3], "wait": 1}])", "step 0: one step holds both"},
        {R"([{"reachable": "no"}])", "step 0: \"reachable\" must be true or false"},
    };
    for (const auto& row : rows) {
        // Declared inside the loop, so a message from an earlier row cannot make a later one pass.
        std::string error;
        EXPECT_FALSE(parseInputScript(row.script, &error)) << row.script;
        EXPECT_NE(error.find(row.says), std::string::npos) << row.script << "\n  said: " << error;
    }
}

// Here the argument is a path and not script text. The message must carry the path, as the
// parser's own messages only know step numbers.
TEST(InputScript, LoadingNamesTheFile)
{
    std::string error;
    EXPECT_FALSE(loadInputScript("/nonexistent/input.json", &error));
    EXPECT_NE(error.find("/nonexistent/input.json"), std::string::npos) << error;
}

} // namespace
} // namespace rt::headless
