#pragma once
// A loopback HTTP server for tests: 127.0.0.1 on a free port, serving on its own thread
// from the moment it is made until stop() or destruction. Routes are set per test by method
// and path; every request is recorded.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::testing {

struct TestRoute {
    int status = 200;
    std::string body{};
    std::string contentType = "text/plain";
    std::chrono::milliseconds delay{0};   // Before answering; cut short when the server stops.
    bool chunked = false;                 // Send the body chunked, without a Content-Length.
    bool drop = false;                    // Close the connection without answering.
};

struct RecordedRequest {
    std::string method;
    std::string path;     // Decoded.
    std::string target;   // As sent: path and query, still encoded.
    std::string query;    // As sent, after '?'.
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    std::string header(std::string_view name) const;   // First value, any case; empty if missing.
};

class TestServer {
public:
    TestServer();
    ~TestServer();   // Stops and joins.
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by pathAndQuery, which should start with '/'.
    std::string url(std::string_view pathAndQuery = "/") const;

    // Unrouted requests get 404 "not found". Setting a route again replaces it. A path that
    // holds a query ("/index.php?r=getAuth") serves every target starting with it, before
    // the plain path's route; the longest such prefix wins.
    void route(std::string method, std::string path, TestRoute route);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;

    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_port = 0;
};

} // namespace rt::testing
