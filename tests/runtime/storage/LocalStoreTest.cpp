/*
 * Checks that named stores keep their data across a restart, survive damaged files and stay inside
 * their folder. A StoreManager turns a name into one JSON file and hands out one shared store per
 * name; changes made through data() are written by flush() or flushAll(). Restarts are imitated by
 * creating a second manager on the same folder, which must read everything from disk. Files are
 * also prepared or inspected behind the manager's back, in which case they must be in place before
 * the first getLocal() for that name.
 */
#include "runtime/core/Log.h"
#include "runtime/storage/StoreManager.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sys/stat.h>

using rt::testing_storage::readText;
using rt::testing_storage::TempDir;
using rt::testing_storage::writeText;
namespace fs = std::filesystem;

namespace {

// Gives names without folders, not recursively, and as a set, because directory order is
// unspecified.
std::set<std::string> filesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The value kinds a store knows; signed and unsigned integers are both "int".
std::string kindOf(const rt::Value& v)
{
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "bool";
    if (v.is_number_integer()) return "int";
    if (v.is_number_float()) return "number";
    if (v.is_string()) return "text";
    if (v.is_array()) return "list";
    if (v.is_object()) return "record";
    return "other";
}

} // namespace

TEST(LocalStore, EveryValueTypeSurvivesARestart)
{
    TempDir dir;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it would come back changed if
    // integers were stored as floating point. The whole number 2.0 must come back as a float and
    // not as the integer 2.
    const rt::Value record = {
        {"nothing", nullptr},
        {"yes", true},
        {"no", false},
        {"count", 42},
        {"negative", -3},
        {"wide", std::int64_t(9007199254740993)},
        {"ratio", 0.25},
        {"wholeNumber", 2.0},
        {"text", "汉堡 \"quoted\"\n"},
        {"emptyText", ""},
        {"list", {1, "two", nullptr, {3.5, false}, rt::Value::object()}},
        {"record", {{"inner", {{"deep", "x"}}}, {"emptyList", rt::Value::array()}}},
    };
    {
        rt::StoreManager stores(dir.path());
        stores.getLocal("corvanta/installedList")->data() = record;
        ASSERT_TRUE(stores.getLocal("corvanta/installedList")->flush());
    }
    rt::StoreManager stores(dir.path());
    const auto& back = stores.getLocal("corvanta/installedList")->data();
    EXPECT_EQ(back, record);
    // Comparing values is not enough, since 2 and 2.0 can compare equal; the kinds are checked one
    // by one to catch a number that changed its type.
    for (const auto& [key, value] : record.items())
        EXPECT_EQ(kindOf(back[key]), kindOf(value)) << key;
}

TEST(LocalStore, SameObjectForTheSameName)
{
    TempDir dir;
    rt::StoreManager stores(dir.path());
    auto a = stores.getLocal("game");
    a->data()["level"] = 3;
    EXPECT_EQ(stores.getLocal("game"), a);
    EXPECT_EQ(stores.getLocal("game")->data()["level"], 3);
    // A name that merely begins with another one must get its own store.
    EXPECT_NE(stores.getLocal("game2"), a);
    EXPECT_EQ(a->name(), "game");
}

TEST(LocalStore, FlushAllWritesEveryOpenedStore)
{
    TempDir dir;
    {
        rt::StoreManager stores(dir.path());
        stores.getLocal("a")->data()["v"] = 1;
        stores.getLocal("b/c")->data()["v"] = "two";
        // Asked for a second time, the name must give the store already open. A fresh one would
        // lose "v" or "w" when both are written.
        stores.getLocal("a")->data()["w"] = true;   // After the first handle was taken.
        EXPECT_TRUE(stores.flushAll());
    }
    rt::StoreManager stores(dir.path());
    EXPECT_EQ(stores.getLocal("a")->data(), rt::Value({{"v", 1}, {"w", true}}));
    EXPECT_EQ(stores.getLocal("b/c")->data(), rt::Value({{"v", "two"}}));
}

