// The ad manager over the fake ad network, inside a running shell.
#include "game/boot/BootUp.h"
#include "game/com/nnetwork/NNetwork.h"
#include "game/com/privacy/PrivacyPolicy.h"
#include "game/services/AdIdiom.h"
#include "game/services/AdMobAsV3.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/testing/FakeAdNetwork.h"
#include "runtime/testing/FakeReachability.h"
#include "tests/game/shell/ShellFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using services::AdMobAsV3;
using shelltest::Shell;
using testing::ElementsAre;
using testing::IsEmpty;

// An event type missing from this list goes unrecorded, so the exact sequences expected below
// speak for these types alone.
constexpr const char* kTypes[] = {
    AdMobAsV3::FAILED_LOAD,          AdMobAsV3::SCREEN_PRESENTED,      AdMobAsV3::SCREEN_DISMISSED,
    AdMobAsV3::TIMER_ENDED,          AdMobAsV3::REWARDED_RECEIVED,     AdMobAsV3::REWARDED_OPENED,
    AdMobAsV3::REWARDED_REWARDED,    AdMobAsV3::REWARDED_CLOSED,       AdMobAsV3::REWARDED_INT_FAILED_LOAD,
    AdMobAsV3::DESTROY_BANNER,       AdMobAsV3::ACTIVATE_ON,
};

// Every event of the manager, in order; DESTROY_BANNER only when asked for.
struct Recorder {
    // The callbacks capture this object and append to its vector, so a Recorder has to stay where
    // it was built; a copy or a moved one would leave them writing to the old address.
    explicit Recorder(AdMobAsV3& ads, bool banner = false)
    {
        for (const char* type : kTypes) {
            // Converted to a string first, because comparing two char pointers would compare
            // addresses rather than text.
            if (!banner && std::string(type) == AdMobAsV3::DESTROY_BANNER)
                continue;
            handles.push_back(ads.listen(type, [this, type](rt::Event&) { events.push_back(type); }));
        }
    }
    // Hands over what has been recorded so far and leaves the list empty, so each expectation
    // covers just the events since the previous take. A bare call throws the backlog away.
    std::vector<std::string> take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
    // Declared after the vector the callbacks write to, so the handles are destroyed before it.
    std::vector<rt::ListenerHandle> handles;
};

// The ids come back in the set-up and banner tests. The screen height of 1536 against a stage of
// 768 units gives the scale of 0.5 that the banner geometry is worked out with.
nlohmann::json adSettings()
{
    return {{"build", {{"ads", {{"androidInterstitialId", "int-id"}, {"androidRewardId", "reward-id"},
                                {"androidBannerId", "banner-id"}}}}},
            {"device", {{"screenHeight", 1536}}}};
}

// Brings a shell with ad support to the home page and keeps plain pointers to the manager and to
// its two full-screen ads, so a test can script the fake network on one side and watch the
// manager's events on the other. Time passes when a test steps the harness, at about 33 ms a
// frame; whatever is expected without a step in between has to happen inside the call itself.
class AdMobTest : public testing::Test {
protected:
    AdMobTest() : s(options()) {}
    // Static because it runs in the constructor's initialiser list, before the shell member
    // exists.
    static shelltest::ShellOptions options()
    {
        shelltest::ShellOptions o;
        o.adsSupported = true;
        o.settings = adSettings();
        return o;
    }
    void SetUp() override
    {
        // The show counter is static and some tests push it to the cap, so the manager's static
        // state is reset both before and after each test.
        AdMobAsV3::resetForTests();
        // Has to be in place before the home page is reached: the lookup below expects the reward
        // slot to have been created as a rewarded interstitial.
        AdMobAsV3::rewardOverwriteByInterstitial = true;
        s.toHomePage();
        s.harness.step(2);
        // The three pointers do not own what they point to; they are good as long as the shell
        // member lives, which is the whole test.
        ads = s.root->adMob().get();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(s.fakes.ads->initialised);
        interstitial = s.fakes.ads->last(rt::AdFormat::Interstitial).get();
        reward = s.fakes.ads->last(rt::AdFormat::RewardedInterstitial).get();
        ASSERT_NE(interstitial, nullptr);
        ASSERT_NE(reward, nullptr);
    }
    // Runs while the shell still exists, since members are destroyed after TearDown.
    void TearDown() override { AdMobAsV3::resetForTests(); }

