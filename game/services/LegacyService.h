#pragma once
// The maker's older web-portal service: a singleton holding three links (more games, a text
// link, the maker's social page) that a configuration answer from the portal can replace.
// The portal's host is the setting "servers.portal.url"; the default links are the settings
// "build.legacyService.siteUrl" and "build.legacyService.socialUrl". Only the framework's
// static more-games operation reaches it here, and nothing initialises it.
#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class HttpResponse;
} // namespace rt

namespace services {

// The service's events, printed as "event" with their fields.
class event final : public rt::Event {
public:
    static constexpr const char* SERVICE_READY = "service ready";
    static constexpr const char* SERVICE_ERROR = "service error";
    static constexpr const char* NETWORK_ERROR = "network error";   // Never sent.

    explicit event(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable)
    {
    }
    std::shared_ptr<event> clone() const { return std::make_shared<event>(type(), bubbles(), cancelable()); }
    std::string toString() const override;
};

class Service final : public rt::EventDispatcher {
    struct Pass {
        explicit Pass() = default;
    };

public:
    static constexpr const char* SERVER_PATH = "/api/gameplay.php?";

    static Service& getInstance();
    static void resetForTests();
    // The portal's host and "/api/gameplay.php?"; "" when no host is set.
    static std::string SERVER();

    explicit Service(Pass);
    std::string className() const override { return "Service"; }

    void init(rt::DisplayObject* rootObj, const std::string& key, const std::string& id, const std::string& gameTitle,
              const std::string& test = "");
    const std::string& getBtnLink() const { return btn_uri; }
    const std::string& getTextLink() const { return text_uri; }
    const std::string& getFaceBookLink() const { return facebook_uri; }
    void openLinkMore(rt::Event* e = nullptr);
    void openLinkText(rt::Event* e = nullptr);
    void openLinkFacebook(rt::Event* e = nullptr);
    bool isServiceAvaiable() const { return avaiable; }
    int hide_more() const { return _hide_more; }

private:
    void send(const char* type);
    void onAnswer(const std::string& text);

    std::string btn_uri, text_uri, facebook_uri;
    bool avaiable = true;
    int _hide_more = 0;
    std::uint64_t m_request = 0;
};

} // namespace services
