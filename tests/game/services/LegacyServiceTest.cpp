// The legacy portal service: its defaults, the configuration answer, refused requests.
#include "game/com/drelm/webgame/common/GameMainController.h"
#include "game/services/LegacyService.h"
#include "runtime/core/Services.h"
#include "runtime/testing/Harness.h"
#include "runtime/testing/RecordingUrlOpener.h"
#include "runtime/testing/TestServer.h"

#include <gtest/gtest.h>

namespace {

using services::Service;

// An empty portal leaves that setting out altogether, so the default is used.
rt::testing::HarnessOptions options(const std::string& portal)
{
    auto o = rt::testing::HarnessOptions::withoutLibrary();
    o.settings.set("build.legacyService.siteUrl", "https://games.example.com/");
    o.settings.set("build.legacyService.socialUrl", "https://social.example.com/maker");
    if (!portal.empty())
        o.settings.set("servers.portal.url", portal);
    return o;
}

// The service is a singleton and would carry links and availability from one test into the next.
struct LegacyServiceTest : testing::Test {
    LegacyServiceTest() { Service::resetForTests(); }
    ~LegacyServiceTest() override { Service::resetForTests(); }
};

// Without init, the button and text links both fall back to the site address from the settings,
// with no query added. The harness has to exist first, as those settings are its own.
TEST_F(LegacyServiceTest, DefaultsWithoutInitAndTheFrameworksMoreGames)
{
    rt::testing::Harness h(options(""));
    auto& s = Service::getInstance();
    EXPECT_EQ(s.getBtnLink(), "https://games.example.com/");
    EXPECT_EQ(s.getTextLink(), "https://games.example.com/");
    EXPECT_EQ(s.getFaceBookLink(), "https://social.example.com/maker");
    EXPECT_TRUE(s.isServiceAvaiable());
    EXPECT_EQ(s.hide_more(), 0);
    com::drelm::webgame::common::GameMainController::moreGame();
    // The harness installs an opener that records addresses instead of opening them; a null cast
    // would mean that a different one is in place.
    auto* opener = dynamic_cast<rt::testing::RecordingUrlOpener*>(rt::services().urlOpener);
    ASSERT_NE(opener, nullptr);
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0], "https://games.example.com/");
}

// Two portals in turn, with the singleton reset before each so that the first answer does not
// linger.
TEST_F(LegacyServiceTest, AnswersAndFailures)
{
    rt::testing::TestServer server;
    server.route("GET", "/api/gameplay.php",
                 {.body = "<config><response>failure</response><hide_more>3</hide_more>"
                          "<btn_url>https://new.example.com/</btn_url></config>"});
    {
        SCOPED_TRACE("failure answer");
        Service::resetForTests();
        rt::testing::Harness h(options(server.url("")));
        std::vector<std::string> events;
        auto& s = Service::getInstance();
        auto a = s.listen(services::event::SERVICE_READY, [&](rt::Event& e) { events.push_back(e.type()); });
        s.init(nullptr, "k", "7", "Buns & Co");
        h.step(2);
        // An answer of "failure" still counts as a completed request: the ready event is sent, the
        // service becomes unavailable, and the other fields of the answer are applied all the
        // same.
        EXPECT_EQ(events, std::vector<std::string>{"service ready"});
        EXPECT_FALSE(s.isServiceAvaiable());
        EXPECT_EQ(s.hide_more(), 3);
        EXPECT_EQ(s.getBtnLink(), "https://new.example.com/");
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u);
        // Only the start is compared, because the value after rand= is not predictable.
        EXPECT_TRUE(requests[0].query.starts_with("key=k&id=7&rand=")) << requests[0].query;
        EXPECT_EQ(requests[0].query.find("&test="), std::string::npos);
    }
    {
        SCOPED_TRACE("plain http to another host is refused");
        Service::resetForTests();
        rt::testing::Harness h(options("http://portal.example.com"));
        std::vector<std::string> events;
        auto& s = Service::getInstance();
        auto a = s.listen(services::event::SERVICE_ERROR, [&](rt::Event& e) { events.push_back(e.type()); });
        s.init(nullptr, "k", "7", "Buns");
        h.step(2);
        // A refused address ends in the error event and leaves the service available. The button
        // link keeps its default site, but init has now added the tracking parameters, with the
        // game's name as the campaign.
        EXPECT_EQ(events, std::vector<std::string>{"service error"});
        EXPECT_TRUE(s.isServiceAvaiable());
        EXPECT_EQ(s.getBtnLink(), "https://games.example.com/?utm_source=&utm_medium=game&utm_campaign=Buns");
    }
}

} // namespace