TEST(LocalStore, BrokenFileIsMovedAsideAndReadEmpty)
{
    // The three kinds of problem are text that does not parse, JSON that is not an object, and
    // numbers too large for a double, whose limit is about 1.8e308. One bad number sets the whole
    // file aside, even with valid keys next to it as in "negative overflow".
    const struct { const char* label; const char* content; const char* problem; } rows[] = {
        {"bad json", R"({"score": 1,)", "parse error at byte"},
        {"empty", "", "parse error at byte"},
        {"list", "[1, 2]", "not a JSON object"},
        {"text", R"("x")", "not a JSON object"},
        {"bad utf-8", "{\"k\": \"\xff\"}", "parse error at byte"},
        {"number no double holds", R"({"gameLevel": 1e3081})", "unreadable value"},
        {"negative overflow", R"({"totalScore": -11e308, "a": 1})", "unreadable value"},
        {"overflow in a list", R"({"cusArr": [1, 2e400]})", "unreadable value"},
    };
    for (const auto& row : rows) {
        TempDir dir;
        rt::StoreManager stores(dir.path());
        const auto broken = stores.folder() / rt::StoreManager::fileNameFor("save");
        const auto good = stores.folder() / rt::StoreManager::fileNameFor("other");
        writeText(broken, row.content);
        // An earlier damaged copy is already there, so the move has to replace it instead of
        // failing.
        writeText(fs::path(broken.string() + ".broken"), "older broken copy");
        writeText(good, R"({"kept": [1]})");

        rt::LogCapture capture;
        auto store = stores.getLocal("save");
        EXPECT_EQ(store->data(), rt::Value::object()) << row.label;
        ASSERT_EQ(capture.lines().size(), 1u) << row.label;
        // rfind with start position 0 can match at the beginning only, so this tests how the line
        // starts.
        EXPECT_EQ(capture.lines()[0].rfind("[rt.store] " + broken.string() + ": " + row.problem, 0), 0u)
            << row.label << ": " << capture.lines()[0];
        EXPECT_FALSE(fs::exists(broken)) << row.label;
        EXPECT_EQ(readText(broken.string() + ".broken"), row.content) << row.label;

        // Damage to one store must not affect its neighbour, nor add a log line when that one is
        // read.
        EXPECT_EQ(stores.getLocal("other")->data(), rt::Value({{"kept", {1}}})) << row.label;
        EXPECT_EQ(capture.lines().size(), 1u) << row.label;

        // The store works normally afterwards.
        store->data()["fresh"] = 1;
        EXPECT_TRUE(store->flush()) << row.label;
        // Read through a new manager, so the value must come from the file just written and not
        // from memory.
        EXPECT_EQ(rt::StoreManager(dir.path()).getLocal("save")->data()["fresh"], 1) << row.label;
    }
}

// A store that is no regular file, or too large, is set aside without being read whole: a
// FIFO would block the start and an endless device would exhaust memory.
TEST(LocalStore, OddFilesAreSetAsideUnread)
{
    const struct {
        const char* label;
        // An ASSERT inside one of these functions leaves only that function, not the test.
        std::function<void(const fs::path&)> make;
        const char* problem;
    } rows[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "not a regular file"},
        {"link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"too large",
         [](const fs::path& p) { writeText(p, "{\"k\": \"" + std::string(rt::LocalStore::kMaxStoreBytes, 'x') + "\"}"); },
         "larger than 4194304 bytes"},
    };
    for (const auto& row : rows) {
        TempDir dir;
        rt::StoreManager stores(dir.path());
        fs::create_directories(stores.folder());
        const auto file = stores.folder() / rt::StoreManager::fileNameFor("save");
        row.make(file);

        rt::LogCapture capture;
        auto store = stores.getLocal("save");
        EXPECT_EQ(store->data(), rt::Value::object()) << row.label;
        ASSERT_EQ(capture.lines().size(), 1u) << row.label;
        EXPECT_NE(capture.lines()[0].find(std::string(": ") + row.problem + ", moved aside"), std::string::npos)
            << row.label << ": " << capture.lines()[0];
        // symlink_status looks at the moved entry itself and does not follow it, so the link
        // counts as set aside whatever its target is.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".broken"))) << row.label;

        store->data()["fresh"] = 1;
        EXPECT_TRUE(store->flush()) << row.label;
        EXPECT_EQ(rt::StoreManager(dir.path()).getLocal("save")->data()["fresh"], 1) << row.label;
    }
}

