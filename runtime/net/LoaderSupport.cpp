/*
 * Connects the loaders to the HTTP client: it finds the shared client, translates a URLRequest
 * into an HttpRequest and words the failure of a response. The translation places form data in the
 * URL or the body depending on the method.
 */
#include "runtime/net/LoaderSupport.h"

#include "runtime/core/Assert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

#include <algorithm>
#include <cctype>

namespace rt {

HttpClient& loaderHttpClient()
{
    HttpClient* client = services().http;
    RT_ASSERT(client, "rt::URLLoader and rt::ImageLoader need rt::services().http: "
                      "set it to an rt::HttpClient before loading");
    return *client;
}

HttpRequest toHttpRequest(const URLRequest& request)
{
    HttpRequest out;
    out.url = request.url;
    out.headers = request.requestHeaders;

    std::string method = request.method;
    std::transform(method.begin(), method.end(), method.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (method == URLRequestMethod::POST) {
        out.method = HttpMethod::Post;
    } else if (method != URLRequestMethod::GET) {
        // An unknown method is not an error: out.method keeps its Get default, so any data goes
        // into the query.
        logf("[rt.net] unsupported request method \"{}\"; using GET", request.method);
    }

    if (!request.data || request.data->isEmpty())
        return out;
    const std::string form = request.data->toString();
    if (out.method == HttpMethod::Post) {
        out.body = form;
        return out;
    }
    const auto hash = out.url.find('#');
    const auto query = out.url.find('?');
    // A '?' after the '#' belongs to the fragment and does not start a query.
    const bool hasQuery = query != std::string::npos && (hash == std::string::npos || query < hash);
    const auto at = hash == std::string::npos ? out.url.size() : hash;
    const bool needsAmp = hasQuery && at > query + 1;
    // Adding "b=2" turns "/p?a=1#top" into "/p?a=1&b=2#top". "/p?" has nothing after its '?', so
    // it becomes "/p?b=2" without '&', and "/p#top" becomes "/p?b=2#top".
    out.url.insert(at, (hasQuery ? (needsAmp ? "&" : "") : "?") + form);
    return out;
}

std::string failureText(const HttpResponse& response)
{
    // A transport failure brings its own text. Otherwise an answer did arrive and its status is
    // the reason, as in "HTTP status 404".
    if (response.failure != HttpFailure::None)
        return response.error;
    return "HTTP status " + std::to_string(response.status);
}

} // namespace rt
