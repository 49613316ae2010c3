/*
 * Registers the story's clips with the class registry during static initialisation, most of them
 * as ScriptedClip objects built from a table of (frame, action) pairs. Small helpers build those
 * tables, afterCreate() turns them into frame scripts, and as the timeline runs the actions look
 * up the running mode and call its methods. The cover and the replay animations have their own
 * classes, since they also react to presses. Callbacks hold their clip weakly, so a script,
 * listener or timer does not keep a removed clip alive.
 */
#include "game/modes/story/StoryClips.h"

#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/modes/story/GameMain.h"
#include "game/modes/story/Purchase.h"
#include "game/services/AdIdiom.h"
#include "game/services/AdMobAsV3.h"
#include "game/services/RateBoxExample.h"
#include "game/shell/Main.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/sound/SoundChannel.h"

#include <string>

namespace story {
namespace {

using Script = ScriptedClip::Script;
using Scripts = std::vector<std::pair<int, Script>>;

// The mode is looked up at the moment of the call and not stored, so a clip that runs with no mode
// around it simply does nothing.
void withGame(ScriptedClip& clip, void (GameMain::*fn)())
{
    if (auto* g = storyGame(&clip))
        ((*g).*fn)();
}

Script stopIt() { return [](ScriptedClip& c) { c.stop(); }; }
Script cue(void (GameMain::*fn)()) { return [fn](ScriptedClip& c) { withGame(c, fn); }; }
// The clip stops before the mode is called, so whatever the mode method then does to this clip's
// playback is not undone by the stop.
Script stopCue(void (GameMain::*fn)()) { return [fn](ScriptedClip& c) { c.stop(); withGame(c, fn); }; }

// Stops, then calls the mode after a delay; the delay holds the clip weakly.
Script stopThenLater(void (GameMain::*fn)(), std::int64_t ms)
{
    // The stop takes effect at once; only the call to the mode waits for `ms`.
    return [fn, ms](ScriptedClip& c) {
        c.stop();
        rt::setTimeout(
            [weak = c.weakAs<ScriptedClip>(), fn] {
                // By the time the delay ends the clip may be gone, the mode may be gone, or the
                // mode may have no page; in each case the call is dropped.
                if (auto self = weak.lock())
                    if (auto* g = storyGame(self.get()); g && g->curPage)
                        ((*g).*fn)();
            },
            ms);
    };
}

void chef(ScriptedClip& c)
{
    // charSelect is read when this runs and used directly as the frame of `charMc`, so a later
    // change of the selection shows only when the script runs again.
    if (auto* chef = c.childAs<rt::MovieClip>("charMc"))
        chef->gotoAndStop(com::drelm::webgame::data::DataVo::charSelect);
}

// The shop whose checkout holds this clip.
purchaseeecopy_711* shopOf(const rt::DisplayObject* o)
{
    // The walk starts at the parent and goes outwards, so the nearest enclosing shop wins. A null
    // `o` skips the loop and gives null.
    for (auto* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* shop = dynamic_cast<purchaseeecopy_711*>(p))
            return shop;
    return nullptr;
}

void bagItem(ScriptedClip& c)
{
    // The shop's purchaseCount serves as the frame of `nn`, cut to an int. Outside a shop the
    // picture keeps the frame it has.
    if (auto* nn = c.childAs<rt::MovieClip>("nn"))
        if (auto* shop = shopOf(&c))
            nn->gotoAndStop(int(shop->purchaseCount));
}

Scripts binScripts()
{
    Scripts s{{1, stopIt()}};
    // Eight sections of ten frames. k = 1 puts the sound on frame 4 and the stop with L3_Fun3 on
    // frame 11; k = 8 puts them on 74 and 81.
    for (int k = 1; k <= 8; ++k) {
        s.push_back({10 * k - 6, cue(&GameMain::bubblesound)});
        s.push_back({10 * k + 1, stopCue(&GameMain::L3_Fun3)});
    }
    return s;
}

Scripts stripScripts(int frames)
{
    Scripts s{{1, stopIt()}};
    auto cream = cue(&GameMain::creamSound);
    // The 50-frame strip has its own uneven sound frames. The longer ones sound on frame 2 and
    // then every 20 frames, up to 20 before the end: 100 frames give 2, 20, 40, 60 and 80, and 150
    // frames give 2 and then 20 to 120.
    if (frames == 50) {
        for (int f : {2, 15, 33})
            s.push_back({f, cream});
    } else {
        s.push_back({2, cream});
        for (int f = 20; f <= frames - 20; f += 20)
            s.push_back({f, cream});
    }
    s.push_back({frames, stopIt()});
    return s;
}

Scripts sprayScripts(int sprayFrame, Script end)
{
    // Frame 25 has no stop of its own, so `end` has to stop the clip as well as call the mode.
    return {{1, stopIt()}, {sprayFrame, cue(&GameMain::spraySound)}, {25, std::move(end)}};
}

// `more` holds the clip's other scripts. It is taken by value and extended, so its entries come
// first in the table and the caller's copy stays as it was.
Scripts cues(std::initializer_list<int> frames, void (GameMain::*fn)(), Scripts more = {})
{
    for (int f : frames)
        more.push_back({f, cue(fn)});
    return more;
}

Scripts join(Scripts a, const Scripts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void stopPour(ScriptedClip& c)
{
    // Both the mode and its channel may be missing, for instance when the sound has no channel at
    // that moment, so this can be called without knowing whether it plays.
    if (auto* g = storyGame(&c); g && g->poursoundChannel())
        g->poursoundChannel()->stop();
}

void stopWater(ScriptedClip& c)
{
    if (auto* g = storyGame(&c); g && g->watersoundChannel())
        g->watersoundChannel()->stop();
}

// The step container: every frame hides the bubble; frame 1 also stops and dresses the chef.
void mainFrame(ScriptedClip& c, bool first)
{
    if (auto* fb = c.childAs<rt::MovieClip>("fb"))
        fb->gotoAndStop("none");
    if (!first)
        return;
    c.stop();
    chef(c);
}

template <typename... Args>
void add(const char* name, Scripts scripts)
{
    // The factory keeps its own copy of the table and passes a copy to every clip it makes, so
    // clips of one name share no scripts.
    rt::ClassRegistry::instance().add(name, [scripts] { return rt::make<ScriptedClip>(scripts); });
}

} // namespace

void ScriptedClip::afterCreate()
{
    MovieClip::afterCreate();
    // Only clips built with the flag listen for their removal; the others leave the mode's loops
    // alone.
    if (m_stopLoopsWhenRemoved)
        m_removed = listen(rt::Event::REMOVED_FROM_STAGE, [weak = weakAs<ScriptedClip>()](rt::Event& e) {
            // The target check limits this to the clip's own removal: an event whose target is
            // another object must not end the loops.
            if (auto self = weak.lock(); self && e.target() == self.get()) {
                stopPour(*self);
                stopWater(*self);
            }
        });
    // The table counts frames from 1 and addFrameScript from 0, hence the minus one: an entry for
    // frame 1 goes to index 0. The weak pointer matters because the clip stores these scripts, and
    // a strong one would make the clip own itself.
    for (const auto& [frame, script] : m_scripts)
        addFrameScript(frame - 1, [weak = weakAs<ScriptedClip>(), script = script] {
            if (auto self = weak.lock())
                script(*self);
        });
}

// --- Cover ---

void 元件2copy1_699::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<元件2copy1_699>();
    // Indexes 0, 1 and 3 are frames 1, 2 and 4. The clip rests on frame 1 until other code plays
    // it, then passes the rate check on its way to the stop on frame 4.
    addFrameScript(0, [weak] {
        if (auto self = weak.lock())
            self->stop();
    });
    addFrameScript(1, [weak] {
        if (auto self = weak.lock())
            self->rateCheck();
    });
    addFrameScript(3, [weak] {
        if (auto self = weak.lock()) {
            self->stop();
            self->armPlay();
        }
    });
}

void 元件2copy1_699::rateCheck()
{
    auto* root = shell::rootMain(this);
    if (!root)
        return;
    const auto& rateBox = root->rateBox();
    // The dialog depends on ad support as well as on the rating conditions. The event counter goes
    // up after the conditions are tested, so this visit counts from the next check on.
    if (root->adMob() && root->adMob()->isSupported() && rateBox) {
        if (rateBox->areRatingConditionsMet() && !rateBox->didRateCurrentVersion())
            rateBox->showRatingDialog();
        rateBox->incrementEventCounter();
    }
    // The count is raised before it is tested: from 0 it becomes 1 and the button stays hidden,
    // and on the next pass it becomes 2 and the button shows unless this version was rated.
    root->setCountPlay(root->countPlay() + 1);
    if (rateBox)
        if (auto* button = getChildByName("rateus_btn"))
            button->setVisible(root->countPlay() > 1 && !rateBox->didRateCurrentVersion());
}

void 元件2copy1_699::armPlay()
{
    // Play is armed on the frame where the cover stops. The key names the clip and the handler,
    // which identifies this registration on the button.
    if (auto* play = getChildByName("btnPlay1"))
        play->addEventListener(rt::MouseEvent::CLICK, {this, "playButfunc1"},
                               [weak = weakAs<元件2copy1_699>()](rt::Event&) {
                                   if (auto self = weak.lock())
                                       self->playButfunc1();
                               });
}

void 元件2copy1_699::playButfunc1()
{
    // The result is ignored on purpose of flow: whether the ad was shown, failed or was not
    // available, the player goes on to the level.
    auto done = [weak = weakAs<元件2copy1_699>()](bool) {
        if (auto self = weak.lock())
            self->playHdCover();
    };
    // Without a root there is nobody to ask for an ad, so the same continuation runs at once.
    if (auto* root = shell::rootMain(this))
        services::runAdIdiom(*root, services::AdKind::Interstitial, {this, "playHdCover"}, done);
    else
        done(false);
}

void 元件2copy1_699::playHdCover()
{
    // With no mode found nothing happens and the cover stays up.
    if (auto* g = storyGame(this)) {
        g->gotoAndStop("level1");
        g->stop();
    }
}

void ReplayAnim::afterCreate()
{
    MovieClip::afterCreate();
    // The script stays on the stop frame, so a replay stops there again. The armed flag is never
    // lowered, which is why presses also work during a replay.
    addFrameScript(m_stopFrame - 1, [weak = weakAs<ReplayAnim>()] {
        auto self = weak.lock();
        if (!self)
            return;
        self->stop();
        self->m_armed = true;
    });
    // `play1` is looked up once, at creation, so it has to be in the clip by then; without it the
    // animation plays but cannot be replayed.
    if (auto* play = getChildByName("play1"))
        m_press = play->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<ReplayAnim>()](rt::Event&) {
            if (auto self = weak.lock(); self && self->m_armed)
                self->gotoAndPlay(2);
        });
}

