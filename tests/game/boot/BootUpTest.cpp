/*
 * Runs the whole start-up over fake plug-ins and checks the order of its parts and what it leaves
 * behind. BootUp takes a consent script from the store, from the server or from the built-in text,
 * then deals with the form and the advertising id, announces CONSENT_ACQUIRE and finally reports
 * isInit(). The big table varies the sources and answers and counts the calls that reach the
 * fakes; the other tests look at the singleton, the getters before the start, the panel, the log
 * and the iOS differences.
 */
#include "BootFixture.h"

#include "runtime/display/TextField.h"

#include <optional>

namespace {

using boottest::BootRig;
using rt::ConsentStatus;
using rt::TrackingAuthorisation;

TEST(BootUp, SingletonRefusesOtherCallersAndAnswersTheSameObject)
{
    // No BootRig is built in this test, so it has to clear the singletons itself.
    boottest::Reset reset;
    EXPECT_FALSE(boot::BootUp::hasInstance());
    // Caught by hand because the text of the exception is checked as well as its type.
    try {
        (void)boot::BootUp::instance();
        FAIL() << "instance() before init() must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Call init method first");
    }
    // Captured only from here on, so that the counts below cover the two init() calls.
    rt::LogCapture log;
    auto first = boot::BootUp::init();
    EXPECT_EQ(boot::BootUp::init(), first);
    EXPECT_EQ(log.count("BootUp class"), 1);
    EXPECT_EQ(log.count("BootUp instance already created"), 1);
    // init() alone makes neither of the two consent singletons; asking for them before the start
    // has run is an error of the same type.
    EXPECT_THROW((void)boot::AdvertConsent::instance(), std::logic_error);
    EXPECT_THROW((void)boot::AdId::instance(), std::logic_error);
}

// Before the facade exists every getter gives its unset value; before the start has settled
// the own results keep theirs.
TEST(BootUp, GettersBeforeTheFacadeAndBeforeTheStart)
{
    BootRig rig;
    rig.fakes.advertisingId->status = TrackingAuthorisation::Authorised;
    rig.fakes.advertisingId->answerIdRequest = false;   // The start waits for the id.
    rig.start();
    auto& b = *rig.boot;
    // Run twice, before and after the facade appears, because these values must not depend on it.
    // Interest-based ads read as true until the start has settled, the advertiser id is absent,
    // and the tracking id is present but empty.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(b.isInit());
        EXPECT_TRUE(b.isIBA());
        EXPECT_EQ(b.advertiserId(), std::nullopt);
        EXPECT_EQ(b.trackingId(), std::optional<std::string>(""));
    };
    // start() only puts the object on the stage; the facade is made in a later frame. Stepping
    // before this point would hide the unset values checked below.
    EXPECT_FALSE(com::privacy::PrivacyPolicy::hasInstance());
    check("before the facade");
    EXPECT_FALSE(b.isCoppa());
    EXPECT_FALSE(b.isFundingChoice());
    EXPECT_EQ(b.getContentRating(), "");
    EXPECT_EQ(b.approximativeRegion(), std::nullopt);
    EXPECT_EQ(b.agree(), 0);
    EXPECT_EQ(b.os(), std::nullopt);
    // Enough frames for the facade and its script, but far fewer than the id fallback needs, so
    // the start is still waiting.
    rig.harness.step(4);
    ASSERT_TRUE(com::privacy::PrivacyPolicy::hasInstance());
    check("waiting for the id");
    EXPECT_TRUE(b.isCoppa());   // The built-in script ran.
    EXPECT_EQ(b.os(), std::optional<std::string>("LNX"));
    rig.harness.step(160);   // The 5 s fallback answers.
    EXPECT_TRUE(b.isInit());
    // The fallback ended the wait without an id, so interest-based ads are now off and the
    // tracking id is the device id.
    EXPECT_FALSE(b.isIBA());
    EXPECT_EQ(b.trackingId(), std::optional<std::string>(rig.fakes.applicationServices->deviceId));
}

// One launch: what it finds, how the plug-ins answer and what must follow. Inputs with a default
// may be left out of a row. The expectations have none, and each row states them all, since an
// omitted one would silently become zero or false. The initialisers are designated, so they must
// keep the order of the fields.
struct Row {
    const char* name;
    std::optional<nlohmann::json> stored;   // The consent table of an earlier launch.
    std::string storedScript;
    std::string served;                     // The server's script ("" : no server).
    ConsentStatus consentStatus = ConsentStatus::NotRequired;
    bool idSupported = true;
    TrackingAuthorisation idStatus = TrackingAuthorisation::NotDetermined;
    std::string version = "LNX 50,0,0,0";
    // Expected.
    bool scriptRequested;
    int infoUpdates;
    int formsShown;
    int prompts;
    int alreadyRequested;
    std::optional<int> iba;
    bool isIBA;
    bool preloaderActive;
};

