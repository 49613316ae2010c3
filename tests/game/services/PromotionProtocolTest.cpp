// The promotion controller against a loopback server, inside a running shell.
#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/InterstitialAds.h"
#include "game/com/ombrix/MoreGamesApp.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/utils/Data.h"
#include "game/com/privacy/PrivacyPolicy.h"
#include "runtime/display/Events.h"
#include "runtime/testing/FakeReachability.h"
#include "runtime/testing/TestServer.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using com::ombrix::OmbRix;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Builds a full configuration answer. The total applies to the more-games list only and matches
// its two games by default; another value makes the two disagree. The banner list is empty
// although its total is 1.
std::string authAnswer(int total = 2, bool success = true)
{
    rt::Value games = rt::Value::array();
    for (int i = 0; i < 2; ++i)
        games.push_back({{"campaign_id", 10 + i}, {"id_game", 20 + i}, {"title", "Game"}, {"icon_url", ""},
                         {"icon_last_update", "1"}, {"market_url", "https://example.com/g"}, {"priority", 1},
                         {"featured", 0}});
    rt::Value answer = {
        {"success", success},
        {"master_id", 77},
        {"banners", {{"total", 1}, {"games", rt::Value::array()}}},
        {"moreapps", {{"total", total}, {"games", games}}},
        {"interstitials",
         {{"games", {{{"campaign_id", 5}, {"interstitial_creative_id", 6}, {"game_id", 7},
                      {"market_url", "https://example.com/i"}, {"creative_set", rt::Value::array()}}}},
          {"frame_template", rt::Value::object()}}},
    };
    return answer.dump();
}

class PromotionTest : public testing::Test {
protected:
    // The options need the server's address, so the server must be declared before s: members are
    // built in the order of their declaration, whatever is written here.
    PromotionTest() : s(options(server)) {}
    static shelltest::ShellOptions options(rt::testing::TestServer& server)
    {
        shelltest::ShellOptions o;
        o.settings = {{"servers", {{"promotion", {{"url", server.url("/")}}}}},
                      {"build", {{"promotion", {{"gameKey", kKey}}}}}};
        return o;
    }
    // The route covers queries that begin with r, so "getAuth" also answers
    // r=getAuth/index&key=... with all its values.
    void route(const std::string& r, rt::testing::TestRoute answer)
    {
        server.route("GET", "/index.php?r=" + r, std::move(answer));
    }
    // Matches the start of the query in the same way. A short name also picks up longer ones, so
    // give enough of it to be distinct.
    std::vector<rt::testing::RecordedRequest> requestsOf(const std::string& r) const
    {
        std::vector<rt::testing::RecordedRequest> out;
        for (auto& q : server.requests())
            if (q.query.starts_with("r=" + r))
                out.push_back(q);
        return out;
    }
    // Set the routes before calling this: the configuration request goes out on the way to the
    // home page. The ASSERT ends only this helper, so a failed start doesn't stop the calling
    // test.
    void start()
    {
        s.toHomePage();
        s.harness.step(2);
        ASSERT_TRUE(OmbRix::inited());
    }

    rt::testing::TestServer server;   // Outlives the shell's requests.
    shelltest::Shell s;
};

TEST_F(PromotionTest, ConfigurationRequestIsBuiltInTheProtocolsOrder)
{
    route("getAuth", {.body = authAnswer()});
    start();
    auto auth = requestsOf("getAuth");
    ASSERT_EQ(auth.size(), 1u);
    // Compared as a whole, because the order of the values is part of the protocol. The age is
    // empty since no content rating has been set yet.
    EXPECT_EQ(auth[0].query, std::string("r=getAuth/index&key=") + kKey +
                                 "&install=true&instantiate=true&installed_games=" + kKey + "&age=");
    // The first run stores a device id, although the request above doesn't carry one.
    EXPECT_TRUE(com::ombrix::utils::Data::load("UDID").has_value());
    EXPECT_EQ(OmbRix::master_id(), 77);
    EXPECT_TRUE(OmbRix::moreGamesEnable());
    // Each game is written as campaign id and game id, 10_20 for the first, joined by commas.
    EXPECT_EQ(OmbRix::moreGamesAppList(), "10_20,11_21");
    // The configuration answer already counts as a loaded list, without the list having been
    // opened.
    EXPECT_EQ(OmbRix::moreGameListloaded(), 1);
    ASSERT_NE(OmbRix::interstitialAds()->DATA(), nullptr);
    EXPECT_FALSE(s.harness.log().contains(kKey)) << "the game key reached the log";

    // A second request after the 6 s window: no longer a fresh install.
    s.harness.step(190);
    s.fakes.reachability->setReachable(false);
    s.harness.step(2);
    auth = requestsOf("getAuth");
    ASSERT_EQ(auth.size(), 2u);
    EXPECT_NE(auth[1].query.find("&install=false&"), std::string::npos) << auth[1].query;
}