    // Pretends the last activation was `ms` ago.
    void activatedAgo(std::int64_t ms) { ads->timerLastActivate = rt::getTimer() - ms; }
    rt::DisplayObject* onStage(std::string_view name) { return s.harness.stage().getChildByName(name); }
    int stageChildren() { return s.harness.stage().numChildren(); }

    Shell s;
    AdMobAsV3* ads = nullptr;
    rt::testing::FakeFullScreenAd* interstitial = nullptr;
    rt::testing::FakeFullScreenAd* reward = nullptr;
};

// Does nothing of its own: it checks what SetUp left behind. One load for each slot shows that the
// preloads happened once, without a show having been asked for.
TEST_F(AdMobTest, SetUpMakesTheAdsAndPreloads)
{
    EXPECT_EQ(interstitial->adUnitId(), "int-id");
    EXPECT_EQ(interstitial->count("load"), 1);
    EXPECT_EQ(reward->adUnitId(), "reward-id");
    EXPECT_EQ(reward->count("load"), 1);
    EXPECT_TRUE(ads->didRewardAdLoaded());
    EXPECT_TRUE(s.harness.log().contains("[AdMob] Init AdMob..."));
    EXPECT_TRUE(s.harness.log().contains("[AdMob] initialisedHandler() called [interstitial support] : true id: int-id"));
}

// Calls the direct show, without a loading screen, once per row. The wait since the last
// activation is a strict limit: 7001 ms shows the ad and 7000 ms does not. A refusal must still
// answer with FAILED_LOAD and must leave both the show count and the static counter as they were.
TEST_F(AdMobTest, DirectInterstitialGuards)
{
    const struct {
        const char* name;
        bool loaded;
        std::int64_t sinceActivation;
        bool adsOn;
        bool shown;
    } rows[] = {
        {"loaded, 7001 ms after the activation", true, 7001, true, true},
        {"exactly 7000 ms", true, 7000, true, false},
        {"nothing loaded", false, 9000, true, false},
        {"app inactive", true, 9000, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        interstitial->loaded = row.loaded;
        activatedAgo(row.sinceActivation);
        ads->showAds = row.adsOn;
        // Both counters are compared as differences, because the rows share one manager and the
        // first row already raises them.
        const int before = AdMobAsV3::interstialShowedUp;
        const int shows = interstitial->count("show");
        Recorder r(*ads);
        ads->showInterstitialAd(false);
        // Two frames are enough for the fake to present and dismiss the ad.
        s.harness.step(2);
        ads->showAds = true;
        if (row.shown) {
            EXPECT_EQ(interstitial->count("show"), shows + 1);
            EXPECT_EQ(AdMobAsV3::interstialShowedUp, before + 1);
            EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::SCREEN_PRESENTED, AdMobAsV3::SCREEN_DISMISSED));
        } else {
            EXPECT_EQ(interstitial->count("show"), shows);
            EXPECT_EQ(AdMobAsV3::interstialShowedUp, before);
            EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD));
        }
        s.harness.step(120);   // Cover gone.
    }
}

// The events are taken without stepping a frame, so the refusal has to come from within the call.
// Although a loading screen was asked for, no clip may reach the stage.
TEST_F(AdMobTest, UnsupportedInterstitialsFailAtOnce)
{
    s.fakes.ads->unsupportedFormats.push_back(rt::AdFormat::Interstitial);
    Recorder r(*ads);
    ads->showInterstitialAd(true);
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD));
    EXPECT_EQ(onStage("loadingMessageAd"), nullptr);
    EXPECT_TRUE(s.harness.log().contains("[AdMob] Interstitials not supported"));
}

