/*
 * Turns a step count into a goal frame and lets the clip's own playback carry the bar there. A
 * frame listener compares the current frame with the goal, then stops the clip and ends itself.
 * Steps set before a total are only remembered and do not move the bar.
 */
#include "game/com/drelm/webgame/commonLink/ProgressBar.h"

#include "game/com/drelm/webgame/common/GameType.h"
#include "runtime/core/Log.h"
#include "runtime/library/ClassRegistry.h"

#include <algorithm>

namespace com::drelm::webgame::commonLink {

RT_REGISTER_CLASS(ProgressBar, "ProgressBar");

ProgressBar::ProgressBar() = default;

void ProgressBar::afterCreate()
{
    rt::MovieClip::afterCreate();
    m_bus.add(common::GameType::MENU_CHANGE, {this, "ProgressBar.menu", [weak = weakAs<ProgressBar>()](auto& e) {
                                                  if (auto self = weak.lock())
                                                      self->onMenuChange(e);
                                              }});
    m_bus.endWhenRemovedFromStage(*this);
    gotoAndPlay(1);
}

void ProgressBar::setCurrentStep(int value)
{
    m_currentStep = value;
    if (m_total != -1) {
        // A total of 0 has no units: nothing done is empty, anything done is full.
        long long goal = m_total == 0 ? (value > 0 ? 100 : 0) : 100LL * value / m_total;
        // The division drops the fraction, so step 2 of 3 gives 66. Step 5 of 4 gives 125 and is
        // held at 100.
        m_goal = int(std::clamp(goal, 0LL, 100LL));
        play();
        // A check already running reads `m_goal` afresh on each frame, so a changed goal needs no
        // second listener.
        if (!m_check.isActive())
            m_check = listen(rt::Event::ENTER_FRAME, [weak = weakAs<ProgressBar>()](rt::Event&) {
                if (auto self = weak.lock())
                    self->checkGoal();
            });
    }
    rt::log("currentStep " + std::to_string(m_currentStep));
}

void ProgressBar::checkGoal()
{
    // With goal 25, a bar on frame 10 plays on, while one on frame 60 passes this test and jumps
    // back to 25.
    if (currentFrame() < m_goal)
        return;
    rt::log("结束");
    m_check.reset();
    gotoAndStop(m_goal);
}

void ProgressBar::setTotalStep(int total)
{
    rt::log("谁用了 ");
    m_total = total;
    setCurrentStep(0);
    rt::log("totalStep " + std::to_string(m_total));
}

void ProgressBar::onMenuChange(common::BusEvent& event)
{
    rt::log("show passbvar ");
    if (event.dataType() == "add" && m_currentStep != m_total) {
        rt::log("实际上没有完成，当前步骤：" + std::to_string(m_currentStep));
        setCurrentStep(m_total);
    }
}

void ProgressBar::dispose()
{
    m_bus.end();
    m_check.reset();
}

} // namespace com::drelm::webgame::commonLink
