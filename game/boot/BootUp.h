#pragma once
// The start-up object: one clip for the run, added to the root on the root's first frame.
// From the next frame on it runs the consent flow once, in order: the privacy facade and its
// consent script (with popups where the script asks for them), the ad network's consent form
// where the values ask for it, the advertising id; then it starts the services (the pending
// consent report, the installed-games scan, the connectivity watcher) and sends
// "CONSENT_ACQUIRE", after which it is initialised.
//
// The getters read the consent values through the facade; before the facade exists, and for
// a value that was never set, they answer the unset value.
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <optional>
#include <string>

namespace services {
class NetworkInfoState;
}

namespace boot {

class BootUp final : public rt::MovieClip {
    struct Pass {
        explicit Pass() = default;
    };

public:
    static constexpr const char* CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
    // The design stage the consent windows are laid out on.
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 768;

    // Makes the object on the first call; later calls answer the same one. Only init() can
    // make one: the constructor needs a pass that only this class can give.
    static std::shared_ptr<BootUp> init();
    // The object made by init(); throws std::logic_error "Call init method first" before.
    static BootUp& instance();
    static bool hasInstance();
    // Forgets the object (and the consent singletons), so that a test starts afresh.
    static void resetForTests();

    explicit BootUp(Pass);
    ~BootUp() override;
    void afterCreate() override;
    std::string className() const override { return "BootUp"; }

    // Adds a new privacy corner menu (library symbol BtnConfigMc) to the holder.
    void addConfigBtn(rt::DisplayObjectContainer* holder);
    void log_trace(const std::string& message) const;

    // False until "CONSENT_ACQUIRE" has been sent (also inside its handlers), then true.
    bool isInit() const { return m_isInit; }
    // True until the start has settled; then exactly when int_iba is 1.
    bool isIBA() const { return m_IBA; }
    // Null until the start has settled, and when there is no id.
    const std::optional<std::string>& advertiserId() const { return m_advertiserId; }
    // "" until the start has settled; null where the application services are unsupported.
    const std::optional<std::string>& trackingId() const { return m_trackingId; }
    bool isCoppa() const;
    bool isCoppaEU() const;
    bool isCoppaWR() const;
    bool isFundingChoice() const;
    bool isSkipFundingChoice() const;
    bool isUniqueIdAnalyticsAllowed() const;
    std::string getContentRating() const;
    // "EU" marks the GDPR region.
    std::optional<std::string> approximativeRegion() const;
    int agree() const;
    // The platform code: the one stored on the last launch until this launch stores its own.
    std::optional<std::string> os() const;

    // The connectivity watcher, made just before "CONSENT_ACQUIRE".
    std::shared_ptr<services::NetworkInfoState> networkState;

    // The rights and the getters, between banners: "<heading>", " EXCEL ", " END RESUME ".
    void logRights(const std::string& heading) const;

private:
    void initRoot();
    void hndSeverStringLoaded();
    void hndFormsClosed();
    void requestIDFA();
    void startApp();
    rt::DisplayObjectContainer* rootClip() const;

    bool m_isInit = false;
    bool m_IBA = true;
    std::optional<std::string> m_advertiserId;
    std::optional<std::string> m_trackingId = std::string();
    bool m_bootUpStarted = true;
    bool m_startAppStarted = false;
    bool m_requestedIDFA = false;
    bool m_rootDone = false;
    rt::ListenerHandle m_frames;
};

} // namespace boot
