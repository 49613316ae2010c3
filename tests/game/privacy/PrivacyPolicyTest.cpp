/*
 * Boots the game against a local test server and checks which consent script the privacy facade
 * runs (the server's, the built-in one or the stored one), and how it fetches, retries, caches and
 * cleans the privacy text. The helpers sort the server's recorded requests by path and query,
 * while counted log lines show which route was taken. Time is measured in frames, so the number of
 * steps before each check matters. The server is made before the rig because its address goes into
 * the rig's settings.
 */
#include "../boot/BootFixture.h"

#include "game/com/privacy/TextFile.h"
#include "game/com/privacy/VumPopup.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/FileRoots.h"

#include <chrono>
#include <string>

namespace {

using boottest::BootRig;
using com::privacy::PrivacyPolicy;
using rt::testing::TestRoute;
using rt::testing::TestServer;

// The one base address serves both the consent script and the privacy text, so a single TestServer
// sees all the requests counted below.
nlohmann::json endpoint(const TestServer& server)
{
    return nlohmann::json{{"servers", {{"consent", {{"url", server.url("/")}}}}}};
}

// Script requests and reports go to the same path; only a script request carries application_id in
// its query, and that is what tells the two apart.
int scriptRequests(const TestServer& server)
{
    int n = 0;
    for (const auto& r : server.requests())
        n += r.path == "/consent.php" && r.query.find("application_id=") != std::string::npos;
    return n;
}

// The other half of the split: the same path without application_id.
int reports(const TestServer& server)
{
    int n = 0;
    for (const auto& r : server.requests())
        n += r.path == "/consent.php" && r.query.find("application_id=") == std::string::npos;
    return n;
}

int textRequests(const TestServer& server)
{
    int n = 0;
    for (const auto& r : server.requests())
        n += r.path == "/privacy.mobile.html";
    return n;
}

// No answer: the built-in script on the 151st frame after init, not the 150th; the request
// is closed then, so nothing it would say can arrive.
TEST(PrivacyFacade, NoAnswerRunsTheBuiltInScriptOnThe151stFrame)
{
    // The answer would set str_country, so finding that variable unset at the end proves that the
    // late script was never run.
    TestServer server;
    server.route("GET", "/consent.php",
                 {.body = "onStart:' str_country=str_XX; goto=game;'", .delay = std::chrono::milliseconds(3000)});
    auto settings = endpoint(server);
    settings["net"] = {{"headlessWaitMs", 5}};   // Frames go on while the server hangs.
    BootRig rig(settings);
    rig.start();
    rig.harness.step(1);   // The facade's init; its wait counts from the next frame.
    ASSERT_TRUE(PrivacyPolicy::hasInstance());
    rig.harness.step(150);
    EXPECT_EQ(scriptRequests(server), 1);
    EXPECT_EQ(rig.lines("[PrivacyPolicy] loadDefaultGlobVar()"), 0) << "ran by the 150th frame";
    EXPECT_FALSE(rig.boot->isInit());
    // The request is still open after 150 waiting frames and is dropped in the very frame that
    // runs the built-in script.
    EXPECT_GT(rt::services().http->pendingCount(), 0u);
    rig.harness.step(1);
    EXPECT_EQ(rig.lines("[PrivacyPolicy] loadDefaultGlobVar()"), 1);
    EXPECT_EQ(rt::services().http->pendingCount(), 0u);
    // A few frames more, for the boot to finish on the values of the built-in script.
    rig.harness.step(5);
    EXPECT_TRUE(rig.boot->isInit());
    EXPECT_EQ(rig.kit().textValue("str_country"), std::nullopt);
    EXPECT_EQ(reports(server), 0);   // The late fallback sends no report.
}

// A failed request, or a 2xx answer that is no consent script, runs the built-in script at
// once and sends one report without the pending test.
TEST(PrivacyFacade, FailedRequestsRunTheBuiltInScriptAndReportOnce)
{
    // The page and the empty body are successful answers as far as HTTP goes; they count as
    // failures because they hold no consent script.
    const struct {
        const char* name;
        TestRoute route;
    } rows[] = {
        {"server error", {.status = 500, .body = "oops"}},
        {"an html page", {.body = "<html><body>maintenance</body></html>", .contentType = "text/html"}},
        {"empty answer", {.body = ""}},
        {"dropped connection", {.drop = true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new server for each row, so the request counts start from zero.
        TestServer server;
        server.route("GET", "/consent.php", row.route);
        BootRig rig(endpoint(server));
        rig.start();
        ASSERT_TRUE(rig.settle(40));
        // Extra frames let the report arrive, and would also show a second one if it were sent.
        rig.harness.step(3);
        EXPECT_EQ(scriptRequests(server), 1);
        EXPECT_EQ(rig.lines("[PrivacyPolicy] loadDefaultGlobVar()"), 1);
        // The message is matched letter for letter, and its spelling differs from that of the
        // class.
        EXPECT_EQ(rig.lines("\t!!!!\tERROR [PrivacyPolice] loadPopupData: "), 1);
        EXPECT_EQ(reports(server), 1);
        EXPECT_EQ(rig.kit().intValue("int_coppa"), 1);
        auto* ctrl = rig.kit().interpreter();
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(ctrl->curPopUp->x(), 0);
    }
}

TEST(PrivacyFacade, ScriptRequestCarriesTheApplicationAndPlatform)
{
    TestServer server;
    server.route("GET", "/consent.php", {.body = "onStart:' int_fundingchoice=0; goto=game;'"});
    BootRig rig(nlohmann::json{{"servers", {{"consent", {{"url", server.url("/")}}}}},
                               {"build", {{"applicationId", "com.example.buns"}}}});
    rig.start();
    ASSERT_TRUE(rig.settle(40));
    bool found = false;
    // The privacy text is asked for on the same server, so the exact target is searched for among
    // all requests. It expects os=LNX, which ties this test to a build that reports that platform.
    for (const auto& r : server.requests())
        found |= r.target == "/consent.php?&application_id=com.example.buns&os=LNX";
    EXPECT_TRUE(found);
    EXPECT_EQ(rig.lines("url request : " + server.url("/consent.php?&application_id=com.example.buns&os=LNX")), 1);
    EXPECT_EQ(rig.lines("[Platform]   NATIVE, DESKTOP, LNX, APP_ID:com.example.buns"), 2);
}

// Consent completed earlier: the stored script, no request, the button's scale as stored.
TEST(PrivacyFacade, CompletedConsentRunsTheStoredScriptWithoutAsking)
{
    // At 0 the key int_btn_consent is left out altogether, so this also checks that a missing
    // scale gives a button scaled to 0.
    for (double scale : {0.0, 1.0}) {
        TestServer server;
        BootRig rig(endpoint(server));
        nlohmann::json level = {{"int_agree", 1}, {"int_fundingchoice", 0}};
        if (scale > 0)
            level["int_btn_consent"] = scale;
        // Stored before the start, since the boot decides from the stored values whether to ask
        // the server.
        rig.storeConsent(level, "onStart:' int_iba=1; goto=game;'");
        rig.start();
        ASSERT_TRUE(rig.settle(20));
        EXPECT_EQ(scriptRequests(server), 0);
        EXPECT_EQ(rig.lines("[ccccccccccccccccccccc LOADPOPUPSETTINGS]:"), 1);
        EXPECT_EQ(rig.lines("[PrivacyPolicy] loadDefaultGlobVar()"), 0);
        ASSERT_NE(rig.kit().btnMainConsent(), nullptr);
        EXPECT_EQ(rig.kit().btnMainConsent()->scaleX(), scale);
        EXPECT_TRUE(rig.harness.stepUntil([&] { return textRequests(server) == 1; }, 5))
            << "the privacy text is still asked for";
    }
}

// Uses the facade with no boot behind it. Reads must give unset values and null buttons, and a
// write must leave nothing behind.
TEST(PrivacyFacade, ReadsBeforeInitAreUnsetAndWritesIgnored)
{
    // Declared first, so it is destroyed last, after the harness and the fake plugins.
    boottest::Reset reset;
    rt::testing::Harness harness;
    rt::testing::FakePlugins fakes;
    auto& kit = PrivacyPolicy::INS();
    EXPECT_TRUE(kit.isUnset("int_agree"));
    kit.setGlobalValue("int_agree", 1);
    EXPECT_TRUE(kit.isUnset("int_agree"));
    EXPECT_EQ(kit.btnMainPrivacy(), nullptr);
    EXPECT_EQ(kit.btnMainConsent(), nullptr);
    // No check follows: the test passes if the call simply returns.
    kit.makeCallbackToServer(false);
}

// ---- Privacy text --------------------------------------------------------------------------

std::string page(int characters)
{
    // One unbroken run of letters, so cleaning finds nothing to remove and the length stays
    // exactly as asked.
    return std::string(std::size_t(characters), 'a');
}

// One request at construction and five retries make six in all, after which the facade gives up.
TEST(PrivacyText, ServerFailingRetriesFiveTimes240FramesApart)
{
    TestServer server;
    server.route("GET", "/privacy.mobile.html", {.status = 500});
    BootRig rig(endpoint(server));
    rig.start();
    rig.harness.step(1);   // Construction asks once.
    ASSERT_TRUE(rig.harness.stepUntil([&] { return textRequests(server) == 1; }, 5));
    auto* field = rig.kit().txt();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), PrivacyPolicy::kPleaseConnect);
    int done = 1;   // Frames run since (and with) the construction.
    for (int retry = 1; retry <= 5; ++retry) {
        const int due = 1 + 240 * retry;   // The retry goes out in this frame, arrives in the next.
        // Stops one frame short of the retry. The first is due at 241, so 239 steps lead to frame
        // 240 and two more send and deliver it. done is then 242, and the next gap is 481 - 1 -
        // 242 = 238.
        rig.harness.step(due - 1 - done);
        EXPECT_EQ(textRequests(server), retry) << "before frame " << due;
        rig.harness.step(2);
        done = due + 1;
        EXPECT_EQ(textRequests(server), retry + 1) << "at frame " << due;
    }
    // Longer than one 240-frame gap, so a sixth retry would show up here.
    rig.harness.step(300);
    EXPECT_EQ(textRequests(server), 6);
    EXPECT_EQ(rig.kit().retryCount(), 5);
    EXPECT_GE(rig.lines("[errorPrivacyLoad]:"), 6);
}

TEST(PrivacyText, ShortestTextAndTheCache)
{
    // The two sides of the limit: 2999 characters are refused and 3000 accepted.
    for (int n : {2999, 3000}) {
        SCOPED_TRACE(n);
        TestServer server;
        server.route("GET", "/privacy.mobile.html", {.body = page(n), .contentType = "text/html"});
        BootRig rig(endpoint(server));
        rig.start();
        rig.harness.step(1);
        ASSERT_TRUE(rig.harness.stepUntil([&] { return textRequests(server) == 1; }, 5));
        rig.harness.step(3);
        auto* field = rig.kit().txt();
        const auto cached = com::privacy::readTextFile(rt::FileRoot::AppStorage, "privacyPolicyCorvanta/privacypolicy.ptx");
        if (n < 3000) {
            EXPECT_EQ(field->text(), PrivacyPolicy::kPleaseConnect);
            // A refused text still leaves a readable cache file, with empty text in it, which is
            // different from no value at all.
            EXPECT_EQ(cached, std::optional<std::string>(""));
        } else {
            EXPECT_EQ(field->text(), page(n));
            ASSERT_TRUE(cached.has_value());
            // The cache holds the field's own HTML, not the page as the server sent it.
            EXPECT_EQ(*cached, field->htmlText());
            EXPECT_EQ(field->y(), -340);
            // The lowest position of the text follows from its height: a text 1000 units high
            // would give 400 - 1100 = -700.
            EXPECT_DOUBLE_EQ(rig.kit().bottomLimit(), 400 - (field->textHeight() + 100));
        }
        rig.harness.step(300);
        EXPECT_EQ(textRequests(server), 1) << "an answer of any length ends the retries";
    }
}

TEST(PrivacyText, CacheFormatIsACountThenUtf8CutOnACharacter)
{
    // Six bytes, because the accented letter takes two. The count in front is in bytes, not
    // characters.
    const std::string small = "h\xC3\xA9llo";
    const auto bytes = com::privacy::encodeTextFile(small);
    ASSERT_EQ(bytes.size(), 2 + small.size());
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], small.size());
    EXPECT_EQ(com::privacy::decodeTextFile(bytes), std::optional<std::string>(small));

    std::string big;
    while (big.size() < 70000)
        big += "\xC3\xA9";   // Two bytes each: 65,535 falls inside one.
    const auto cut = com::privacy::encodeTextFile(big);
    // The count is two bytes, high byte first, so it can reach 65,535 at most. That is odd, and
    // with characters of two bytes each the cut falls back to 65,534.
    const std::size_t n = (std::size_t(cut[0]) << 8) | cut[1];
    EXPECT_EQ(n, 65534u);
    EXPECT_EQ(cut.size(), n + 2);
    EXPECT_EQ(com::privacy::decodeTextFile(cut), std::optional<std::string>(big.substr(0, 65534)));

    // Too short to hold even the count.
    EXPECT_EQ(com::privacy::decodeTextFile({0x00}), std::nullopt);
    // The count promises five bytes and one is there: the whole file is refused rather than read
    // in part.
    EXPECT_EQ(com::privacy::decodeTextFile({0x00, 0x05, 'a'}), std::nullopt);
}

