/*
 * Turns requests into libcurl easy handles on one multi handle and hands back their outcomes as
 * HttpResponse values. send() checks the URL, builds a Transfer and files it in `active`, with its
 * callback in `callbacks` under the same id. poll() lets curl work, finish() converts an ended
 * transfer into an entry in `ready`, and poll() then matches ready entries to callbacks. Refusals
 * and start failures enter `ready` directly through deliverLater(), so they share the last step.
 * The callback map decides whether an answer is still wanted, which is why cancel() starts there.
 */
#include "runtime/net/HttpClient.h"

#include "runtime/core/Assert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <unordered_map>

namespace rt {
namespace {

// The warning texts in readLimits() spell these two defaults out as numbers (8 * 1024 * 1024 is
// 8388608), so change both together.
constexpr int kDefaultTimeoutMs = 10000;
constexpr int kDefaultMaxBodyBytes = 8 * 1024 * 1024;
constexpr long kMaxRedirects = 5;

// A snapshot taken for one send(): a transfer keeps its own copies of the numbers, so changing a
// setting affects later requests but not those in flight.
struct Limits {
    int timeoutMs = kDefaultTimeoutMs;
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    bool allowPlainHttp = false;
};

Limits readLimits(const Settings* settings)
{
    Limits limits;
    if (!settings)
        settings = services().settings;
    if (!settings)
        return limits;
    // Zero or negative values would mean "no limit" to curl: keep the defaults instead.
    const int timeout = settings->getInt("net.timeoutMs", kDefaultTimeoutMs);
    if (timeout > 0)
        limits.timeoutMs = timeout;
    else
        logOnce("rt.net.timeout", "[rt.net] net.timeoutMs must be positive; using 10000");
    const int maxBody = settings->getInt("net.maxBodyBytes", kDefaultMaxBodyBytes);
    if (maxBody > 0)
        limits.maxBodyBytes = std::size_t(maxBody);
    else
        logOnce("rt.net.maxBody", "[rt.net] net.maxBodyBytes must be positive; using 8388608");
    limits.allowPlainHttp = settings->getBool("net.allowPlainHttp", false);
    return limits;
}

// The static's initializer runs once per process, on the first client, and later clients skip it.
// curl's global setup has to precede its other calls.
void initCurlOnce()
{
    static const bool s_done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)s_done;
}

// Increments before returning, so the first id is 1 and 0 stays free to mean no request. The
// counter is shared by all clients and has no lock, so they must draw ids from one thread.
HttpRequestId nextId()
{
    static HttpRequestId s_next = 0;
    return ++s_next;
}

HttpResponse failed(HttpFailure failure, std::string error)
{
    HttpResponse response;
    response.failure = failure;
    response.error = std::move(error);
    return response;
}

// A CR or LF inside a name or value would end the header line early and turn the rest into another
// header.
bool isHeaderSafe(const std::string& text)
{
    return text.find_first_of("\r\n") == std::string::npos;
}

// Curl holds raw pointers to this object, its error buffer and its header list, so it must stay at
// one address until the easy handle is gone. It lives behind a unique_ptr for that reason: moving
// the pointer into the map does not move the object.
struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBodyBytes = 0;
    int timeoutMs = 0;
    bool isTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        // The handle goes before the header list, because curl does not copy the list and may
        // refer to it until cleanup. Either may be null after a partial setup.
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Bounded: past the limit the transfer is stopped instead of growing the buffer.
size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Returning a count other than n makes curl end the transfer with CURLE_WRITE_ERROR. With a
    // limit of 100 and 90 bytes held, a chunk of 10 fits exactly, while 11 sets isTooLarge; the
    // flag lets finish() tell this stop from a failed allocation.
    if (transfer->body.size() + n > transfer->maxBodyBytes) {
        transfer->isTooLarge = true;
        return 0;
    }
    // Nothing may unwind through libcurl: a failed allocation ends the transfer as a write error.
    try {
        transfer->body.append(data, n);
    } catch (...) {
        return 0;
    }
    return n;
}

} // namespace

struct HttpClient::Impl {
    const Settings* settings = nullptr;
    CURLM* multi = nullptr;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> active;
    std::deque<std::pair<HttpRequestId, HttpResponse>> ready;   // Ended, waiting for poll().
    std::unordered_map<HttpRequestId, HttpCallback> callbacks;  // Exactly the pending ids.
    bool isPolling = false;

    void remove(std::map<HttpRequestId, std::unique_ptr<Transfer>>::iterator it)
    {
        // The easy handle must leave the multi handle before erase() destroys the Transfer, whose
        // destructor cleans that handle up. The callback is left alone, so the id can still be
        // pending afterwards.
        curl_multi_remove_handle(multi, it->second->easy);
        active.erase(it);
    }

    void finish(CURL* easy, CURLcode code);
    std::unique_ptr<Transfer> makeTransfer(HttpRequestId id, HttpRequest& request,
                                           const HttpUrlCheck& url, const Limits& limits);
};

