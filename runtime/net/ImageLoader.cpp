/*
 * Fetches or accepts encoded image bytes, decodes them and reports the result through events.
 * load() and loadBytes() both call restart(), then queue a request whose callback leads to
 * finish(), so both sources share the decoding path. m_request tracks the undelivered request, and
 * m_generation reveals whether a listener restarted or closed the loader during a dispatch.
 */
#include "runtime/net/ImageLoader.h"

#include "runtime/core/Assert.h"
#include "runtime/core/Log.h"
#include "runtime/image/Codec.h"
#include "runtime/net/HTTPStatusEvent.h"

namespace rt {

ImageLoader::~ImageLoader() = default;

// The callback holds a weak reference, so a queued request does not keep the loader alive. Once it
// runs, the locked pointer keeps the loader alive until finish() returns, even if a listener drops
// the last other owner.
HttpCallback ImageLoader::restart(Source source)
{
    close();
    auto weak = weakAs<ImageLoader>();
    RT_ASSERT(!weak.expired(), "rt::ImageLoader must be owned by a std::shared_ptr (ImageLoader::create())");
    m_pixels.reset();
    m_status = 0;
    return [weak, source](HttpResponse response) {
        if (auto self = weak.lock())
            self->finish(std::move(response), source);
    };
}

void ImageLoader::load(const URLRequest& request)
{
    HttpClient& client = loaderHttpClient();
    auto done = restart(Source::Url);
    // The callback cannot run before start() has stored the id, because the client delivers only
    // from poll().
    m_request.start(client, client.send(toHttpRequest(request), std::move(done)));
}

void ImageLoader::loadBytes(std::span<const std::uint8_t> bytes)
{
    HttpClient& client = loaderHttpClient();
    HttpResponse ready;   // Copied first: bytes may view the pixels restart() drops.
    ready.body.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto done = restart(Source::Bytes);
    m_request.start(client, client.deliverLater(std::move(ready), std::move(done)));
}

// Two guards: cancel() stops an answer not yet delivered, and the new generation stops a finish()
// that is in the middle of dispatching.
void ImageLoader::close()
{
    m_request.cancel();
    ++m_generation;
}

void ImageLoader::finish(HttpResponse response, Source source)
{
    // Cleared before any event, so listeners see isLoading() as false and may start a new load at
    // once.
    m_request.delivered();
    const std::uint64_t generation = m_generation;
    // An answer from loadBytes() has status 0, which isSuccess() would reject, so the status event
    // and check apply to URL loads only.
    if (source == Source::Url) {
        m_status = response.status;
        HTTPStatusEvent statusEvent(Event::HTTP_STATUS, m_status);
        dispatchEvent(statusEvent);
        // If the generation was 3 and the listener called load(), it is now 4: this older answer
        // stops here and leaves the new load's state alone.
        if (generation != m_generation)
            return;   // A listener closed or reloaded.
        if (!response.isSuccess()) {
            ErrorEvent error(Event::IO_ERROR, failureText(response));
            dispatchEvent(error);
            return;
        }
    }

    const auto* data = reinterpret_cast<const std::uint8_t*>(response.body.data());
    DecodeResult decoded = decodeImage({data, response.body.size()});
    if (!decoded.pixels) {
        const std::string text = "image could not be decoded: " + decoded.error;
        logf("[rt.net] {}", text);
        ErrorEvent error(Event::IO_ERROR, text);
        dispatchEvent(error);
        return;
    }
    // Stored before COMPLETE is dispatched, so listeners can already read pixels().
    m_pixels = std::move(decoded.pixels);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

} // namespace rt
