/*
 * Lets a URL through only when its scheme is on a fixed list, and logs a refusal otherwise; admit
 * takes the scheme from urlScheme, already lower-cased, so the exact comparison also accepts
 * "HTTPS:".
 */
#include "runtime/net/UrlOpener.h"

#include "runtime/core/Log.h"
#include "runtime/net/Url.h"

#include <array>

namespace rt {

bool UrlOpener::isOpenableScheme(std::string_view scheme)
{
    static constexpr std::array<std::string_view, 6> kSchemes = {"http", "https", "market", "itms-apps", "itms", "amzn"};
    for (auto s : kSchemes)
        if (s == scheme)
            return true;
    return false;
}

bool UrlOpener::admit(std::string_view url)
{
    const std::string scheme = urlScheme(url);
    if (isOpenableScheme(scheme))
        return true;
    if (scheme.empty())
        log("[rt.url] refused to open a URL without a scheme");
    else
        logf("[rt.url] refused to open {}: URL", scheme);
    return false;
}

} // namespace rt
