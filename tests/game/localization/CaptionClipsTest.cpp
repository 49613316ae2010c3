/*
 * Checks the clips that put translated text into their own text fields once they are on stage. A
 * shared fixture builds a root carrying the dictionary; each test creates clips by class name from
 * the library, lets their frame scripts run, and compares what a field shows with the dictionary's
 * text in capitals. The tests then turn to clips whose text depends on the frame, a delayed fill,
 * a missing root and the press handler. The dictionary has to be on the root before a clip is
 * placed, because the clip fills itself soon after.
 */
#include "LocFixture.h"

#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/localization/CaptionClips.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/localization/RootText.h"
#include "game/localization/TextCase.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using localization::CaptionClip;

// Gives each test an English dictionary on a fresh root. The harness is declared first and so
// outlives the plain root pointer, which owns nothing.
struct Captions : ::testing::Test {
    loctest::LocHarness h{"en"};
    rt::MovieClip* root = nullptr;

    Captions()
    {
        auto clip = rt::make<rt::MovieClip>();
        root = static_cast<rt::MovieClip*>(h.addRoot(clip));
        localization::attachToRoot(*root);
        // The provider is static and the lambda holds this fixture's address, so the destructor
        // has to clear it; otherwise a clip in a later test would call into a fixture that is
        // gone.
        CaptionClip::setStoryControllerRoot([this] { return root; });
    }
    ~Captions() override { CaptionClip::setStoryControllerRoot(nullptr); }