TEST_F(PromotionTest, ConfigurationGateSendsOneRequestPerWindow)
{
    // The request must fail here, so that the gate opens again when its window ends.
    route("getAuth", {.status = 500, .body = "down"});
    start();
    // Starts the measurement with an open gate, once the window of the start-up request has run
    // out.
    s.harness.stepUntil([] { return OmbRix::getAuthLoaded() == 0; }, 250);
    const auto before = requestsOf("getAuth").size();
    const auto first = s.now();
    s.fakes.reachability->setReachable(false);
    s.harness.step(1);
    // The first change passes and shuts the gate. The second one, a frame later, must be
    // swallowed.
    EXPECT_EQ(requestsOf("getAuth").size(), before + 1);
    s.fakes.reachability->setReachable(true);
    s.harness.step(1);
    EXPECT_EQ(requestsOf("getAuth").size(), before + 1) << "two changes within 6 s";
    s.harness.stepUntil([&] { return OmbRix::getAuthLoaded() == 0; }, 250);
    // The gate stayed shut for the whole 6 s, with 10 ms allowed for the clock's steps.
    EXPECT_GE(s.now() - first, 5990);
    s.fakes.reachability->setReachable(false);
    s.harness.step(1);
    // The swallowed change is not sent later: only this new one adds a request, making two in all.
    EXPECT_EQ(requestsOf("getAuth").size(), before + 2);
    EXPECT_TRUE(s.harness.log().contains("[OMBRIX] [OmbRix] HTTP status 500"));
}

TEST_F(PromotionTest, MoreGamesGateOpensAfterOneAndAHalfSecondsAndShutsAfterAnAnswer)
{
    // A failed configuration leaves the list unloaded, so opening it has to ask the server.
    route("getAuth", {.status = 500});
    route("campaign/viewMoreapps", {.body = R"({"total": 0, "games": []})"});
    s.toHomePage();
    s.harness.stepUntil([] { return OmbRix::inited(); }, 50);
    const auto initAt = s.now();
    // 1466 ms is 44 frames of 33.3 ms, the last stop clearly before the limit. The two frames run
    // below bring it to about 1533 ms, past 1.5 s.
    s.harness.stepUntil([&] { return s.now() - initAt >= 1466; }, 100);
    OmbRix::showMoreGamesApp(s.root);
    EXPECT_EQ(requestsOf("campaign/viewMoreapps").size(), 0u) << "within 1.5 s";
    s.harness.step(2);
    OmbRix::showMoreGamesApp(s.root);
    s.harness.step(1);
    EXPECT_EQ(requestsOf("campaign/viewMoreapps").size(), 1u);
    // An answer without any games still counts as loaded.
    EXPECT_EQ(OmbRix::moreGameListloaded(), 1);
    // Two seconds, longer than the 1.5 s wait, so time is not what holds back the next request.
    s.harness.step(60);
    OmbRix::showMoreGamesApp(s.root);
    s.harness.step(1);
    EXPECT_EQ(requestsOf("campaign/viewMoreapps").size(), 1u) << "shut for good after an answer";
}

