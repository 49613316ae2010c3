// The rate prompt over the fake rater: per-store caps, the counter's store, the rated flag.
#include "game/boot/BootUp.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/services/RateBoxExample.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/testing/FakeAppRater.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using services::RateBoxExample;

// Runs the rate box against a fake rater inside a harness that carries a fixed application id and
// version. Those two settings name the local store where the box keeps its counter and rated mark,
// so they must be in the options before the harness is built. Harness and fakes are optionals so
// that the constructor can first reset the localization singleton, and the destructor can reset it
// again after both are gone.
struct RateBoxTest : testing::Test {
    RateBoxTest()
    {
        localization::LocalizationGAMETITLE::resetInstanceForTests();
        auto options = rt::testing::HarnessOptions::withoutLibrary();
        options.settings.set("build.applicationId", "com.maker.buns");
        options.settings.set("build.version", "2.1.0");
        h.emplace(options);
        fakes.emplace();
    }
    ~RateBoxTest() override
    {
        fakes.reset();
        h.reset();
        localization::LocalizationGAMETITLE::resetInstanceForTests();
    }
    // The name is the application id, an underscore and the version, as set in the constructor;
    // change one and the tests read a different store from the box.
    std::shared_ptr<rt::LocalStore> store() { return rt::services().stores->getLocal("com.maker.buns_2.1.0"); }

    std::optional<rt::testing::Harness> h;
    std::optional<rt::testing::FakePlugins> fakes;
};

TEST_F(RateBoxTest, StoresCapsAndLimitQuery)
{
    using S = rt::InstallerStore;
    const struct {
        const char* name;
        S store;
        bool inAppSupported;
        int inAppReviews;        // Of five requests.
        int limitFromRequest;    // The limit query is true after this many requests (0: never).
    } rows[] = {
        {"Google Play", S::GooglePlay, true, 2, 1},
        {"App Store", S::AppStore, true, 4, 4},
        {"unknown store", S::Unknown, true, 2, 0},
        {"Amazon", S::Amazon, true, 0, 0},
        {"no in-app review", S::GooglePlay, false, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one store name, so the counter of the previous row would otherwise use up
        // this row's cap.
        store()->data() = rt::Value::object();
        auto& rater = *fakes->appRater;
        rater.store = row.store;
        rater.inAppReviewSupported = row.inAppSupported;
        rater.calls.clear();
        auto box = RateBoxExample::create();
        int limitEvents = 0;
        auto handle = box->listen(RateBoxExample::REVIEW_LIMIT_REACHED, [&](rt::Event&) { ++limitEvents; });
        for (int request = 1; request <= 5; ++request) {
            box->showRatingDialog();
            // Requests go in-app up to the cap and then fall back to the dialog. With Google
            // Play's cap of 2, five requests give in-app totals 1, 2, 2, 2, 2 and dialog totals 0,
            // 0, 1, 2, 3.
            const int inApp = std::min(request, row.inAppReviews);
            EXPECT_EQ(rater.count("requestInAppReview"), inApp) << "request " << request;
            EXPECT_EQ(rater.count("showRateDialog"), request - inApp) << "request " << request;
            // The default of -1 makes an absent counter fail, so even Amazon, with no in-app
            // request, must have 0 written.
            EXPECT_EQ(store()->data().value("reviewControllerCounter", -1), inApp) << "request " << request;
            // The query is not the same as the cap: Google Play reports the limit from request 1
            // although request 2 still goes in-app, and an unknown store with the same cap does
            // not report it.
            EXPECT_EQ(box->isRatingControllerLimitReached(), row.limitFromRequest && request >= row.limitFromRequest)
                << "request " << request;
        }
        // The App Store row passes its limit on requests 4 and 5 but the event comes once; Google
        // Play's limit raises none.
        EXPECT_EQ(limitEvents, row.store == S::AppStore ? 1 : 0);
        h->step(400);   // Past every 10 s timer.
    }
    // Flushed at each in-app request: the file holds the last counter.
    EXPECT_TRUE(rt::services().stores->getLocal("com.maker.buns_2.1.0")->flush());
}

TEST_F(RateBoxTest, RatedIsHeardBeforeItIsStoredAndCountsAsRated)
{
    auto box = RateBoxExample::create();
    // Starts true so that an event that is not delivered fails the check below.
    bool storedWhenHeard = true;
    auto handle = box->listen(RateBoxExample::DID_RATE, [&](rt::Event&) { storedWhenHeard = store()->data().contains("didRate"); });
    EXPECT_FALSE(box->didRateCurrentVersion());
    fakes->appRater->choose(rt::testing::RaterChoice::Rate);
    EXPECT_FALSE(storedWhenHeard);
    EXPECT_EQ(store()->data().value("didRate", 0), 1);
    EXPECT_TRUE(box->didRateCurrentVersion());
}

TEST_F(RateBoxTest, FallbackTextsAndLaunches)
{
    auto box = RateBoxExample::create();
    EXPECT_FALSE(box->Title.empty());
    // Lowering a character changes it only if it was upper case, so a title starting with a small
    // letter or a digit fails here.
    EXPECT_NE(box->Title[0], std::tolower(box->Title[0])) << "first letter upper case: " << box->Title;
    EXPECT_EQ(fakes->appRater->count("applicationLaunched"), 1) << "the construction is the start's launch";
    h->deactivate();
    h->activate();
    EXPECT_EQ(fakes->appRater->count("applicationLaunched"), 2);
}

TEST(RateBoxTimer, TwoRequestsThreeSecondsApartKeepTheFlagForTenSecondsAfterTheLast)
{
    boot::BootUp::resetForTests();
    rt::testing::Harness h(rt::testing::HarnessOptions::withoutLibrary());
    rt::testing::FakePlugins fakes;
    auto root = rt::make<rt::MovieClip>();
    h.addRoot(root);
    auto boot = boot::BootUp::init();
    root->addChild(boot);
    auto box = RateBoxExample::create();
    fakes.appRater->store = rt::InstallerStore::AppStore;
    box->showRatingDialog();
    h.step(90);   // 3 s.
    box->showRatingDialog();
    // If the second request did not restart the ten seconds, the first timer would lower the flag
    // 210 steps into this wait.
    h.step(270);  // 9 s after the second, 12 s after the first.
    // The defaults here and in the later check are the opposite of the wanted value, so a missing
    // property fails both.
    EXPECT_EQ(root->propAs<int>("preloaderActive", 0), 1);
    // Brings the total to 310 steps after the second request, about 10.3 s at 30 steps a second.
    h.step(40);
    EXPECT_EQ(root->propAs<int>("preloaderActive", 1), 0);
    boot::BootUp::resetForTests();
}

} // namespace
