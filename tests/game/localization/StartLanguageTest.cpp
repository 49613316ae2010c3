/*
 * Checks which row of the language table the game starts in, first as a pure choice and then
 * through the store and the real dictionary. The choice takes a saved code, if there is one, and
 * the system language, and gives a zero-based index, while the tables here hold one-based rows.
 * The later tests put the value into the "localization" store or the environment, load, and read
 * back both the row and the code that was written.
 */
#include "LocFixture.h"

#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/device/Device.h"
#include "runtime/storage/StoreManager.h"

#include <gtest/gtest.h>

#include <map>

using localization::LocalizationBase;

namespace {

// Rows keep the order of kLanguageRows, because the tests expect positions in that table.
std::vector<localization::LocLanguagePtr> tableRows()
{
    std::vector<localization::LocLanguagePtr> rows;
    for (const auto& r : localization::kLanguageRows)
        rows.push_back(std::make_shared<localization::LocLanguage>("", r.iconLabel, r.shortCode, r.longName));
    return rows;
}

TEST(StartLanguage, SavedCodeThenOsLanguageThenRowOne)
{
    const auto rows = tableRows();
    // A saved code beats the system language: "DE" with "fr" gives 11, not 4. One that matches
    // nothing gives row 1 without trying the system language, so "QQ" with "fr" is 1.
    const struct {
        std::optional<std::string> saved;
        const char* os;
        int row;
    } cases[] = {
        {std::nullopt, "en", 2},    {std::nullopt, "fr", 4},     {std::nullopt, "zh-CN", 10},
        {std::nullopt, "zh-TW", 10}, {std::nullopt, "ar", 19},    {std::nullopt, "pt", 8},
        {std::nullopt, "es", 12},   {std::nullopt, "id", 1},     {std::nullopt, "xu", 1},
        {std::nullopt, "", 1},      {"DE", "fr", 11},            {"de", "fr", 11},
        {"FRA", "en", 4},           {"AR", "es", 19},            {"EN", "fr", 2},
        {"MX", "en", 6},            {"BR", "en", 7},             {"QQ", "fr", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationBase::startLanguageIndex(rows, c.saved, c.os) + 1, std::size_t(c.row))
            << c.saved.value_or("(none)") << " / " << c.os;
}

TEST(StartLanguage, StoreValuesThatCountAsNoSavedCode)
{
    // The number 11 equals the row of "DE", yet must give 4: it is not read as a row.
    const std::pair<const char*, rt::Value> cases[] = {
        {"text", "DE"}, {"empty text", ""}, {"a number", 11}, {"null", nullptr}, {"a list", rt::Value::array({"DE"})},
    };
    for (const auto& [what, value] : cases) {
        loctest::LocHarness h("fr");
        h.player().stores().getLocal("localization")->data()["loc"] = value;
        loctest::RowsDictionary loc;
        loc.loadCookiesOrUseOSlangOrSetDefault();
        EXPECT_EQ(loctest::rowNumber(loc), std::string(what) == "text" ? 11 : 4) << what;
        // Loading writes the chosen code back, so an unusable value is replaced by "FR".
        EXPECT_EQ(h.player().stores().getLocal("localization")->data()["loc"], std::string(what) == "text" ? "DE" : "FR") << what;
    }
}

TEST(StartLanguage, LocaleEnvironmentToRow)
{
    const auto rows = tableRows();
    // The region is not used for Portuguese: "pt_BR" gives 8 as "pt" does, though a saved "BR" is
    // row 7.
    const std::map<std::string, int> cases{{"fr_FR.UTF-8", 4}, {"en_US.UTF-8", 2}, {"de_DE.UTF-8", 11},
                                          {"zh_TW.UTF-8", 10}, {"pt_BR.UTF-8", 8}, {"C", 2}};
    for (const auto& [lang, row] : cases) {
        // Answers for LANG alone, so the variables of the machine running the test cannot change
        // the row.
        const rt::Environment env = [&](std::string_view name) -> std::optional<std::string> {
            return name == "LANG" ? std::optional<std::string>(lang) : std::nullopt;
        };
        EXPECT_EQ(LocalizationBase::startLanguageIndex(rows, std::nullopt, rt::Device::languageFromEnvironment(env)) + 1,
                  std::size_t(row))
            << lang;
    }
}

TEST(StartLanguage, GameDictionaryComesUpInTheOsLanguageAndStoresIt)
{
    const struct {
        const char* os;
        int row;
        const char* play;
    } cases[] = {{"fr", 4, "Jouer"}, {"en", 2, "Play"}};
    for (const auto& c : cases) {
        loctest::LocHarness h(c.os);
        localization::LocalizationGAMETITLE loc;
        EXPECT_EQ(loctest::rowNumber(loc), c.row) << c.os;
        EXPECT_EQ(loc.getTxt(loc.IDS_TR_PLAY), c.play) << c.os;
        // Written to disk at once: a fresh manager reads it back.
        rt::StoreManager fresh(h.dataDir());
        EXPECT_EQ(fresh.getLocal("localization")->data()["loc"], loc.langNow()->short_) << c.os;
    }
}

} // namespace