TEST(BootUp, SequenceOverTheFakes)
{
    const std::string serverFc = "onStart:' int_fundingchoice=1; int_skip_fundingchoice=0; int_iba=1; int_coppa=0; "
                                 "int_coppa_eu=0; int_coppa_wr=0; goto=game;'";
    // A stored int_agree of 1 runs the stored script and leaves the server alone; a stored 0, or
    // no store at all, asks the server where one is set. An id that is denied, undetermined
    // without a prompt, or unsupported turns a script's int_iba=1 into 0, as in the third, fifth
    // and last rows. The agree 0 row does not wait for that and keeps its 1. preloaderActive is
    // false in the two rows whose running script sets int_fundingchoice to 0, and true in the
    // others.
    const Row rows[] = {
        {.name = "first launch offline: built-in script, form skipped, no id",
         .scriptRequested = false, .infoUpdates = 0, .formsShown = 0, .prompts = 0, .alreadyRequested = 0,
         .iba = 0, .isIBA = false, .preloaderActive = true},
        {.name = "completed earlier: stored script, form shown at status 2, id given",
         .stored = nlohmann::json{{"int_agree", 1}},
         .storedScript = "onStart:' int_fundingchoice=1; int_skip_fundingchoice=0; int_iba=1;'",
         .served = "onStart:' int_agree=null;'", .consentStatus = ConsentStatus::Required,
         .idStatus = TrackingAuthorisation::Authorised,
         .scriptRequested = false, .infoUpdates = 1, .formsShown = 1, .prompts = 0, .alreadyRequested = 0,
         .iba = 1, .isIBA = true, .preloaderActive = true},
        {.name = "completed earlier, stored script closes itself: forms closed twice, one id request",
         .stored = nlohmann::json{{"int_agree", 1}},
         .storedScript = "onStart:' int_fundingchoice=0; int_iba=1; goto=game;'",
         .idStatus = TrackingAuthorisation::Denied,
         .scriptRequested = false, .infoUpdates = 0, .formsShown = 0, .prompts = 0, .alreadyRequested = 1,
         .iba = 0, .isIBA = false, .preloaderActive = false},
        {.name = "agree 0: the script is asked for, the start goes on at once",
         .stored = nlohmann::json{{"int_agree", 0}, {"int_fundingchoice", 0}, {"int_iba", 1}},
         .served = serverFc, .idStatus = TrackingAuthorisation::Restricted,
         .scriptRequested = true, .infoUpdates = 1, .formsShown = 0, .prompts = 0, .alreadyRequested = 1,
         .iba = 1, .isIBA = true, .preloaderActive = true},
        {.name = "server script, form status differs: no form, the start goes on",
         .served = serverFc, .consentStatus = ConsentStatus::NotRequired,
         .scriptRequested = true, .infoUpdates = 1, .formsShown = 0, .prompts = 0, .alreadyRequested = 0,
         .iba = 0, .isIBA = false, .preloaderActive = true},
        {.name = "iOS, not determined, form skipped, no child rule: the prompt is asked",
         .served = "onStart:' int_fundingchoice=1; int_skip_fundingchoice=1; int_iba=1; int_coppa=0; "
                   "int_coppa_eu=0; int_coppa_wr=0; goto=game;'",
         .version = "IOS 17,0,0,0",
         .scriptRequested = true, .infoUpdates = 0, .formsShown = 0, .prompts = 1, .alreadyRequested = 0,
         .iba = 1, .isIBA = true, .preloaderActive = true},
        {.name = "id plug-in unsupported: no id, no interest-based ads",
         .served = "onStart:' int_fundingchoice=0; int_iba=1; goto=game;'", .idSupported = false,
         .scriptRequested = true, .infoUpdates = 0, .formsShown = 0, .prompts = 0, .alreadyRequested = 0,
         .iba = 0, .isIBA = false, .preloaderActive = false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        rt::testing::TestServer server;
        // The letters at the start of the version become the system name: "LNX 50,0,0,0" gives
        // LNX, and "IOS 17,0,0,0" takes the iOS path.
        nlohmann::json settings = {{"device", {{"version", row.version}}}};
        // Without a served script the address stays unset, so the route below is registered but
        // not called.
        if (!row.served.empty())
            settings["servers"] = {{"consent", {{"url", server.url("")}}}};
        server.route("GET", "/consent.php", {.body = row.served});
        BootRig rig(settings);
        // The store and the fakes must be complete before start(), which begins to read them.
        if (row.stored)
            rig.storeConsent(*row.stored, row.storedScript);
        rig.fakes.consent->status = row.consentStatus;
        rig.fakes.advertisingId->supported = row.idSupported;
        rig.fakes.advertisingId->status = row.idStatus;
        rig.start();
        ASSERT_TRUE(rig.settle());
        rig.harness.step(6);   // Answers that come after the start.
        int scriptRequests = 0;
        // Counts only script requests that carry an application id. The row asks whether there was
        // one, not how many, so a repeated request does not fail it.
        for (const auto& r : server.requests())
            scriptRequests += r.path == "/consent.php" && r.query.find("application_id=") != std::string::npos;
        EXPECT_EQ(scriptRequests > 0, row.scriptRequested);
        EXPECT_EQ(rig.fakes.consent->count("requestInfoUpdate"), row.infoUpdates);
        EXPECT_EQ(rig.fakes.consent->count("showForm"), row.formsShown);
        EXPECT_EQ(rig.fakes.advertisingId->count("requestAuthorisation"), row.prompts);
        EXPECT_EQ(rig.lines("ALREADY REQUESTED IFDA, WAIT MORE"), row.alreadyRequested);
        EXPECT_EQ(rig.kit().intValue("int_iba"), row.iba);
        EXPECT_EQ(rig.boot->isIBA(), row.isIBA);
        EXPECT_EQ(rig.preloaderActive(), row.preloaderActive);
        // However many times the forms are closed, the application is started once; the row whose
        // stored script closes itself is the hard case.
        EXPECT_EQ(rig.lines("startApp() called"), 1);
        // The event comes once, while isInit() is still false but the network state already
        // exists, so listeners may use the latter and must not rely on the former.
        ASSERT_EQ(rig.acquired.size(), 1u);
        EXPECT_FALSE(rig.acquired[0].isInit);
        EXPECT_TRUE(rig.acquired[0].hasNetworkState);
        // Only a form that was shown and dismissed guarantees int_agree at 1; the other rows make
        // no claim about it.
        if (row.formsShown)
            EXPECT_EQ(rig.kit().intValue("int_agree"), 1);
    }
}

// The panel shows its first look with its texts again when the start settles; ids stay out
// of the log.
TEST(BootUp, StartRestoresThePanelAndLogsNoIds)
{
    BootRig rig;
    rig.fakes.advertisingId->status = TrackingAuthorisation::Authorised;
    // A recognisable text, stored before the start, so that the search through the log below can
    // find it if it is ever written out.
    rig.fakes.applicationServices->shared.setString("IABTCF_TCString", "CPsecretTCstring");
    rig.start();
    ASSERT_TRUE(rig.settle());
    auto* bar = rig.harness.findAs<rt::MovieClip>("root.bar_content");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible());
    // The fixture left the panel on frame 2, so frame 1 shows that the start reset it.
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_EQ(rig.harness.findAs<rt::TextField>("root.bar_content.loading")->text(), "LOADING");
    EXPECT_EQ(rig.boot->advertiserId(), rig.fakes.advertisingId->identifier);
    // Goes through each line for the advertising id, the device id and the consent string. A new
    // log line in the start must write a word such as "set" in place of such a value.
    for (const auto& line : rig.harness.log().lines()) {
        EXPECT_EQ(line.find(*rig.fakes.advertisingId->identifier), std::string::npos) << line;
        EXPECT_EQ(line.find(rig.fakes.applicationServices->deviceId), std::string::npos) << line;
        EXPECT_EQ(line.find("CPsecretTCstring"), std::string::npos) << line;
    }
    EXPECT_EQ(rig.lines("Advertiser Id : set"), 1);
    EXPECT_EQ(rig.lines("[[[[[[[[[[=========== TFC [IABTCF_TCString]= set"), 2);
    // The default device is not iOS, so the scan for installed games runs, and runs once; the next
    // test expects none on iOS.
    EXPECT_EQ(com::ombrix::OmbRix::count("scanInstalledGames"), 1);
}

