/*
 * Fills the designer clips' text fields from their frame scripts. afterCreate() hangs a script on
 * each frame in the spec; when it runs, runFrame() stops the clip if asked, has fill() send the
 * key through the root's locTx and, if that could be reached, puts on the button look. The root is
 * the clip's own or, through one shared finder, that of the story controller. The list at the end
 * defines and registers most members; those with behaviour of their own are written out.
 */
#include "game/localization/CaptionClips.h"

#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/localization/LocalizationBase.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/localization/RootText.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"

namespace localization {
namespace {

using K = LocalizationGAMETITLE;
constexpr auto Story = RootThrough::StoryController;

// One finder for all clips, empty until setStoryControllerRoot() is called; captionRoot() takes an
// empty one as no root.
std::function<rt::DisplayObject*()>& storyControllerRoot()
{
    static std::function<rt::DisplayObject*()> finder;
    return finder;
}

// One key on frame 1.
CaptionSpec single(const char* key, int lines, bool stops, bool button, RootThrough root = RootThrough::OwnRoot,
                   const char* field = "txt")
{
    return {field, lines, root, button, {{1, key, stops}}};
}

std::vector<CaptionFrame> praiseFrames()
{
    // Only frame 1 stops, so a clip sent to a later frame plays on to the end before it rests.
    return {{1, K::IDS_TR_AWESOME, true},   {2, K::IDS_TR_EXCELLENT, false}, {3, K::IDS_TR_AMAZING, false},
            {4, K::IDS_TR_FABULOUS, false}, {5, K::IDS_TR_FANTASTIC, false}, {6, K::IDS_TR_GREAT_JOB, false}};
}

} // namespace

void CaptionClip::setStoryControllerRoot(std::function<rt::DisplayObject*()> finder)
{
    storyControllerRoot() = std::move(finder);
}

void CaptionClip::afterCreate()
{
    MovieClip::afterCreate();
    // Specs count frames from 1 and addFrameScript() from 0, so frame 1 goes in as 0. The script
    // holds the clip weakly, since a clip that owned a script owning the clip would never be
    // freed; the frame is copied in.
    for (const CaptionFrame& frame : m_spec.frames)
        addFrameScript(frame.frame - 1, [weak = weakAs<CaptionClip>(), frame] {
            if (auto self = weak.lock())
                self->runFrame(frame);
        });
}

// Looked up anew at each fill or press, so a finder set after the clip was made still counts the
// next time.
rt::DisplayObject* CaptionClip::captionRoot() const
{
    if (m_spec.root == RootThrough::OwnRoot)
        return root();
    const auto& finder = storyControllerRoot();
    return finder ? finder() : nullptr;
}

// The stop comes first and does not depend on the fill, so a clip without a root still halts. A
// null key ends the condition early: frame 8 of Symbol19copy31_220 stops, fills nothing and makes
// no button.
void CaptionClip::runFrame(const CaptionFrame& frame)
{
    if (frame.stops)
        stop();
    if (frame.key && fill(frame.key, m_spec.lines) && m_spec.button)
        makeButton();
}

// True means that locTx was called. runFrame() relies on this to leave a clip without a root
// plain.
bool CaptionClip::fill(const char* key, int lines)
{
    const LocTx locTx = rootLocTx(captionRoot());
    if (!locTx)
        return false;
    locTx(childAs<rt::TextField>(m_spec.field), key, lines, true, LocalizationBase::CASE_UP, true);
    return true;
}

// With mouse children off, the text field inside takes no presses itself: the whole clip is the
// target and shows the hand cursor.
void CaptionClip::makeButton()
{
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
}

Symbol55copy_614::Symbol55copy_614() : CaptionClip({"txt", 2, RootThrough::OwnRoot, false, praiseFrames()}) {}

// The praise is filled by the base first. charSelect is read each time frame 1 runs, so the chef
// follows the current choice, not the one at creation.
void Symbol55copy_614::runFrame(const CaptionFrame& frame)
{
    CaptionClip::runFrame(frame);
    if (frame.frame == 1)
        if (auto* chef = childAs<rt::MovieClip>("charMc"))
            chef->gotoAndStop(com::drelm::webgame::data::DataVo::charSelect);
}

copiebase_button_back_round522copy4_682::copiebase_button_back_round522copy4_682()
    : CaptionClip(single(K::IDS_TR_TAP, 20, true, false, Story))
{
}

// The base version is not called, so the stop flag and key in the spec have no effect here; hdd()
// names the key and line count again, and the two must be kept the same. The timer holds the clip
// weakly because it may be gone when the timer fires.
void copiebase_button_back_round522copy4_682::runFrame(const CaptionFrame& frame)
{
    stop();
    rt::setTimeout(
        [weak = weakAs<copiebase_button_back_round522copy4_682>()] {
            if (auto self = weak.lock())
                self->hdd();
        },
        0);
}

void copiebase_button_back_round522copy4_682::hdd() { fill(K::IDS_TR_TAP, 20); }

morebtn_300::morebtn_300() : CaptionClip(single(K::IDS_TR_MORE_GAMES, 2, false, true, Story)) {}

// The base call must stay, as it installs the frame script that fills the caption. The press
// listener is separate and works whether or not the caption was filled.
void morebtn_300::afterCreate()
{
    CaptionClip::afterCreate();
    m_press = listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<morebtn_300>()](rt::Event& event) {
        using Handler = std::function<void(rt::Event*)>;
        auto self = weak.lock();
        // Root and handler are both fetched at the press, so a handler put on the root later is
        // found. If either is missing, the press does nothing.
        if (const rt::DisplayObject* root = self ? self->captionRoot() : nullptr)
            if (const Handler handler = root->propAs<Handler>("btnLinkHandler"))
                handler(&event);
    });
}

