#pragma once
// HTTP(S) requests on the frame loop: libcurl's multi interface, no threads of ours.
//
// send() only queues the transfer; poll(), called once a frame by the player, drives every
// transfer and is the only place callbacks run. Every request has a timeout and a bound on
// the answer's size. Policy: https with verified certificates anywhere; plain http only to
// loopback hosts unless net.allowPlainHttp; any other scheme is refused. A refused request
// fails on the next poll like any other, never inside send().
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class Settings;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url{};   // Encoded before use; see encodeUrl().
    HttpMethod method = HttpMethod::Get;
    std::string body{};  // POST only; sent as application/x-www-form-urlencoded unless a header says otherwise.
    std::vector<std::pair<std::string, std::string>> headers{};
    std::optional<std::chrono::milliseconds> timeout{};   // Default: net.timeoutMs.
};

enum class HttpFailure {
    None,        // An answer arrived (its status may still be an error).
    Refused,     // Scheme or host not allowed, or the URL is malformed.
    Timeout,
    TooLarge,    // The answer passed net.maxBodyBytes.
    Connection,  // Anything else on the way: resolve, connect, TLS, a dropped connection.
};

struct HttpResponse {
    int status = 0;            // 0 when no answer arrived.
    std::string body{};        // Bytes as received.
    std::string contentType{};
    HttpFailure failure = HttpFailure::None;
    std::string error{};       // Why it failed, set exactly when failure != None. Never holds the URL.

    bool isSuccess() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
};

using HttpRequestId = std::uint64_t;   // Unique in the process; 0 is no request.
using HttpCallback = std::function<void(HttpResponse)>;

class HttpClient {
public:
    // Limits are read from settings at each send; null means rt::services().settings, and
    // the built-in defaults when that is null too.
    explicit HttpClient(const Settings* settings = nullptr);
    ~HttpClient();   // Pending requests are dropped without callbacks.
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId send(HttpRequest request, HttpCallback done);
    // Delivers a ready answer on the next poll, as if it had come from the network.
    HttpRequestId deliverLater(HttpResponse response, HttpCallback done);
    // After this returns, the request's callback never runs. Unknown ids are ignored.
    void cancel(HttpRequestId id);

    // Drives the transfers and runs the callbacks of those that ended, in the order they
    // ended. Requests sent from a callback are delivered on a later poll.
    void poll();
    // With transfers in flight, poll() waits up to this long for all of them to end
    // (headless and test runs, whose frames outrun the network). 0, the default: never.
    void setTransferWait(std::chrono::milliseconds wait) { m_wait = wait; }

    bool isPending(HttpRequestId id) const;
    std::size_t pendingCount() const;

    // Expires when the client is destroyed, for holders of ids that may outlive it.
    std::weak_ptr<const void> lifetime() const { return m_alive; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::shared_ptr<const void> m_alive;
    std::chrono::milliseconds m_wait{0};
};

} // namespace rt
