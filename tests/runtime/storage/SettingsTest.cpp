/*
 * Exercises rt::Settings from its built-in defaults through merging, file loading, typed reads by
 * dotted path, and writes. The tests each build their own Settings, so nothing set in one is seen
 * in the next. A refused file is checked three ways at once: loadFile returns false, json() equals
 * a copy taken beforehand, and exactly one line was logged. For that count to be right, the
 * LogCapture has to exist before loadFile runs and after the setup is done.
 */
#include "runtime/core/Log.h"
#include "runtime/core/Settings.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using rt::testing_storage::TempDir;
using rt::testing_storage::writeText;

TEST(Settings, BuiltInDefaults)
{
    rt::Settings s;
    EXPECT_EQ(s.getInt("frameRate"), 30);
    EXPECT_EQ(s.getInt("stage.width"), 1280);
    EXPECT_EQ(s.getInt("stage.height"), 768);
    EXPECT_EQ(s.getInt("net.timeoutMs"), 10000);
    EXPECT_EQ(s.getInt("net.maxBodyBytes"), 8388608);
    // The fallback is the opposite of the expected value, so this passes only if the key is really
    // there and holds false. The "x" below does the same for a text.
    EXPECT_FALSE(s.getBool("net.allowPlainHttp", true));
    EXPECT_EQ(s.getString("dataDir", "x"), "");
    // The ASSERT comes before the lookup so that json() is never indexed with a key it lacks.
    for (const char* key : {"build", "plugins", "servers"}) {
        ASSERT_TRUE(s.has(key)) << key;
        EXPECT_EQ(s.json()[key], nlohmann::json::object()) << key;
    }
}

TEST(Settings, FileMergesDeeplyOverDefaults)
{
    TempDir dir;
    auto file = dir.path() / "settings.json";
    writeText(file, R"({"stage": {"width": 640}, "net": {"allowPlainHttp": true},
                        "servers": {"main": {"url": "http://127.0.0.1:1"}}, "frameRate": 60,
                        "build": {"ids": [1, 2]}})");
    rt::Settings s;
    // This goes in before the file, so the file's two ids meet a list of three. Merging element by
    // element would leave 1, 2, 9; the expected result is 1, 2. "version" is not in the file and
    // has to survive.
    s.merge({{"build", {{"ids", {9, 9, 9}}, {"version", "1.0"}}}});
    ASSERT_TRUE(s.loadFile(file.string()));
    EXPECT_EQ(s.getInt("stage.width"), 640);
    EXPECT_EQ(s.getInt("stage.height"), 768);            // Sibling kept.
    EXPECT_TRUE(s.getBool("net.allowPlainHttp"));
    EXPECT_EQ(s.getInt("net.timeoutMs"), 10000);
    EXPECT_EQ(s.getString("servers.main.url"), "http://127.0.0.1:1");
    EXPECT_EQ(s.getInt("frameRate"), 60);
    EXPECT_EQ(s.json()["build"]["ids"], nlohmann::json({1, 2}));   // Lists replace, not merge.
    EXPECT_EQ(s.getString("build.version"), "1.0");
}

TEST(Settings, BrokenFileLogsOneLineAndChangesNothing)
{
    TempDir dir;
    const struct {
        const char* name;
        const char* content;   // nullptr: no file.
        const char* problem;
    } rows[] = {
        {"missing.json", nullptr, "file not found"},
        {"", nullptr, "not a regular file"},   // The folder itself.
        {"bad.json", R"({"build": {"gameKey": "SECRET-KEY-1", )", "parse error at byte"},
        {"empty.json", "", "parse error at byte"},
        {"list.json", R"([{"frameRate": 5}])", "root is not a JSON object"},
        {"number.json", "42", "root is not a JSON object"},
        {"text.json", R"("SECRET-KEY-1")", "root is not a JSON object"},
    };
    for (const auto& row : rows) {
        auto file = dir.path() / row.name;
        // A row without content leaves its name absent from the disk. The rows share one folder,
        // so their names must differ, or a file written for one row would serve another.
        if (row.content)
            writeText(file, row.content);
        rt::Settings s;
        // 25 is not the default of 30, so a failed load that fell back to the defaults would show
        // up as a change too.
        s.set("frameRate", 25);
        // A copy, not a reference, so it keeps the state from before the load.
        const auto before = s.json();
        rt::LogCapture capture;
        EXPECT_FALSE(s.loadFile(file.string())) << row.name;
        EXPECT_EQ(s.json(), before) << row.name;
        ASSERT_EQ(capture.lines().size(), 1u) << row.name;
        const auto& line = capture.lines()[0];
        // rfind from position 0 can match only at the start, so a result of 0 means the line
        // begins with this prefix. What follows is left open, since a parse error goes on with its
        // position.
        EXPECT_EQ(line.rfind("[rt.settings] " + file.string() + ": " + row.problem, 0), 0u)
            << row.name << ": " << line;
        // Two rows hold this word in their content. A message that quoted the file would put a key
        // into the log.
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << row.name << ": " << line;
    }
}

