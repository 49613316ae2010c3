/*
 * Checks the language chooser: how its grid of buttons is laid out, how it opens and closes with
 * the pointer, and what a pick changes. A helper builds a root with a dictionary and a host clip
 * that takes the dictionary's chooser, then picks rows through pointer moves and taps. A pick has
 * to reach fields already filled, the saved store and the shared dictionary used outside the root.
 * Restarts are played by making a new dictionary over the same stored data, since the saved row is
 * read when a dictionary is built.
 */
#include "LocFixture.h"

#include "game/localization/DictionaryClasses.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/localization/McComboBox.h"
#include "game/localization/RootText.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/StoreManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

using localization::LocalizationGAMETITLE;
using localization::McComboBox;

// A root as the shell makes it, with the host clip on it.
struct ChooserScreen {
    loctest::LocHarness& h;
    rt::MovieClip* root;
    rt::MovieClip* host;

    // The dictionary is attached to the root before the host is created, because the host looks
    // there for the chooser to take in.
    explicit ChooserScreen(loctest::LocHarness& harness) : h(harness)
    {
        auto clip = rt::make<rt::MovieClip>();
        clip->setName("root");
        root = static_cast<rt::MovieClip*>(h.addRoot(clip));
        localization::attachToRoot(*root);
        auto hostClip = h.library().create("LanguagesComboBox_33");
        hostClip->setName("host");
        hostClip->setX(400);
        hostClip->setY(600);
        host = static_cast<rt::MovieClip*>(root->addChild(hostClip));
        // The host takes the chooser in its frame script; the grid hides on the next frame.
        h.step(2);
    }
    LocalizationGAMETITLE& loc() { return *localization::rootLoc(root); }
    McComboBox& chooser() { return *loc().mcComboBox(); }
    // Measures in no parent's space and uses the result as a pointer position, so it works for
    // children at any depth, such as a button inside the grid.
    rt::Point centreOf(const rt::DisplayObject& o) const
    {
        const rt::Rectangle r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    rt::Point faceCentre() { return centreOf(*chooser().getChildByName("txt")); }
    // Hovers the chooser until the grid is open, then taps a row's button.
    void choose(int rowNumber)
    {
        h.move(faceCentre());
        h.tap(faceCentre());   // After a pick the pointer may not have left: a press opens it.
        // The grid fades in over frames, so its buttons are tapped only after it has had time to
        // open fully.
        h.step(2);
        const auto& btn = *chooser().buttons()[std::size_t(rowNumber - 1)];
        h.move(centreOf(*btn.getChildByName("msk")));
        h.tap(centreOf(*btn.getChildByName("msk")));
    }
};

TEST(Chooser, HostTakesTheRootsChooser)
{
    loctest::LocHarness h("en");
    ChooserScreen screen(h);
    ASSERT_EQ(screen.host->numChildren(), 1);
    // Compares addresses: the host must hold the dictionary's own chooser and not a second one, or
    // picks would not reach the root's texts.
    EXPECT_EQ(screen.host->getChildAt(0), &screen.chooser());
    EXPECT_EQ(screen.chooser().childAs<rt::TextField>("txt")->text(), "ENGLISH");
}

TEST(Chooser, GridOfTwoLeftAlignedColumns)
{
    loctest::LocHarness h("en");
    LocalizationGAMETITLE loc;
    const auto& buttons = loc.mcComboBox()->buttons();
    ASSERT_EQ(buttons.size(), 27u);
    // The column step is the button's width cut to whole pixels. Rows fill left to right and each
    // line goes 23 higher: row 26 is the second in the thirteenth line, so y is -26 - 12 * 23 =
    // -302.
    const double w = int(buttons[0]->width());
    const struct {
        int row;
        double x, y;
    } cases[] = {{1, 0, -26}, {2, w, -26}, {3, 0, -49}, {4, w, -49}, {26, w, -302}, {27, 0, -325}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(buttons[std::size_t(c.row - 1)]->x(), c.x) << c.row;
        EXPECT_DOUBLE_EQ(buttons[std::size_t(c.row - 1)]->y(), c.y) << c.row;
    }
    // Later buttons sit behind earlier ones.
    EXPECT_EQ(buttons[26]->parent()->getChildIndex(buttons[26].get()), 0);
}

TEST(Chooser, CentredColumns)
{
    // Uses a small library of its own instead of the game's, with a button exactly 40 wide, so
    // that the expected positions can be plain numbers.
    rt::testing::Harness h(loctest::options());
    h.library().loadText(R"({"symbols": [
        {"class": "LocBtnMc", "frames": 2, "children": [
            {"name": "msk", "shape": {"rect": [0, 0, 40, 20], "fill": "#000000"}},
            {"name": "txt", "text": {"box": [0, 0, 40, 20]}}]}]})",
                         "buttons.json");
    struct ThreeColumns : localization::Localization {
        ThreeColumns() : Localization(3, MENU_ALIGNMENT_CENTER)
        {
            for (int i = 0; i < 4; ++i)
                addLanguage("K=v\r\n", "xx", "XX", "lang");
        }
    } loc;
    const auto& buttons = loc.mcComboBox()->buttons();
    // Three columns 40 apart, then the fourth button wraps to the first column one line up, at -26
    // - 23 = -49.
    const double xs[] = {15, 55, 95, 15};
    const double ys[] = {-26, -26, -26, -49};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(buttons[i]->x(), xs[i]) << i;
        EXPECT_DOUBLE_EQ(buttons[i]->y(), ys[i]) << i;
    }
}

