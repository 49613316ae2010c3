#pragma once
// The leave and resume dialog: one clip on the stage above the whole game, with two faces.
// The resume overlay (`resume_ui`) comes up when the app goes to the background, muting the
// game until it is tapped; the leave dialog (`leave_ui`) comes up on Back or Menu, and its
// Yes quits the app, its No closes it.
//
// The host (the root) is reached by name: its `preloaderActive` and `ombrixInterstitial`
// (a missing member counts as false), its `activateSound` and its `adMob`.
#include "runtime/display/MovieClip.h"

#include <memory>

namespace rt {
class Stage;
}

namespace shell {

class LeaveUi : public rt::MovieClip {
public:
    static constexpr const char* EVENT_RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
    static constexpr const char* EVENT_LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
    static constexpr const char* EVENT_RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";
    static constexpr const char* EVENT_LEAVE_CLOSE = "LEAVEUI_LEAVE_CLOSE";
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 480;

    // The dialog made from the library symbol "LeaveUi". A size of 0 is worked out from the
    // other one, or from 95 % of the stage's width when both are 0.
    static std::shared_ptr<LeaveUi> create(rt::Stage* stage, rt::DisplayObject* host, int width = 0, int height = 0);
    LeaveUi(rt::Stage* stage, rt::DisplayObject* host, int width, int height);
    ~LeaveUi() override;
    void afterCreate() override;

    // The resume overlay is up.
    bool resumeOn() const { return m_resumeOn; }
    // The app is deactivated.
    bool backgroundMode() const { return m_backgroundMode; }
    int dialogWidth() const { return m_width; }
    int dialogHeight() const { return m_height; }
    double widthRatio() const { return m_widthRatio; }
    double heightRatio() const { return m_heightRatio; }

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void onDeactivate();
    void onActivate();
    void onExiting();
    void onKeyDown(rt::Event& event);
    void displayResumeUI();
    void onResumeClicked();
    void displayLeaveUI();
    void addToStage();
    void removeFromStage();
    void hostActivateSound(bool activate);
    bool hostFlag(const char* name) const;
    void setHostBannerVisible(bool visible);
    rt::MovieClip* face(const char* name) const;

    std::weak_ptr<rt::Stage> m_stage;
    std::weak_ptr<rt::DisplayObject> m_host;
    int m_width = 0, m_height = 0;
    double m_widthRatio = 1, m_heightRatio = 1;
    int m_stageWidth = 0, m_stageHeight = 0;
    bool m_resumeOn = false;
    bool m_backgroundMode = false;
    rt::ListenerHandle m_key, m_deactivate, m_activate, m_exiting, m_added, m_removed;
};

} // namespace shell
