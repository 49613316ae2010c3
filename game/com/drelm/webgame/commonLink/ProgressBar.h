#pragma once
// The step's progress, shown as a percentage by the clip's frame (frame n shows n percent;
// the clip has at least 100 frames).
//
// Setting currentStep with a total set moves the bar towards the goal frame: it plays
// forward to a goal ahead and jumps to a goal behind on the next frame, checked once a
// frame by a single check. On "MENU_CHANGE" of data type "add" it fills up.
#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::commonLink {

class ProgressBar : public rt::MovieClip {
public:
    ProgressBar();
    void afterCreate() override;

    int currentStep() const { return m_currentStep; }
    void setCurrentStep(int value);
    // Sets the total and starts the step's count again at 0.
    void setTotalStep(int total);

    int total() const { return m_total; }
    int goal() const { return m_goal; }
    bool isMovingToGoal() const { return m_check.isActive(); }
    // Ends the bus subscription (done by itself when it leaves the stage).
    void dispose();

private:
    void onMenuChange(common::BusEvent& event);
    void checkGoal();

    int m_currentStep = 0;
    int m_total = -1;   // -1: not set.
    int m_goal = 1;
    rt::ListenerHandle m_check;
    common::BusSubscriptions m_bus;
};

} // namespace com::drelm::webgame::commonLink
