// The main save store's defaults and the second store.
#include "game/shell/SaveStore.h"

#include "runtime/core/Services.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/testing/Harness.h"

#include "ShellFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Answers the store that the shell itself opens under this name, so a test can plant values before
// an open and see through the same reference what the open did.
rt::LocalStore& store(const char* name) { return *rt::services().stores->getLocal(name); }

// Comparing whole vectors pins the order as well as the set: a moved, missing or doubled key
// fails. There are 34 keys: 6 named ones, 16 numbered ones and 12 locks.
TEST(ShellSaveStore, DefaultsInTheirOrder)
{
    std::vector<std::string> expected = {"gameLevel", "totalScore", "cusArr", "qelto_buns01", "qelto_buns02",
                                         "qelto_buns03"};
    // The suffix is "00" followed by the number, not a number padded to three digits, so ten is
    // "0010". The keys "001" to "003" are different from "01" to "03" above.
    for (const char* k : {"001", "002", "003", "004", "005", "006", "007", "008", "009", "0010", "0011", "0012",
                          "0013", "0014", "0015", "0016"})
        expected.push_back(std::string("qelto_buns") + k);
    for (const char* k : {"31", "32", "33", "34", "35", "36", "41", "42", "43", "44", "45", "46"})
        expected.push_back(std::string("icon_lock") + k);
    std::vector<std::string> keys;
    for (const auto& d : shell::mainStoreDefaults()) {
        keys.push_back(d.key);
        // Three kinds of default: 1 for gameLevel, an empty array for cusArr and 0 for the rest.
        const rt::Value want = d.key == "gameLevel" ? rt::Value(1) : d.key == "cusArr" ? rt::Value::array() : rt::Value(0);
        EXPECT_EQ(d.value, want) << d.key;
    }
    EXPECT_EQ(keys, expected);
}

TEST(ShellSaveStore, FreshStoreGetsEveryDefaultAndNothingOnDisk)
{
    rt::testing::Harness h(rt::testing::HarnessOptions::withoutLibrary());
    auto opened = shell::openMainStore();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->name(), "Qelto-Buns-Android-Game");
    for (const auto& [key, value] : shell::mainStoreDefaults())
        EXPECT_EQ(opened->data().at(key), value) << key;
    // Opening fills the store in memory only. The path is already known, but no file may be there
    // until something saves.
    EXPECT_FALSE(std::filesystem::exists(opened->filePath()));
}

// Present values stay; a key cleared by a refused reward (null) or missing is 0 again.
TEST(ShellSaveStore, DefaultsNeverOverwrite)
{
    rt::testing::Harness h(rt::testing::HarnessOptions::withoutLibrary());
    auto& data = store("Qelto-Buns-Android-Game").data();
    data["icon_lock33"] = 1;
    data["gameLevel"] = 5;
    // Text stays text: the defaults step looks at whether a value is present, not at its type, so
    // "120" must not become 120 or 0.
    data["totalScore"] = "120";
    // A null entry exists as a key but counts as missing, unlike the values above.
    data["qelto_buns02"] = nullptr;
    shell::openMainStore();
    const struct {
        const char* key;
        rt::Value value;
    } rows[] = {{"icon_lock33", 1}, {"gameLevel", 5}, {"totalScore", "120"}, {"qelto_buns02", 0}, {"icon_lock34", 0}};
    for (const auto& row : rows)
        EXPECT_EQ(data.at(row.key), row.value) << row.key;
}

TEST(ShellSaveStore, SecondStoreFillsItsDressKeysAndReadsLevellock)
{
    rt::testing::Harness h(rt::testing::HarnessOptions::withoutLibrary());
    // On a fresh store the answer is 1, the fallback for an absent levellock.
    EXPECT_EQ(shell::openSecondStore(), 1);
    auto& data = store("qelto").data();
    // Six dresses with items 7 to 25, which is 19 each and 114 keys in all. The count leaves no
    // room for a levellock entry, so the 1 answered above is not written back.
    EXPECT_EQ(data.size(), 6u * 19u);
    EXPECT_EQ(data.at("dress1item7"), 0);
    EXPECT_EQ(data.at("dress6item25"), 0);
    EXPECT_FALSE(data.contains("dress1item6"));
    data["levellock"] = 3;
    data["dress2item9"] = 1;
    // A second open on the filled store must read the new levellock and keep the item set to 1,
    // since only absent keys are filled.
    EXPECT_EQ(shell::openSecondStore(), 3);
    EXPECT_EQ(data.at("dress2item9"), 1);
}

// Whatever a hand edit or a bit flip left in a store, numbers come back in range.
TEST(ShellSaveStore, LevellockReadsAnyStoredValueSafely)
{
    rt::testing::Harness h(rt::testing::HarnessOptions::withoutLibrary());
    // Numbers are cut to whole ones and held within int: 2.9 gives 2, and 1e300 gives 2147483647.
    // Text counts if it parses, so "7" gives 7. Null, a boolean, an array or other text falls back
    // to 1.
    const struct { rt::Value stored; int levellock; } rows[] = {
        {3, 3}, {1e300, 2147483647}, {-1e300, -2147483648}, {"7", 7}, {"seven", 1}, {nullptr, 1}, {true, 1},
        {rt::Value::array({2}), 1}, {2.9, 2},
    };
    for (const auto& row : rows) {
        store("qelto").data()["levellock"] = row.stored;
        EXPECT_EQ(shell::openSecondStore(), row.levellock) << row.stored.dump();
    }
}

// The mode panel's badges: the restaurant's level is at least 1; the level count is that of the
// level list, which is the default (level 1 open) wherever the stored value is no list of records.
TEST(ShellSaveStore, ModePanelBadgesReadStoredValuesSafely)
{
    // Three records show as "2", just as the two records of a fresh list show as "1". The expected
    // text is therefore not the length of the list.
    const rt::Value threeLevels = rt::Value::array({{{"lv", 0}, {"curFrame", 0}}, {{"lv", 1}, {"curFrame", 3}},
                                                    {{"lv", 2}, {"curFrame", 2}}});
    // Each row pairs two independent cases, one per badge. Levels below 1 are raised to 1, so -4
    // and 0 both show "1"; the last list is an array, but its elements are numbers, not records,
    // so it counts as no list.
    const struct { rt::Value gameLevel; const char* levelShown; rt::Value levelList; const char* levelsShown; } rows[] = {
        {5, "5", threeLevels, "2"},
        {1e300, "2147483647", rt::Value::array(), "1"},
        {-4, "1", rt::Value::object(), "1"},
        {0, "1", "text", "1"},
        {"12", "12", 7, "1"},
        {"abc", "1", nullptr, "1"},
        {rt::Value::array(), "1", rt::Value::array({1, 2, 3}), "1"},
    };
    for (const auto& row : rows) {
        shelltest::Shell s;
        // Planted before the shell has run a frame, so the list is there whenever the game first
        // reads it. The gameLevel is set later, through the root's own store.
        s.harness.player().stores().getLocal("rovaredazav")->data()["myObj"] = row.levelList;
        s.toModePanel();
        s.root->sharedObj()->data()["gameLevel"] = row.gameLevel;
        // Going back to the chefs and choosing one enters the panel anew, which makes it read the
        // gameLevel just written.
        s.harness.tap("root.home_bt1");
        s.harness.tap("root.char1");
        EXPECT_EQ(s.text("root.levelfind1.txt"), row.levelShown) << row.gameLevel.dump();
        EXPECT_EQ(s.text("root.levelfind.txt"), row.levelsShown) << row.levelList.dump();
    }
}

} // namespace