// Defines a class that only passes its spec on, and registers it under its own name. The spec is
// variadic because the commas in a braced list would otherwise split it into several macro
// arguments.
#define CAPTION_CLIP(Name, ...)                                     \
    class Name final : public CaptionClip {                         \
    public:                                                         \
        Name() : CaptionClip(__VA_ARGS__) {}                        \
    };                                                              \
    RT_REGISTER_CLASS(Name, #Name)

CAPTION_CLIP(Animcopy2_1382, single(K::IDS_TR_I_DONT_HAVE_ANY_JOB_AM_POOR_STILL, 2, true, false));
CAPTION_CLIP(Animcopy4_1394, single(K::IDS_TR_AM_GOING_TO_SEARCH_FOR_A_JOB, 2, true, false));
CAPTION_CLIP(Animcopy5_1401, single(K::IDS_TR_EXECUTIVE_HEAD_CHEF_JOB_POST, 2, false, false));
CAPTION_CLIP(Animcopy6_1405, single(K::IDS_TR_GOOD_NEWS_I_GOT_JOB, 2, false, false));
CAPTION_CLIP(Animcopy7_1406, single(K::IDS_TR_CONGRATULATIONS, 2, false, false));
// Through the story root, the caption and the button look both wait for the finder: if frame 1
// runs before it is set, the clip keeps its designer text. Symbol100_1024 has the same key but
// asks its own root.
CAPTION_CLIP(REPLAY_686, single(K::IDS_TR_REPLAY, 2, false, true, Story));
CAPTION_CLIP(Symbol100_1024, single(K::IDS_TR_REPLAY, 2, false, true));
CAPTION_CLIP(Symbol11copy5_1435, single(K::IDS_TR_CHOOSE_A_MODEL, 2, false, false));
CAPTION_CLIP(Symbol121_85, single(K::IDS_TR_RECIPE, 2, false, false));
CAPTION_CLIP(Symbol122_86, single(K::IDS_TR_RESTAURANT, 2, false, false));
CAPTION_CLIP(Symbol126_230, single(K::IDS_TR_BUY_TIME, 2, false, true));
CAPTION_CLIP(Symbol127_231, single(K::IDS_TR_NEXT, 2, false, true));
CAPTION_CLIP(Symbol127copy2_225, single(K::IDS_TR_REPLAY, 2, false, true));
CAPTION_CLIP(Symbol127copy3_236, single(K::IDS_TR_BUY, 2, false, true));
CAPTION_CLIP(Symbol127copy_235, single(K::IDS_TR_BACK, 2, false, true));
CAPTION_CLIP(Symbol128_184, single(K::IDS_TR_HELP, 2, false, true));
CAPTION_CLIP(Symbol129_185, single(K::IDS_TR_MENU, 2, false, true));
CAPTION_CLIP(Symbol130_186, single(K::IDS_TR_EXIT, 2, false, true));
CAPTION_CLIP(Symbol131_241, single(K::IDS_TR_YES, 2, false, true));
CAPTION_CLIP(Symbol132_242, single(K::IDS_TR_NO, 2, false, true));
// The feedback bubble: every frame stops; frame 8 ("none") shows no caption.
CAPTION_CLIP(Symbol19copy31_220, {"txt", 2, RootThrough::OwnRoot, false,
                                  {{1, K::IDS_TR_AMAZING, true},
                                   {2, K::IDS_TR_GREAT_JOB, true},
                                   {3, K::IDS_TR_WELL_DONE, true},
                                   {4, K::IDS_TR_EXCELLENT, true},
                                   {5, K::IDS_TR_FABULOUS, true},
                                   {6, K::IDS_TR_WRONG, true},
                                   {7, K::IDS_TR_NO, true},
                                   {8, nullptr, true}}});
CAPTION_CLIP(Symbol2copy2_22, single(K::IDS_TR_PLAY, 2, false, true));
CAPTION_CLIP(Symbol32_80, single(K::IDS_TR_LEVEL, 2, false, false));
// Praise of 6 frames: played from frame 2 it runs through them and stops back on frame 1.
CAPTION_CLIP(Symbol55copy2_785, {"txt", 2, RootThrough::OwnRoot, false, praiseFrames()});
// Registered directly, since the class is already declared in the header and CAPTION_CLIP would
// define it again.
RT_REGISTER_CLASS(Symbol55copy_614, "Symbol55copy_614");
CAPTION_CLIP(Symbol5copy21_250, single(K::IDS_TR_EXIT, 2, false, true));
CAPTION_CLIP(Symbol68_684, single(K::IDS_TR_DONE, 2, false, true, Story));
// Without a reachable root it keeps its designer text and stays a plain clip, like every member.
CAPTION_CLIP(Symbol68copy_1440, single(K::IDS_TR_NEXT, 2, false, true));
// The intro's skip button: frame 1 only stops, frame 2 reads PLAY.
CAPTION_CLIP(Symbol98_1411, {"txt", 2, RootThrough::OwnRoot, false, {{1, nullptr, true}, {2, K::IDS_TR_PLAY, false}}});
CAPTION_CLIP(Symbol99_1023, single(K::IDS_TR_NEXT, 2, false, true));
// The field is the last parameter of single(), so naming one other than "txt" means writing out
// the root as well.
CAPTION_CLIP(base_button_background_1230, single(K::IDS_TR_MORE_GAMES, 3, true, false, RootThrough::OwnRoot, "btnMore"));
RT_REGISTER_CLASS(copiebase_button_back_round522copy4_682, "copiebase_button_back_round522copy4_682");
CAPTION_CLIP(copiebase_button_background2_1360, single(K::IDS_TR_SHOW, 3, true, false));
CAPTION_CLIP(copiebase_button_background3_1376, single(K::IDS_TR_REPLAY, 3, true, false));
CAPTION_CLIP(copiebase_button_background42_1106,
             single(K::IDS_TR_NEXT, 2, true, true, RootThrough::OwnRoot, "nextBtn"));
CAPTION_CLIP(copiebase_button_background6_1212, single(K::IDS_TR_MORE_GAMES, 3, true, false));
CAPTION_CLIP(copiebase_button_background_1359, single(K::IDS_TR_RESET, 2, true, false));
CAPTION_CLIP(copiere67yt5uj_328, single(K::IDS_TR_PLAY, 1, true, false, Story));
CAPTION_CLIP(dde1_790, single(K::IDS_TR_WRONG, 2, true, false, Story));
RT_REGISTER_CLASS(morebtn_300, "morebtn_300");
CAPTION_CLIP(show_666, single(K::IDS_TR_SHOW, 2, false, true, Story));
CAPTION_CLIP(元件124_967, single(K::IDS_TR_MORE_GAMES, 2, false, true));
CAPTION_CLIP(元件154_1104, single(K::IDS_TR_GREAT_JOB, 3, false, false));
CAPTION_CLIP(元件61_183, single(K::IDS_TR_MORE_GAMES, 2, false, true));
CAPTION_CLIP(元件73_1021, single(K::IDS_TR_CONTINUE, 2, false, true));
CAPTION_CLIP(元件79_1017, single(K::IDS_TR_PLAY_AGAIN, 2, false, true));
CAPTION_CLIP(元件9副本_1369, single(K::IDS_TR_LOADING, 2, false, false));

} // namespace localization