// The loading screen lasts 90 active frames: 45 of them put the bar at 45 / 90 = 0.5. The pause
// adds nothing, the activation makes 46, 43 more make 89 with no event yet, and the next frame
// reaches 90 and reports the failure. FAILED_LOAD comes before TIMER_ENDED.
TEST_F(AdMobTest, LoadingScreenCountsActiveFramesThenFailsWithNothingLoaded)
{
    interstitial->loaded = false;
    Recorder r(*ads);
    ads->showInterstitialAd(true);
    auto* clip = dynamic_cast<rt::MovieClip*>(onStage("loadingMessageAd"));
    ASSERT_NE(clip, nullptr);
    // The clip has to be the topmost child, or the game would be drawn over it.
    EXPECT_EQ(s.harness.stage().getChildAt(stageChildren() - 1), clip);
    s.harness.step(45);
    auto* bar = s.harness.find("loadingMessageAd.progress_bar.bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->scaleX(), 0.5, 1e-9);
    s.harness.deactivate();
    s.harness.step(30);   // Paused: nothing counted.
    EXPECT_NEAR(bar->scaleX(), 0.5, 1e-9);
    s.harness.activate();   // Its frame counts again: 46.
    // Discards what the pause and the activation sent, such as ACTIVATE_ON, so that the empty list
    // expected next speaks for frames 47 to 89.
    r.take();
    s.harness.step(43);
    EXPECT_THAT(r.take(), IsEmpty());
    s.harness.step(1);
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD, AdMobAsV3::TIMER_ENDED));
    EXPECT_NE(onStage("loadingMessageAd"), nullptr);
    s.harness.step(33);   // 900 ms fade delay, then 100 ms of fade.
    EXPECT_EQ(onStage("loadingMessageAd"), nullptr);
}

// Follows one show from the loading screen to the last clean-up. Holding the fake's show lets the
// test fire the shown and dismissed callbacks itself and look at the stage between them.
TEST_F(AdMobTest, LoadingScreenShowsALoadedAdThenFadesBackOnItsOwnTimeline)
{
    interstitial->script.show = rt::testing::FakeShow::Held;
    activatedAgo(100000);
    Recorder r(*ads);
    ads->showInterstitialAd(true);
    // The 90th frame ends the loading screen and asks the ad to show; the preloader stays up
    // because no callback has arrived yet.
    s.harness.step(90);
    EXPECT_EQ(interstitial->count("show"), 1);
    EXPECT_TRUE(s.root->preloaderActive());
    interstitial->fireShown();
    // Once the ad is shown, the topmost child is a plain shape laid over everything, and the
    // progress bar beneath it is hidden.
    auto* cover = s.harness.stage().getChildAt(stageChildren() - 1);
    EXPECT_EQ(cover->className(), "Shape");
    EXPECT_FALSE(s.harness.find("loadingMessageAd.progress_bar")->visible());

    interstitial->fireDismissed();
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::SCREEN_PRESENTED, AdMobAsV3::SCREEN_DISMISSED));
    // The first load was the one made during SetUp.
    EXPECT_EQ(interstitial->count("load"), 2);   // The next one is preloaded.
    // Both removals are measured from here: the clip leaves after about 1 s (900 ms delay and 100
    // ms fade) and the cover after about 2 s. The tolerances allow for a few frames of rounding.
    const auto dismissedAt = rt::getTimer();
    auto gone = [&](const rt::DisplayObject* o) { return o->stage() == nullptr; };
    s.harness.stepUntil([&] { return onStage("loadingMessageAd") == nullptr; }, 60);
    EXPECT_NEAR(double(rt::getTimer() - dismissedAt), 1000, 120);   // Timers fire on frames of 33 ms.
    s.harness.stepUntil([&] { return gone(cover); }, 60);
    EXPECT_NEAR(double(rt::getTimer() - dismissedAt), 2000, 150);
    s.harness.step(70);   // The safety close at 2.9 s finds no cover.
    EXPECT_TRUE(s.harness.log().contains("[AdMob] forcing close"));
    EXPECT_TRUE(s.harness.log().contains("[AdMob] transitionRec doesnt exist"));
}