TEST(Chooser, MissingFlagShowsTheGgFrameAndLogsPerButton)
{
    loctest::LocHarness h("en");
    struct Unflagged : localization::Localization {
        Unflagged()
        {
            // The first language has no frame of its name on the flag clip and falls back to "gg";
            // the second has one. A single log entry shows that only the row without a flag is
            // reported.
            addLanguage("K=v\r\n", "no_such_flag", "XX", "lang");
            addLanguage("K=v\r\n", "fr", "FR", "français");
        }
    } loc;
    const auto& buttons = loc.mcComboBox()->buttons();
    EXPECT_EQ(buttons[0]->childAs<rt::MovieClip>("flag")->currentLabel(), "gg");
    EXPECT_EQ(buttons[1]->childAs<rt::MovieClip>("flag")->currentLabel(), "fr");
    EXPECT_EQ(h.log().count("!!!ERROR!!! "), 1);
}

TEST(Chooser, OpensAndClosesOverFrames)
{
    loctest::LocHarness h("en");
    ChooserScreen screen(h);
    auto& popUp = screen.chooser().selectPopUp();
    EXPECT_FALSE(popUp.visible());
    h.move(screen.faceCentre());
    // Half the opening happens at the move itself, before any frame has run, and the next frame
    // completes it.
    EXPECT_DOUBLE_EQ(popUp.alpha(), 0.5);
    EXPECT_EQ(screen.chooser().currentFrame(), 2);
    h.step();
    EXPECT_DOUBLE_EQ(popUp.alpha(), 1);
    h.move(rt::Point{10, 10});
    EXPECT_DOUBLE_EQ(popUp.alpha(), 0.5);
    h.step();
    EXPECT_DOUBLE_EQ(popUp.alpha(), 0);
    // At alpha 0 the grid is still visible for one more frame. Closing thus takes two steps after
    // the pointer leaves, where opening takes one.
    EXPECT_TRUE(popUp.visible());
    h.step();
    EXPECT_FALSE(popUp.visible());
    EXPECT_EQ(screen.chooser().currentFrame(), 1);
}

TEST(Chooser, HiddenChooserKeepsItsGrid)
{
    loctest::LocHarness h("en");
    ChooserScreen screen(h);
    h.move(screen.faceCentre());
    h.step();
    // Leaving a hidden chooser does not start the fade. Three steps would have been enough to
    // close a visible one, yet the grid is still at full alpha.
    screen.chooser().setVisible(false);
    h.move(rt::Point{10, 10});
    h.step(3);
    EXPECT_DOUBLE_EQ(screen.chooser().selectPopUp().alpha(), 1);
}