StoryPraiseMc::StoryPraiseMc()
    : CaptionClip({"txt", 2, localization::RootThrough::OwnRoot, false,
                   {{1, localization::LocalizationGAMETITLE::IDS_TR_AWESOME, true},
                    {2, localization::LocalizationGAMETITLE::IDS_TR_EXCELLENT, true},
                    {3, localization::LocalizationGAMETITLE::IDS_TR_AMAZING, true},
                    {4, localization::LocalizationGAMETITLE::IDS_TR_FABULOUS, true},
                    {5, localization::LocalizationGAMETITLE::IDS_TR_FANTASTIC, true},
                    {6, localization::LocalizationGAMETITLE::IDS_TR_GREAT_JOB, true},
                    {7, nullptr, true}}})
{
}

namespace {
// The constant exists for its initialiser, which runs the registrations at program start, before a
// clip can be asked for by name. The names are lookup keys and must match the ones used to create
// the clips.
const bool s_registered = [] {
    auto& registry = rt::ClassRegistry::instance();
    registry.add("元件2copy1_699", [] { return rt::make<元件2copy1_699>(); });
    registry.add("StoryPraiseMc", [] { return rt::make<StoryPraiseMc>(); });
    // Five animations share one class and differ only in the frame they stop on.
    for (const auto& [name, stopFrame] : {std::pair<const char*, int>{"_43y34y4y_326", 46}, {"_3232335copy2_334", 30},
                                          {"_3232335copy4_336", 19}, {"_3232335copy8_424", 20}, {"_3232335copy7_674", 50}})
        registry.add(name, [stopFrame = stopFrame] { return rt::make<ReplayAnim>(stopFrame); });
    add("Symbol7_767", {{1, [](ScriptedClip& c) {
                             chef(c);
                             for (int j = 1; j <= 10; ++j)
                                 if (auto* thing = c.getChildByName("thing" + std::to_string(j)))
                                     thing->setVisible(false);
                         }}});
    add("Symbol72_741", {{1, chef}});
    // The bag picture is set on frame 2 and again on 14, so it follows a purchase count that
    // changes in between.
    add("Symbol71_765", {{1, stopIt()}, {2, bagItem}, {4, cue(&GameMain::cutsound)}, {14, bagItem}, {15, stopIt()}});
    // Frame 1 calls stopDryer whenever it is entered, so sending the clip back to its rest frame
    // also ends what frames 11 and 15 started.
    add("dragccd2_853", {{1, [](ScriptedClip& c) {
                              c.stop();
                              withGame(c, &GameMain::stopDryer);
                          }},
                         {11, cue(&GameMain::dryersound)},
                         {15, cue(&GameMain::dryersound)}});
    add("元件19_420", {{5, cue(&GameMain::panelsound)}, {18, stopIt()}});
    add("元件2a_288", {{2, cue(&GameMain::creamSound)}, {21, cue(&GameMain::creamSound)}});
    add("dustbin_831", binScripts());
    add("Step1Main", {{19, cue(&GameMain::panelsound)}});
    add("元件10_299", {{6, cue(&GameMain::panelsound)}});
    add("元件11_301", {{10, cue(&GameMain::panelsound)}});
    add("元件12_303", {{27, stopCue(&GameMain::panelsound)}});
    add("元件16_310", cues({6, 18, 31, 46, 59, 73, 85, 100, 116, 129}, &GameMain::spraySound,
                          {{153, cue(&GameMain::creamSound)}, {175, stopIt()}}));
    add("元件35_353", cues({54, 116, 178}, &GameMain::panelsound));
    // The pan's places: patties on b1 and b2, buns on d1 and d2.
    add("StoryPanSpot", {{1, [](ScriptedClip& c) {
                              // rfind with position 0 is a test for the start of the name: `d1`
                              // moves on to frame 2, while `b1` stays on frame 1.
                              c.stop();
                              if (c.name().rfind("d", 0) == 0)
                                  c.gotoAndStop(2);
                          }}});
    // Registered without add(), because add() builds clips without the second argument, and this
    // one has to end the pour and water sounds if it leaves the stage before its own frames 44 and
    // 399 do so.
    rt::ClassRegistry::instance().add("元件45_364", [] {
        auto scripts = cues({119, 131, 202, 214, 296, 308, 379, 391}, &GameMain::panelsound,
                            {{10, cue(&GameMain::mix1sound)},
                             {44, [](ScriptedClip& c) {
                                  stopPour(c);
                                  withGame(c, &GameMain::heatSound);
                              }},
                             {399, stopWater}});
        return rt::make<ScriptedClip>(scripts, true);
    });
    // Three sounds spread over one long timeline, each with its own list of frames, joined into a
    // single table.
    add("元件57_384", join(join(cues({2, 3, 53, 54, 85, 137, 151, 152, 202, 203, 234, 286}, &GameMain::rollsoundCue),
                                cues({6, 140, 154, 289}, &GameMain::panelsound)),
                           cues({15, 56, 87, 106, 164, 206, 236, 258}, &GameMain::creamSound)));
    {
        Scripts main{{1, [](ScriptedClip& c) { mainFrame(c, true); }}};
        for (int f = 2; f <= 10; ++f)
            main.push_back({f, [](ScriptedClip& c) { mainFrame(c, false); }});
        add("Main_252", main);
    }
    add("Symbol21copy_835", stripScripts(50));
    add("Symbol21copy2_836", stripScripts(100));
    add("Symbol21copy3_837", stripScripts(150));
    add("Symbol21copy4_838", stripScripts(200));
    add("d5_825", sprayScripts(12, stopCue(&GameMain::L3_Fun7)));
    add("d6_826", sprayScripts(11, stopCue(&GameMain::L3_Fun7)));
    // Unlike d5 and d6, this one calls the mode a second after the stop, and with L3_Fun4.
    add("d7_827", sprayScripts(11, stopThenLater(&GameMain::L3_Fun4, 1000)));
    // Three sections, ending on frames 3, 33 and 61. The clip waits at each stop until other code
    // plays it on, while the delayed call tells the mode that the section is over.
    add("Symbol4_793", {{1, stopIt()},
                        {3, stopThenLater(&GameMain::L3_Fun10, 500)},
                        {4, cue(&GameMain::creamSound)},
                        {24, cue(&GameMain::creamSound)},
                        {33, stopThenLater(&GameMain::L3_Fun11, 500)},
                        {43, cue(&GameMain::creamSound)},
                        {61, stopThenLater(&GameMain::L3_Fun8, 1000)}});
    return true;
}();
} // namespace

} // namespace story