// Both screens use the same clip name, so a late timer of the first could remove the second. 30
// and then 80 frames after the dismissal come to roughly 3.6 s, past the first screen's close at
// 2.9 s. The second screen has by then run 80 of its 90 frames, so its own ending cannot be what
// is observed.
TEST_F(AdMobTest, SecondShowSoonAfterADismissalKeepsItsOwnClip)
{
    activatedAgo(100000);
    ads->showInterstitialAd(true);
    s.harness.step(92);   // Shown and dismissed by the fake.
    // The dismissal may have preloaded another ad; without one, the second screen is just a
    // running countdown.
    interstitial->loaded = false;
    s.harness.step(30);   // 1 s after the dismissal.
    ads->showInterstitialAd(true);
    auto* second = onStage("loadingMessageAd");
    ASSERT_NE(second, nullptr);
    s.harness.step(80);   // Past the first screen's safety close at 2.9 s.
    EXPECT_EQ(onStage("loadingMessageAd"), second);
    EXPECT_EQ(second->alpha(), 1);
}

// A failed show has to undo the loading screen completely. The child count equal to the one before
// the call proves that neither the clip nor a cover stays behind, and a single FAILED_LOAD is sent
// without TIMER_ENDED.
TEST_F(AdMobTest, FailureToShowRemovesTheClipWithoutACover)
{
    interstitial->script.show = rt::testing::FakeShow::FailedToShow;
    activatedAgo(100000);
    Recorder r(*ads);
    const int before = stageChildren();
    ads->showInterstitialAd(true);
    s.harness.step(92);
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD));
    EXPECT_EQ(onStage("loadingMessageAd"), nullptr);
    EXPECT_EQ(stageChildren(), before);
}

TEST_F(AdMobTest, CapRefusesTheEighthPreloadAndTheNinthShow)
{
    // One below the cap: this show is still allowed and brings the counter to 8. The preload that
    // follows the dismissal is then refused, which explains the FAILED_LOAD after
    // SCREEN_DISMISSED.
    AdMobAsV3::interstialShowedUp = 7;
    activatedAgo(100000);
    Recorder r(*ads);
    ads->showInterstitialAd(true);
    s.harness.step(92);
    EXPECT_EQ(AdMobAsV3::interstialShowedUp, 8);
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::SCREEN_PRESENTED, AdMobAsV3::SCREEN_DISMISSED,
                                      AdMobAsV3::FAILED_LOAD));
    EXPECT_TRUE(s.harness.log().contains("[AdMob] reached Maximum Interstitial Limit"));
    // Lets the cover and the delayed close of the first show finish before the second begins.
    s.harness.step(120);
    interstitial->loaded = false;   // Nothing could be loaded past the cap.
    ads->showInterstitialAd(true);
    s.harness.step(90);
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD, AdMobAsV3::TIMER_ENDED));
}

// Three waits without a loading screen, run in order on one manager. The second argument is the
// number of ticks, about one second each, to wait for an ad.
TEST_F(AdMobTest, WaitMode)
{
    {
        SCOPED_TRACE("four ticks without fill");
        interstitial->loaded = false;
        // With the load held, the network answers neither way, so the events seen here come from
        // the wait running out. The setting stays in force for the blocks that follow.
        interstitial->script.load = rt::testing::FakeLoad::Held;
        Recorder r(*ads);
        ads->loadInterstitialAd(false, 4);
        // 118 frames are about 3.9 s, just short of the fourth tick; the 4 frames after that carry
        // the clock past 4 s.
        s.harness.step(3 * 30 + 28);
        EXPECT_THAT(r.take(), IsEmpty());
        s.harness.step(4);
        EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD, AdMobAsV3::TIMER_ENDED));
        EXPECT_TRUE(s.harness.log().contains("[AdMob] Timer interstitial ended"));
    }
    {
        SCOPED_TRACE("a ready ad: one tick after 3000 ms");
        interstitial->loaded = true;
        activatedAgo(100000);
        const int shows = interstitial->count("show");
        ads->loadInterstitialAd(false, 0);
        // 88 frames are about 2904 ms, still under 3000; 4 more make about 3036 ms and the ad is
        // shown.
        s.harness.step(88);
        EXPECT_EQ(interstitial->count("show"), shows);
        s.harness.step(4);
        EXPECT_EQ(interstitial->count("show"), shows + 1);
        // Clears what the show left on screen before the next block starts.
        s.harness.step(120);
    }
    {
        SCOPED_TRACE("an activation ends the wait");
        interstitial->loaded = false;
        Recorder r(*ads);
        ads->loadInterstitialAd(false, 10);
        // Ten frames are far less than one tick, so the ending seen below can come only from the
        // activation. The wait reports its end first and ACTIVATE_ON follows.
        s.harness.step(10);
        s.harness.deactivate();
        s.harness.activate();
        EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD, AdMobAsV3::TIMER_ENDED, AdMobAsV3::ACTIVATE_ON));
    }
}