TEST(Chooser, TapChangesEveryFieldAtOnceAndTheChoiceSurvivesARestart)
{
    // The process id keeps test runs that go on at the same time out of each other's folder, and
    // the removal below clears what an earlier run with the same id may have left.
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("qb-loc-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saved);
    {
        loctest::LocHarness h("fr");
        ChooserScreen screen(h);
        auto shown = loctest::makeField(300, 60, 20);
        screen.root->addChild(shown);
        // Not added to the stage on purpose: the dictionary has to refill the fields it was given,
        // whether they are on show or not.
        auto offStage = loctest::makeField(300, 60, 20);
        const auto locTx = localization::rootLocTx(screen.root);
        locTx(shown.get(), "IDS_TR_PLAY", 1, true, "caseUp", true);
        locTx(offStage.get(), "IDS_TR_MENU", 1, true, "caseNo", true);
        EXPECT_EQ(shown->text(), "JOUER");

        screen.choose(11);
        EXPECT_EQ(loctest::rowNumber(screen.loc()), 11);
        EXPECT_EQ(shown->text(), "SPIELEN");
        EXPECT_EQ(offStage->text(), "Menü");
        EXPECT_EQ(screen.chooser().childAs<rt::TextField>("txt")->text(), "DEUTSCH");
        EXPECT_FALSE(screen.chooser().selectPopUp().visible());
        // Copied while the first harness still exists, because the second one starts with a data
        // folder of its own.
        std::filesystem::copy(h.dataDir(), saved, std::filesystem::copy_options::recursive);
    }
    {
        loctest::LocHarness h("fr");
        // The files must be in place before the dictionary is built. The harness starts in French
        // again, so getting row 11 can only come from the saved choice.
        std::filesystem::copy(saved, h.dataDir(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        LocalizationGAMETITLE loc;
        EXPECT_EQ(loctest::rowNumber(loc), 11);
        EXPECT_EQ(loc.getTxt(loc.IDS_TR_PLAY), "Spielen");
    }
    std::filesystem::remove_all(saved);
}

// The row picked comes back at the next start, also where two rows share a code; a store
// that holds only the code (written before rows were remembered) gives the later row.
TEST(Chooser, PickedRowComesBackAfterARestart)
{
    // Rows 1 and 2 share a code, as do 5 and 19. Picking 5 therefore comes back as 5 with the row
    // remembered, but as 19 from the code alone; 6 and 21 come back the same either way.
    const struct {
        int picked;
        int next;
        int nextWithCodeOnly;
    } rows[] = {{1, 1, 2}, {2, 2, 2}, {5, 5, 19}, {19, 19, 19}, {6, 6, 6}, {21, 21, 21}};
    for (const auto& row : rows) {
        loctest::LocHarness h("fr");
        ChooserScreen screen(h);
        screen.choose(row.picked);
        EXPECT_EQ(loctest::rowNumber(screen.loc()), row.picked);
        auto store = h.player().stores().getLocal(localization::LocalizationBase::kStoreName);
        EXPECT_EQ(store->data().at("loc"), screen.loc().langNow()->short_) << row.picked;
        {
            LocalizationGAMETITLE next;
            EXPECT_EQ(loctest::rowNumber(next), row.next) << row.picked;
        }
        // Leaves the code in the store and takes away only the row, which gives the older form of
        // the data to the next dictionary.
        store->data().erase(localization::LocalizationBase::kStoreRowKey);
        LocalizationGAMETITLE codeOnly;
        EXPECT_EQ(loctest::rowNumber(codeOnly), row.nextWithCodeOnly) << row.picked;
    }
}

// A pick closes the grid with the pointer still over the chooser: the next press opens it.
TEST(Chooser, GridReopensOnThePressAfterAPick)
{
    loctest::LocHarness h("en");
    ChooserScreen screen(h);
    screen.choose(4);
    auto* grid = &screen.chooser().selectPopUp();
    h.step(3);
    EXPECT_FALSE(grid->visible());
    h.move(screen.faceCentre());   // Still inside: no roll-over comes.
    h.step(3);
    EXPECT_FALSE(grid->visible());
    // With no roll-over to come, the press alone has to open the grid.
    h.press(screen.faceCentre());
    h.step(2);
    EXPECT_TRUE(grid->visible());
    EXPECT_EQ(grid->alpha(), 1);
}

// The dialogs outside the root read the shared object: it follows the root's chooser.
TEST(Chooser, SharedInstanceFollowsTheChooser)
{
    loctest::LocHarness h("fr");
    // The shared dictionary is static, so one left by an earlier test could hold another language.
    // It is dropped after the harness is set to French and before its first use here.
    LocalizationGAMETITLE::resetInstanceForTests();
    auto* shared = localization::dictionaryByClassName("LocalizationGAMETITLE");
    ASSERT_EQ(shared, &LocalizationGAMETITLE::instance());
    auto field = loctest::makeField(300, 60, 20);
    // This field is known to the shared dictionary only, and the picks below go through the root's
    // chooser. It changes to "JA" only if the pick is passed on from one dictionary to the other.
    LocalizationGAMETITLE::instance().locText(*field, "IDS_TR_YES", 1, true, "caseUp");
    EXPECT_EQ(field->text(), "OUI");
    ChooserScreen screen(h);
    screen.choose(11);
    EXPECT_EQ(shared->getTxt("IDS_TR_PLAY"), "Spielen");
    EXPECT_EQ(field->text(), "JA");
    // Row 5 shares its code with row 19, so this shows that the shared dictionary takes over the
    // exact row and not just the code.
    screen.choose(5);
    EXPECT_EQ(loctest::rowNumber(LocalizationGAMETITLE::instance()), 5);
    EXPECT_EQ(localization::dictionaryByClassName("Nope"), nullptr);
    // Drops the shared dictionary while this harness still exists, so that the next test starts
    // with a new one.
    LocalizationGAMETITLE::resetInstanceForTests();
}

} // namespace
