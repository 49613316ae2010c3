#pragma once
// The advertising id and the limit-ad-tracking flag, through the advertising-id plug-in.
// "IDFA_RECEIVED" goes out on the class's dispatcher for every request: with a null id and
// the flag set where no id can be had, at the latest 5 s after the request where tracking
// is authorised.
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace rt {
class Timer;
}

namespace boot {

class AdId final : public rt::EventDispatcher {
    struct Pass {
        explicit Pass() = default;
    };

public:
    static constexpr const char* IDFA_RECEIVED = "IDFA_RECEIVED";
    static constexpr int kFallbackTickMs = 1000;
    static constexpr int kFallbackTicks = 5;

    static AdId& init();
    // Throws std::logic_error "Call init method first" before init().
    static AdId& instance();
    static bool hasInstance();
    static bool isSupported();
    static void resetForTests();

    static rt::EventDispatcher& dispatcher();
    static void addEventListener(std::string_view type, rt::ListenerKey key, rt::Listener fn);
    static void removeEventListener(std::string_view type, const rt::ListenerKey& key);
    static bool hasEventListener(std::string_view type);
    static bool willTrigger(std::string_view type) { return hasEventListener(type); }
    static bool dispatchEvent(std::string_view type);

    explicit AdId(Pass);
    ~AdId() override;
    std::string className() const override { return "AdId"; }

    void loadIDFA();
    const std::optional<std::string>& id() const { return m_id; }
    // True when ad tracking is limited or no id is available.
    bool trackingEnabled() const { return m_trackingEnabled; }
    void log_trace(const std::string& message) const;

private:
    void noId();
    void requestId();
    void onAuthorisation(int status);
    void onTimerEnd();

    std::optional<std::string> m_id;
    bool m_trackingEnabled = false;
    std::shared_ptr<rt::Timer> m_timer;
    rt::ListenerHandle m_idAnswer, m_authorisation, m_timerDone;
};

} // namespace boot