// The blocks depend on their order: each starts from the reward flag and the timer the previous
// one left. As for interstitials the limit is strict, but at 2000 ms instead of 7000.
TEST_F(AdMobTest, RewardGuardsAndFlag)
{
    {
        SCOPED_TRACE("2000 ms after the activation: refused");
        activatedAgo(2000);
        Recorder r(*ads);
        ads->showRewardAd();
        EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD));
        EXPECT_FALSE(ads->didReceiveReward());
    }
    {
        SCOPED_TRACE("2001 ms: shown and earned");
        activatedAgo(2001);
        Recorder r(*ads);
        ads->showRewardAd();
        s.harness.step(2);
        // REWARDED_RECEIVED closes the sequence even when the player earned nothing, as the
        // skipped case further down shows. Code that grants something must ask didReceiveReward()
        // and not rely on that event.
        EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::REWARDED_OPENED, AdMobAsV3::REWARDED_REWARDED,
                                          AdMobAsV3::REWARDED_CLOSED, AdMobAsV3::REWARDED_RECEIVED));
        EXPECT_TRUE(ads->didReceiveReward());
    }
    {
        // Starts with the flag still true from the block above, so it proves that a refused
        // request clears an old reward. Otherwise one viewing could be paid out twice.
        SCOPED_TRACE("then nothing loaded: false again");
        reward->loaded = false;
        Recorder r(*ads);
        ads->showRewardAd();
        EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD));
        EXPECT_FALSE(ads->didReceiveReward());
    }
    {
        SCOPED_TRACE("skipped: closed without the reward");
        reward->loaded = true;
        reward->script.earnReward = false;
        Recorder r(*ads);
        ads->showRewardAd();
        s.harness.step(2);
        EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::REWARDED_OPENED, AdMobAsV3::REWARDED_CLOSED,
                                          AdMobAsV3::REWARDED_RECEIVED));
        EXPECT_FALSE(ads->didReceiveReward());
    }
    {
        SCOPED_TRACE("app inactive: refused with an answer");
        reward->loaded = true;
        ads->showAds = false;
        Recorder r(*ads);
        ads->showRewardAd();
        // The refusal is still announced, because a caller waiting for an event would otherwise
        // hang.
        EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::FAILED_LOAD));
        ads->showAds = true;
    }
}

// Fires the reward callback without a show, just to raise the flag. A load error then lowers it
// and is reported under its own type, not as FAILED_LOAD, so listeners for a failed request are
// not triggered by it.
TEST_F(AdMobTest, RewardSlotLoadErrorClearsTheSlotFlag)
{
    reward->fireReward();
    ASSERT_TRUE(ads->didReceiveReward());
    Recorder r(*ads);
    reward->fireFailedToLoad();
    EXPECT_FALSE(ads->didReceiveReward());
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::REWARDED_INT_FAILED_LOAD));
}

