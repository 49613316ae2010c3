/*
 * Runs one request at a time and keeps the answer both as raw bytes and, in text mode, as a
 * string. load() clears the old answer and queues a request, and its callback enters finish(),
 * which stores the new answer before dispatching events. The generation counter ends that sequence
 * when a listener closes or reloads.
 */
#include "runtime/net/URLLoader.h"

#include "runtime/core/Assert.h"
#include "runtime/net/HTTPStatusEvent.h"

namespace rt {

URLLoader::~URLLoader() = default;

void URLLoader::load(const URLRequest& request)
{
    close();
    HttpClient& client = loaderHttpClient();
    auto weak = weakAs<URLLoader>();
    RT_ASSERT(!weak.expired(), "rt::URLLoader must be owned by a std::shared_ptr (URLLoader::create())");
    m_body.clear();
    m_text.clear();
    m_status = 0;
    // Capturing only a weak reference lets the loader be destroyed while the client still holds
    // the callback.
    const HttpRequestId id = client.send(toHttpRequest(request), [weak](HttpResponse response) {
        if (auto self = weak.lock())
            self->finish(std::move(response));
    });
    m_request.start(client, id);
}

void URLLoader::close()
{
    m_request.cancel();
    ++m_generation;
}

void URLLoader::finish(HttpResponse response)
{
    // The request is over before listeners run, so a load() from one of them has nothing old to
    // cancel.
    m_request.delivered();
    const std::uint64_t generation = m_generation;
    m_status = response.status;
    // Stored for error statuses too, so a listener can read the body of a 404. The later
    // isSuccess() call needs only the failure and status, which the move leaves intact.
    m_body = std::move(response.body);
    // The format is read on delivery, so a change made after load() still counts. The three mark
    // bytes are dropped from the text only; bytes() still includes them.
    if (dataFormat == URLLoaderDataFormat::Text)
        m_text = m_body.starts_with("\xEF\xBB\xBF") ? m_body.substr(3) : m_body;

    HTTPStatusEvent statusEvent(Event::HTTP_STATUS, m_status);
    dispatchEvent(statusEvent);
    if (generation != m_generation)
        return;   // A listener closed or reloaded.

    if (response.isSuccess()) {
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    } else {
        ErrorEvent error(Event::IO_ERROR, failureText(response));
        dispatchEvent(error);
    }
}

} // namespace rt