// Returns null only when curl gives no easy handle. The result is not yet known to the multi
// handle; send() adds it.
std::unique_ptr<Transfer> HttpClient::Impl::makeTransfer(HttpRequestId id, HttpRequest& request,
                                                         const HttpUrlCheck& url, const Limits& limits)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->maxBodyBytes = limits.maxBodyBytes;
    transfer->timeoutMs = request.timeout ? int(request.timeout->count()) : limits.timeoutMs;
    // Curl reads a timeout of 0 as no limit, so a request asking for 0 ms or less gets the
    // configured limit, for example 10000.
    if (transfer->timeoutMs <= 0)
        transfer->timeoutMs = limits.timeoutMs;
    transfer->easy = curl_easy_init();
    if (!transfer->easy)
        return nullptr;

    CURL* e = transfer->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.url.c_str());
    // finish() gets only the easy handle from curl and finds its Transfer again through this
    // pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, transfer.get());
    // Keeps curl from using signals for timeouts, which would interfere with other threads in the
    // process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(transfer->timeoutMs));
    // Lets curl give up early when the server announces a larger size. An answer of unannounced
    // length is still bounded by writeBody().
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name; VERIFYPEER alone checks only
    // the chain of trust.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects may not step down to plain http: the loopback rule cannot be checked there.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect ends the transfer with a curl error, which finish() reports as Connection.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, limits.allowPlainHttp ? "http,https" : "https");
    if (url.isLoopback)
        curl_easy_setopt(e, CURLOPT_PROXY, "");   // A proxy from the environment cannot reach our loopback.

    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        // A colon in the name would move the point where the receiver splits name from value. A
        // bad header is left out and the request still goes ahead.
        if (name.empty() || name.find(':') != std::string::npos || !isHeaderSafe(name) || !isHeaderSafe(value)) {
            log("[rt.net] dropped a malformed request header");
            continue;
        }
        // Lowercased for the comparison only, so "CONTENT-TYPE" also suppresses the form default
        // below; the header is sent as the caller spelled it.
        std::string lowerName = name;
        std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        hasContentType = hasContentType || lowerName == "content-type";
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    if (request.method == HttpMethod::Post) {
        if (!hasContentType)
            transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/x-www-form-urlencoded");
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");   // No 100-continue round trip.
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS: curl then copies exactly that many bytes,
        // zero bytes included, instead of stopping at the first one. The copy is needed because
        // the request is gone once send() returns.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // Set after the last append, when the list is complete. Curl keeps the pointer, and the
    // Transfer owns the list.
    if (transfer->headers)
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, transfer->headers);
    return transfer;
}

// Called by poll() for a transfer curl reports as done. It only queues the response; no callback
// runs here, so the `active` map cannot change under poll()'s message loop through user code.
void HttpClient::Impl::finish(CURL* easy, CURLcode code)
{
    void* priv = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
    auto* transfer = static_cast<Transfer*>(priv);
    auto it = active.find(transfer->id);
    RT_ASSERT(it != active.end(), "a finished curl transfer must be an active request");

    HttpResponse response;
    // Read whatever the outcome: a transfer that times out halfway through its body can carry
    // status 200 along with a failure, so the status alone does not prove success.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    // The string belongs to the easy handle, so it is copied into the response before remove()
    // destroys that handle.
    char* contentType = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        response.contentType = contentType;

    // Only a complete body is handed on. On failure the part received so far is dropped with the
    // Transfer.
    if (code == CURLE_OK) {
        response.body = std::move(transfer->body);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.failure = HttpFailure::Timeout;
        response.error = fmt::format("timed out after {} ms", transfer->timeoutMs);
    } else if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && transfer->isTooLarge)) {
        response.failure = HttpFailure::TooLarge;
        response.error = fmt::format("answer larger than {} bytes", transfer->maxBodyBytes);
    } else {
        response.failure = HttpFailure::Connection;
        response.error = fmt::format("connection failed: {}",
                                     transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(code));
    }
    if (response.failure != HttpFailure::None)
        logf("[rt.net] request failed: {}", response.error);

    // Queue first, then remove: remove() destroys the Transfer that this line reads the id from.
    ready.emplace_back(transfer->id, std::move(response));
    remove(it);
}

// The settings pointer is stored without ownership and read again at each send(), so a non-null
// one must outlive the client's use.
HttpClient::HttpClient(const Settings* settings)
    : m_impl(std::make_unique<Impl>()), m_alive(std::make_shared<int>(0))
{
    initCurlOnce();
    m_impl->settings = settings;
    m_impl->multi = curl_multi_init();
    RT_ASSERT(m_impl->multi, "curl_multi_init failed");
}

// Transfers are detached one by one because the easy handles have to leave the multi handle before
// it is cleaned up. Afterwards m_alive, declared after m_impl, expires before m_impl is freed.
HttpClient::~HttpClient()
{
    while (!m_impl->active.empty())
        m_impl->remove(m_impl->active.begin());
    curl_multi_cleanup(m_impl->multi);
}

