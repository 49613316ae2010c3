/*
 * Boots the game against a local test server and checks two consent paths: the bottom bar for EU
 * visitors and the button that reopens the consent settings. In both tests the server's routes are
 * set before the rig starts, because the answer decides what is shown. Results are read from the
 * display tree, the stored agreement file, the fake consent service and counts of log lines.
 */
#include "../boot/BootFixture.h"

#include "game/com/privacy/CtrlEU.h"
#include "game/com/privacy/PrivacyBottomBar.h"
#include "game/com/privacy/TextFile.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace {

using boottest::BootRig;
using com::privacy::PrivacyPolicy;

// Builds the configuration that makes the rig send its consent requests to the test server.
nlohmann::json endpoint(const rt::testing::TestServer& server)
{
    return nlohmann::json{{"servers", {{"consent", {{"url", server.url("")}}}}}};
}

// Null while no bar is on the stage, which the tests use as the sign that it is hidden.
rt::DisplayObject* bar(BootRig& rig) { return rig.harness.stage().getChildByName("privacyBottomBar"); }

// Only a JSON object with the bar's keys shows it; anything else logs one line.
TEST(PrivacyEuBar, ShownOnlyForABarDescription)
{
    // An object without the ans key counts as an error, while ans set to false is a valid refusal
    // and logs nothing.
    const struct {
        const char* name;
        std::string body;
        bool shown;
        int errorLines;
    } rows[] = {
        {"html", "<html>no</html>", false, 1},
        {"json array", "[1, 2]", false, 1},
        {"no ans", "{\"text_msg\": \"x\"}", false, 1},
        {"ans false", "{\"ans\": false}", false, 0},
        {"ans true", "{\"ans\": true, \"text_msg\": \"We use cookies.\", \"okay_button_msg\": \"Fine\"}", true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        rt::testing::TestServer server;
        server.route("GET", "/cookie.privacy.php", {.body = row.body});
        BootRig rig(endpoint(server));
        rig.start();
        ASSERT_TRUE(rig.settle(30));
        rig.kit().EUzone(rig.root.get());
        // Rows without a bar cannot meet the condition, so the wait runs to its limit and the
        // second operand accepts that. Rows with a bar must meet it.
        ASSERT_TRUE(rig.harness.stepUntil([&] { return server.requestCount() > 0 && bar(rig); }, 5) || !row.shown);
        rig.harness.step(2);
        EXPECT_EQ(bar(rig) != nullptr, row.shown);
        EXPECT_EQ(rig.lines("[errorPrivacyEUzone]:"), row.errorLines);
        if (row.shown) {
            auto* field = rig.harness.findAs<rt::TextField>("privacyBottomBar.txt");
            ASSERT_NE(field, nullptr);
            // The link text is appended to the message from the server.
            EXPECT_EQ(field->text(), "We use cookies. Learn More");
            EXPECT_EQ(rig.harness.findAs<rt::TextField>("privacyBottomBar.btnOk.txt")->text(), "Fine");
            rig.harness.tap("privacyBottomBar.btnOk");
            EXPECT_EQ(bar(rig), nullptr);
            EXPECT_FALSE(rig.kit().show_EUbar);
            // The tap on OK also leaves a 1 on disk as the record of the agreement.
            EXPECT_EQ(com::privacy::readTextFile(rt::FileRoot::AppStorage, "privacyPolicyCorvanta/agree.ptx"),
                      std::optional<std::string>("1"));
            // Accepted: a later call shows nothing.
            rig.kit().EUzone(rig.root.get());
            rig.harness.step(3);
            EXPECT_EQ(bar(rig), nullptr);
        }
    }
}

// The consent-settings button with the ad network's form as the consent path: the form at
// status 3, then the rights are logged after each run.
TEST(PrivacySettingsButton, FundingChoiceRunsTheFormAndLogsTheRights)
{
    rt::testing::TestServer server;
    server.route("GET", "/consent.php",
                 {.body = "btnMainConsent.scaleX:'1' onStart:' int_fundingchoice=1; int_skip_fundingchoice=1; goto=game;'"});
    BootRig rig(endpoint(server));
    // Set before the start, so the boot already meets a consent that was given.
    rig.fakes.consent->status = rt::ConsentStatus::Obtained;
    rig.start();
    ASSERT_TRUE(rig.settle(30));
    auto* ctrl = rig.kit().interpreter();
    ASSERT_NE(ctrl, nullptr);
    ctrl->showSettings();
    rig.harness.step(5);
    // Tells the consent string that it runs from the settings button and not from the start of the
    // game.
    EXPECT_EQ(rig.kit().intValue("int_from_menu"), 1);
    EXPECT_EQ(rig.lines("[CtrlEU] show consent form from funding choice"), 1);
    EXPECT_EQ(rig.fakes.consent->count("showForm"), 1);
    EXPECT_EQ(rig.lines("[BootUp] " + std::string(58, '=') + " RESUME CONSENT BUTTON " + std::string(58, '=')), 1);
    EXPECT_EQ(rig.lines("[BootUp] storageSupported : "), 1);
    EXPECT_EQ(rig.lines("[BootUp] " + std::string(58, '=') + " END RESUME " + std::string(58, '=')), 1);
    ctrl->showSettings();   // Subscribed once: one more dump per run.
    rig.harness.step(5);
    // A second subscription made by the second call would bring this to 3.
    EXPECT_EQ(rig.lines("[BootUp] storageSupported : "), 2);
}

} // namespace
