/*
 * Checks the shipped language files byte by byte and key by key, then the promotion dictionary
 * that reads its language from the local store. checkFile does the file checks and returns the
 * first problem as text, so a failed expectation shows the reason next to the file name. A second
 * test gives checkFile broken input, to prove that an empty result means something. The promotion
 * test works on a shared instance and resets it before and after use.
 */
#include "LocFixture.h"

#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "game/localization/LanguageTable.h"
#include "game/localization/TextCase.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/core/Log.h"
#include "runtime/storage/StoreManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Dictionary : localization::LocalizationDictionary {
    using LocalizationDictionary::parseAndFillDic;
};

// What is wrong with one language file, or "" when nothing is.
std::string checkFile(const std::string& bytes, const std::vector<std::string_view>& keys)
{
    // The mark, closing line and line ends are checked on the raw bytes, before decoding and
    // parsing can drop them.
    if (!bytes.starts_with("\xEF\xBB\xBF"))
        return "no byte-order mark";
    // The leading CR LF makes the closing line stand on a line of its own, not at the tail of an
    // entry.
    if (!bytes.ends_with("\r\n// end of document DO NOT REMOVE THAT LINE\r\n"))
        return "no closing line";
    // Looks at each LF and the byte before it; at == 0 guards the read of at - 1. A CR without an
    // LF is not noticed here.
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        if (at == 0 || bytes[at - 1] != '\r')
            return "a line without CR LF";
    rt::LogCapture log;
    Dictionary d;
    d.parseAndFillDic(localization::LocalizationDictionary::decode(bytes));
    // Read before the lookups below, because getTxt logs too when a key has no text.
    if (!log.lines().empty())
        return log.lines().front();
    // Only an absent key counts as missing: an entry with nothing after its = gives an empty
    // string, which passes.
    for (auto key : keys)
        if (!d.getTxt(key))
            return "missing " + std::string(key);
    return "";
}

TEST(LanguageFiles, EveryFileParsesWithEveryKey)
{
    loctest::LocHarness h;
    const auto& gameKeys = localization::LocalizationGAMETITLE::keys();
    const std::vector<std::string_view> game(gameKeys.begin(), gameKeys.end());
    const std::vector<std::string_view> promo{"IDS_TR_NEW", "IDS_TR_INSTALL", "IDS_TR_MORE_GAMES"};
    for (const auto& row : localization::kLanguageRows) {
        const std::string gameFile = std::string("LocalizationGAMETITLE_") + row.fileSuffix;
        EXPECT_EQ(checkFile(localization::readLanguageFile(gameFile), game), "") << gameFile;
        const std::string promoFile = std::string("LocOMBRIX_") + row.fileSuffix;
        EXPECT_EQ(checkFile(localization::readLanguageFile(promoFile), promo), "") << promoFile;
    }
}

TEST(LanguageFiles, CheckCatchesBrokenFiles)
{
    const std::vector<std::string_view> keys{"IDS_A", "IDS_B"};
    const std::string end = "// end of document DO NOT REMOVE THAT LINE\r\n";
    // Each broken file has one fault. In the third, IDS_B is also missing, but the log is looked
    // at first, so the line without = is what gets reported.
    const struct {
        std::string file;
        const char* problem;
    } cases[] = {
        {"\xEF\xBB\xBF// x\r\nIDS_A=a\r\nIDS_B=b\r\n" + end, ""},
        {"\xEF\xBB\xBF// x\r\nIDS_A=a\r\n" + end, "missing IDS_B"},
        {"\xEF\xBB\xBF// x\r\nIDS_A=a\r\nIDS_B b\r\n" + end, "[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:3"},
        {"\xEF\xBB\xBF// x\r\nIDS_A=a\r\nIDS_B=b\r\n", "no closing line"},
        {"\xEF\xBB\xBF// x\nIDS_A=a\r\nIDS_B=b\r\n" + end, "a line without CR LF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkFile(c.file, keys), c.problem) << c.file;
}

TEST(LanguageFiles, MissingFileIsLoggedAndReadsEmpty)
{
    loctest::LocHarness h;
    EXPECT_EQ(localization::readLanguageFile("LocalizationGAMETITLE_XX"), "");
    EXPECT_TRUE(h.log().contains("language file not read"));
}

TEST(LanguageFiles, PromotionDictionaryFollowsTheStore)
{
    loctest::LocHarness h("fr");
    using com::ombrix::localization::LocOMBRIX;
    // The instance outlives a single test, so it is dropped here to be built anew under this
    // harness with French as the device language.
    LocOMBRIX::resetInstanceForTests();
    auto& lib = LocOMBRIX::INS();
    EXPECT_EQ(&lib, &LocOMBRIX::instance());
    EXPECT_EQ(lib.mcComboBox(), nullptr);
    EXPECT_TRUE(h.log().contains("[LocalizationVum v1.73]"));
    auto tf = loctest::makeField(300, 60, 20);
    lib.locText(*tf, LocOMBRIX::IDS_TR_MORE_GAMES, 1, true, LocOMBRIX::CASE_UP);
    const std::string french = tf->text();
    // The expected text is taken from the dictionary itself, so a new wording in the French file
    // does not break the test.
    EXPECT_EQ(french, localization::toUpperCase(*lib.getTxt(LocOMBRIX::IDS_TR_MORE_GAMES)));

    // The game saves Deutsch; the next showing of a list chooses again and re-fills.
    h.player().stores().getLocal("localization")->data()["loc"] = "DE";
    // No locText call follows: the field was recorded by the first fill, and choosing the language
    // again fills it.
    lib.loadCookiesOrUseOSlangOrSetDefault();
    EXPECT_EQ(lib.langNow()->short_, "DE");
    EXPECT_NE(tf->text(), french);

    // A saved AR takes the Arabic row, as the game does.
    h.player().stores().getLocal("localization")->data()["loc"] = "AR";
    lib.loadCookiesOrUseOSlangOrSetDefault();
    EXPECT_EQ(lib.langNow()->iconLabel, "ar");
    LocOMBRIX::resetInstanceForTests();
}

} // namespace