// A data folder that cannot be written says so once at start, not at every write.
TEST(LocalStore, UnwritableFolderIsReportedOnceAtStart)
{
    TempDir dir;
    // A plain file in the folder's place makes writing fail for every user, including root, whom
    // permission bits would not stop.
    writeText(dir.path() / "stores", "a file where the folder should be");
    rt::LogCapture capture;
    rt::StoreManager stores(dir.path());
    EXPECT_FALSE(stores.checkWritable());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].rfind("[rt.store] progress will not be saved: ", 0), 0u) << capture.lines()[0];

    auto store = stores.getLocal("save");
    store->data()["k"] = 1;
    // Each write must still return false, so callers learn of the failure, but checkWritable() has
    // reported the cause and the log stays at one line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(store->flush());
        EXPECT_FALSE(stores.flushAll());
    }
    EXPECT_EQ(capture.lines().size(), 1u);

    TempDir fine;
    rt::StoreManager writable(fine.path());
    EXPECT_TRUE(writable.checkWritable());
    // A folder that can be written passes the check silently.
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(LocalStore, WritesLeaveNoTemporaryFiles)
{
    TempDir dir;
    rt::StoreManager stores(dir.path());
    auto store = stores.getLocal("s");
    for (int i = 0; i < 3; ++i) {
        store->data()["i"] = i;
        ASSERT_TRUE(store->flush());
    }
    EXPECT_EQ(filesIn(stores.folder()), std::set<std::string>{"s.json"});

    // A failed write (a folder where the file should go) leaves no temporary behind either.
    auto blocked = stores.getLocal("blocked");
    // Made after getLocal(), so the store was opened with nothing in its way. An earlier folder
    // would have been moved aside while loading, and the write would then succeed.
    fs::create_directories(blocked->filePath());
    rt::LogCapture capture;
    EXPECT_FALSE(blocked->flush());
    EXPECT_FALSE(stores.flushAll());
    // One line from flush() and one from flushAll(): with no earlier checkWritable() report, each
    // failed write is logged.
    EXPECT_EQ(capture.count("[rt.store] " + blocked->filePath().string() + ": cannot write"), 2);
    EXPECT_EQ(filesIn(stores.folder()), (std::set<std::string>{"s.json", "blocked.json"}));
    EXPECT_EQ(rt::StoreManager(dir.path()).getLocal("s")->data()["i"], 2);
}

TEST(LocalStore, ClearEmptiesAndDeletesTheFile)
{
    TempDir dir;
    rt::StoreManager stores(dir.path());
    auto store = stores.getLocal("s");
    store->data()["x"] = 1;
    ASSERT_TRUE(store->flush());
    // Both sides have to go: the data in memory, and the file, which would otherwise bring the old
    // values back at the next start.
    EXPECT_TRUE(store->clear());
    EXPECT_EQ(store->data(), rt::Value::object());
    EXPECT_FALSE(fs::exists(store->filePath()));
    EXPECT_EQ(rt::StoreManager(dir.path()).getLocal("s")->data(), rt::Value::object());
}

