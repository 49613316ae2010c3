/*
 * Checks how boot::AdId answers a request for the advertising id: when IDFA_RECEIVED goes out,
 * whether the system prompt is asked first, and which id and tracking flag remain. Each test
 * builds an IdRig, sets the fake plug-in's status and answers, then calls init().loadIDFA() and,
 * where needed, steps the harness. The fake has to be set before loadIDFA(), because several
 * answers arrive inside that call. Times are read from the player's clock, so the five-second
 * fallback is measured in stepped frames.
 */
#include "BootFixture.h"

namespace {

using boottest::BootRig;
using rt::TrackingAuthorisation;

// A settled start without the id plug-in; then a fresh id object under test.
struct IdRig {
    explicit IdRig(nlohmann::json settings = nlohmann::json::object()) : rig(std::move(settings))
    {
        // Unsupported, so that the start settles without waiting for an id; switched back on below
        // for the object under test.
        rig.fakes.advertisingId->supported = false;
        rig.start();
        settled = rig.settle();
        rig.fakes.advertisingId->supported = true;
        // Drops whatever id object the start left, so that init() in the test begins with a new
        // one.
        boot::AdId::resetForTests();
        // Lines from the start would otherwise be counted with those of the load under test.
        rig.harness.log().clear();
        boot::AdId::addEventListener(boot::AdId::IDFA_RECEIVED, {this, "received"}, [this](rt::Event&) {
            received.push_back(rig.harness.player().clock().nowMs());
        });
    }
    void set(const char* name, int v) { rig.kit().setGlobalValue(name, v); }
    BootRig rig;
    bool settled = false;
    std::vector<std::int64_t> received;
};

TEST(AdId, PromptRule)
{
    // The prompt needs iOS, at least one of the two skip flags, and either no child rule or
    // int_ask_idfa at 1. The row "iOS, child rule, ask anyway" has skip 1, coppa 1 and askIdfa 1
    // and is prompted; the row before it differs only in askIdfa 0 and is not.
    const struct {
        const char* name;
        const char* os;
        int skip, skipIdfaForm, coppa, askIdfa;
        bool prompt;
    } rows[] = {
        {"iOS, form skipped, no child rule", "IOS", 1, 0, 0, 0, true},
        {"iOS, idfa form skip only", "IOS", 0, 1, 0, 0, true},
        {"iOS, nothing skipped", "IOS", 0, 0, 0, 0, false},
        {"iOS, child rule", "IOS", 1, 0, 1, 0, false},
        {"iOS, child rule, ask anyway", "IOS", 1, 0, 1, 1, true},
        {"desktop", "LNX", 1, 0, 0, 0, false},
        {"android", "AND", 1, 1, 0, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        IdRig r;
        ASSERT_TRUE(r.settled);
        r.rig.kit().setGlobalValue("str_os", std::string(row.os));
        r.set("int_skip_fundingchoice", row.skip);
        r.set("int_skip_fundingchoice_idfa_form", row.skipIdfaForm);
        r.set("int_coppa", row.coppa);
        // Held at 0 so that the row's int_coppa alone decides the child rule.
        r.set("int_coppa_eu", 0);
        r.set("int_coppa_wr", 0);
        r.set("int_ask_idfa", row.askIdfa);
        r.rig.fakes.advertisingId->status = TrackingAuthorisation::NotDetermined;
        r.rig.fakes.advertisingId->promptAnswer = TrackingAuthorisation::Denied;
        boot::AdId::init().loadIDFA();
        EXPECT_EQ(r.received.size(), row.prompt ? 0u : 1u);   // Without a prompt: at once.
        // With a prompt the Denied answer comes during these frames, so both kinds of row end with
        // one event.
        r.rig.harness.step(3);
        EXPECT_EQ(r.rig.fakes.advertisingId->count("requestAuthorisation"), row.prompt ? 1 : 0);
        EXPECT_EQ(r.received.size(), 1u);
        EXPECT_EQ(boot::AdId::instance().id(), std::nullopt);
        EXPECT_TRUE(boot::AdId::instance().trackingEnabled());
    }
}

TEST(AdId, UnsupportedAndDeniedAnswerAtOnce)
{
    for (bool supported : {false, true}) {
        IdRig r;
        ASSERT_TRUE(r.settled);
        r.rig.fakes.advertisingId->supported = supported;
        r.rig.fakes.advertisingId->status = TrackingAuthorisation::Denied;
        boot::AdId::init().loadIDFA();
        EXPECT_EQ(r.received.size(), 1u);
        EXPECT_TRUE(boot::AdId::instance().trackingEnabled());
        EXPECT_EQ(r.rig.lines(supported ? "[AdId] IDFA is supported" : "[AdId] IDFA not supported"), 1);
    }
}

// Authorised without an answer: the fallback at 5,000 ms, not at 4,999.
TEST(AdId, AuthorisedFallbackAfterFiveSeconds)
{
    // A frame at 120 per second lasts about 8.3 ms, so the first frame at or after 5,000 ms falls
    // before 5,009.
    IdRig r(nlohmann::json{{"frameRate", 120}});
    ASSERT_TRUE(r.settled);
    r.rig.fakes.advertisingId->status = TrackingAuthorisation::Authorised;
    r.rig.fakes.advertisingId->answerIdRequest = false;
    const auto t0 = r.rig.harness.player().clock().nowMs();
    boot::AdId::init().loadIDFA();
    std::int64_t lastQuiet = 0;
    r.rig.harness.stepUntil(
        [&] {
            // Keeps the time of the latest check that still found no event.
            if (r.received.empty())
                lastQuiet = r.rig.harness.player().clock().nowMs() - t0;
            return !r.received.empty();
        },
        1000);
    ASSERT_EQ(r.received.size(), 1u);
    EXPECT_LT(lastQuiet, 5000);   // Every frame before 5 s went by without it...
    EXPECT_GE(r.received[0] - t0, 5000);   // ...and the first frame from 5 s on has it.
    EXPECT_LT(r.received[0] - t0, 5000 + 9);
    EXPECT_EQ(r.rig.lines("[AdId] Timer triggered, IDFA is still NULL FORCE DISPATCH event"), 1);
}

// The id at 3 s: one answer then; at 5 s the timer only logs.
TEST(AdId, IdBeforeTheFallback)
{
    IdRig r(nlohmann::json{{"frameRate", 120}});
    ASSERT_TRUE(r.settled);
    r.rig.fakes.advertisingId->status = TrackingAuthorisation::Authorised;
    r.rig.fakes.advertisingId->answerIdRequest = false;
    const auto t0 = r.rig.harness.player().clock().nowMs();
    boot::AdId::init().loadIDFA();
    r.rig.harness.stepUntil([&] { return r.rig.harness.player().clock().nowMs() - t0 >= 3000; }, 1000);
    r.rig.fakes.advertisingId->fireIdReceived(std::string("ad-id-1"), false);
    // No frame is stepped between the id and this check: the event goes out inside
    // fireIdReceived().
    EXPECT_EQ(r.received.size(), 1u);
    EXPECT_EQ(boot::AdId::instance().id(), std::optional<std::string>("ad-id-1"));
    EXPECT_FALSE(boot::AdId::instance().trackingEnabled());
    // The timer keeps running after the id has come, so its line marks the moment at which a
    // second event would show up.
    r.rig.harness.stepUntil([&] { return r.rig.lines("[AdId] Timer stopped") > 0; }, 1000);
    EXPECT_EQ(r.rig.lines("[AdId] Timer stopped"), 1);
    EXPECT_EQ(r.received.size(), 1u);
    EXPECT_EQ(r.rig.lines("FORCE DISPATCH"), 0);
    EXPECT_EQ(r.rig.lines("ad-id-1"), 0);
}

} // namespace
