// The push client over the fake push plug-in: consent-gated permission, registration, and the
// addresses notifications carry.
#include "game/boot/AdvertConsent.h"
#include "game/services/NPushNotification.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/FakePushNotifications.h"
#include "runtime/testing/FakeReachability.h"
#include "runtime/testing/Harness.h"
#include "runtime/testing/RecordingUrlOpener.h"

#include <gtest/gtest.h>

namespace {

using rt::PushAuthorisation;

// Drives the push client against fake plug-ins and reads its effects from three places: the calls
// the fake plug-in records, the preloaderActive property on the root clip, and the addresses the
// URL opener collects. The advert consent state is static, so it is reset on both sides of a test
// and would otherwise leak into the next one. The harness is declared before the fakes and
// therefore outlives them. flag() answers -1 when the root has no such property.
struct PushTest : testing::Test {
    PushTest()
    {
        boot::AdvertConsent::resetForTests();
        root = rt::make<rt::MovieClip>();
        h.addRoot(root);
    }
    ~PushTest() override { boot::AdvertConsent::resetForTests(); }
    int flag() const { return root->propAs<int>("preloaderActive", -1); }

    rt::testing::Harness h{rt::testing::HarnessOptions::withoutLibrary()};
    rt::testing::FakePlugins fakes;
    std::shared_ptr<rt::MovieClip> root;
};

TEST_F(PushTest, StatusTable)
{
    // prompts and registrations are call counts for one row. A flagAfter of -1 means the client
    // left the flag alone, while 0 means it ended lowered. Provisional status neither prompts nor
    // registers, yet still lowers the flag.
    const struct {
        const char* name;
        PushAuthorisation status;
        std::optional<PushAuthorisation> answer;
        bool right, online;
        int prompts, registrations, flagAfter;
    } rows[] = {
        {"authorised earlier", PushAuthorisation::Authorised, {}, true, true, 0, 1, 0},
        {"asked and granted", PushAuthorisation::NotDetermined, PushAuthorisation::Authorised, true, true, 1, 1, 0},
        {"asked and denied", PushAuthorisation::NotDetermined, PushAuthorisation::Denied, true, true, 1, 0, 0},
        {"provisional", PushAuthorisation::Provisional, {}, true, true, 0, 0, 0},
        {"no right", PushAuthorisation::NotDetermined, {}, false, true, 0, 0, -1},
        {"offline", PushAuthorisation::NotDetermined, {}, true, false, 0, 0, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boot::AdvertConsent::resetForTests();
        // Without this init the client has no consent to act on, which is the "no right" row.
        if (row.right)
            (void)boot::AdvertConsent::init();
        // The root is shared by the rows, so the 0 left by one row would hide a client that does
        // nothing in the next.
        root->setProp("preloaderActive", -1);
        auto& push = *fakes.push;
        push.calls.clear();
        push.status = row.status;
        push.promptAnswer = row.answer;
        fakes.reachability->reachable = row.online;
        auto client = services::NPushNotification::create(root.get());
        client->askAuthorisation();
        // With permission already granted, no answer has to be awaited, so the flag is checked
        // before any frame runs.
        if (row.status == PushAuthorisation::Authorised)
            EXPECT_EQ(flag(), 0) << "1 then 0 within the call";
        h.step(3);
        EXPECT_EQ(push.count("requestAuthorisation"), row.prompts);
        EXPECT_EQ(push.count("registerDevice"), row.registrations);
        EXPECT_EQ(flag(), row.flagAfter);
        // Consent is passed on even when the player denies the prompt; only a missing right or no
        // connection holds it back.
        EXPECT_EQ(push.count("setUserConsent"), row.right && row.online ? 1 : 0);
    }
    EXPECT_TRUE(h.log().contains("[NPushNotification] askAuthorisation : is connected  : true"));
    EXPECT_TRUE(h.log().contains("[NPushNotification] AdvertConsent.instance.selectPersonalisedAdsSupported()  : true"));
}

TEST_F(PushTest, OnlyAcceptedAddressesAreOpened)
{
    (void)boot::AdvertConsent::init();
    fakes.push->status = PushAuthorisation::Authorised;
    auto client = services::NPushNotification::create(root.get());
    client->askAuthorisation();
    auto* opener = dynamic_cast<rt::testing::RecordingUrlOpener*>(rt::services().urlOpener);
    ASSERT_NE(opener, nullptr);
    const struct { const char* payload; bool opens; } rows[] = {
        {R"({"market_url": "https://example.com/app"})", true},
        {R"({"title": "hi"})", false},
        {R"({"market_url": null})", false},
        {R"({"market_url": 5})", false},
        {R"({"market_url": "javascript:x"})", false},
        {R"({"market_url": ""})", false},
        {"not json", false},
    };
    for (const auto& row : rows) {
        // The opener's list grows over the rows, so each payload is judged by the difference: the
        // first takes it from 0 to 1 and the rest must leave it at 1.
        const auto before = opener->opened.size();
        fakes.push->deliverNotification(row.payload);
        EXPECT_EQ(opener->opened.size(), before + (row.opens ? 1 : 0)) << row.payload;
    }
}

} // namespace
