// On a fake clock a frame waits for the transfers in flight, so answers arrive on the next
// frame whatever the server's delay; query-prefix routes of the test server.
#include "runtime/core/Services.h"
#include "runtime/net/HttpClient.h"
#include "runtime/testing/Harness.h"
#include "runtime/testing/TestServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;

// A single step has to be enough although the server holds the answer back for 150 ms of real
// time.
TEST(FakeClockFrames, AnswerArrivesOnTheNextFrameDespiteTheServerDelay)
{
    rt::testing::TestServer server;
    server.route("GET", "/slow", {.body = "late", .delay = 150ms});
    // Created after the server and so destroyed before it. Nothing else in this test sets
    // rt::services().http, so it must exist before the send.
    rt::testing::Harness h(rt::testing::HarnessOptions::withoutLibrary());
    std::optional<rt::HttpResponse> answer;
    rt::services().http->send({.url = server.url("/slow")}, [&](rt::HttpResponse r) { answer = std::move(r); });
    h.step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "late");
}

TEST(TestServerRoutes, QueryPrefixRoutesServeTheLongestMatch)
{
    rt::testing::TestServer server;
    server.route("GET", "/index.php?r=campaign/view", {.body = "banners"});
    // The route above is also a prefix of this one, so serving the first match would answer the
    // second row with "banners".
    server.route("GET", "/index.php?r=campaign/viewMoreapps", {.body = "more"});
    server.route("GET", "/index.php", {.body = "exact"});
    rt::testing::Harness h(rt::testing::HarnessOptions::withoutLibrary());
    // The last row shows that a matching query is not enough; the path in front of it has to match
    // as well.
    const struct { const char* target; const char* body; int status; } rows[] = {
        {"/index.php?r=campaign/view&key=a", "banners", 200},
        {"/index.php?r=campaign/viewMoreapps&key=a", "more", 200},
        {"/index.php?r=getAuth/index", "exact", 200},   // The path itself is routed.
        {"/other?r=campaign/view", "not found", 404},
    };
    for (const auto& row : rows) {
        // Fresh for each row, so an answer left from the row before cannot satisfy the check after
        // the step.
        std::optional<rt::HttpResponse> answer;
        rt::services().http->send({.url = server.url(row.target)}, [&](rt::HttpResponse r) { answer = std::move(r); });
        h.step();
        ASSERT_TRUE(answer) << row.target;
        EXPECT_EQ(answer->body, row.body) << row.target;
        EXPECT_EQ(answer->status, row.status) << row.target;
    }
}

} // namespace
