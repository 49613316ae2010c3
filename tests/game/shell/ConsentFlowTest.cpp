// The start-up consent flow in the running shell, against a loopback consent server.
#include "ShellFixture.h"

#include "game/com/privacy/PrivacyPolicy.h"
#include "game/com/privacy/TextFile.h"
#include "runtime/core/Services.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/testing/TestServer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

using shelltest::Shell;
using shelltest::ShellOptions;

// Walks a shell through the consent popups twice on one data folder, with a local server that
// hands out this script and a privacy page. The script sets starting values and describes two
// popups: the age popup opens at the first start, and the parents' popup is reached from the home
// page's menu. Pressing OK runs the onPress assignments, whose results are then looked for in the
// request sent back and in the local store. The second launch must find those stored answers and
// go straight to the game.
constexpr const char* kScript =
    "btnMainConsent.scaleX:'1' onStart:'int_fundingchoice=0; int_iba=1; int_coppa=0; "
    "int_coppa_eu=0; int_coppa_wr=0; str_country=str_US;' popup_group group:{ "
    "popup_age:{ vec_bg:{defPic:'VecBgHoney' x:'-400' y:'-250'} "
    "btn_ok:{x:'-100' y:'120' text:'OK' onPress:'int_agree=1; int_age=8; goto=game;'} } "
    "popup_parents_flag:{ vec_bg:{defPic:'VecBgBlue' x:'-400' y:'-250'} "
    "btn_ok:{x:'-100' y:'120' text:'OK' onPress:'int_parental_check=1; goto=game;'} } }";

// Builds a page of at least 4000 characters before the closing tags: 15 of opening markup plus 129
// sentences of 31 make 4014. The word "safe" and the body tag are what the cache check looks for
// later.
std::string page()
{
    std::string s = "<html><body><p>";
    while (s.size() < 4000)
        s += "We keep what you tell us safe. ";
    return s + "</p></body></html>";
}

ShellOptions withServer(const rt::testing::TestServer& server)
{
    ShellOptions o;
    o.settings = {{"servers", {{"consent", {{"url", server.url("/")}}}}}};
    return o;
}

// Lists path and query of the requests in the order the server recorded them.
std::vector<std::string> targets(const rt::testing::TestServer& server)
{
    std::vector<std::string> out;
    for (const auto& r : server.requests())
        out.push_back(r.target);
    return out;
}

