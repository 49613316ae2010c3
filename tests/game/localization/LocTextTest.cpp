/*
 * Covers locText, which looks up a key, applies the letter case, writes the text into a field and
 * fits it. A recorded field keeps the settings of its first fill, and a later call or change of
 * language fills it again from those. Most tests use the fixture's rows, whose texts read like
 * A@DE, so the text shown tells both the key and the language applied. A language has to be
 * applied before locText has any effect.
 */
#include "LocFixture.h"

#include "game/localization/LocalizationGAMETITLE.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using loctest::makeField;
using loctest::sizeOf;

// The harness is declared before the dictionary so that it is built first and destroyed last.
struct LocText : ::testing::Test {
    loctest::LocHarness h;
    loctest::RowsDictionary loc{{"A", "B", "EMPTY", "LONG"}};
};

TEST_F(LocText, NothingBeforeALanguageIsApplied)
{
    auto tf = makeField(200, 60, 20, "designer");
    loc.locText(*tf, "A");
    EXPECT_EQ(tf->text(), "designer");
    // The key is not even looked up, or a miss could have been logged.
    EXPECT_TRUE(h.log().lines().empty());
}

TEST_F(LocText, FirstRecordedFillWins)
{
    loc.apply("DE");
    auto tf = makeField(300, 60, 20);
    tf->setY(40);
    loc.locText(*tf, "A", 2, true, "caseUp");
    EXPECT_EQ(tf->text(), "A@DE");
    const double y = tf->y();
    // The box starts at 40 and is 60 high, so its middle is 70. The y set to 300 below would move
    // the middle to 330 if it were taken up.
    EXPECT_DOUBLE_EQ(y, -2 + 70 - tf->textHeight() / 2);
    // Another key, case and anchor later: the first fill's settings serve, re-fitted.
    tf->setY(300);
    loc.locText(*tf, "B", 1, true, "caseLow");
    EXPECT_EQ(tf->text(), "A@DE");
    EXPECT_DOUBLE_EQ(tf->y(), y);
    // Still 20 + 1: the start size comes from the record, not from the 21 the first fill left in
    // the field.
    EXPECT_EQ(sizeOf(*tf), 21);
}

TEST_F(LocText, CaseFollowsTheLanguageApplied)
{
    loctest::RowsDictionary words{{"ki"}};
    words.apply("TR");
    auto tf = makeField(300, 60, 20);
    words.locText(*tf, "ki", 1, true, "caseUp");
    // Turkish capitalises i with a dot. Going on to KI under DE shows that the case is applied to
    // freshly looked-up text with the rules of the new language.
    EXPECT_EQ(tf->text(), "Kİ@TR");
    words.apply("DE");
    EXPECT_EQ(tf->text(), "KI@DE");
}

TEST_F(LocText, StartsOnePointAboveTheFieldsSize)
{
    loc.apply("DE");
    auto tf = makeField(300, 60, 20);
    loc.locText(*tf, "A");
    EXPECT_EQ(sizeOf(*tf), 21);
    loc.locText(*tf, "A");
    EXPECT_EQ(sizeOf(*tf), 21);
}

TEST_F(LocText, MissingKeyTextAfterTheCase)
{
    loc.apply("DE");
    // The marks are put round the key before the case is applied, so Nope comes out as nope. EMPTY
    // is an ordinary key here: its row text is EMPTY@DE.
    const struct {
        const char* key;
        const char* toCase;
        const char* shown;
    } cases[] = {{"NOPE", "caseNo", "!!!NOPE!!!"}, {"Nope", "caseLow", "!!!nope!!!"}, {"EMPTY", "caseUp", "EMPTY@DE"}};
    for (const auto& c : cases) {
        auto tf = makeField(400, 60, 20);
        loc.locText(*tf, c.key, 1, true, c.toCase);
        EXPECT_EQ(tf->text(), c.shown) << c.key;
    }
    EXPECT_TRUE(h.log().contains("[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: NOPE"));
}

TEST_F(LocText, EmptyTextFallsBackToTheReserve)
{
    loc.reserveDictionary("EMPTY=from english\r\n");
    loc.apply("DE");
    // Has to come after apply, which loads the row's own EMPTY@DE. The reserve was set before both
    // and survives them.
    loc.parseAndFillDic("EMPTY=\r\n");
    auto tf = makeField(400, 60, 20);
    loc.locText(*tf, "EMPTY");
    EXPECT_EQ(tf->text(), "from english");
}

