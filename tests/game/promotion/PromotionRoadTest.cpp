// The promotion library on the game's road against a loopback server: the leave dialog's
// banner, the restaurant's more-games list closed by Back, the house interstitial closed by
// its button, and what the caches and the device-id store keep afterwards.
#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/utils/Data.h"
#include "runtime/core/Services.h"
#include "runtime/image/Codec.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/testing/TestServer.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

namespace {

using com::ombrix::OmbRix;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// A 32 x 32 single-colour picture, used for the icons and the creative.
std::string pngBytes(std::uint32_t colour)
{
    const auto png = rt::encodePng(rt::Pixels::make(32, 32, colour));
    return std::string(png.begin(), png.end());
}

TEST(PromotionRoad, BannerListAndHouseInterstitialWithTheirCaches)
{
    // Declared before the shell so that it is destroyed after it and outlives any request the game
    // still has open.
    rt::testing::TestServer server;
    rt::Value banners = rt::Value::array(), more = rt::Value::array();
    for (int i = 0; i < 3; ++i) {
        // Banner icons are bare file names, which the library asks for under /images/uploads/,
        // while the more-games entries below carry full addresses. The ids are text here and
        // numbers there.
        banners.push_back({{"game_id", std::to_string(10 + i)}, {"campaign_id", std::to_string(20 + i)},
                           {"icon", "b" + std::to_string(i) + ".png"}, {"market_url", "https://example.com/b"},
                           {"name", "Game " + std::to_string(i)}});
        // campaign_id and id_game become the cache folders: the first entry, 30 and 4, is looked
        // up under 30/4 at the end.
        more.push_back({{"campaign_id", 30 + i}, {"id_game", 4}, {"title", "More " + std::to_string(i)},
                        {"icon_url", server.url("/m.png")}, {"icon_last_update", "1"},
                        {"market_url", "https://example.com/m"}, {"priority", 0}, {"featured", i == 0}});
    }
    // The game has a single creative, so it is chosen whatever the screen's ratio is.
    const rt::Value interstitials = {
        {"games",
         {{{"campaign_id", 5}, {"interstitial_creative_id", 6}, {"game_id", 7}, {"market_url", "https://example.com/i"},
           {"creative_set", {{{"ratio", 125}, {"creative_url", server.url("/creative.png")}}}}}}},
        {"frame_template", {{"fill_width", 80}, {"fill_height", 80}, {"x_align", "center"}, {"y_align", "center"},
                            {"bg_alpha", 100}, {"pic_frame", "default"}, {"pic_btn_close", "default"}}}};
    const rt::Value answer = {{"success", true}, {"master_id", 3},
                              {"banners", {{"total", 3}, {"games", banners}}},
                              {"moreapps", {{"total", 3}, {"games", more}}},
                              {"interstitials", interstitials}};
    // One getAuth answer carries banners, list and interstitial together. The campaign/view route
    // replies with no games, so the content seen in this test comes from here.
    server.route("GET", "/index.php?r=getAuth", {.body = answer.dump()});
    server.route("GET", "/index.php?r=campaign/view", {.body = R"({"total": 0, "games": []})"});
    for (int i = 0; i < 3; ++i)
        server.route("GET", "/images/uploads/b" + std::to_string(i) + ".png", {.body = pngBytes(0xFFE04040), .contentType = "image/png"});
    server.route("GET", "/m.png", {.body = pngBytes(0xFF40A040), .contentType = "image/png"});
    server.route("GET", "/creative.png", {.body = pngBytes(0xFF4060E0), .contentType = "image/png"});

    shelltest::ShellOptions o;
    // The server address and key must be in the settings before the shell starts, because the
    // library's first request uses them.
    o.settings = {{"servers", {{"promotion", {{"url", server.url("/")}}}}}, {"build", {{"promotion", {{"gameKey", kKey}}}}}};
    shelltest::Shell s(o);
    s.toHomePage();

    // Back on the home page: the leave dialog with the banner.
    s.harness.key("back");
    s.harness.step(15);
    ASSERT_NE(s.harness.find("leaveui"), nullptr);
    EXPECT_NE(s.harness.find("leaveui.ombrixBanner.bannerMc"), nullptr);
    // Answering no keeps the game on the home page, where the next tap expects btnPlay.
    s.harness.tap("leaveui.leave_ui.leaveui_no");

    // The restaurant's More games: the list, icons arriving, Back closes it.
    s.harness.tap("root.btnPlay");
    s.harness.untilLabel("root", "intro", 60);
    s.harness.tap("root.skipBtn");
    s.harness.tap("root.char1");
    s.harness.untilLabel("root", "level_select", 10);
    s.harness.tap("root.level_mc.level3");
    s.harness.tap("root.gameMc.moreBtn");
    ASSERT_TRUE(OmbRix::isMoreGamesOpen());
    // Leaves time for the icons to arrive and be stored; the icon file is checked near the end.
    s.harness.step(90);
    s.harness.key("back");
    s.harness.step(5);
    EXPECT_FALSE(OmbRix::isMoreGamesOpen());
    // Back is used up by closing the list and must not open the leave dialog as well.
    EXPECT_EQ(s.harness.find("leaveui"), nullptr);

    // The house interstitial, closed by its button.
    int dismissed = 0;
    auto h = OmbRix::DISPACHER().listen(OmbRix::INTERSTITIAL_DISMISSED, [&](rt::Event&) { ++dismissed; });
    OmbRix::showInterstitialAds(s.root);
    // Covers the opening, whose fade and slide take 21 frames in the interstitial's own test. The
    // 40 after the tap cover the 29 of the closing and the frame that removes the panel.
    s.harness.step(40);
    ASSERT_NE(s.harness.find("interstitialAds.close"), nullptr);
    s.harness.tap("interstitialAds.close");
    s.harness.step(40);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(s.harness.find("interstitialAds"), nullptr);
    EXPECT_EQ(s.harness.find("moreGamesApp"), nullptr);

    auto* files = rt::services().files;
    using R = rt::FileRoot;
    // These reads only ask whether a file is there; an empty optional means it was not written.
    // The contents are covered by the tests of the single classes.
    EXPECT_TRUE(files->readBytes(R::Documents, "corvanta/interstitialAds/data.jst"));
    EXPECT_TRUE(files->readBytes(R::Documents, std::string("corvanta/moreApps/list_") + kKey + ".jsn"));
    EXPECT_TRUE(files->readBytes(R::Documents, "corvanta/moreApps/30/4/info.jsn"));
    EXPECT_TRUE(files->readBytes(R::Documents, "corvanta/moreApps/30/4/ico.ibm"));
    std::string picture = server.url("/creative.png");
    for (char& c : picture)
        c = c == ':' ? '@' : c == '/' ? '#' : c == '.' ? '$' : c;
    EXPECT_TRUE(files->readBytes(R::Documents, "ombrix/interstitialAds/images/" + picture));
    EXPECT_TRUE(com::ombrix::utils::Data::load(com::ombrix::utils::Data::UDID).has_value());

    const auto requests = server.requests();
    std::vector<std::string> routes;
    // Cuts out the route between "r=" and the first '&'. In "r=getAuth&x=1" the '&' is at index 9,
    // so 9 - 2 = 7 characters remain: "getAuth". Without an '&' the rest of the query is taken.
    for (const auto& q : requests)
        if (q.query.starts_with("r="))
            routes.push_back(q.query.substr(2, q.query.find('&') == std::string::npos ? std::string::npos : q.query.find('&') - 2));
    ASSERT_FALSE(routes.empty());
    // Configuration comes first: no other routed request may go out before getAuth.
    EXPECT_TRUE(routes.front().starts_with("getAuth"));
    for (const auto& r : routes)
        EXPECT_NE(r, "campaign/viewMoreapps") << "the applied configuration shuts the list's gate";
}

} // namespace
