/*
 * Checks which advertising rights boot::AdvertConsent derives from region, age and the stored
 * publisher strings, and how a run of the consent form ends. The rights tests let a local server
 * hand the start a script, because region and age flags reach the singleton through that script.
 * The form tests settle a plain start first, then change the consent fake and call loadConsent()
 * themselves. In both cases the fakes and shared strings must be in place before the call that
 * reads them.
 */
#include "BootFixture.h"

namespace {

using boottest::BootRig;
using rt::ConsentStatus;
using rt::testing::FakeAnswer;

// Starts with a served script and the TCF strings the form left; ids unsupported.
struct Rights {
    explicit Rights(const std::string& onStart, const std::string& pc = "", const std::string& pli = "")
        : rig(nlohmann::json{{"servers", {{"consent", {{"url", server.url("")}}}}}})
    {
        // The fixed part of the script turns the form on and skips it, so no form run replaces the
        // strings stored below. The row's own assignments follow it, and the goto ends the script.
        server.route("GET", "/consent.php",
                     {.body = "onStart:' int_fundingchoice=1; int_skip_fundingchoice=1; " + onStart + " goto=game;'"});
        // An empty argument leaves the key unset, which is a different case from a stored text of
        // zeros.
        if (!pc.empty())
            rig.fakes.applicationServices->shared.setString("IABTCF_PublisherConsent", pc);
        if (!pli.empty())
            rig.fakes.applicationServices->shared.setString("IABTCF_PublisherLegitimateInterests", pli);
        rig.fakes.advertisingId->supported = false;
        rig.start();
        settled = rig.settle();
    }
    // Must stay above rig: members are built in declaration order, and the initialiser of rig
    // already asks the server for its address.
    rt::testing::TestServer server;
    BootRig rig;
    bool settled = false;
};

TEST(AdvertConsent, RightsByRegionAgeAndPublisherStrings)
{
    const std::string adult = "int_coppa=0; int_coppa_eu=0; int_coppa_wr=0;";
    const std::string child = "int_coppa=1; int_coppa_eu=0; int_coppa_wr=0;";
    // Outside the EU the strings do not count: "0" and "0" still give all four rights, and being
    // under age costs only the measuring right. In the EU, under age removes all four. Of age
    // there, storage comes from the first character of either string and the other rights need it:
    // PC "0" with PLI "0011001" sets purposes 3, 4 and 7, yet every right stays false. The
    // analytics flag gives back measuring alone, as in the under-age EU row.
    const struct {
        const char* name;
        std::string onStart, pc, pli;
        bool storage, create, select, measure;
    } rows[] = {
        {"outside the EU, of age: all", adult, "", "", true, true, true, true},
        {"outside the EU, of age, strings ignored", adult + " str_country=str_US;", "0", "0", true, true, true, true},
        {"outside the EU, under age", child, "", "", true, true, true, false},
        {"outside, under age, analytics", child + " int_unique_id_analytics_allowed=1;", "", "", true, true, true, true},
        {"EU, under age", child + " str_country=str_EU;", "1", "1111111111", false, false, false, false},
        {"EU, under age, analytics", child + " str_country=str_EU; int_unique_id_analytics_allowed=1;", "", "",
         false, false, false, true},
        {"EU, of age, PC 1 only", adult + " str_country=str_EU;", "1", "0000000000", true, false, false, false},
        {"EU, of age, PC 1, analytics", adult + " str_country=str_EU; int_unique_id_analytics_allowed=1;", "1",
         "0000000000", true, false, false, true},
        {"EU, of age, PLI all", adult + " str_country=str_EU;", "", "1111111111", true, true, true, true},
        {"EU, of age, PLI 3 4 7 without storage", adult + " str_country=str_EU;", "0", "0011001", false, false,
         false, false},
        {"EU, of age, a one-character text", adult + " str_country=str_EU;", "", "1", true, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rights r(row.onStart, row.pc, row.pli);
        ASSERT_TRUE(r.settled);
        const auto& c = boot::AdvertConsent::instance();
        EXPECT_EQ(c.storageSupported(), row.storage);
        EXPECT_EQ(c.createPersonalisedAdsSupported(), row.create);
        EXPECT_EQ(c.selectPersonalisedAdsSupported(), row.select);
        EXPECT_EQ(c.measureAdPerformanceSupported(), row.measure);
        // Basic ads stay allowed even in the rows where the other four rights are refused.
        EXPECT_TRUE(c.basicAdsSupported());
    }
}

TEST(AdvertConsent, PurposeTexts)
{
    // Index i holds purpose i + 1, and only the character 1 grants it. Of these 14 characters the
    // first ten are read: the 0 at index 1 and the x at indexes 4 and 5 give false, and the last
    // four are dropped.
    const auto p = boot::AdvertConsent::purposesFrom("1011xx11111111");
    const bool want[] = {true, false, true, true, false, false, true, true, true, true};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(p[size_t(i)], want[i]) << "purpose " << i + 1;
    // Places beyond the end of a short text count as refused, so "1" grants purpose 1 alone.
    const auto shortText = boot::AdvertConsent::purposesFrom("1");
    EXPECT_TRUE(shortText[0]);
    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(shortText[size_t(i)]);
}

// Every form run ends in exactly one "COMPLETED", whatever its path.
TEST(AdvertConsent, EveryFormPathEndsInOneCompleted)
{
    // The defaults describe the run that shows a form, and each row names what differs from it and
    // what it expects. The wanted number is compared with the status: Required counts as 2 and
    // Obtained as 3. So wanted 3 at Required shows nothing, while wanted 3 at Obtained shows the
    // form once.
    const struct {
        const char* name;
        bool supported = true;
        FakeAnswer update = FakeAnswer::Succeed;
        bool formAvailable = true;
        FakeAnswer load = FakeAnswer::Succeed;
        ConsentStatus status = ConsentStatus::Required;
        int wanted = 2;
        int shown = 0;
        bool agreed = false;
    } rows[] = {
        {.name = "unsupported", .supported = false},
        {.name = "update fails", .update = FakeAnswer::Fail},
        {.name = "no form", .formAvailable = false},
        {.name = "form fails to load", .load = FakeAnswer::Fail},
        {.name = "status differs", .status = ConsentStatus::NotRequired},
        {.name = "settings run, status 2: no form", .wanted = 3},
        {.name = "shown and dismissed", .shown = 1, .agreed = true},
        {.name = "settings run at status 3", .status = ConsentStatus::Obtained, .wanted = 3, .shown = 1, .agreed = true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BootRig rig;
        // The start runs on the fake's own defaults and must settle first; otherwise the row's
        // failures would act on the start and not on the run below.
        rig.start();
        ASSERT_TRUE(rig.settle());
        auto& fake = *rig.fakes.consent;
        fake.supported = row.supported;
        fake.updateAnswer = row.update;
        fake.formAvailable = row.formAvailable;
        fake.loadAnswer = row.load;
        fake.status = row.status;
        fake.answer = {{"IABTCF_PublisherLegitimateInterests", "1111111111"}};
        int completed = 0;
        boot::AdvertConsent::addEventListener(boot::AdvertConsent::COMPLETED, {&completed, "count"},
                                              [&](rt::Event&) { ++completed; });
        // The start may have used the form already, so the row is judged by the difference.
        const int shownBefore = fake.count("showForm");
        boot::AdvertConsent::instance().loadConsent(row.wanted);
        rig.harness.step(6);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(fake.count("showForm") - shownBefore, row.shown);
        EXPECT_EQ(rig.kit().intValue("int_agree") == 1, row.agreed);
        if (row.agreed)   // The form's strings are read again on dismissal.
            EXPECT_TRUE(boot::AdvertConsent::instance().publisherLegitimateInterest()[6]);
        // The listener refers to the local counter, so it has to go before this pass of the loop
        // ends.
        boot::AdvertConsent::removeEventListener(boot::AdvertConsent::COMPLETED, {&completed, "count"});
    }
}

TEST(AdvertConsent, UnderAgeTagInTheEuAndTheStatusRead)
{
    rt::testing::TestServer server;
    server.route("GET", "/consent.php",
                 {.body = "onStart:' str_country=str_EU; int_coppa_eu=1; int_fundingchoice=1; "
                          "int_skip_fundingchoice=0; goto=game;'"});
    BootRig rig(nlohmann::json{{"servers", {{"consent", {{"url", server.url("")}}}}}});
    // Set before start(), because here the start itself sends the request and shows the form.
    rig.fakes.consent->status = ConsentStatus::Required;
    rig.start();
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.fakes.consent->requests.size(), 1u);
    EXPECT_TRUE(rig.fakes.consent->requests[0].tagForUnderAgeOfConsent);
    EXPECT_EQ(rig.lines("[AdvertConsent] setTagForUnderAgeOfConsent() : true"), 1);
    EXPECT_EQ(boot::AdvertConsent::instance().consentStatus(), 3);   // Obtained after the dismissal.
    EXPECT_EQ(rig.lines("[AdvertConsent] get consent status : 3"), 1);
}

} // namespace