TEST_F(PromotionTest, RejectedAnswersKeepTheStateAndTheGameGoesOn)
{
    // An answer marked as failed still sets the master id but not the list. A total above the
    // number of games sent is no reason to refuse the answer.
    const struct {
        const char* name;
        rt::testing::TestRoute answer;
        bool enabled;
        int master;
    } rows[] = {
        {"success false", {.body = authAnswer(2, false)}, false, 77},
        {"not JSON", {.body = "<html>"}, false, 0},
        {"server error", {.status = 500, .body = "x"}, false, 0},
        {"total 5 with 2 games", {.body = authAnswer(5)}, true, 77},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The controller's state is static. Without this reset the master id 77 from the first row
        // would still be there in the second, which expects 0.
        shelltest::resetClassState();
        // Each row has a server and a shell of its own, since the answer is fetched during
        // start-up. The server comes first so that it outlives the shell.
        rt::testing::TestServer local;
        local.route("GET", "/index.php?r=getAuth", row.answer);
        shelltest::ShellOptions o;
        o.settings = {{"servers", {{"promotion", {{"url", local.url("/")}}}}},
                      {"build", {{"promotion", {{"gameKey", kKey}}}}}};
        shelltest::Shell shell(o);
        shell.toHomePage();
        shell.harness.step(3);
        EXPECT_EQ(OmbRix::master_id(), row.master);
        EXPECT_EQ(OmbRix::moreGamesEnable(), row.enabled);
        shell.harness.step(30);   // Frames go on.
        // Still on the home page: a bad answer neither stops the frames nor moves the game
        // elsewhere.
        EXPECT_EQ(shell.root->currentLabel(), "page1");
    }
}

TEST_F(PromotionTest, QueryValuesArePercentEncoded)
{
    // Without the encoding, & would start a new value and # would cut off the rest of the query.
    EXPECT_EQ(com::ombrix::encodeQueryValue("a&b#c"), "a%26b%23c");
    // The comma stays as it is, so lists of game ids remain readable in the query.
    EXPECT_EQ(com::ombrix::encodeQueryValue("10_20,11_21"), "10_20,11_21");
    // The accented letter takes two bytes in UTF-8 and so becomes two escapes, %C3%A9.
    EXPECT_EQ(com::ombrix::encodeQueryValue("x y/é"), "x%20y%2F%C3%A9");
    // Used for addresses in the log: key and device id are hidden, while the other values stay for
    // tracing.
    EXPECT_EQ(com::ombrix::maskedAddress("https://h/index.php?r=getAuth/index&key=abc&udid=d1&age=3"),
              "https://h/index.php?r=getAuth/index&key=***&udid=***&age=3");

    route("getAuth", {.status = 500});
    start();
    // Set after the start, so the first request went out without a rating and only the next one
    // can show it.
    com::privacy::PrivacyPolicy::INS().setGlobalValue("str_content_rating", "a&b#c");
    OmbRix::initWithData(kKey);   // Takes the rating again, then stops: already initialised.
    // While the window lasts hndNewWork would send nothing, so wait until the gate is open again.
    s.harness.stepUntil([] { return OmbRix::getAuthLoaded() == 0; }, 250);
    OmbRix::hndNewWork();
    s.harness.step(1);
    const auto auth = requestsOf("getAuth");
    ASSERT_GE(auth.size(), 2u);
    // The age is the last value of the query. Unencoded it would have ended in "a&b#c".
    EXPECT_TRUE(auth.back().query.ends_with("&age=a%26b%23c")) << auth.back().query;
}

TEST_F(PromotionTest, BackClosesTheOpenListWithoutTheLeaveDialog)
{
    route("getAuth", {.body = authAnswer()});
    start();
    int dismissed = 0;
    auto handle = OmbRix::DISPACHER().listen(OmbRix::MORE_APPS_DISMISSED, [&](rt::Event&) { ++dismissed; });
    OmbRix::showMoreGamesApp(s.root);
    ASSERT_TRUE(OmbRix::isMoreGamesOpen());
    const auto impressions = requestsOf("sendData/moreappsImpression");
    // The impression is sent when the list opens, but the server sees it only after a frame.
    s.harness.step(1);
    ASSERT_EQ(requestsOf("sendData/moreappsImpression").size(), 1u);
    // One request reports all games shown, in the order of the list, together with the master id
    // from the configuration answer.
    EXPECT_TRUE(requestsOf("sendData/moreappsImpression")[0].query.starts_with(
        "r=sendData/moreappsImpression&id_campaigns=10_20,11_21&master_id=77"));
    s.harness.key("back");
    s.harness.step(10);
    EXPECT_FALSE(OmbRix::isMoreGamesOpen());
    // Exactly one event, although both the Back key and the closing of the list are involved.
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(s.harness.stage().getChildByName("leaveui"), nullptr);
    s.harness.key("back");   // The list is closed: the shell's leave dialog.
    s.harness.step(10);
    EXPECT_NE(s.root->leaveui(), nullptr);
}