// No frame is stepped, so the whole exchange happens inside runAdIdiom. The child count taken in
// the callback is one lower than the count afterwards, which proves that the caller is completed
// first and the dialog added second. The preloader is already down when the callback runs.
TEST_F(AdMobTest, OfflineRewardCompletesTheCallerBeforeTheDialog)
{
    reward->loaded = false;
    s.fakes.reachability->supported = true;
    s.fakes.reachability->reachable = false;
    int childrenAtCompletion = -1;
    int completions = 0;
    services::runAdIdiom(*s.root, services::AdKind::Reward, {this, "reward"}, [&](bool granted) {
        ++completions;
        EXPECT_FALSE(granted);
        childrenAtCompletion = stageChildren();
        EXPECT_FALSE(s.root->preloaderActive());
    });
    EXPECT_EQ(completions, 1);
    EXPECT_NE(com::nnetwork::NNetwork::INS, nullptr);
    EXPECT_EQ(stageChildren(), childrenAtCompletion + 1);   // The dialog came after.
}

// A reward is held open while an unrelated interstitial load fails. Had the pending request
// listened to that failure, the caller would be told there was no reward before the ad even
// opened. It must complete once, on the dismissal, with the reward granted.
TEST_F(AdMobTest, BackgroundLoadFailureDoesNotCompleteAPendingReward)
{
    activatedAgo(100000);
    reward->script.show = rt::testing::FakeShow::Held;
    int completions = 0;
    bool granted = false;
    services::runAdIdiom(*s.root, services::AdKind::Reward, {this, "reward"}, [&](bool g) {
        ++completions;
        granted = g;
    });
    // At the cap the load is refused straight away, so the failure arrives while the reward is
    // pending.
    AdMobAsV3::interstialShowedUp = AdMobAsV3::interstialShowedUpMax;
    ads->loadInterstitialAd(false, 0, true);   // The connectivity watcher's reload, refused at the cap.
    EXPECT_EQ(completions, 0);
    reward->fireShown();
    reward->fireReward();
    reward->fireDismissed();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(granted);
    EXPECT_FALSE(s.root->preloaderActive());
}

// One event completes the request, yet both listeners must go. A FAILED_LOAD listener left behind
// would call the callback again at the next failed load. The owner and name pair passed in is also
// the key by which the listeners are looked up.
TEST_F(AdMobTest, IdiomUnmutesAndRemovesBothListeners)
{
    activatedAgo(100000);
    int completions = 0;
    services::runAdIdiom(*s.root, services::AdKind::Interstitial, {this, "inter"}, [&](bool) { ++completions; });
    EXPECT_TRUE(s.root->preloaderActive());
    // 90 frames of loading screen and 2 for the fake to show and dismiss the ad.
    s.harness.step(92);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.root->preloaderActive());
    EXPECT_FALSE(ads->hasListener(AdMobAsV3::SCREEN_DISMISSED, {this, "inter"}));
    EXPECT_FALSE(ads->hasListener(AdMobAsV3::FAILED_LOAD, {this, "inter"}));
}

