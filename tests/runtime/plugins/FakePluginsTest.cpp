// The fakes do what game tests lean on: they record calls, answer on the next frame as
// scripted, and send events when the test says.
#include "EventRecorder.h"

#include "runtime/core/Services.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

namespace rt::testing {
namespace {

// The harness is built before the fakes and outlives them. The recorder is declared last, so its
// handles are released while the fakes it listens to still exist.
struct Fakes : ::testing::Test {
    Harness h{HarnessOptions::withoutLibrary()};
    FakePlugins fakes;
    EventRecorder events;
};

TEST_F(Fakes, AreInstalledWhileAlive)
{
    EXPECT_EQ(&rt::plugins(), &fakes.plugins());
    EXPECT_EQ(rt::plugins().ads.get(), fakes.ads.get());
    {
        // A second set takes over while it lives, and its end brings the first set back instead of
        // leaving none. This relies on the sets ending in the reverse order of their creation, as
        // nested scopes do.
        FakePlugins inner;
        EXPECT_EQ(services().plugins, &inner.plugins());
    }
    EXPECT_EQ(services().plugins, &fakes.plugins());
}

TEST_F(Fakes, AdAnswersAsScriptedOnTheNextFrame)
{
    // Set on the network before the ad is created. Once the ad exists, the test changes the script
    // on the ad itself.
    fakes.ads->adScript.earnReward = false;
    auto ad = rt::plugins().ads->createAd(AdFormat::RewardedInterstitial);
    ASSERT_TRUE(ad);
    events.watch(*ad, {AdEvent::LOADED, AdEvent::SHOWN, AdEvent::REWARD, AdEvent::DISMISSED, AdEvent::FAILED_TO_SHOW});
    ad->setAdUnitId("unit");
    EXPECT_EQ(ad->load({.nonPersonalisedAds = true}), std::nullopt);
    EXPECT_TRUE(events.types.empty());
    h.step();
    ad->show();
    h.step();
    // REWARD is watched but missing, which is the effect of earnReward being false. The show still
    // runs through to its dismissal.
    EXPECT_EQ(events.types, (std::vector<std::string>{AdEvent::LOADED, AdEvent::SHOWN, AdEvent::DISMISSED}));
    // Gives the fake behind the ad that the code under test received, so its recorded calls and
    // requests can be read.
    const auto fake = fakes.ads->last(AdFormat::RewardedInterstitial);
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"setAdUnitId", "load", "show"}));
    EXPECT_TRUE(fake->requests.at(0).nonPersonalisedAds);

    // This refusal comes back as the return value of load(), unlike a failure that is reported
    // later by an event.
    fake->script.load = FakeLoad::RefusedAtOnce;
    EXPECT_EQ(ad->load({}), "No fill.");
    // A held show() sends nothing by itself, even after a frame, and leaves the timing to the
    // test. The refused load made no ad ready, so the loaded flag is set by hand first.
    fake->script.show = FakeShow::Held;
    fake->loaded = true;
    events.types.clear();
    ad->show();
    h.step();
    EXPECT_TRUE(events.types.empty());
    fake->fireShown();
    // Fired directly, the reward is sent although the script still says that none is earned.
    fake->fireReward("gems", 5);
    fake->fireDismissed();
    EXPECT_EQ(events.types, (std::vector<std::string>{AdEvent::SHOWN, AdEvent::REWARD, AdEvent::DISMISSED}));
}

TEST_F(Fakes, UnsupportedFormatMakesNoAd)
{
    fakes.ads->unsupportedFormats = {AdFormat::RewardedVideo};
    EXPECT_FALSE(rt::plugins().ads->createAd(AdFormat::RewardedVideo));
    EXPECT_TRUE(rt::plugins().ads->createAd(AdFormat::Interstitial));
}

