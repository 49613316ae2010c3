/*
 * Fetches a small XML configuration from the portal and keeps the links and flags it carries,
 * starting from links read out of the settings. init() tags the more-games link, builds the
 * request and sends it; onAnswer() then overwrites just the values the answer names and announces
 * SERVICE_READY. A failed request announces SERVICE_ERROR and leaves the links as they were. The
 * openLink methods open whatever link is held at the time of the call.
 */
#include "game/services/LegacyService.h"

#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/net/HttpClient.h"
#include "game/com/ombrix/OmbRix.h"
#include "runtime/net/UrlOpener.h"
#include "runtime/storage/StoredNumber.h"

#include <cmath>
#include <optional>

namespace services {
namespace {

std::unique_ptr<Service>& slot()
{
    static auto* s = new std::unique_ptr<Service>;
    return *s;
}

std::string setting(const char* path)
{
    const auto* s = rt::services().settings;
    return s ? s->getString(path) : std::string{};
}

// The text of the first element <name>...</name> of a small XML answer; none when absent.
std::optional<std::string> child(const std::string& xml, const std::string& name)
{
    // Only a bare tag matches, not one with attributes. For "<a>hi</a>" and name "a", open is 0,
    // start is 0 + 1 + 2 = 3, close is 5, and the text is the two characters from 3. "<a/>" gives
    // an empty string, which callers can tell from an absent element.
    const auto open = xml.find("<" + name + ">");
    if (open == std::string::npos) {
        if (xml.find("<" + name + "/>") != std::string::npos)
            return std::string{};
        return std::nullopt;
    }
    const auto start = open + name.size() + 2;
    const auto close = xml.find("</" + name + ">", start);
    if (close == std::string::npos)
        return std::nullopt;
    std::string text = xml.substr(start, close - start);
    // The CDATA opening has 9 characters and its end 3, hence size - 12; an empty section of
    // exactly 12 characters yields "".
    if (text.starts_with("<![CDATA[") && text.ends_with("]]>"))
        text = text.substr(9, text.size() - 12);
    return text;
}

void open(const std::string& url)
{
    if (auto* opener = rt::services().urlOpener)
        (void)opener->open(url);
}

} // namespace

std::string event::toString() const
{
    return "[event type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + " eventPhase=" + std::to_string(int(eventPhase())) + "]";
}

Service& Service::getInstance()
{
    if (!slot())
        slot() = std::make_unique<Service>(Pass{});
    return *slot();
}

void Service::resetForTests() { slot().reset(); }

std::string Service::SERVER()
{
    const std::string host = setting("servers.portal.url");
    return host.empty() ? std::string{} : host + SERVER_PATH;
}

Service::Service(Pass)
    : btn_uri(setting("build.legacyService.siteUrl")),
      text_uri(setting("build.legacyService.siteUrl")),
      facebook_uri(setting("build.legacyService.socialUrl"))
{
}

void Service::send(const char* type)
{
    event e(type);
    dispatchEvent(e);
}

void Service::init(rt::DisplayObject*, const std::string& key, const std::string& id, const std::string& gameTitle,
                   const std::string& test)
{
    // The desktop has no context menu and no web domain: the tracking query names none.
    btn_uri += "?utm_source=&utm_medium=game&utm_campaign=" + com::ombrix::encodeQueryValue(gameTitle);
    const std::string server = SERVER();
    // With nowhere to ask, the defaults stand and SERVICE_READY goes out before init() returns, so
    // listeners have to be attached before the call.
    if (server.empty() || !rt::services().http) {
        send(event::SERVICE_READY);
        return;
    }
    const double fraction = rt::services().random ? rt::services().random->next() : 0.5;
    // A fraction of 0.5 gives 4999999 + 1 = 5000000; 0 gives 1, so the number sent is not zero.
    const long n = std::lround(fraction * 9999998) + 1;
    std::string url = server + "key=" + com::ombrix::encodeQueryValue(key) + "&id=" + com::ombrix::encodeQueryValue(id) +
                      "&rand=" + std::to_string(n);
    if (!test.empty())
        url += "&test=" + com::ombrix::encodeQueryValue(test);
    // The callback looks the singleton up again instead of capturing this, because resetForTests()
    // may have destroyed the object while the request was under way.
    rt::services().http->send({.url = url}, [](rt::HttpResponse response) {
        if (!slot())
            return;
        auto& self = *slot();
        if (!response.isSuccess()) {
            self.send(event::SERVICE_ERROR);
            return;
        }
        self.onAnswer(response.body);
    });
}

void Service::onAnswer(const std::string& xml)
{
    if (auto v = child(xml, "btn_url"))
        btn_uri = *v;
    if (auto v = child(xml, "facebook_url"))
        facebook_uri = *v;
    if (auto v = child(xml, "text_url"))
        text_uri = *v;
    const auto hide = child(xml, "hide_more");
    // An absent or empty element counts as 0, so a value from an earlier answer does not linger.
    _hide_more = hide && !hide->empty() ? rt::storedInt(rt::Value(*hide), 0) : 0;
    // Only the exact text "failure" turns the service off; an answer without a response element
    // leaves it available.
    avaiable = child(xml, "response").value_or("") != "failure";
    send(event::SERVICE_READY);
}

void Service::openLinkMore(rt::Event*) { open(btn_uri); }

void Service::openLinkText(rt::Event*) { open(text_uri); }

void Service::openLinkFacebook(rt::Event*) { open(facebook_uri); }

} // namespace services
