/*
 * Runs an rt::URLLoader against a loopback server and checks the order of its events, the data it
 * keeps and the request that reaches the server. The fixture's listeners append what they see to
 * shared lists; a test starts a load, polls until ended() holds and compares the lists. Further
 * tests close or destroy the loader before its outcome and check that nothing more is delivered.
 * The last test does without the fixture, because it needs rt::services().http to be null.
 */
#include "NetFixture.h"

#include "runtime/net/HTTPStatusEvent.h"
#include "runtime/net/URLLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using nettest::NetFixture;
using namespace std::chrono_literals;

class URLLoaderTest : public NetFixture {
protected:
    void SetUp() override
    {
        NetFixture::SetUp();
        loader = rt::URLLoader::create();
        for (const char* type : {rt::Event::HTTP_STATUS, rt::Event::COMPLETE, rt::Event::IO_ERROR})
            handles.push_back(loader->listen(type, [this](rt::Event& e) { record(e); }));
    }

    // Serves all three event types. The casts pick out the extra fields where the event has them,
    // so a plain COMPLETE adds only its type.
    void record(rt::Event& e)
    {
        events.push_back(e.type());
        if (auto* status = dynamic_cast<rt::HTTPStatusEvent*>(&e))
            statuses.push_back(status->status);
        if (auto* error = dynamic_cast<rt::ErrorEvent*>(&e))
            errorText = error->text;
    }

    // True once the last event is an outcome; HTTP_STATUS comes before it and does not end a load.
    bool ended() const
    {
        return !events.empty() && (events.back() == rt::Event::COMPLETE || events.back() == rt::Event::IO_ERROR);
    }

    std::shared_ptr<rt::URLLoader> loader;
    std::vector<rt::ListenerHandle> handles;
    std::vector<std::string> events;
    std::vector<int> statuses;
    std::string errorText;
};

TEST_F(URLLoaderTest, TextAnswerSendsStatusThenComplete)
{
    // The first three bytes are a UTF-8 byte order mark, which data() must leave out of the text.
    server.route("GET", "/hello", {.body = "\xEF\xBB\xBFhello"});
    loader->load({.url = server.url("/hello")});
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    EXPECT_EQ(events, (std::vector<std::string>{rt::Event::HTTP_STATUS, rt::Event::COMPLETE}));
    EXPECT_EQ(statuses, std::vector<int>{200});
    EXPECT_EQ(loader->data(), "hello");
    EXPECT_EQ(loader->status(), 200);
    EXPECT_FALSE(loader->isLoading());
}

TEST_F(URLLoaderTest, BinaryAnswerKeepsEveryByte)
{
    // The length is given because byte 4 is zero; without it the string would stop after the first
    // four bytes and the test would miss the rest.
    const std::string raw("\x89PNG\0\xFF\x00\x7F", 8);
    server.route("GET", "/blob", {.body = raw, .contentType = "application/octet-stream"});
    loader->dataFormat = rt::URLLoaderDataFormat::Binary;
    loader->load({.url = server.url("/blob")});
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    ASSERT_EQ(events.back(), rt::Event::COMPLETE);
    const auto bytes = loader->bytes();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), raw);
    EXPECT_TRUE(loader->data().empty());
}

TEST_F(URLLoaderTest, FailuresSendStatusThenIoErrorSayingWhy)
{
    // A tenth of the /slow delay, so that row runs into the timeout long before its answer, and
    // well within the bound of pumpUntil().
    settings.set("net.timeoutMs", 200);
    server.route("GET", "/boom", {.status = 500, .body = "oops"});
    server.route("GET", "/slow", {.body = "late", .delay = 2000ms});
    server.route("GET", "/drop", {.drop = true});
    // Status 0 means that no HTTP answer came. Timeouts, dropped connections and refused URLs
    // still send a status event first, so listeners see the same order for every failure.
    const struct { std::string url; int status; std::string text; } rows[] = {
        {server.url("/missing"), 404, "HTTP status 404"},
        {server.url("/boom"), 500, "HTTP status 500"},
        {server.url("/slow"), 0, "timed out after 200 ms"},
        {server.url("/drop"), 0, "connection failed"},
        {"ftp://127.0.0.1/", 0, "refused scheme \"ftp\""},
        {"http://example.com/", 0, "refused plain http"},
    };
    for (const auto& row : rows) {
        events.clear();
        statuses.clear();
        loader->load({.url = row.url});
        ASSERT_TRUE(pumpUntil([&] { return ended(); })) << row.url;
        EXPECT_EQ(events, (std::vector<std::string>{rt::Event::HTTP_STATUS, rt::Event::IO_ERROR})) << row.url;
        EXPECT_EQ(statuses, std::vector<int>{row.status}) << row.url;
        // errorText is not cleared between rows, but neighbouring rows expect different texts, so
        // a stale one would fail here.
        EXPECT_NE(errorText.find(row.text), std::string::npos) << row.url << ": " << errorText;
    }
}