    // Adds a new clip to the root and runs one frame, enough for most captions to fill. The root
    // keeps the clip alive, so the returned pointer is good while the clip stays on it. An unknown
    // class name is only recorded as a failure here, so callers that loop over names check the
    // registry first.
    rt::MovieClip* place(const std::string& className)
    {
        auto clip = h.library().create(className);
        EXPECT_TRUE(clip) << className;
        auto* placed = static_cast<rt::MovieClip*>(root->addChild(clip));
        h.step();
        return placed;
    }
    // The key's text as a caption shows it, line breaks read as blanks.
    std::string shown(const rt::MovieClip& clip, const char* field)
    {
        std::string text = clip.childAs<rt::TextField>(field)->text();
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    // Dereferences the lookup, so the key must exist in the dictionary. Captions show capitals,
    // hence the conversion on this side too.
    std::string expected(const char* key)
    {
        return localization::toUpperCase(*localization::rootLoc(root)->getTxt(key));
    }
};

TEST_F(Captions, EachMemberFillsItsKeyAndLooksAsSpecified)
{
    using K = localization::LocalizationGAMETITLE;
    // In each row, button means that the clip acts as a button, and stops means that it stands
    // still after its first frame. The field is usually "txt", but two rows fill a child named
    // after a button.
    const struct {
        const char* clip;
        const char* field;
        const char* key;
        bool button;
        bool stops;
    } members[] = {
        {"Animcopy2_1382", "txt", K::IDS_TR_I_DONT_HAVE_ANY_JOB_AM_POOR_STILL, false, true},
        {"Animcopy4_1394", "txt", K::IDS_TR_AM_GOING_TO_SEARCH_FOR_A_JOB, false, true},
        {"Animcopy5_1401", "txt", K::IDS_TR_EXECUTIVE_HEAD_CHEF_JOB_POST, false, false},
        {"Animcopy6_1405", "txt", K::IDS_TR_GOOD_NEWS_I_GOT_JOB, false, false},
        {"Animcopy7_1406", "txt", K::IDS_TR_CONGRATULATIONS, false, false},
        {"REPLAY_686", "txt", K::IDS_TR_REPLAY, true, false},
        {"Symbol100_1024", "txt", K::IDS_TR_REPLAY, true, false},
        {"Symbol11copy5_1435", "txt", K::IDS_TR_CHOOSE_A_MODEL, false, false},
        {"Symbol121_85", "txt", K::IDS_TR_RECIPE, false, false},
        {"Symbol122_86", "txt", K::IDS_TR_RESTAURANT, false, false},
        {"Symbol126_230", "txt", K::IDS_TR_BUY_TIME, true, false},
        {"Symbol127_231", "txt", K::IDS_TR_NEXT, true, false},
        {"Symbol127copy2_225", "txt", K::IDS_TR_REPLAY, true, false},
        {"Symbol127copy3_236", "txt", K::IDS_TR_BUY, true, false},
        {"Symbol127copy_235", "txt", K::IDS_TR_BACK, true, false},
        {"Symbol128_184", "txt", K::IDS_TR_HELP, true, false},
        {"Symbol129_185", "txt", K::IDS_TR_MENU, true, false},
        {"Symbol130_186", "txt", K::IDS_TR_EXIT, true, false},
        {"Symbol131_241", "txt", K::IDS_TR_YES, true, false},
        {"Symbol132_242", "txt", K::IDS_TR_NO, true, false},
        {"Symbol19copy31_220", "txt", K::IDS_TR_AMAZING, false, true},
        {"Symbol2copy2_22", "txt", K::IDS_TR_PLAY, true, false},
        {"Symbol32_80", "txt", K::IDS_TR_LEVEL, false, false},
        {"Symbol55copy2_785", "txt", K::IDS_TR_AWESOME, false, true},
        {"Symbol55copy_614", "txt", K::IDS_TR_AWESOME, false, true},
        {"Symbol5copy21_250", "txt", K::IDS_TR_EXIT, true, false},
        {"Symbol68_684", "txt", K::IDS_TR_DONE, true, false},
        {"Symbol68copy_1440", "txt", K::IDS_TR_NEXT, true, false},
        {"Symbol99_1023", "txt", K::IDS_TR_NEXT, true, false},
        {"base_button_background_1230", "btnMore", K::IDS_TR_MORE_GAMES, false, true},
        {"copiebase_button_background2_1360", "txt", K::IDS_TR_SHOW, false, true},
        {"copiebase_button_background3_1376", "txt", K::IDS_TR_REPLAY, false, true},
        {"copiebase_button_background42_1106", "nextBtn", K::IDS_TR_NEXT, true, true},
        {"copiebase_button_background6_1212", "txt", K::IDS_TR_MORE_GAMES, false, true},
        {"copiebase_button_background_1359", "txt", K::IDS_TR_RESET, false, true},
        {"copiere67yt5uj_328", "txt", K::IDS_TR_PLAY, false, true},
        {"dde1_790", "txt", K::IDS_TR_WRONG, false, true},
        {"morebtn_300", "txt", K::IDS_TR_MORE_GAMES, true, false},
        {"show_666", "txt", K::IDS_TR_SHOW, true, false},
        {"元件124_967", "txt", K::IDS_TR_MORE_GAMES, true, false},
        {"元件154_1104", "txt", K::IDS_TR_GREAT_JOB, false, false},
        {"元件61_183", "txt", K::IDS_TR_MORE_GAMES, true, false},
        {"元件73_1021", "txt", K::IDS_TR_CONTINUE, true, false},
        {"元件79_1017", "txt", K::IDS_TR_PLAY_AGAIN, true, false},
        {"元件9副本_1369", "txt", K::IDS_TR_LOADING, false, false},
    };
    for (const auto& m : members) {
        ASSERT_TRUE(rt::ClassRegistry::instance().has(m.clip)) << m.clip;
        rt::MovieClip* clip = place(m.clip);
        // A plain movie clip from the library could carry the same designer text, so the type is
        // checked before the text.
        ASSERT_TRUE(dynamic_cast<CaptionClip*>(clip)) << m.clip;
        EXPECT_EQ(shown(*clip, m.field), expected(m.key)) << m.clip;
        EXPECT_EQ(clip->buttonMode(), m.button) << m.clip;
        // A button clip also switches off its children for the mouse, so that a press on the text
        // field counts as a press on the clip.
        EXPECT_EQ(!clip->mouseChildren(), m.button) << m.clip;
        // Stopping can't be told from playing on a single frame, so the stops column goes
        // unchecked for such clips.
        if (clip->totalFrames() > 1) {
            EXPECT_EQ(!clip->isPlaying(), m.stops) << m.clip;
        }
    }
}

TEST_F(Captions, FeedbackBubbleFramesAndNone)
{
    auto* fb = place("Symbol19copy31_220");
    const char* keys[] = {"IDS_TR_AMAZING", "IDS_TR_GREAT_JOB", "IDS_TR_WELL_DONE", "IDS_TR_EXCELLENT",
                          "IDS_TR_FABULOUS", "IDS_TR_WRONG", "IDS_TR_NO"};
    // Runs backwards because the clip already rests on frame 1: this way each jump is a real
    // change of frame, the one to frame 1 included. The text is read with no step between, so the
    // fill has to happen within the jump.
    for (int frame = 7; frame >= 1; --frame) {
        fb->gotoAndStop(frame);
        EXPECT_EQ(shown(*fb, "txt"), expected(keys[frame - 1])) << frame;
    }
    // Frame "none" is the eighth and has no text field at all, which is how the bubble is cleared;
    // a lookup of "txt" there has to cope with null.
    fb->gotoAndPlay("none");
    h.step(2);
    EXPECT_EQ(fb->currentFrame(), 8);
    EXPECT_EQ(fb->getChildByName("txt"), nullptr);
}

TEST_F(Captions, PraiseRunsThroughAndStopsBackOnFrameOne)
{
    // Set before the clip is placed, since charMc takes its frame from this choice when the praise
    // appears.
    com::drelm::webgame::data::DataVo::charSelect = 2;
    auto* praise = place("Symbol55copy_614");
    EXPECT_EQ(praise->childAs<rt::MovieClip>("charMc")->currentFrame(), 2);
    praise->gotoAndPlay(2);
    EXPECT_EQ(shown(*praise, "txt"), expected("IDS_TR_EXCELLENT"));
    h.step(5);
    EXPECT_EQ(praise->currentFrame(), 1);
    EXPECT_FALSE(praise->isPlaying());
    // The choice is static and would carry over into later tests. The checks above are EXPECTs, so
    // this line is reached even when one of them fails.
    com::drelm::webgame::data::DataVo::charSelect = 1;
}

TEST_F(Captions, SkipLabelReadsPlayOnFrameTwo)
{
    auto* skip = place("Symbol98_1411");
    // Frame 1 fills nothing: it shows a skip arrow and no words, so no language is left out.
    EXPECT_FALSE(skip->childAs<rt::TextField>("txt"));
    EXPECT_TRUE(skip->getChildByName("skipArrow"));
    skip->gotoAndStop(2);
    EXPECT_EQ(shown(*skip, "txt"), expected("IDS_TR_PLAY"));
}

TEST_F(Captions, DelayedFillShowsTheDesignerTextFirst)
{
    auto clip = h.library().create("copiebase_button_back_round522copy4_682");
    auto* tap = static_cast<rt::MovieClip*>(root->addChild(clip));
    // Runs the waiting frame scripts without moving on a frame. place() would step one and could
    // miss the moment when the designer's text still stands.
    rt::MovieClip::flushScripts();
    EXPECT_EQ(shown(*tap, "txt"), "Tap");
    h.step(2);
    EXPECT_EQ(shown(*tap, "txt"), expected("IDS_TR_TAP"));
}

TEST_F(Captions, WithoutARootTheDesignerTextStaysAndNoButton)
{
    CaptionClip::setStoryControllerRoot(nullptr);
    // The dictionary can be reached by the static provider or by this property on the root, so
    // both have to go before the clips are placed.
    root->removeProp(localization::kRootLocTx);
    for (const char* name : {"Symbol68copy_1440", "REPLAY_686"}) {
        auto* clip = place(name);
        // Size 24 is the designer's own, so nothing has refitted the field. REPLAY_686 becomes a
        // button when a root is there, as the table above shows, and stays a plain clip here.
        EXPECT_EQ(loctest::sizeOf(*clip->childAs<rt::TextField>("txt")), 24) << name;
        EXPECT_FALSE(clip->buttonMode()) << name;
    }
}

TEST_F(Captions, MoreGamesLinkCallsTheRootHandlerOnPress)
{
    int calls = 0;
    // One number checks two things: a call with an event adds 1 and a call with null adds 100, so
    // a total of 1 means a single call that carried an event. It is read after the release, so a
    // second call there would show as 2.
    root->setProp("btnLinkHandler", std::function<void(rt::Event*)>([&](rt::Event* e) { calls += e ? 1 : 100; }));
    auto* link = place("morebtn_300");
    link->setX(100);
    link->setY(100);
    // The link stands at 100, 100, so this point lies 50 across and 30 down inside it.
    h.press(rt::Point{150, 130});
    h.release(rt::Point{150, 130});
    EXPECT_EQ(calls, 1);
}

} // namespace