TEST(PrivacyText, CachedTextShowsOfflineAndABrokenCacheShowsPleaseConnect)
{
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken" : "cached");
        // No server address is set, so the text can come only from the cache file written below.
        BootRig rig;
        auto* files = rt::services().files;
        ASSERT_TRUE(files->createDirectories(rt::FileRoot::AppStorage, "privacyPolicyCorvanta"));
        // Long enough to pass the 3000-character limit. The tags are markup, so the field's plain
        // text is the letters alone.
        const std::string text = "<p>" + page(3200) + "</p>";
        auto bytes = com::privacy::encodeTextFile(text);
        // The count still says 3207 bytes while only 38 follow it, so decoding fails.
        if (broken)
            bytes.resize(40);
        ASSERT_TRUE(files->writeBytes(rt::FileRoot::AppStorage, "privacyPolicyCorvanta/privacypolicy.ptx", bytes));
        rig.start();
        rig.harness.step(2);
        auto* field = rig.kit().txt();
        if (broken)
            EXPECT_EQ(field->text(), PrivacyPolicy::kPleaseConnect);
        else
            EXPECT_EQ(field->text(), page(3200));
    }
}

TEST(PrivacyText, CleaningAndTheBody)
{
    // Pairs of blanks, tabs and line-break tags are removed outright, not replaced, so words
    // around a double blank run together; a single blank stays. What lies outside the body is cut
    // only where a tag marks it: without "</body>" the text runs to its end, and without "<body>"
    // it starts at the beginning.
    const struct {
        std::string in, out;
    } rows[] = {
        {"<html><head>x</head><body>a  b\tc<br /><br />d<br />e</body><p>tail</p>", "<body>abcde</body>"},
        {"no body at all  here", "no body at allhere"},
        {"<body>open to the end", "<body>open to the end"},
        {"before</body>after", "before</body>"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PrivacyPolicy::cleanPage(row.in), row.out) << row.in;
    // 500 passes: the 501st pair of blanks stays.
    std::string many;
    for (int i = 0; i < 501; ++i)
        many += "x  ";
    const auto cleaned = PrivacyPolicy::cleanPage(many);
    // Each pass takes out one pair, two characters, so 500 passes remove 1000 of the 1503.
    EXPECT_EQ(cleaned.size(), many.size() - 1000);
}

} // namespace