TEST(BootUp, NoScanOnIOSAndTheEuOverrideFromIba)
{
    // For an adult in the EU with the funding choice off, no form supplies the publisher strings,
    // so int_iba decides them. With 1, purpose 1 of the consent and purpose 3 of the legitimate
    // interest are granted; with 0 both are refused. They are read at indexes 0 and 2, and the
    // storage right follows the first.
    const struct {
        const char* script;
        const char* line;
        bool pc1, pli3;
    } rows[] = {
        {"onStart:' str_country=str_EU; int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; int_fundingchoice=0; int_iba=1; goto=game;'",
         "WE FORCE OLD CONFIG IBA", true, true},
        {"onStart:' str_country=str_EU; int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; int_fundingchoice=0; int_iba=0; goto=game;'",
         "WE FORCE OLD CONFIG NPA", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        rt::testing::TestServer server;
        server.route("GET", "/consent.php", {.body = row.script});
        BootRig rig({{"servers", {{"consent", {{"url", server.url("")}}}}}, {"device", {{"version", "IOS 17,0"}}}});
        // Needed for the first row: a refused id would turn its int_iba from 1 to 0 and with it
        // the override.
        rig.fakes.advertisingId->status = TrackingAuthorisation::Authorised;
        rig.start();
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.lines(row.line), 1);
        auto& consent = boot::AdvertConsent::instance();
        EXPECT_EQ(consent.publisherConsent()[0], row.pc1);
        EXPECT_EQ(consent.publisherLegitimateInterest()[2], row.pli3);
        EXPECT_EQ(consent.storageSupported(), row.pc1);
        EXPECT_EQ(com::ombrix::OmbRix::count("scanInstalledGames"), 0);
    }
}

} // namespace