TEST_F(PromotionTest, InterstitialImpressionAndRefusedLink)
{
    route("getAuth", {.body = authAnswer()});
    start();
    int displayed = 0, clicked = 0;
    auto h1 = OmbRix::DISPACHER().listen(OmbRix::INTERSTITIAL_DISPLAYED, [&](rt::Event&) { ++displayed; });
    auto h2 = OmbRix::DISPACHER().listen(OmbRix::INTERSTITIAL_CLICKED, [&](rt::Event&) { ++clicked; });
    OmbRix::showInterstitialAds(s.root);
    s.harness.step(1);
    EXPECT_EQ(displayed, 1);
    const auto impressions = requestsOf("sendData/interstitialImpression");
    ASSERT_EQ(impressions.size(), 1u);
    // The ids come from the interstitial in the configuration answer. Only the start is compared,
    // as the values after key= are not the point here.
    EXPECT_TRUE(impressions[0].query.starts_with("r=sendData/interstitialImpression&id_campaign=5&master_id=77&"
                                                 "interstitial_creative_id=6&game_id=7&key="))
        << impressions[0].query;

    // A link that is no web address is refused as a whole: neither the clicked event nor the click
    // report goes out.
    const rt::Value bad = {{"market_url", "javascript:alert(1)"}, {"campaign_id", 1}};
    OmbRix::interstitialClick(&bad);
    s.harness.step(1);
    EXPECT_EQ(clicked, 0);
    EXPECT_TRUE(requestsOf("sendData/interstitialClick").empty());
}

} // namespace

#include "runtime/image/Codec.h"
#include "runtime/display/MovieClip.h"

namespace {

// Takes the usual answer and replaces only its banners. Unlike the ids there, these are texts, and
// game i has game id 100 + i, campaign 200 + i and icon ico<i>.png.
std::string bannerAnswer(int games)
{
    rt::Value list = rt::Value::array();
    for (int i = 0; i < games; ++i)
        list.push_back({{"game_id", std::to_string(100 + i)}, {"campaign_id", std::to_string(200 + i)},
                        {"icon", "ico" + std::to_string(i) + ".png"}, {"market_url", "https://example.com/g"},
                        {"name", "game " + std::to_string(i)}});
    rt::Value answer = rt::Value::parse(authAnswer());
    answer["banners"] = {{"total", games}, {"games", list}};
    return answer.dump();
}

TEST_F(PromotionTest, VersionTwoBannerCarouselReportsEachGameOnce)
{
    const auto png = rt::encodePng(rt::Pixels::make(8, 8, rt::premultipliedArgb(255, 200, 40, 40)));
    route("getAuth", {.body = bannerAnswer(5)});
    // An empty answer for the banner's own request, so the five games shown can come only from the
    // configuration.
    server.route("GET", "/index.php?r=campaign/view", {.body = R"({"total": 0, "games": []})"});
    // The configuration names the icons by file name only. The banner asks for them in this
    // folder.
    for (int i = 0; i < 5; ++i)
        server.route("GET", "/images/uploads/ico" + std::to_string(i) + ".png",
                     {.body = std::string(png.begin(), png.end()), .contentType = "image/png"});
    start();
    auto holder = rt::make<rt::MovieClip>();
    s.root->addChild(holder);
    OmbRix::show("horizontal", 100, 100, 386, 148, holder.get(), 20, 20, 346, 108);
    // The banner may take a few frames to appear, so wait for it by name, ten at most.
    ASSERT_TRUE(s.harness.stepUntil([&] { return holder->getChildByName("ombrixBanner") != nullptr; }, 10));
    auto* mc = dynamic_cast<rt::DisplayObjectContainer*>(holder->getChildByName("ombrixBanner"));
    ASSERT_NE(mc, nullptr) << "no holder";
    auto* bannerMc = dynamic_cast<rt::DisplayObjectContainer*>(mc->getChildByName("bannerMc"));
    ASSERT_NE(bannerMc, nullptr);
    auto impressions = [&] {
        int n = 0;
        // The query must start this way, which keeps the impressions of the list and the
        // interstitial out of the count.
        for (auto& q : server.requests())
            if (q.query.starts_with("r=sendData/impression&id_campaign="))
                ++n;
        return n;
    };
    // Only the game in view is reported, not all five that were loaded.
    EXPECT_EQ(impressions(), 1);
    auto* icons = dynamic_cast<rt::DisplayObjectContainer*>(bannerMc->getChildByName("icoCont"));
    ASSERT_NE(icons, nullptr);
    int frames = 0;
    // The comparison adds 1 for each child of class Frame1. One is expected, however many icons
    // there are.
    for (int i = 0; i < icons->numChildren(); ++i)
        frames += icons->getChildAt(i)->className() == "Frame1";
    EXPECT_EQ(frames, 1);
    // 5 s at 30 fps, counted as 1 / 30.001 s a frame: the move comes on frame 151.
    s.harness.step(150);
    EXPECT_EQ(impressions(), 1);
    s.harness.step(1);
    EXPECT_EQ(impressions(), 2);
    // Three games are left to report, about 453 frames at this pace. The 600 run here cover that,
    // and the count must still stop at five.
    s.harness.step(150 * 4);   // Round to the first game and beyond: each reported once.
    EXPECT_EQ(impressions(), 5);
}

} // namespace

