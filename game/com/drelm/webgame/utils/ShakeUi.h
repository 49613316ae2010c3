#pragma once
// A centred popup that hides the ad banner while it is shown. It is made with the library's
// "ShakeUi" art scaled to its size (496 x 312 unless given) and shown as the host's top
// child; a tap on it closes it. The host's member "adMob" (the ad manager) is asked to hide
// and show its banner only where it exists and reports support.
#include "runtime/display/MovieClip.h"

#include <memory>

namespace rt {
class Stage;
}

namespace com::drelm::webgame::utils {

class ShakeUi : public rt::MovieClip {
public:
    static constexpr int kDefaultWidth = 496;
    static constexpr int kDefaultHeight = 312;

    // With both sizes 0 the popup is 496 x 312; with one of them 0 it keeps that aspect
    // (whole numbers, fraction cut).
    static std::shared_ptr<ShakeUi> create(rt::Stage& stage, rt::DisplayObjectContainer& mc, int uiWidth = 0,
                                           int uiHeight = 0);
    ShakeUi(rt::Stage& stage, rt::DisplayObjectContainer& mc, int uiWidth = 0, int uiHeight = 0);
    void afterCreate() override;

    // true: the host's top child; false: taken out of the host (nothing when it is elsewhere).
    void visibility(bool visible = true);

    int uiWidth() const { return _uiWidth; }
    int uiHeight() const { return _uiHeight; }

private:
    void onAdded(rt::Event& e);
    void onRemoved(rt::Event& e);
    void setBannerVisible(bool visible);

    std::weak_ptr<rt::Stage> _stage;
    std::weak_ptr<rt::DisplayObject> _stageInst;
    std::weak_ptr<rt::DisplayObjectContainer> _mc;
    int _uiWidth = kDefaultWidth;
    int _uiHeight = kDefaultHeight;
    rt::ListenerHandle m_added, m_removed, m_tap;
};

} // namespace com::drelm::webgame::utils