// A limit below 1 is taken as 1 (a text that fits one line keeps its size, where a limit of 0
// could never be met), one above 999 as 999: 999 lines fit, 1000 lines must shrink.
TEST_F(LocText, LineLimitIsClamped)
{
    loc.apply("DE");
    auto narrow = makeField(60, 200, 20);
    loc.locText(*narrow, "LONG", 0);
    EXPECT_EQ(narrow->text().find('\n'), std::string::npos);

    auto words = [](int n) {
        std::string text = "ab";
        for (int i = 1; i < n; ++i)
            text += " ab";
        return text;
    };
    // The first size tried is one above the field's (21): one "ab" per line there, two at 20.
    auto probe = makeField(1000, 100, 20, "ab ab");
    rt::TextFormat bold;
    // The fitting writes in bold, so the probe must measure in bold to give a matching width.
    bold.bold = true;
    bold.size = 20;
    probe->setTextFormat(bold);
    const double width = probe->textWidth() + 1;
    loc.parseAndFillDic("ONE=ab\r\nW999=" + words(999) + "\r\nW1000=" + words(1000) + "\r\n");
    const struct {
        const char* key;
        int maxLine;
        bool keepsSize;
        int lines;   // At the size kept; 0 when it shrinks.
    } rows[] = {
        {"ONE", 0, true, 1}, {"ONE", -5, true, 1}, {"W999", 999, true, 999}, {"W1000", 5000, false, 0},
    };
    for (const auto& row : rows) {
        // The height is out of play: 999 lines would have to be over 100 high each to fill it, so
        // the line limit and the width decide.
        auto tf = makeField(width, 100000, 20);
        loc.locText(*tf, row.key, row.maxLine);
        const std::string where = std::string(row.key) + " maxLine " + std::to_string(row.maxLine);
        if (row.keepsSize) {
            EXPECT_EQ(sizeOf(*tf), 21) << where;
            EXPECT_EQ(int(std::count(tf->text().begin(), tf->text().end(), '\n')) + 1, row.lines) << where;
        } else {
            EXPECT_LT(sizeOf(*tf), 21) << where;
        }
    }
}

TEST_F(LocText, ChangeOfLanguageFillsEveryListedField)
{
    loc.apply("DE");
    auto shown = makeField(300, 60, 20);
    auto offStage = makeField(300, 60, 20);
    auto gone = makeField(300, 60, 20);
    loc.locText(*shown, "A", 1, true, "caseNo");
    loc.locText(*offStage, "B", 1, true, "caseLow");
    loc.locText(*gone, "A");
    // Drops the test's only pointer to a listed field; the change of language below must get by
    // without it.
    gone.reset();
    loc.apply("FR");
    EXPECT_EQ(shown->text(), "A@FR");
    EXPECT_EQ(offStage->text(), "b@fr");
    // 20 + 1 for the start size, then - 1 for the French offset.
    EXPECT_EQ(sizeOf(*shown), 20);
}

TEST(LocTextGame, FieldsFollowTheGamesLanguage)
{
    loctest::LocHarness h("de");
    // Built after the harness, whose device language it takes up by itself: the test applies none.
    localization::LocalizationGAMETITLE loc;
    auto tf = makeField(300, 60, 20);
    loc.locText(*tf, loc.IDS_TR_PLAY, 1, true, loc.CASE_UP);
    EXPECT_EQ(tf->text(), "SPIELEN");
}

} // namespace

namespace {

TEST_F(LocText, UnrecordedFieldCentresOnItsOwnMiddle)
{
    loc.apply("DE");
    auto tf = makeField(300, 60, 20);
    tf->setY(200);
    // With false the field is not recorded, and the centre comes from where it stands now: 200 +
    // 60 / 2 = 230.
    loc.locText(*tf, "A", 1, false);
    EXPECT_EQ(tf->text(), "A@DE");
    EXPECT_DOUBLE_EQ(tf->y(), -2 + 230 - tf->textHeight() / 2);
}

} // namespace
