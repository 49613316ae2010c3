// The desktop's simulated ads: answers on the frame loop, a placeholder that the player
// closes, the reward before the dismissal.
#include "EventRecorder.h"

#include "runtime/core/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/plugins/AdNetwork.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

using testing::EventRecorder;
using testing::Harness;
using testing::HarnessOptions;

// Shared by the fixture and by the no-fill test, which adds one more setting before it builds its
// own harness.
HarnessOptions simulated()
{
    auto o = HarnessOptions::withoutLibrary();
    o.settings.set("plugins.ads.simulate", true);
    o.settings.set("plugins.ads.loadDelayMs", 100);
    return o;
}

const char* const kAdEvents[] = {AdEvent::LOADED, AdEvent::FAILED_TO_LOAD, AdEvent::SHOWN, AdEvent::FAILED_TO_SHOW,
                                 AdEvent::DISMISSED, AdEvent::REWARD};

// The order of the members matters: the plug-ins are installed into the harness's player, so h
// must be built first. Destruction runs the other way, so the recorder goes before the plug-ins
// and the plug-ins before the harness.
struct SimulatedAd : ::testing::Test {
    Harness h{simulated()};
    std::unique_ptr<Plugins> installed = installDesktopPlugins(h.player());
    EventRecorder events;
    double rewardAmount = 0;
    std::string rewardType;

    // Returns an ad that is ready to show, with its six event types watched and the LOADED event
    // already wiped from the record. It replaces events.onEvent, so a test that needs a handler of
    // its own must set it after this call.
    std::shared_ptr<FullScreenAd> loaded(AdFormat format)
    {
        auto ad = plugins().ads->createAd(format);
        EXPECT_TRUE(ad);
        for (const char* type : kAdEvents)
            events.watch(*ad, {type});
        // The recorder keeps only type names, so the reward's details have to be copied out while
        // the event is being delivered.
        events.onEvent = [this](Event& e) {
            if (e.type() == AdEvent::REWARD) {
                rewardType = static_cast<AdEvent&>(e).rewardType;
                rewardAmount = static_cast<AdEvent&>(e).rewardAmount;
            }
        };
        EXPECT_EQ(ad->load(AdRequest{}), std::nullopt);
        EXPECT_TRUE(h.stepUntil([&] { return ad->isLoaded(); }, 10));
        events.types.clear();
        return ad;
    }
};

// Without the simulate setting createAd gives null, and initialise() has no effect even after
// three frames.
TEST(DesktopAds, NotSupportedUnlessSimulated)
{
    Harness h{HarnessOptions::withoutLibrary()};
    auto installed = installDesktopPlugins(h.player());
    EXPECT_FALSE(plugins().ads->isSupported());
    EXPECT_FALSE(plugins().ads->createAd(AdFormat::Interstitial));
    plugins().ads->initialise();
    h.step(3);
    EXPECT_FALSE(plugins().ads->isInitialised());
}

TEST_F(SimulatedAd, InitialisesOnTheFrameLoop)
{
    // A recorder of its own, so that the network's event is kept apart from the events of an ad.
    EventRecorder init;
    init.watch(*plugins().ads, {AdNetwork::INITIALISED});
    plugins().ads->initialise();
    EXPECT_TRUE(init.types.empty());
    h.step();
    EXPECT_EQ(init.types, std::vector<std::string>{AdNetwork::INITIALISED});
}

TEST_F(SimulatedAd, LoadsAfterItsDelay)
{
    auto ad = plugins().ads->createAd(AdFormat::Interstitial);
    events.watch(*ad, {AdEvent::LOADED});
    // The due time is taken before load(), and the loop steps before it tests the clock. With
    // frames of 40 ms, say, the ad must still be unloaded at 40 and 80 and be loaded at 120, the
    // first frame at or past 100.
    const auto due = h.clock().nowMs() + 100;
    ASSERT_EQ(ad->load(AdRequest{}), std::nullopt);
    for (h.step(); h.clock().nowMs() < due; h.step())
        EXPECT_FALSE(ad->isLoaded()) << "at " << h.clock().nowMs() << " ms";
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(events.types, std::vector<std::string>{AdEvent::LOADED});
}

TEST_F(SimulatedAd, CloseAndSkipEndTheAd)
{
    // Closing a rewarded format earns the reward, and it must arrive before the dismissal.
    // Skipping ends the same format with no REWARD event, and an interstitial has none to give.
    const struct {
        AdFormat format;
        const char* button;
        std::vector<std::string> events;
    } rows[] = {
        {AdFormat::Interstitial, "close", {AdEvent::SHOWN, AdEvent::DISMISSED}},
        {AdFormat::RewardedVideo, "close", {AdEvent::SHOWN, AdEvent::REWARD, AdEvent::DISMISSED}},
        {AdFormat::RewardedInterstitial, "close", {AdEvent::SHOWN, AdEvent::REWARD, AdEvent::DISMISSED}},
        {AdFormat::RewardedVideo, "skip", {AdEvent::SHOWN, AdEvent::DISMISSED}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("format ") + std::to_string(int(row.format)) + " button " + row.button);
        events.types.clear();
        auto ad = loaded(row.format);
        ad->show();
        EXPECT_TRUE(events.types.empty()) << "nothing is sent from inside show()";
        h.step();
        ASSERT_EQ(events.types, std::vector<std::string>{AdEvent::SHOWN});
        ASSERT_TRUE(h.find("adPlaceholder"));
        // Showing uses the ad up: it no longer counts as loaded while its placeholder is still on
        // the stage.
        EXPECT_FALSE(ad->isLoaded());
        h.tap(std::string("adPlaceholder.") + row.button);
        EXPECT_EQ(events.types, row.events);
        EXPECT_FALSE(h.find("adPlaceholder"));
        // Lets go of this row's six handles while the ad still exists, since the ad goes out of
        // scope at the end of the body and the next call to loaded() adds six more.
        events.handles.clear();
    }
    // These hold what the last rewarded row left behind. The final row is a skip and sends no
    // reward, so it doesn't overwrite them.
    EXPECT_EQ(rewardType, "coins");
    EXPECT_EQ(rewardAmount, 1);
}