HttpRequestId HttpClient::send(HttpRequest request, HttpCallback done)
{
    RT_ASSERT(done, "HttpClient::send needs a callback");
    const Limits limits = readLimits(m_impl->settings);
    const HttpUrlCheck url = checkHttpUrl(request.url, limits.allowPlainHttp);
    if (!url.isAccepted()) {
        logf("[rt.net] request refused: {}", url.error);
        return deliverLater(failed(HttpFailure::Refused, url.error), std::move(done));
    }

    const HttpRequestId id = nextId();
    auto transfer = m_impl->makeTransfer(id, request, url, limits);
    // Adding the handle does no network work yet; the transfer advances when poll() calls
    // curl_multi_perform. On failure the id drawn above goes unused and deliverLater() draws
    // another, so ids may have gaps.
    if (!transfer || curl_multi_add_handle(m_impl->multi, transfer->easy) != CURLM_OK) {
        log("[rt.net] request failed: could not start the transfer");
        return deliverLater(failed(HttpFailure::Connection, "could not start the transfer"), std::move(done));
    }
    m_impl->active.emplace(id, std::move(transfer));
    m_impl->callbacks.emplace(id, std::move(done));
    return id;
}

// Creates the same `ready` and `callbacks` entries a finished transfer would have, without one in
// `active`. The caller has the id before the callback can run.
HttpRequestId HttpClient::deliverLater(HttpResponse response, HttpCallback done)
{
    RT_ASSERT(done, "HttpClient::deliverLater needs a callback");
    const HttpRequestId id = nextId();
    m_impl->ready.emplace_back(id, std::move(response));
    m_impl->callbacks.emplace(id, std::move(done));
    return id;
}

void HttpClient::cancel(HttpRequestId id)
{
    // Dropping the callback is what silences the request, in whichever state it is. Stopping the
    // network transfer is a second step that applies only while it is active.
    m_impl->callbacks.erase(id);
    if (auto it = m_impl->active.find(id); it != m_impl->active.end())
        m_impl->remove(it);
    // An entry already in `ready` is skipped by poll() for want of a callback.
}

void HttpClient::poll()
{
    RT_ASSERT(!m_impl->isPolling, "HttpClient::poll must not be called from one of its callbacks");
    if (!m_impl->active.empty()) {
        // With the default wait of 0 the deadline has already come at the first check, so the loop
        // makes one pass and never sleeps. With 50 ms it repeats until no transfer is active or 50
        // ms have passed.
        const auto deadline = std::chrono::steady_clock::now() + m_wait;
        while (true) {
            int running = 0;
            curl_multi_perform(m_impl->multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(m_impl->multi, &left)) {
                // The handle and result are passed as arguments because finish() removes the
                // handle, after which msg may no longer be read.
                if (msg->msg == CURLMSG_DONE)
                    m_impl->finish(msg->easy_handle, msg->data.result);
            }
            const auto now = std::chrono::steady_clock::now();
            if (m_impl->active.empty() || now >= deadline)
                break;
            const auto left_ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            int fds = 0;
            // Sleeps until a socket has activity or the remaining time is over. A remainder such
            // as 0.4 ms truncates to 0, and the minimum of 1 keeps the loop from spinning.
            curl_multi_poll(m_impl->multi, nullptr, 0, int(std::max<long long>(1, left_ms)), &fds);
        }
    }
    if (m_impl->ready.empty())
        return;

    // Callbacks may send, cancel or even destroy this client.
    auto batch = std::move(m_impl->ready);
    // A moved-from deque has no guaranteed content, so it is emptied explicitly. Answers queued by
    // callbacks collect here for a later poll, not in the batch being walked.
    m_impl->ready.clear();
    std::weak_ptr<const void> alive = m_alive;
    m_impl->isPolling = true;
    for (auto& [id, response] : batch) {
        // Looked up per entry because an earlier callback may have cancelled a later one: if 4 and
        // 5 are in the batch and 4 cancels 5, the lookup for 5 fails and it is skipped.
        auto it = m_impl->callbacks.find(id);
        if (it == m_impl->callbacks.end())
            continue;
        // Moved out and erased before the call, since the callback may change the map and
        // invalidate the iterator. Inside its own callback a request is therefore no longer
        // pending.
        HttpCallback done = std::move(it->second);
        m_impl->callbacks.erase(it);
        done(std::move(response));
        // Once the client is destroyed no member may be touched, not even isPolling. The batch and
        // the weak pointer are locals and remain valid.
        if (alive.expired())
            return;
    }
    m_impl->isPolling = false;
}

bool HttpClient::isPending(HttpRequestId id) const { return m_impl->callbacks.contains(id); }

// Also counts requests that have ended but still wait for delivery, so it can exceed the number of
// active transfers.
std::size_t HttpClient::pendingCount() const { return m_impl->callbacks.size(); }

} // namespace rt