// Unknown keys, wrong types and values out of range are refused by name, as asset files are.
TEST(Settings, FileWithABadKeyIsRefusedByName)
{
    TempDir dir;
    // Each row has one fault and the exact message for it. Nested keys are named by their dotted
    // path, and names are case-sensitive: "framerate" is unknown. The range rows sit one step
    // outside a limit, such as 0 and 121 for 1 to 120.
    const struct { const char* content; const char* problem; } rows[] = {
        {R"({"frameRate": "60"})", R"(key "frameRate" must be a number)"},
        {R"({"frameRate": 0})", R"(key "frameRate" must be from 1 to 120)"},
        {R"({"frameRate": 121})", R"(key "frameRate" must be from 1 to 120)"},
        {R"({"stage": {"width": 8193}})", R"(key "stage.width" must be from 1 to 8192)"},
        {R"({"stage": {"height": 0}})", R"(key "stage.height" must be from 1 to 8192)"},
        {R"({"stage": {"width": 640.5}})", R"(key "stage.width" must be a whole number)"},
        {R"({"stage": 5})", R"(key "stage" must be an object)"},
        {R"({"framerate": 30})", R"(unknown key "framerate")"},
        {R"({"plugins": {"ads": {"fil": true}}})", R"(unknown key "plugins.ads.fil")"},
        {R"({"net": {"allowPlainHttp": 1}})", R"(key "net.allowPlainHttp" must be true or false)"},
        {R"({"device": {"language": null}})", R"(key "device.language" must be a text)"},
    };
    for (const auto& row : rows) {
        auto file = dir.path() / "settings.json";
        // The same file is written over for each row; opening it for output drops the old content.
        writeText(file, row.content);
        rt::Settings s;
        const auto before = s.json();
        rt::LogCapture capture;
        EXPECT_FALSE(s.loadFile(file.string())) << row.content;
        EXPECT_EQ(s.json(), before) << row.content;
        ASSERT_EQ(capture.lines().size(), 1u) << row.content;
        // The whole line is compared here, so nothing may follow the message.
        EXPECT_EQ(capture.lines()[0], "[rt.settings] " + file.string() + ": " + row.problem) << row.content;
    }
    // The edges themselves, and the game's own free-form parts, are taken.
    for (const char* ok : {R"({"frameRate": 1, "stage": {"width": 8192, "height": 1}})", R"({"frameRate": 120.0})",
                           R"({"build": {"anything": [1, {"x": null}]}, "servers": {"a": {"url": "u"}}})",
                           R"({"plugins": {"networkInterfaces": [], "consent": {"answer": {"k": 1}}}})"}) {
        auto file = dir.path() / "settings.json";
        writeText(file, ok);
        // A new object per text, so that no row leans on what an earlier one loaded.
        rt::Settings s;
        EXPECT_TRUE(s.loadFile(file.string())) << ok;
    }
}

TEST(Settings, GettersFallBackWhenMissingOrOfWrongType)
{
    rt::Settings s;
    // merge() takes the key "t", although a file with an unknown top-level key is refused.
    s.merge({{"t", {{"text", "abc"}, {"whole", 30.0}, {"half", 30.5}, {"big", 1e12},
                    {"neg", -7}, {"flag", true}, {"zero", 0}, {"nul", nullptr}}}});
    // The columns hold what each getter returns when its fallback is -1, -1, false and "-". There
    // is no rounding or clamping: 30.5 gives getInt -1 but getNumber 30.5, and 1e12 does not fit
    // an int, so getInt gives -1. 30.0 counts as the whole number 30.
    const struct { const char* path; int asInt; double asNumber; bool asBool; std::string asText; } rows[] = {
        {"t.text", -1, -1, false, "abc"},
        {"t.whole", 30, 30.0, false, "-"},
        {"t.half", -1, 30.5, false, "-"},
        {"t.big", -1, 1e12, false, "-"},
        {"t.neg", -7, -7, false, "-"},
        {"t.flag", -1, -1, true, "-"},
        {"t.zero", 0, 0, false, "-"},
        {"t.nul", -1, -1, false, "-"},
        {"t", -1, -1, false, "-"},
        {"t.text.deeper", -1, -1, false, "-"},
        {"t.absent", -1, -1, false, "-"},
        {"absent.x", -1, -1, false, "-"},
        {"t.", -1, -1, false, "-"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(s.getInt(row.path, -1), row.asInt) << row.path;
        EXPECT_EQ(s.getNumber(row.path, -1), row.asNumber) << row.path;
        EXPECT_EQ(s.getBool(row.path, false), row.asBool) << row.path;
        EXPECT_EQ(s.getString(row.path, "-"), row.asText) << row.path;
    }
    // A null is present for has(), yet every getter falls back on it. A path that runs on through
    // a text finds nothing.
    EXPECT_TRUE(s.has("t.nul"));
    EXPECT_FALSE(s.has("t.text.deeper"));
}

TEST(Settings, SetMakesTheObjectsOnTheWay)
{
    rt::Settings s;
    s.set("plugins.ads.mode", "simulated");
    s.set("frameRate.sub", 1);   // A value in the way becomes an object.
    EXPECT_EQ(s.getString("plugins.ads.mode"), "simulated");
    EXPECT_EQ(s.getInt("frameRate.sub"), 1);
    // The default 30 is gone: "frameRate" is now an object holding "sub", so the number getter
    // falls back. set() thus allows a shape that loadFile would refuse.
    EXPECT_EQ(s.getInt("frameRate", -1), -1);
    EXPECT_EQ(s.getInt("stage.width"), 1280);
}
