/*
 * Escapes URL text and decides whether the HTTP client may fetch it. checkHttpUrl ties the steps
 * together: urlScheme reads the scheme from the raw text, encodeUrl escapes the whole URL, curl's
 * parser extracts the host and isLoopbackHost classifies it. The character helpers are plain ASCII
 * range tests, so results do not depend on the locale.
 */
#include "runtime/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace rt {
namespace {

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Unreserved and reserved characters of RFC 3986; everything else is escaped.
bool isUrlSafe(unsigned char c)
{
    if (isAlpha(char(c)) || isDigit(char(c)))
        return true;
    // strchr also finds the terminating zero of its string, so without the second test a NUL byte
    // would count as safe and go out unescaped.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr && c != 0;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        c = lower(c);
    return out;
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlStringDeleter {
    void operator()(char* s) const { curl_free(s); }
};

} // namespace

std::string encodeUrl(std::string_view url)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        // An existing escape keeps its percent sign here and its two digits on the next two turns,
        // as ordinary safe characters. So "%20" stays as it is, while "100%" becomes "100%25".
        if (c == '%' && i + 2 < url.size() && isHex(url[i + 1]) && isHex(url[i + 2])) {
            out += '%';
        } else if (c != '%' && isUrlSafe(c)) {
            out += char(c);
        } else {
            out += '%';
            // High four bits first: the byte 0xE9 becomes "%E9".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string urlScheme(std::string_view url)
{
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isAlpha(url[0]))
        return {};
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return lowered(url.substr(0, colon));
}

bool isLoopbackHost(std::string_view host)
{
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string h = lowered(host);
    if (h == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

HttpUrlCheck checkHttpUrl(std::string_view url, bool allowPlainHttp)
{
    HttpUrlCheck check;
    const std::string scheme = urlScheme(url);
    if (scheme != "http" && scheme != "https") {
        check.error = scheme.empty() ? "refused URL without a scheme"
                                     : "refused scheme \"" + scheme + "\"";
        return check;
    }
    check.url = encodeUrl(url);

    // curl's own parser decides the host, so the check sees what the transfer will connect to.
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    char* rawHost = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, check.url.c_str(), 0) != CURLUE_OK
        || curl_url_get(parsed.get(), CURLUPART_HOST, &rawHost, 0) != CURLUE_OK) {
        check.url.clear();
        check.error = "malformed URL";
        return check;
    }
    // The string from curl_url_get belongs to the caller and must be released with curl_free.
    std::unique_ptr<char, CurlStringDeleter> host(rawHost);
    check.host = host.get();
    // A zone id ("[fe80::1%25eth0]") is never loopback; inet_pton rejects it as it stands.
    check.isLoopback = isLoopbackHost(check.host);
    // This refusal clears only the URL; host and isLoopback stay filled in.
    if (scheme == "http" && !check.isLoopback && !allowPlainHttp) {
        check.url.clear();
        check.error = "refused plain http to a non-loopback host (https is required)";
    }
    return check;
}

} // namespace rt
