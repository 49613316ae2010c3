#pragma once
// Loads a PNG or JPEG picture from a URL or from bytes. Events, delivered only from
// HttpClient::poll(), also for loadBytes(): COMPLETE with pixels() set, or IO_ERROR (an
// ErrorEvent saying why). URL loads send HTTP_STATUS (an HTTPStatusEvent) first.
#include "runtime/core/EventDispatcher.h"
#include "runtime/image/Pixels.h"
#include "runtime/net/LoaderSupport.h"
#include "runtime/net/URLRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace rt {

class ImageLoader : public EventDispatcher {
public:
    // Loaders must be shared: answers find them through weak references.
    static std::shared_ptr<ImageLoader> create() { return std::make_shared<ImageLoader>(); }
    ImageLoader() = default;
    ~ImageLoader() override;   // Cancels a load in flight.

    // Each starts over, first closing the load in flight. Both need rt::services().http.
    void load(const URLRequest& request);
    void loadBytes(std::span<const std::uint8_t> bytes);
    // After this no event of the current load is dispatched.
    void close();

    bool isLoading() const { return m_request.isActive(); }
    const std::optional<Pixels>& pixels() const { return m_pixels; }   // Set on COMPLETE.
    int status() const { return m_status; }

    std::string className() const override { return "ImageLoader"; }

private:
    enum class Source { Url, Bytes };
    // Closes the load in flight and clears the last answer; the callback of the next request.
    HttpCallback restart(Source source);
    void finish(HttpResponse response, Source source);

    PendingRequest m_request;
    std::uint64_t m_generation = 0;
    std::optional<Pixels> m_pixels;
    int m_status = 0;
};

} // namespace rt