#include "game/com/ombrix/OmbrixDropIn.h"
#include "runtime/library/Library.h"

namespace {

TEST_F(PromotionTest, DropInClipLaysOutAHorizontalBannerInItsBox)
{
    const auto png = rt::encodePng(rt::Pixels::make(8, 8, rt::premultipliedArgb(255, 40, 200, 40)));
    route("getAuth", {.body = bannerAnswer(3)});
    start();
    OmbRix::initWithData(kKey, 1);   // Version 1: three icons in a row.
    // The library is asked by name, and the cast gives null unless the clip it creates is of the
    // drop-in class.
    auto dropIn = std::dynamic_pointer_cast<com::ombrix::OmbrixDropIn>(s.harness.library().create("Ombrix"));
    ASSERT_NE(dropIn, nullptr);
    // The scale is set before the clip is added: adding it shows the banner at once, and the box
    // must have its shape by then.
    dropIn->setScaleX(0.5);
    dropIn->setScaleY(0.5);   // 390 x 150: wider than high.
    // The start may have shown banners already, so only the difference counts.
    const int shows = OmbRix::count("show");
    s.root->addChild(dropIn);
    // No frame has run since: being added to the stage is what starts the banner.
    EXPECT_EQ(OmbRix::count("show"), shows + 1);
    s.harness.step(5);
    auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(dropIn->getChildByName("ombrixBanner"));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(OmbRix::count("hide"), 0);
    // Removing the clip takes its banner down within the same call, again without a frame.
    s.root->removeChild(dropIn.get());
    EXPECT_EQ(dropIn->getChildByName("ombrixBanner"), nullptr);
}

} // namespace

namespace {

TEST_F(PromotionTest, BannerClickPostsTheFormInItsOrder)
{
    // Without a configuration there is no master id from the server, so the 7 in the form can come
    // only from the call below.
    route("getAuth", {.status = 500});
    // Configuration requests are GETs, so this route sees only the click's form.
    server.route("POST", "/index.php", {.body = "ok"});
    start();
    int clicked = 0;
    auto h = OmbRix::DISPACHER().listen(OmbRix::BANNER_CLICKED, [&](rt::Event&) { ++clicked; });
    OmbRix::bannerClick("100", "200", "https://example.com/g", 7);
    s.harness.step(1);
    EXPECT_EQ(clicked, 1);
    std::vector<rt::testing::RecordedRequest> posts;
    for (auto& q : server.requests())
        if (q.method == "POST")
            posts.push_back(q);
    ASSERT_EQ(posts.size(), 1u);
    // The address carries just the action. The ids travel in the body, whose order is checked as a
    // whole below.
    EXPECT_EQ(posts[0].query, "r=sendData/click&");
    EXPECT_EQ(posts[0].body, "id_game=100&creative_id=200&master_id=7");   // No device id without the right.
    // The same click with a link that is no web address. The count stays at one, so the event
    // depends on the link being accepted.
    OmbRix::bannerClick("100", "200", "javascript:alert(1)", 7);
    s.harness.step(1);
    EXPECT_EQ(clicked, 1) << "a refused link sends no click";
}

} // namespace