TEST_F(Fakes, ConsentDismissalWritesTheAnswerIntoTheSharedDefaults)
{
    fakes.consent->status = ConsentStatus::Required;
    fakes.consent->answer = {{"IABTCF_PublisherLegitimateInterests", "0000001"}, {"IABTCF_gdprApplies", 1}};
    events.watch(*fakes.consent, {ConsentEvent::INFO_UPDATE_FAILURE, ConsentEvent::FORM_DISMISSED});
    // Makes the update fail but leaves the form alone: it is still dismissed and the status still
    // moves from Required to Obtained. Both calls are made in one frame and answered in that order
    // on the next.
    fakes.consent->updateAnswer = FakeAnswer::Fail;
    rt::plugins().consent->requestInfoUpdate({.tagForUnderAgeOfConsent = true});
    rt::plugins().consent->showForm();
    h.step();
    EXPECT_EQ(events.types, (std::vector<std::string>{ConsentEvent::INFO_UPDATE_FAILURE, ConsentEvent::FORM_DISMISSED}));
    EXPECT_TRUE(fakes.consent->requests.at(0).tagForUnderAgeOfConsent);
    EXPECT_EQ(rt::plugins().consent->consentStatus(), ConsentStatus::Obtained);
    auto& shared = rt::plugins().applicationServices->sharedDefaults();
    // The value must stay text. Read as a number, 0000001 would lose its leading zeros.
    EXPECT_EQ(shared.getString("IABTCF_PublisherLegitimateInterests"), "0000001");
    EXPECT_EQ(shared.getInt("IABTCF_gdprApplies"), 1);
}

TEST_F(Fakes, AdvertisingIdPromptAndIdAnswerOnTheNextFrame)
{
    fakes.advertisingId->promptAnswer = TrackingAuthorisation::Denied;
    fakes.advertisingId->identifier = std::nullopt;
    events.watch(*fakes.advertisingId, {AdvertisingIdEvent::AUTHORISATION, AdvertisingIdEvent::ID_RECEIVED});
    // An optional, so that an event that never came can be told from one that carried false.
    std::optional<bool> limited;
    events.onEvent = [&](Event& e) {
        if (e.type() == AdvertisingIdEvent::ID_RECEIVED)
            limited = static_cast<AdvertisingIdEvent&>(e).limitAdTracking;
    };
    fakes.advertisingId->limitAdTracking = true;
    rt::plugins().advertisingId->requestAuthorisation();
    // The id request is answered with an event even though the prompt was denied and there is no
    // identifier. Two requests made in one frame are answered in the order of the calls.
    rt::plugins().advertisingId->requestAdvertisingId();
    EXPECT_TRUE(events.types.empty());
    h.step();
    EXPECT_EQ(events.types, (std::vector<std::string>{AdvertisingIdEvent::AUTHORISATION, AdvertisingIdEvent::ID_RECEIVED}));
    EXPECT_EQ(rt::plugins().advertisingId->authorisationStatus(), TrackingAuthorisation::Denied);
    EXPECT_EQ(limited, true);
}

TEST_F(Fakes, ReachabilityChangeIsSentNow)
{
    events.watch(*rt::plugins().reachability, {Event::NETWORK_CHANGE});
    fakes.reachability->setReachable(false);
    EXPECT_FALSE(rt::plugins().reachability->isReachable());
    // Counted with no step in between, because this fake sends the change from inside
    // setReachable().
    EXPECT_EQ(events.types.size(), 1u);
}