TEST(ShellConsent, PopupsFromTheServerThenTheGameAndASecondLaunchAsksNothing)
{
    rt::testing::TestServer server;
    server.route("GET", "/consent.php", {.body = kScript});
    server.route("GET", "/privacy.mobile.html", {.body = page(), .contentType = "text/html"});
    // Declared outside both launches so that the first one's data can be compared with what the
    // second reads.
    nlohmann::json stored;
    // Both launches on one data folder.
    const auto dir = std::filesystem::temp_directory_path() / ("qb-consent-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would already hold answers, and the
    // popup would not come.
    std::filesystem::remove_all(dir);
    // Removes the folder also when an ASSERT leaves the test early. It is declared before the
    // shells, so it is destroyed after them.
    struct Remove {
        std::filesystem::path dir;
        ~Remove() { std::filesystem::remove_all(dir); }
    } remove{dir};
    auto options = withServer(server);
    options.dataDir = dir;
    {
        Shell s(options);
        ASSERT_TRUE(s.harness.stepUntil([&] { return s.harness.find("root.ctrlEU.curPopUp.btn_ok") != nullptr; }, 60));
        auto* bar = s.harness.find("root.bar_content");
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->visible()) << "the panel goes while the popups are up";
        EXPECT_NE(s.harness.find("root.ctrlEU.shadow"), nullptr);
        EXPECT_FALSE(s.bootInit());
        // Ten further frames show that the start is really held back, not just a frame or two
        // late.
        s.harness.step(10);
        EXPECT_FALSE(s.bootInit()) << "the start waits for the popups";

        // Runs the age popup's assignments, int_agree=1 and int_age=8, and then goto=game, which
        // releases the start.
        s.harness.tap("root.ctrlEU.curPopUp.btn_ok");
        EXPECT_TRUE(s.bootInit());
        EXPECT_TRUE(bar->visible());
        EXPECT_EQ(dynamic_cast<rt::MovieClip*>(bar)->currentFrame(), 1);
        EXPECT_EQ(s.harness.find("root.ctrlEU.shadow"), nullptr);
        s.harness.step(3);

        const auto sent = targets(server);
        // Fatal because the checks below index three entries: the privacy page, the script and the
        // report of the answers.
        ASSERT_EQ(sent.size(), 3u);
        // The two first go out in one frame; the server may take them in either order.
        EXPECT_THAT((std::vector<std::string>{sent[0], sent[1]}),
                    testing::UnorderedElementsAre("/privacy.mobile.html?application_id=none&os=LNX",
                                                  "/consent.php?&application_id=none&os=LNX"));
        // The keys come in alphabetical order. The age and agreement are from the button, and the
        // script's str_US arrives as plain US; int_iba is 1 in the script but is reported as 0.
        EXPECT_EQ(sent[2], "/consent.php?int_age=8&int_agree=1&int_callback=1&int_coppa=0&int_coppa_eu=0&"
                           "int_coppa_wr=0&int_fundingchoice=0&int_iba=0&str_country=US&str_os=LNX");

        // The home page's corner menu shows both buttons; the consent one reopens the parents' popup.
        s.toHomePage();
        auto* menu = s.harness.findAs<rt::MovieClip>("root.privacyTxt.btnConfigMc.cfg.menu");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->currentFrame(), 2);
        s.harness.tap("root.privacyTxt.btnConfigMc.cfg.menu.btnCns.btnMainConsent");
        EXPECT_NE(s.harness.find("root.ctrlEU.curPopUp.vec_bg"), nullptr);
        EXPECT_EQ(com::privacy::PrivacyPolicy::INS().intValue("int_from_menu"), 1);
        // This popup's button sets int_parental_check=1, which the store check below expects.
        s.harness.tap("root.ctrlEU.curPopUp.btn_ok");
        EXPECT_EQ(s.harness.find("root.ctrlEU.curPopUp.vec_bg"), nullptr);
        EXPECT_TRUE(s.harness.log().contains("ALREADY REQUESTED IFDA, WAIT MORE"));

        // The privacy text came and is cached.
        const auto cached =
            com::privacy::readTextFile(rt::FileRoot::AppStorage, "privacyPolicyCorvanta/privacypolicy.ptx");
        ASSERT_TRUE(cached.has_value());
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test: the markup before the body tag is not kept.
        EXPECT_EQ(cached->rfind("<body>", 0), 0u);
        EXPECT_NE(cached->find("safe"), std::string::npos);

        auto store = rt::services().stores->getLocal("vumEU");
        // The script is stored word for word, which lets the next launch work without asking for
        // it.
        EXPECT_EQ(store->data()["defaultSettingsData"], kScript);
        EXPECT_EQ(store->data()["level"]["int_agree"], 1);
        EXPECT_EQ(store->data()["level"]["int_parental_check"], 1);
        // The second launch reads the folder, so the data must be on disk before this shell goes.
        ASSERT_TRUE(rt::services().stores->flushAll());
        stored = store->data();
    }
    // The server outlives both shells and its list carries on, so the second launch's requests
    // begin at this index.
    const auto before = server.requestCount();
    {
        Shell s(options);
        EXPECT_EQ(rt::services().stores->getLocal("vumEU")->data(), stored) << "read back from the folder";
        // No popup is tapped here: the start must come by itself from the stored answers.
        ASSERT_TRUE(s.harness.stepUntil([&] { return s.bootInit(); }, 30));
        EXPECT_EQ(s.harness.find("root.ctrlEU.curPopUp.btn_ok"), nullptr);
        s.harness.step(3);
        // Other requests, such as one for the privacy page, are allowed; one whose path starts
        // with /consent.php is not.
        for (std::size_t i = before; i < server.requests().size(); ++i)
            EXPECT_EQ(server.requests()[i].target.rfind("/consent.php", 0), std::string::npos)
                << server.requests()[i].target;
        EXPECT_TRUE(s.harness.log().contains("[ccccccccccccccccccccc LOADPOPUPSETTINGS]:"));
        EXPECT_EQ(com::privacy::PrivacyPolicy::INS().btnMainConsent()->scaleX(), 0)
            << "no int_btn_consent: the stored script's head shows it, then the facade hides it";
    }
}

} // namespace
