/*
 * Runs an httplib server on a loopback port and answers each request from a table of canned
 * routes. The constructor binds the port, starts the accept loop on its own thread and waits for
 * it to run; the handlers pass each request to Impl::handle, which records it and picks a route
 * under the mutex, then writes the answer after releasing it. Routes, recorded requests and the
 * stopping flag are shared between the caller's thread and the library's workers, so one mutex
 * guards all three. stop() raises the flag and wakes delayed handlers before it joins the thread.
 */
#include "runtime/testing/TestServer.h"

#include "runtime/core/Assert.h"

// The packaged library is built with these; the header's layout must match it.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace rt::testing {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Equal lengths let the loop index b by a's positions. The casts below keep bytes above 0x7F
    // from reaching tolower as negative values, which is undefined.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::uint16_t portOf(const sockaddr_storage& address)
{
    // Socket addresses hold ports in network byte order, so ntohs is needed before they are
    // compared with the request's port numbers.
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return 0;
}

// The server's socket for this request. The library does not hand it to handlers, so it is
// found by its pair of ports (the client's end in this process has them the other way round).
int findConnection(const httplib::Request& request)
{
    // Starts after the three standard streams. getpeername fails for closed descriptors, plain
    // files and listening sockets, so those are skipped.
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_storage peer{}, local{};
        socklen_t peerLength = sizeof peer, localLength = sizeof local;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
            continue;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0)
            continue;
        // With the client on port 50000 and the server on 8080, the wanted socket has peer 50000
        // and local 8080; the client's own end has them swapped and does not match.
        if (portOf(peer) == request.remote_port && portOf(local) == request.local_port)
            return fd;
    }
    return -1;
}

} // namespace

std::string RecordedRequest::header(std::string_view name) const
{
    for (const auto& [n, v] : headers)
        if (equalsIgnoringCase(n, name))
            return v;
    return {};
}

struct TestServer::Impl {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool isStopping = false;
    std::map<std::pair<std::string, std::string>, TestRoute> routes;
    std::vector<RecordedRequest> requests;

    void handle(const httplib::Request& request, httplib::Response& response);
};

void TestServer::Impl::handle(const httplib::Request& request, httplib::Response& response)
{
    RecordedRequest record;
    record.method = request.method;
    record.path = request.path;
    record.target = request.target;
    // The target "/a?x=1" gives the query "x=1"; without a '?' the query stays empty.
    if (auto q = request.target.find('?'); q != std::string::npos)
        record.query = request.target.substr(q + 1);
    record.body = request.body;
    for (const auto& [name, value] : request.headers)
        record.headers.emplace_back(name, value);

    // Stands when no route matches. A matching route is copied over it, so the answer can be
    // written without the lock even if route() replaces the entry meanwhile.
    TestRoute route{.status = 404, .body = "not found"};
    {
        std::unique_lock lock(mutex);
        // Recorded before any delay, so a request is already visible to requests() while its
        // answer is pending.
        requests.push_back(std::move(record));
        // A route whose path holds a query serves targets that start with it (the longest
        // wins); otherwise the path's own route.
        std::size_t best = 0;
        // With routes "/a?x=1" and "/a?x=1&y=2", the target "/a?x=1&y=2&z=3" matches both, and the
        // second wins with 10 characters against 6, whatever the map's order.
        for (const auto& [key, r] : routes)
            if (key.first == request.method && key.second.find('?') != std::string::npos &&
                request.target.starts_with(key.second) && key.second.size() > best) {
                best = key.second.size();
                route = r;
            }
        // A matched key holds at least its '?', so 0 can only mean that no query route matched.
        if (best == 0)
            if (auto it = routes.find({request.method, request.path}); it != routes.end())
                route = it->second;
        // wait_for gives up the mutex while it sleeps, so other requests and stop() can go on. It
        // returns true only when the server is stopping, which drops the request; after a plain
        // timeout the route is served.
        if (route.delay.count() > 0 && wake.wait_for(lock, route.delay, [this] { return isStopping; }))
            route.drop = true;
    }

    if (route.drop) {
        // The socket is shut down, not closed, because the library still owns the descriptor;
        // closing it here could let its number be reused before the library closes it too.
        if (int fd = findConnection(request); fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);   // The library closes it after its write fails.
            return;
        }
        // Not found: promise a byte and send none, which cuts the answer short.
        response.set_content_provider(1, route.contentType,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.status = route.status;
    if (route.chunked) {
        response.set_chunked_content_provider(
            route.contentType, [body = route.body](std::size_t offset, httplib::DataSink& sink) {
                // A body of 10000 bytes goes out as 4096, 4096 and 1808; the next call sees offset
                // 10000 and ends the stream. An empty body ends on the first call.
                constexpr std::size_t kChunk = 4096;
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                return sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
            });
    } else {
        response.set_content(route.body, route.contentType);
    }
}

TestServer::TestServer() : m_impl(std::make_unique<Impl>())
{
    auto& server = m_impl->server;
    // One request per connection, so no idle keep-alive connection holds up stop().
    server.set_keep_alive_max_count(1);
    server.set_read_timeout(1);
    server.set_write_timeout(1);
    // The plain pointer stays valid because the destructor stops the server and joins its thread
    // before m_impl is freed.
    auto handler = [impl = m_impl.get()](const httplib::Request& request, httplib::Response& response) {
        impl->handle(request, response);
    };
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);
    server.Patch(".*", handler);
    server.Options(".*", handler);

    m_port = server.bind_to_any_port("127.0.0.1");
    RT_ASSERT(m_port > 0, "TestServer could not bind a loopback port");
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->server.listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so wait for it (connections queue meanwhile).
    for (int i = 0; i < 5000 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RT_ASSERT(server.is_running(), "TestServer's accept loop did not start");
}

TestServer::~TestServer() { stop(); }

std::string TestServer::url(std::string_view pathAndQuery) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(pathAndQuery);
}

void TestServer::route(std::string method, std::string path, TestRoute route)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->routes[{std::move(method), std::move(path)}] = std::move(route);
}

std::vector<RecordedRequest> TestServer::requests() const
{
    std::lock_guard lock(m_impl->mutex);
    // Copied while the lock is held, since a handler may append to the vector and move its
    // storage.
    return m_impl->requests;
}

std::size_t TestServer::requestCount() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->requests.size();
}

void TestServer::stop()
{
    // False once the thread has been joined, so the destructor can follow an explicit stop().
    if (!m_impl->thread.joinable())
        return;
    {
        std::lock_guard lock(m_impl->mutex);
        // Set under the mutex so that a handler about to sleep cannot miss the wake-up.
        m_impl->isStopping = true;
    }
    m_impl->wake.notify_all();
    m_impl->server.stop();
    m_impl->thread.join();
}

} // namespace rt::testing
