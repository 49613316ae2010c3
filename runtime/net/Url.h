#pragma once
// URL text helpers shared by the HTTP client and the URL opener.
#include <string>
#include <string_view>

namespace rt {

// Percent-encodes every byte that may not appear raw in a URL (spaces, controls, non-ASCII,
// `"<>\^`{|}` and a '%' not starting a valid %XX). Valid %XX escapes and reserved characters
// are kept, so encoding twice changes nothing.
std::string encodeUrl(std::string_view url);

// The scheme before the first ':', lower-cased; empty when the URL has no well-formed scheme.
std::string urlScheme(std::string_view url);

// localhost, 127.0.0.0/8 and ::1 (with or without brackets).
bool isLoopbackHost(std::string_view host);

// What the HTTP client may fetch: https anywhere, http to loopback hosts (anywhere when
// allowPlainHttp). The URL is encoded first; error says why it was refused and never holds
// the URL itself (queries and paths can carry ids).
struct HttpUrlCheck {
    std::string url;     // Encoded, when accepted.
    std::string host;
    bool isLoopback = false;
    std::string error;   // Set exactly when refused.
    bool isAccepted() const { return error.empty(); }
};
HttpUrlCheck checkHttpUrl(std::string_view url, bool allowPlainHttp);

} // namespace rt