// Checks the two strips drawn with the banner, then the delayed and the immediate way of
// destroying it.
TEST_F(AdMobTest, BannerStripsAndDelayedDestroy)
{
    ASSERT_EQ(s.fakes.ads->banners.size(), 1u);
    auto banner = s.fakes.ads->banners.back();
    EXPECT_EQ(banner->adUnitId(), "banner-id");
    ads->showAdBottom();
    s.harness.step(2);
    ASSERT_TRUE(banner->loaded);
    // 768 stage units over 1536 screen pixels: m = 0.5; (100 + 16) * 0.5 and 8 * 0.5.
    auto* top = s.harness.stage().getChildAt(stageChildren() - 1);
    // The lower strip is 58 high and starts at 768 - 58 = 710; the thin one rests on it, from 706
    // to 710.
    auto* below = s.harness.stage().getChildAt(stageChildren() - 2);
    EXPECT_DOUBLE_EQ(top->height(), 4);
    EXPECT_DOUBLE_EQ(top->y(), 768 - 58 - 4);
    EXPECT_DOUBLE_EQ(below->height(), 58);
    EXPECT_DOUBLE_EQ(below->y(), 768 - 58);

    Recorder r(*ads, true);
    ads->timerHandlerEndDestroyBannerStart(1000);
    // 29 frames are about 957 ms, so the delay of 1000 ms has not run out; two more frames pass
    // it.
    s.harness.step(29);
    EXPECT_THAT(r.take(), IsEmpty());
    s.harness.step(2);
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::TIMER_ENDED, AdMobAsV3::DESTROY_BANNER));
    EXPECT_TRUE(banner->destroyed);
    EXPECT_EQ(top->stage(), nullptr);

    // One millisecond under the minimum, so no timer starts: DESTROY_BANNER is sent within the
    // call and TIMER_ENDED is absent.
    ads->timerHandlerEndDestroyBannerStart(999);
    EXPECT_THAT(r.take(), ElementsAre(AdMobAsV3::DESTROY_BANNER));
    EXPECT_TRUE(s.harness.log().contains("[AdMob] failed starting timerHandlerEndDestroyBannerStart function because "
                                         "the delay is below 1 second"));
    const int children = stageChildren();
    ads->setVisibility(true);   // No view any more.
    EXPECT_EQ(stageChildren(), children);
    EXPECT_TRUE(s.harness.log().contains("[AdMob] cant change visibility - do you have an ad loaded?"));
}

} // namespace

namespace {

// Writes into the policy singleton directly; the next ad request already reflects the new value.
void setConsent(const std::string& name, const com::privacy::MaybeValue& value)
{
    com::privacy::PrivacyPolicy::INS().setGlobalValue(name, value);
}

// The rows must keep their order, since the content rating carries over: an empty rating keeps the
// last one, first the initial T and later the PG set one row before. An unknown rating does not
// keep it but becomes Unspecified.
TEST_F(AdMobTest, RequestSettingsFollowTheConsentAtEveryLoad)
{
    const struct {
        const char* name;
        std::string rating;
        int coppaWr, funding, skipFunding;
        rt::MaxAdContentRating expectedRating;
        bool npa;
        const char* line;
    } rows[] = {
        {"rating unset keeps T, old consent set-up", "", 0, 0, 0, rt::MaxAdContentRating::T, true,
         "NPA Old Consent Setup"},
        {"PG", "PG", 0, 0, 0, rt::MaxAdContentRating::PG, true, "NPA Old Consent Setup"},
        {"then \"\" keeps PG", "", 0, 0, 0, rt::MaxAdContentRating::PG, true, "NPA Old Consent Setup"},
        {"X gives unspecified", "X", 0, 0, 0, rt::MaxAdContentRating::Unspecified, true, "NPA Old Consent Setup"},
        {"world NPA", "G", 1, 0, 0, rt::MaxAdContentRating::G, true, "NPA served for world"},
        {"funding choice, not skipped: normal", "MA", 0, 1, 0, rt::MaxAdContentRating::MA, false,
         "normal ads served"},
        {"funding choice skipped: NPA", "T", 0, 1, 1, rt::MaxAdContentRating::T, true, "NPA Old Consent Setup"},
    };
    ASSERT_FALSE(boot::BootUp::instance().isIBA());
    // With both age flags off, the personalisation outcome depends on the values in the row.
    setConsent("int_coppa_eu", 0);
    setConsent("int_coppa", 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setConsent("str_content_rating", row.rating);
        setConsent("int_coppa_wr", row.coppaWr);
        setConsent("int_fundingchoice", row.funding);
        setConsent("int_skip_fundingchoice", row.skipFunding);
        // Without this a loaded ad would make the request unnecessary, and there would be no new
        // configuration to inspect.
        interstitial->loaded = false;
        const auto loads = interstitial->requests.size();
        // Several rows expect the same line, so its count has to rise by one; finding it in the
        // log would prove nothing.
        const int lines = s.harness.log().count(row.line);
        ads->loadInterstitialAd(false, 0, true);
        ASSERT_EQ(interstitial->requests.size(), loads + 1);
        EXPECT_EQ(interstitial->requests.back().nonPersonalisedAds, row.npa);
        const auto& configuration = s.fakes.ads->configurations.back();
        EXPECT_EQ(configuration.maxAdContentRating, row.expectedRating);
        EXPECT_EQ(s.harness.log().count(row.line), lines + 1);
    }
}

// With both flags set, only the under-age tag is sent and the child-directed one stays unset.
// After the first flag is dropped the child-directed tag appears as well, while the under-age tag
// remains although its consent value is now 0.
TEST_F(AdMobTest, UnderAgeTagWinsOverChildDirectedAndStaysForTheRun)
{
    // The built-in consent marks both; the start's preload was the first request.
    ASSERT_TRUE(boot::BootUp::instance().isCoppaEU());
    ASSERT_TRUE(boot::BootUp::instance().isCoppa());
    auto configuration = s.fakes.ads->configurations.front();
    EXPECT_EQ(configuration.tagForUnderAgeOfConsent, std::optional<bool>(true));
    EXPECT_FALSE(configuration.tagForChildDirectedTreatment.has_value());
    EXPECT_TRUE(s.harness.log().contains("[AdMob] tag for under age for consent ads served"));

    setConsent("int_coppa_eu", 0);
    interstitial->loaded = false;
    ads->loadInterstitialAd(false, 0, true);
    configuration = s.fakes.ads->configurations.back();
    EXPECT_EQ(configuration.tagForUnderAgeOfConsent, std::optional<bool>(true));
    EXPECT_EQ(configuration.tagForChildDirectedTreatment, std::optional<bool>(true));
}

} // namespace