TEST_F(URLLoaderTest, GetDataAndRawCharactersReachTheServerEncoded)
{
    // The route is given with a plain space and still matches the request, whose target carries
    // %20.
    server.route("GET", "/a b", {.body = "ok"});
    // The space in the path becomes %20, the two bytes of the accented letter become %C3%A9, and
    // the #part fragment is not sent. The data joins the existing query with "&" as k=v%20w.
    loader->load({.url = server.url("/a b?q=caf\xC3\xA9#part"), .data = rt::URLVariables{{"k", "v w"}}});
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    EXPECT_EQ(events.back(), rt::Event::COMPLETE) << errorText;
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/a%20b?q=caf%C3%A9&k=v%20w");
}

TEST_F(URLLoaderTest, PostSendsTheFormBody)
{
    server.route("POST", "/score", {.body = "saved"});
    // The lower-case method must still go out as POST, with the data in the body and not in the
    // query. The space in "Bo B" is encoded as %20, not as "+".
    loader->load({.url = server.url("/score"), .method = "post", .data = rt::URLVariables{{"name", "Bo B"}, {"n", "3"}}});
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    EXPECT_EQ(loader->data(), "saved");
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "name=Bo%20B&n=3");
    EXPECT_EQ(request.query, "");
}

TEST_F(URLLoaderTest, CloseBeforeTheAnswerDeliversNothing)
{
    server.route("GET", "/slow", {.body = "late", .delay = 60ms});
    loader->load({.url = server.url("/slow")});
    // Waits until the server has the request, so close() has to stop a transfer under way and not
    // one still unsent.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    loader->close();
    // At least 200 ms of polling, against a route delay of 60 ms.
    pumpFor(100);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(URLLoaderTest, CloseFromStatusListenerStopsTheOutcome)
{
    server.route("GET", "/hello", {.body = "hello"});
    // Closes the loader while it is still sending the status event of this answer; the COMPLETE
    // that would follow must then be dropped.
    auto closer = loader->listen(rt::Event::HTTP_STATUS, [this](rt::Event&) { loader->close(); });
    loader->load({.url = server.url("/hello")});
    // Waits for any event instead of ended(), which would never hold here and would use up the
    // whole bound.
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    pumpFor(5);
    EXPECT_EQ(events, std::vector<std::string>{rt::Event::HTTP_STATUS});
}

TEST_F(URLLoaderTest, DestroyedLoaderCancelsItsRequest)
{
    server.route("GET", "/slow", {.body = "late", .delay = 60ms});
    int calls = 0;
    {
        auto doomed = rt::URLLoader::create();
        auto handle = doomed->listen(rt::Event::COMPLETE, [&](rt::Event&) { ++calls; });
        doomed->load({.url = server.url("/slow")});
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    }
    // Checked before another poll: the request has to go together with the loader, not when its
    // answer comes in.
    EXPECT_EQ(client.pendingCount(), 0u);
    pumpFor(100);
    EXPECT_EQ(calls, 0);
}

TEST(URLLoaderDeath, LoadWithoutHttpClientStopsWithAMessage)
{
    // rt::services() is shared by the tests of a process, so the missing client is set up here
    // explicitly.
    rt::services().http = nullptr;
    auto loader = rt::URLLoader::create();
    // The load runs in a child process, so its abort does not end the test run. The message is
    // matched as a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(loader->load({.url = "https://example.com/"}), "need rt::services\\(\\).http");
}

} // namespace
