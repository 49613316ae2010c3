/*
 * Drives an rt::HttpClient against a loopback server and checks when and in what form answers
 * reach their callbacks. A test routes a path on the fixture's server, sends a request and then
 * polls, because callbacks run from poll() and not from send(). Limits are set through the
 * fixture's settings object, which the client was built with. Failures come back through the same
 * callback as successes, told apart by the failure field of the response.
 */
#include "NetFixture.h"

#include "runtime/core/Log.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using nettest::NetFixture;
using namespace std::chrono_literals;

class HttpClientTest : public NetFixture {
protected:
    // Sends and keeps the answer in `answer`.
    rt::HttpRequestId get(const std::string& url)
    {
        return client.send({.url = url}, [this](rt::HttpResponse r) { answer = std::move(r); });
    }
    // Empty until the callback has run, so has_value() doubles as the sign of arrival.
    std::optional<rt::HttpResponse> answer;
};

TEST_F(HttpClientTest, RefusedRequestFailsOnTheNextPollNotInsideSend)
{
    rt::LogCapture log;
    get("ftp://127.0.0.1/file?id=secret");
    // Checked before the first poll: even a request refused on its URL alone must not call back
    // from inside send().
    EXPECT_FALSE(answer);
    client.poll();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->failure, rt::HttpFailure::Refused);
    // No server answered, so there is no HTTP status and the field is 0.
    EXPECT_EQ(answer->status, 0);
    EXPECT_TRUE(log.contains("[rt.net] request refused: refused scheme \"ftp\""));
    // The refused URL carried "secret" in its query; the log line may name the scheme but not the
    // rest.
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, AnswerBodyIsBoundedByMaxBodyBytes)
{
    // Set after the client was built, so the client has to read the limit later than in its
    // constructor.
    settings.set("net.maxBodyBytes", 1000);
    // The limit is inclusive: 1000 bytes pass and 1001 fail. A chunked answer announces no length,
    // so its size shows only by counting the bytes that arrive.
    const struct { const char* path; std::size_t size; bool chunked; rt::HttpFailure failure; } rows[] = {
        {"/fits", 1000, false, rt::HttpFailure::None},
        {"/fits-chunked", 1000, true, rt::HttpFailure::None},
        {"/announced", 1001, false, rt::HttpFailure::TooLarge},   // Refused from its Content-Length.
        {"/streamed", 50000, true, rt::HttpFailure::TooLarge},    // Cut off while arriving.
    };
    for (const auto& row : rows) {
        server.route("GET", row.path, {.body = std::string(row.size, 'x'), .chunked = row.chunked});
        // Without the reset, pumpUntil() would stop after one poll on the previous row's answer.
        answer.reset();
        get(server.url(row.path));
        ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); })) << row.path;
        EXPECT_EQ(answer->failure, row.failure) << row.path << ": " << answer->error;
        if (row.failure == rt::HttpFailure::None)
            EXPECT_EQ(answer->body.size(), row.size) << row.path;
        else
            EXPECT_EQ(answer->error, "answer larger than 1000 bytes") << row.path;
    }
}

TEST_F(HttpClientTest, PostSendsFormBodyAndHeaders)
{
    server.route("POST", "/form", {.body = "ok"});
    // The second header name holds a line break; written out raw, it would put a separate "Header:
    // v" line into the request.
    client.send({.url = server.url("/form"),
                 .method = rt::HttpMethod::Post,
                 .body = "a=1&b=x%20y",
                 .headers = {{"X-Token", "t1"}, {"Bad\r\nHeader", "v"}}},
                [this](rt::HttpResponse r) { answer = std::move(r); });
    ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->isSuccess());
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    // The body is sent as given: %20 is not encoded again to %2520.
    EXPECT_EQ(request.body, "a=1&b=x%20y");
    // Not among the headers passed to send(); the client supplies this type for the form body.
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.header("x-token"), "t1");
    EXPECT_EQ(request.header("bad"), "");
}

TEST_F(HttpClientTest, CancelledRequestIsNeverDelivered)
{
    server.route("GET", "/slow", {.body = "late", .delay = 100ms});
    int calls = 0;
    auto count = [&](rt::HttpResponse) { ++calls; };

    const auto inFlight = client.send({.url = server.url("/slow")}, count);
    // Makes sure the first cancel hits a transfer that the server has already seen, while the
    // route's delay still holds the answer back.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    const auto notSent = client.send({.url = server.url("/slow")}, count);
    // A refused request also counts as pending until the poll that would report its failure, so it
    // can be cancelled too.
    const auto refused = client.send({.url = "ftp://127.0.0.1/"}, count);
    for (auto id : {inFlight, notSent, refused}) {
        EXPECT_TRUE(client.isPending(id));
        client.cancel(id);
        EXPECT_FALSE(client.isPending(id));
    }
    // 100 polls with a 2 ms sleep each take at least 200 ms, against a delay of 100 ms.
    pumpFor(100);   // Well past the route's delay.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, CallbacksMayCancelAndSend)
{
    std::vector<std::string> order;
    rt::HttpRequestId second = 0;
    // `second` is captured by reference because its id is assigned only further down, before the
    // first poll runs this callback.
    client.deliverLater({}, [&](rt::HttpResponse) {
        order.push_back("first");
        client.cancel(second);   // Already ended, due in this same poll.
        // Queued while poll() is delivering, so it belongs to the next poll; otherwise a callback
        // that keeps queueing could hold one poll forever.
        client.deliverLater({}, [&](rt::HttpResponse) { order.push_back("third"); });
    });
    second = client.deliverLater({}, [&](rt::HttpResponse) { order.push_back("second"); });

    client.poll();
    // "second" was due in this poll but had been cancelled by "first", and "third" has to wait.
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    client.poll();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

} // namespace

namespace {

// A waiting client meets a loopback answer within a few polls and a hanging server within the
// bound; without the wait, polls return at once.
TEST_F(HttpClientTest, TransferWaitLetsAFewPollsMeetALoopbackAnswer)
{
    server.route("GET", "/quick", {.body = "ok"});
    server.route("GET", "/hang", {.body = "late", .delay = std::chrono::milliseconds(3000)});
    client.setTransferWait(std::chrono::milliseconds(50));
    std::optional<rt::HttpResponse> quick;
    client.send({.url = server.url("/quick")}, [&](rt::HttpResponse r) { quick = std::move(r); });
    int polls = 0;
    // The bound of 20 lies above the 5 polls allowed below, so a slightly slow client fails on the
    // poll count and not on a missing answer.
    while (!quick && polls < 20) {
        client.poll();
        ++polls;
    }
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(quick->body, "ok");
    EXPECT_LE(polls, 5);

    bool hung = false;
    client.send({.url = server.url("/hang")}, [&](rt::HttpResponse) { hung = true; });
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        client.poll();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(hung);
    // Four polls of up to 50 ms add up to about 200 ms; 150 leaves room for waits that end early.
    // The upper bound is half the server's 3000 ms delay, so the polls cannot have sat out the
    // answer.
    EXPECT_GE(waited, std::chrono::milliseconds(150));
    EXPECT_LT(waited, std::chrono::milliseconds(1500));

    // The /hang request is still in flight here, so four quick polls show that poll() no longer
    // waits for it.
    client.setTransferWait(std::chrono::milliseconds(0));
    const auto idle = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        client.poll();
    EXPECT_LT(std::chrono::steady_clock::now() - idle, std::chrono::milliseconds(100));
}

} // namespace