namespace {

struct Reloads {
    int preloads, rewardLoads;
};

// Adds a before-and-after count of loads, so a test can tell how many reloads a change of
// connectivity caused. The ads must be emptied before the first count is taken.
class WatcherTest : public AdMobTest {
protected:
    Reloads count() const
    {
        return {interstitial->count("load"), reward->count("load")};
    }
    // Nothing loaded, so that each reload asks the network.
    void emptyAds()
    {
        interstitial->loaded = false;
        reward->loaded = false;
        reward->fireShown();   // Clears the slot's loaded flag.
    }
    // Both slots have to grow by the same number; a reload that reached just one of them fails.
    static void expectAdded(const Reloads& before, const Reloads& after, int n)
    {
        EXPECT_EQ(after.preloads - before.preloads, n);
        EXPECT_EQ(after.rewardLoads - before.rewardLoads, n);
    }
};

// The reload happens inside the reachability callback, as no frame is stepped.
TEST_F(WatcherTest, NetworkBackInTheForegroundReloadsOnce)
{
    emptyAds();
    const auto before = count();
    s.fakes.reachability->setReachable(false);
    s.fakes.reachability->setReachable(true);
    expectAdded(before, count(), 1);
    EXPECT_EQ(s.harness.log().count("[NetworkInfoState] reload admob now"), 1);
}

// Two losses and returns while in the background must add up to one reload, made at the activation
// and not at the moment the network came back.
TEST_F(WatcherTest, NetworkBackInTheBackgroundWaitsForTheActivation)
{
    emptyAds();
    s.harness.deactivate();
    const auto before = count();
    for (int i = 0; i < 2; ++i) {
        s.fakes.reachability->setReachable(false);
        s.fakes.reachability->setReachable(true);
    }
    expectAdded(before, count(), 0);
    s.harness.activate();
    expectAdded(before, count(), 1);
    EXPECT_EQ(s.harness.log().count("[NetworkInfoState] reload admobActivateBackOn"), 1);
}

class OfflineStartTest : public WatcherTest {
protected:
    // Runs after the base class has built the shell but before SetUp walks to the home page, so
    // the start-up already finds the network down.
    OfflineStartTest() { s.fakes.reachability->reachable = false; }
};

// No loss is reported in this test: the offline start alone must be enough for the first return to
// count as a change.
TEST_F(OfflineStartTest, FirstReturnOfTheNetworkReloads)
{
    emptyAds();
    const auto before = count();
    s.fakes.reachability->setReachable(true);
    expectAdded(before, count(), 1);
}

} // namespace
