/*
 * Feeds small dictionary texts to the parser and checks what getTxt answers and what lands in the
 * log. The table test passes its bytes through decode before parsing, while the others hand text
 * straight to the parser. Lookups go first to the parsed entries and then to the fallback filled
 * by reserveDictionary, and a miss leaves a log line, so the tests capture the log before they
 * build the dictionary.
 */
#include "game/localization/LocalizationDictionary.h"
#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using localization::LocalizationDictionary;

namespace {

struct Dictionary : LocalizationDictionary {
    using LocalizationDictionary::parseAndFillDic;
    using LocalizationDictionary::reserveDictionary;
};

const std::string kAbsent = "[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: ";

TEST(LocalizationDictionary, ParsesLines)
{
    // A nullopt text means the key must be absent, which differs from an entry that is present but
    // empty, as in the last row.
    const struct {
        const char* what;
        std::string file;
        std::string key;
        std::optional<std::string> text;
    } rows[] = {
        {"plain entry", "// x\r\nKEY=value\r\n", "KEY", "value"},
        {"backslash is a line break", "KEY=a\\b\r\n", "KEY", "a\nb"},
        {"only the first = splits", "A=b=c\r\n", "A", "b=c"},
        {"4 characters with the CR are skipped", "ab=\r\n", "ab", std::nullopt},
        {"5 characters are an entry", "abc=d\r\n", "abc", "d"},
        {"a leading blank skips the line", " KEY=v\r\n", " KEY", std::nullopt},
        {"a leading slash skips the line", "/KEY=v\r\n", "/KEY", std::nullopt},
        {"a blank in a key is part of it", "IDS TR=x\r\n", "IDS_TR", std::nullopt},
        {"keys are case-sensitive", "Key=x\r\n", "KEY", std::nullopt},
        {"the later line wins", "KEY=one\r\nKEY=two\r\n", "KEY", "two"},
        {"the byte-order mark is dropped", "\xEF\xBB\xBFKEY=v\r\n", "KEY", "v"},
        {"zero-width space stays", "KEY=a\xE2\x80\x8B\r\n", "KEY", "a\xE2\x80\x8B"},
        {"LF line ends keep the last character", "A=xy\nB=zw\n", "A", "xy"},
        {"a last line without line end keeps it", "A=xy\r\nB=zw", "B", "zw"},
        {"a short last line without line end", "abc=d\r\nab=c", "ab", "c"},
        {"an empty entry with no fallback is empty", "KEY=\r\n", "KEY", ""},
    };
    for (const auto& row : rows) {
        rt::LogCapture log;
        Dictionary d;
        d.parseAndFillDic(LocalizationDictionary::decode(row.file));
        EXPECT_EQ(d.getTxt(row.key), row.text) << row.what;
    }
}

TEST(LocalizationDictionary, LineWithoutEqualsLogsItsNumber)
{
    rt::LogCapture log;
    Dictionary d;
    d.parseAndFillDic("// head\r\nKEY=v\r\nno equals here\r\nOTHER=w\r\n");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:3"});
    EXPECT_EQ(d.getTxt("OTHER"), "w");
}

TEST(LocalizationDictionary, FallbackAnswersAbsentAndEmptyEntries)
{
    rt::LogCapture log;
    Dictionary d;
    d.parseAndFillDic("EMPTY=\r\nOWN=own\r\n");
    // The literal is split after the mark because a hex escape takes every hex digit that follows,
    // and the E of EMPTY would be read as part of \xBF.
    d.reserveDictionary("\xEF\xBB\xBF" "EMPTY=fallback\r\nONLY=fb\r\nBOTHEMPTY=\r\n");
    EXPECT_EQ(d.getTxt("OWN"), "own");
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(d.getTxt("EMPTY"), "fallback");
    EXPECT_EQ(log.lines(), std::vector<std::string>{kAbsent + "EMPTY"});
    log.clear();
    EXPECT_EQ(d.getTxt("MISSING"), std::nullopt);
    // Two lines for one call: neither the entries nor the fallback hold the key. EMPTY above
    // logged one line, since the fallback answered it.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{kAbsent + "MISSING", kAbsent + "MISSING"}));
    EXPECT_EQ(d.getTxt("BOTHEMPTY"), "");
}

TEST(LocalizationDictionary, ParseReplacesEverything)
{
    rt::LogCapture log;
    Dictionary d;
    d.parseAndFillDic("KA=1\r\nKB=2\r\n");
    d.parseAndFillDic("KB=3\r\nKC=4\r\n");
    EXPECT_EQ(d.getTxt("KA"), std::nullopt);
    EXPECT_EQ(d.getTxt("KB"), "3");
    EXPECT_EQ(d.getTxt("KC"), "4");
    // A text without a single entry still clears what was there before.
    d.parseAndFillDic("// only comments\r\n// end of document DO NOT REMOVE THAT LINE\r\n");
    EXPECT_EQ(d.getTxt("KC"), std::nullopt);
}

} // namespace