TEST(LocalStore, NonRecordDataIsNotWritten)
{
    TempDir dir;
    rt::StoreManager stores(dir.path());
    auto store = stores.getLocal("s");
    store->data()["x"] = 1;
    ASSERT_TRUE(store->flush());
    store->data() = rt::Value::array({1, 2});
    rt::LogCapture capture;
    // The loader accepts nothing but an object at the top level, so writing this list would
    // produce a file that is set aside at the next start. The flush is refused before the file is
    // touched, and the earlier record survives.
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(capture.count("data is not a record"), 1);
    EXPECT_EQ(rt::StoreManager(dir.path()).getLocal("s")->data(), rt::Value({{"x", 1}}));
}

TEST(LocalStore, InvalidUtf8TextStillWrites)
{
    TempDir dir;
    rt::StoreManager stores(dir.path());
    auto store = stores.getLocal("s");
    store->data()["name"] = std::string("ok\xff");
    store->data()["n"] = 1;
    ASSERT_TRUE(store->flush());
    // The manager and its store are temporaries that end with this statement; plain auto takes a
    // copy, where a reference could dangle.
    auto back = rt::StoreManager(dir.path()).getLocal("s")->data();
    EXPECT_EQ(back["n"], 1);
    // The stray byte 0xFF is replaced by U+FFFD, three bytes in UTF-8. That keeps the file valid,
    // so the rest of the store is not lost with it.
    EXPECT_EQ(back["name"], "ok\xEF\xBF\xBD");
}

TEST(StoreNames, HostileNamesStayInsideTheStoresFolder)
{
    TempDir dir;
    const std::string longName(300, 'n');
    // Differs from the first long name in the last character alone, so simply cutting names to the
    // length limit would put both in one file.
    const std::string longName2 = std::string(299, 'n') + "m";
    // Bytes outside letters, digits and a few marks become % and two hex digits, as does a leading
    // dot. The percent sign is escaped too; otherwise "a/b" and "a%2Fb" would share a file. The
    // empty name becomes a lone %, which no escaped name can equal. An empty file column means
    // that just the general rules below are checked.
    const struct { std::string name; std::string file; } rows[] = {
        {"../x", "%2E.%2Fx.json"},
        {"/etc/passwd", "%2Fetc%2Fpasswd.json"},
        {"a/b", "a%2Fb.json"},
        {"a%2Fb", "a%252Fb.json"},
        {"名字", "%E5%90%8D%E5%AD%97.json"},
        {"", "%.json"},
        {".", "%2E.json"},
        {"..", "%2E..json"},
        {"a b\\c\n", "a%20b%5Cc%0A.json"},
        {"Plain-name_1.x", "Plain-name_1.x.json"},
        {longName, ""},
        {longName2, ""},
    };
    std::set<std::string> files;
    {
        rt::StoreManager stores(dir.path());
        for (const auto& row : rows) {
            const auto file = rt::StoreManager::fileNameFor(row.name);
            if (!row.file.empty()) {
                EXPECT_EQ(file, row.file) << row.name;
            }
            EXPECT_EQ(file.find('/'), std::string::npos) << row.name;
            EXPECT_NE(file.front(), '.') << row.name;
            EXPECT_LE(file.size(), 200u) << row.name;
            files.insert(file);
            auto store = stores.getLocal(row.name);
            EXPECT_EQ(store->filePath(), stores.folder() / file) << row.name;
            // The store carries its own name as data, so the reload at the end shows whether each
            // name still leads to its own file.
            store->data()["name"] = row.name;
        }
        ASSERT_TRUE(stores.flushAll());
    }
    EXPECT_EQ(files.size(), std::size(rows));   // Distinct names, distinct files.
    // Nothing may appear beside the stores folder, which is where a name like "../x" would land if
    // used as it is.
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"stores"});
    EXPECT_EQ(filesIn(dir.path() / "stores"), files);
    rt::StoreManager stores(dir.path());
    for (const auto& row : rows)
        EXPECT_EQ(stores.getLocal(row.name)->data()["name"], row.name) << row.name;
}