TEST_F(SimulatedAd, PlaceholderStaysAboveWhatTheGameAddsWhileItShows)
{
    auto ad = loaded(AdFormat::Interstitial);
    // Set after loaded(), replacing the handler installed there. It adds a filled sprite of 1280
    // by 768 at the moment the ad reports SHOWN, when the placeholder is already due to be on top.
    events.onEvent = [this](Event& e) {
        if (e.type() != AdEvent::SHOWN)
            return;
        auto cover = make<Sprite>();
        cover->graphics().beginFill(0);
        cover->graphics().drawRect(0, 0, 1280, 768);
        cover->graphics().endFill();
        h.stage().addChild(cover);
    };
    ad->show();
    // The first step delivers SHOWN and so adds the cover; the second runs a whole frame with the
    // cover in place. If the cover stayed on top, the tap would land on it and DISMISSED would be
    // missing.
    h.step(2);
    h.tap("adPlaceholder.close");
    EXPECT_EQ(events.types, (std::vector<std::string>{AdEvent::SHOWN, AdEvent::DISMISSED}));
}

// show() doesn't report the failure to its caller: it comes as an event one frame later, and no
// placeholder appears.
TEST_F(SimulatedAd, ShowWithNothingLoadedFailsOnTheNextFrame)
{
    auto ad = plugins().ads->createAd(AdFormat::RewardedVideo);
    events.watch(*ad, {AdEvent::FAILED_TO_SHOW, AdEvent::SHOWN});
    ad->show();
    EXPECT_TRUE(events.types.empty());
    h.step();
    EXPECT_EQ(events.types, std::vector<std::string>{AdEvent::FAILED_TO_SHOW});
    EXPECT_FALSE(h.find("adPlaceholder"));
}

TEST_F(SimulatedAd, AnAdDroppedWhileShowingTakesItsPlaceholderAlong)
{
    auto ad = loaded(AdFormat::Interstitial);
    ad->show();
    h.step();
    ASSERT_TRUE(h.find("adPlaceholder"));
    // The test holds the only reference it was given, so this ends the ad. The placeholder must go
    // at once, before another frame, and the step afterwards gives anything still queued for the
    // ad a chance to run without it.
    ad.reset();
    EXPECT_FALSE(h.find("adPlaceholder"));
    h.step();
}

TEST(DesktopAds, NoFillFailsTheLoad)
{
    auto o = simulated();
    o.settings.set("plugins.ads.fill", false);
    Harness h{std::move(o)};
    auto installed = installDesktopPlugins(h.player());
    auto ad = plugins().ads->createAd(AdFormat::Interstitial);
    EventRecorder events;
    events.watch(*ad, {AdEvent::LOADED, AdEvent::FAILED_TO_LOAD});
    // The empty result means the request was accepted. The lack of an ad is reported later,
    // through FAILED_TO_LOAD, and not by this return value.
    ASSERT_EQ(ad->load(AdRequest{}), std::nullopt);
    h.step(5);
    EXPECT_EQ(events.types, std::vector<std::string>{AdEvent::FAILED_TO_LOAD});
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(SimulatedAd, BannerStripFollowsLoadShowHideAndDestroy)
{
    std::shared_ptr<BannerView> banner;
    // The view is handed over through a callback on the next frame. The callback captures the
    // local by reference, so banner must outlive that frame.
    plugins().ads->createBannerView([&](std::shared_ptr<BannerView> view) { banner = std::move(view); });
    EXPECT_FALSE(banner);
    h.step();
    ASSERT_TRUE(banner);
    banner->setAdaptiveSize();
    banner->setPosition(BannerPosition::Top);
    // The wish to be visible is remembered: the strip appears once the load completes, with no
    // second show().
    banner->show();
    EXPECT_FALSE(h.find("adBanner")) << "nothing is shown before an ad has loaded";
    ASSERT_EQ(banner->load(AdRequest{}), std::nullopt);
    ASSERT_TRUE(h.stepUntil([&] { return h.find("adBanner") != nullptr; }, 10));
    EXPECT_EQ(h.find("adBanner")->y(), 0);
    EXPECT_GT(banner->sizeInPixels().height, 0);
    banner->hide();
    EXPECT_FALSE(h.find("adBanner"));
    // The loaded ad survives hide(), so show() brings the strip back without another load.
    // Changing the position then moves it from y 0 to somewhere below.
    banner->show();
    banner->setPosition(BannerPosition::Bottom);
    ASSERT_TRUE(h.find("adBanner"));
    EXPECT_GT(h.find("adBanner")->y(), 0);
    banner->destroy();
    // After destroy() a call to show() must be harmless and put nothing back on the stage.
    banner->show();
    EXPECT_FALSE(h.find("adBanner"));
}

} // namespace
} // namespace rt
