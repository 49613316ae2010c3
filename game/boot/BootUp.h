#pragma once
// The start-up object: one clip for the run, added to the root on the root's first frame.
// On the first frame it is shown it settles consent and the advertising id, then sends
// "CONSENT_ACQUIRE" once and is initialised from then on.
//
// This version settles at once, without consent popups: after "boot.settleFrames" frames
// (10) it shows the root's preloader panel on its progress look with its two texts, hands
// the installed-games scan to the promotion library and reports.
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/MovieClip.h"

#include <memory>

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
    // Forgets the object, so that a test starts afresh.
    static void resetForTests();

    explicit BootUp(Pass);
    ~BootUp() override;
    void afterCreate() override;
    std::string className() const override { return "BootUp"; }

    // False until "CONSENT_ACQUIRE" has been sent (also inside its handlers), then true.
    bool isInit() const { return m_isInit; }
    bool isIBA() const { return false; }
    bool isCoppa() const { return false; }
    bool isCoppaEU() const { return false; }
    bool isCoppaWR() const { return false; }
    bool isFundingChoice() const { return false; }
    bool isSkipFundingChoice() const { return false; }
    std::string getContentRating() const { return {}; }
    const std::string& advertiserId() const { return m_advertiserId; }
    const std::string& trackingId() const { return m_trackingId; }

private:
    void begin();
    void countFrame();
    void startApp();

    bool m_started = false;
    bool m_isInit = false;
    int m_framesLeft = 0;
    std::string m_advertiserId, m_trackingId;
    rt::ListenerHandle m_frames;
};

} // namespace boot
