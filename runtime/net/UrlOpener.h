#pragma once
// Opens a URL outside the game: a web page in the browser, or an app store page.
#include <string>
#include <string_view>

namespace rt {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the URL is refused or could not be handed on. Only http, https and the
    // store schemes "market", "itms-apps", "itms" and "amzn" are accepted.
    virtual bool open(std::string_view url) = 0;

    static bool isOpenableScheme(std::string_view scheme);   // Lower-case scheme.

protected:
    // True when the URL may be opened; otherwise logs
    // "[rt.url] refused to open <scheme>: URL" (the scheme only: queries can hold ids).
    static bool admit(std::string_view url);
};

} // namespace rt
