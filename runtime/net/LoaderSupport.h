#pragma once
// Shared by URLLoader and ImageLoader.
#include "runtime/net/HttpClient.h"
#include "runtime/net/URLRequest.h"

#include <memory>
#include <string>

namespace rt {

// The one request a loader waits for; cancelled when replaced, reset or destroyed, also when
// the client is already gone.
class PendingRequest {
public:
    PendingRequest() = default;
    ~PendingRequest() { cancel(); }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    void start(HttpClient& client, HttpRequestId id)
    {
        cancel();
        m_client = &client;
        m_alive = client.lifetime();
        m_id = id;
    }
    void cancel()
    {
        if (m_id != 0 && !m_alive.expired())
            m_client->cancel(m_id);
        delivered();
    }
    // The callback ran: nothing is left to cancel.
    void delivered()
    {
        m_client = nullptr;
        m_alive.reset();
        m_id = 0;
    }
    bool isActive() const { return m_id != 0; }

private:
    HttpClient* m_client = nullptr;
    std::weak_ptr<const void> m_alive;
    HttpRequestId m_id = 0;
};

// The client loaders use; asserts that rt::services().http is set.
HttpClient& loaderHttpClient();

// GET data goes into the query (before any fragment), POST data into the body.
HttpRequest toHttpRequest(const URLRequest& request);

// The IO_ERROR text for a response that is not a success.
std::string failureText(const HttpResponse& response);

} // namespace rt