TEST_F(Fakes, PushAuthorisesRegistersAndDeliversPayloads)
{
    std::string payload;
    events.watch(*fakes.push, {PushEvent::AUTHORISATION_CHANGED, PushEvent::REGISTERING, PushEvent::REGISTER_SUCCESS,
                               PushEvent::NOTIFICATION});
    events.onEvent = [&](Event& e) {
        if (e.type() == PushEvent::NOTIFICATION)
            payload = static_cast<PushEvent&>(e).payload;
    };
    auto& push = *rt::plugins().push;
    // The configuration requires consent, so consent is given before the authorisation is
    // requested. Each request then gets its own frame, and one registration produces two events,
    // REGISTERING and REGISTER_SUCCESS.
    push.setup({.showNotificationsInForeground = false, .requireUserConsent = true});
    push.setUserConsent(true);
    push.requestAuthorisation();
    h.step();
    EXPECT_EQ(push.authorisationStatus(), PushAuthorisation::Authorised);
    push.registerDevice();
    h.step();
    // Delivered during the call, with no frame needed. The payload must reach the listener as the
    // same text, not parsed and written out again.
    fakes.push->deliverNotification(R"({"market_url":"https://example.com/app"})");
    EXPECT_EQ(events.types, (std::vector<std::string>{PushEvent::AUTHORISATION_CHANGED, PushEvent::REGISTERING,
                                                       PushEvent::REGISTER_SUCCESS, PushEvent::NOTIFICATION}));
    EXPECT_EQ(payload, R"({"market_url":"https://example.com/app"})");
    EXPECT_FALSE(fakes.push->configuration->showNotificationsInForeground);
    EXPECT_EQ(fakes.push->consents, std::vector<bool>{true});
}

TEST_F(Fakes, RaterRecordsTheSettingsAndPlaysTheChoice)
{
    fakes.appRater->dialogAnswer = RaterChoice::Later;
    auto& rater = *rt::plugins().appRater;
    rater.setApplicationId("app", RaterImplementation::IOS);
    rater.setLaunchesUntilPrompt(2);
    rater.requestInAppReview();
    rater.showRateDialog();
    // Listening starts after the requests have been made and still catches their answers, because
    // those are sent on the next frame. They arrive in the order of the calls, followed by the
    // scripted choice.
    events.watch(rater, {AppRater::REVIEW_COMPLETE, AppRater::DIALOG_DISPLAYED, AppRater::LATER_CHOSEN});
    h.step();
    EXPECT_EQ(events.types, (std::vector<std::string>{AppRater::REVIEW_COMPLETE, AppRater::DIALOG_DISPLAYED, AppRater::LATER_CHOSEN}));
    EXPECT_EQ(fakes.appRater->implementation, RaterImplementation::IOS);
    EXPECT_EQ(fakes.appRater->launchesUntilPrompt, 2);
    EXPECT_EQ(fakes.appRater->count("requestInAppReview"), 1);
}

TEST_F(Fakes, AppGroupsInitialiseOnTheNextFrame)
{
    events.watch(*fakes.appGroups, {AppGroups::INITIALISED});
    rt::plugins().appGroups->setup("12345678", "group.test");
    // Initialisation must not be announced from inside setup(), so a caller that starts listening
    // right after it still hears the event.
    EXPECT_TRUE(events.types.empty());
    h.step();
    EXPECT_EQ(events.types.size(), 1u);
    EXPECT_EQ(fakes.appGroups->groupId, "group.test");
    EXPECT_TRUE(rt::plugins().appGroups->setKeyValue("installedGames", "k1"));
    EXPECT_EQ(rt::plugins().appGroups->getKeyValue("installedGames"), "k1");
}

TEST_F(Fakes, ExtensionContextsExistOnlyWhenAdded)
{
    EXPECT_FALSE(rt::plugins().extensions->createContext("com.example.Plugin"));
    // The context created below is backed by this same fake, so answers set here are what call()
    // returns and a status sent here reaches the context's listeners.
    auto& fake = fakes.extensions->add("com.example.Plugin");
    fake.answers["version"] = "2.0";
    auto context = rt::plugins().extensions->createContext("com.example.Plugin");
    ASSERT_TRUE(context);
    EXPECT_EQ(context->call("version"), Value("2.0"));
    // A method with no scripted answer returns no value, but the call is recorded all the same. It
    // is the second one, which is why its arguments are found at index 1 below.
    EXPECT_EQ(context->call("deviceUniqueId", Value::array({"vendor"})), std::nullopt);
    std::string level;
    auto l = context->listen(StatusEvent::STATUS, [&](Event& e) { level = static_cast<StatusEvent&>(e).level; });
    fake.sendStatus("extension:error", "broken");
    EXPECT_EQ(level, "broken");
    EXPECT_EQ(fake.calls.at(1).second, Value::array({"vendor"}));
}

TEST_F(Fakes, ImageEncoderRecordsEachPicture)
{
    const Pixels picture{3, 2, std::vector<std::uint32_t>(6, 0xFF00FF00)};
    // Without a scripted answer the fake still returns some bytes, so code that treats an empty
    // result as a failure keeps working.
    EXPECT_FALSE(rt::plugins().imageEncoder->encodeJpeg(picture, 90).empty());
    fakes.imageEncoder->answer = std::vector<std::uint8_t>{1, 2};
    EXPECT_EQ(rt::plugins().imageEncoder->encodeJpeg(picture, 80), (std::vector<std::uint8_t>{1, 2}));
    // Stops the test unless both calls were recorded, since the lines below index into the list.
    // Entry 0 is the picture sent before the answer was scripted, and entry 1 the one after it.
    ASSERT_EQ(fakes.imageEncoder->calls.size(), 2u);
    EXPECT_EQ(fakes.imageEncoder->calls[1].quality, 80);
    EXPECT_EQ(fakes.imageEncoder->calls[0].width, 3);
}

} // namespace
} // namespace rt::testing
