#pragma once
// Loads text or bytes from a URL. Events, delivered only from HttpClient::poll():
// HTTP_STATUS (an HTTPStatusEvent), then COMPLETE for a 2xx answer, or IO_ERROR (an
// ErrorEvent whose text says why: status, timeout, connection, refused URL, size).
#include "runtime/core/EventDispatcher.h"
#include "runtime/net/LoaderSupport.h"
#include "runtime/net/URLRequest.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace rt {

enum class URLLoaderDataFormat {
    Text,    // data() holds the answer as text (a leading UTF-8 byte-order mark dropped).
    Binary,  // Only bytes() holds the answer.
};

class URLLoader : public EventDispatcher {
public:
    // Loaders must be shared: answers find them through weak references.
    static std::shared_ptr<URLLoader> create() { return std::make_shared<URLLoader>(); }
    URLLoader() = default;
    ~URLLoader() override;   // Cancels a request in flight.

    URLLoaderDataFormat dataFormat = URLLoaderDataFormat::Text;

    // Starts a request, first closing the one in flight. Needs rt::services().http.
    void load(const URLRequest& request);
    // After this no event of the current request is dispatched.
    void close();

    bool isLoading() const { return m_request.isActive(); }
    const std::string& data() const { return m_text; }
    std::span<const std::uint8_t> bytes() const
    {
        return {reinterpret_cast<const std::uint8_t*>(m_body.data()), m_body.size()};
    }
    int status() const { return m_status; }   // 0 until an answer came.

    std::string className() const override { return "URLLoader"; }

private:
    void finish(HttpResponse response);

    PendingRequest m_request;
    std::uint64_t m_generation = 0;   // Bumped by load() and close(); stale dispatches stop.
    std::string m_body;
    std::string m_text;
    int m_status = 0;
};

} // namespace rt
