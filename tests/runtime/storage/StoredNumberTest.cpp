/*
 * Checks how storedInt and storedNumber read a JSON value that may be a number, a text or
 * something else. What cannot be read as a finite number gives the caller's fallback; what is
 * finite but too large for an int is clamped to its limits.
 */
#include "runtime/storage/StoredNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(StoredNumber, IntFromAnythingAStoreMayHold)
{
    // Fractions are cut toward zero, so -2.9 gives -2. A text may have spaces around it or a plus
    // sign, but has to be a number to its end: "12abc" gives the fallback -1.
    const struct { const char* json; int expected; } rows[] = {
        {"7", 7},
        {"-3", -3},
        {"2.9", 2},
        {"-2.9", -2},
        {"\"12\"", 12},
        {"\" 4 \"", 4},
        {"\"+5\"", 5},
        {"\"3.5\"", 3},
        {"\"12abc\"", -1},
        {"\"\"", -1},
        {"\"nan\"", -1},
        {"\"inf\"", -1},
        {"null", -1},
        {"true", -1},
        {"[1]", -1},
        {"{\"a\":1}", -1},
        {"9999999999", kMax},
        {"-9999999999", kMin},
        {"18446744073709551615", kMax},
        {"1e300", kMax},
        {"-1e300", kMin},
        {"\"1e300\"", kMax},
    };
    for (const auto& row : rows)
        EXPECT_EQ(rt::storedInt(rt::Value::parse(row.json), -1), row.expected) << "value: " << row.json;
}

TEST(StoredNumber, NumberKeepsFractionsAndRefusesNonFinite)
{
    EXPECT_DOUBLE_EQ(rt::storedNumber(rt::Value(2.5), 0), 2.5);
    EXPECT_DOUBLE_EQ(rt::storedNumber(rt::Value("0.25"), 0), 0.25);
    EXPECT_DOUBLE_EQ(rt::storedNumber(rt::Value(std::numeric_limits<double>::infinity()), 9), 9);
    // 1e999 overflows a double and counts as not finite, unlike 1e300 above, which is merely
    // clamped.
    EXPECT_DOUBLE_EQ(rt::storedNumber(rt::Value("1e999"), 9), 9);
    EXPECT_DOUBLE_EQ(rt::storedNumber(rt::Value::array(), 9), 9);
}

TEST(StoredNumber, RecordMember)
{
    const auto record = rt::Value::parse(R"({"gameLevel": "3", "bad": {}})");
    EXPECT_EQ(rt::storedInt(record, "gameLevel", 1), 3);
    EXPECT_EQ(rt::storedInt(record, "bad", 1), 1);
    EXPECT_EQ(rt::storedInt(record, "missing", 1), 1);
    // A record that is not an object acts like one without the member.
    EXPECT_EQ(rt::storedInt(rt::Value::array(), "gameLevel", 1), 1);
}

} // namespace
