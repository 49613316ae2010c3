/*
 * Runs a clip whose timeline frames are demo stations. A script on each frame enters its station:
 * it first tears down what the previous one left, then sets up the face, the count text, the next
 * button and the aid for the frame's label. The bus counters belong to the clip and keep counting
 * across stations, while the fx listeners and detectors last only until the next teardown.
 * Callbacks that reach back to the clip hold it weakly, so a late event cannot keep it alive.
 */
#include "game/workbench/AidsWorkbench.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/gameHelp/ShakeHelp.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "game/com/drelm/webgame/utils/ChangeHandsFetchGoodHelp.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"
#include "game/com/drelm/webgame/utils/MulFetchGoodHelp.h"
#include "game/com/drelm/webgame/utils/NewRowCutUtils.h"
#include "game/com/drelm/webgame/utils/Shake.h"
#include "game/com/drelm/webgame/utils/ShakeUi.h"
#include "game/shell/ToolMain.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"

#include <fmt/format.h>

namespace workbench {

namespace fw = com::drelm::webgame;
namespace aid = fw::utils::aid;

namespace {
// The position in this table is the zero-based frame index, so the order must match the timeline:
// entry 0, tap, belongs to frame 1.
const char* const kStations[] = {"tap", "drag", "mul", "cut", "stir", "whirl", "arrow", "fx", "end"};
}

AidsWorkbench::AidsWorkbench() = default;

// The shake helper and the button effect are reached through statics, so without this call they
// would stay set after the clip is gone.
AidsWorkbench::~AidsWorkbench() { leaveStation(); }

void AidsWorkbench::afterCreate()
{
    rt::MovieClip::afterCreate();
    // The shorter of timeline and table decides: with 5 frames the last four labels go unused,
    // with 12 frames the last three get no script.
    for (int i = 0; i < totalFrames() && i < int(std::size(kStations)); ++i)
        addFrameScript(i, [weak = weakAs<AidsWorkbench>(), label = std::string(kStations[i])] {
            if (auto self = weak.lock())
                self->enterStation(label);
        });
    for (const char* type : {fw::common::GameType::PROGRESS_STEP, fw::common::GameType::MENU_CHANGE})
        m_bus.add(type, {this, "AidsWorkbench", [weak = weakAs<AidsWorkbench>(), type = std::string(type)](auto&) {
                             auto self = weak.lock();
                             if (!self)
                                 return;
                             // The conditional yields one of the two counters itself, not a copy,
                             // so a single increment serves both events.
                             ++(type == fw::common::GameType::PROGRESS_STEP ? self->m_progress : self->m_menu);
                             self->showCount();
                         }});
}

// 1. The first visit prepares the mouse manager for the stage.
// 2. Every station: the chef neutral, no bubble, the count, the next button, then its aid.
void AidsWorkbench::enterStation(const std::string& label)
{
    stop();
    // Teardown comes before any setup; otherwise a second visit to fx would add its listeners to
    // those of the first.
    leaveStation();
    // Without a stage m_started stays false, so the next station entered tries again.
    if (!m_started && stage()) {
        m_started = true;
        fw::API::mouseManager().Init(*stage(), *this);
    }
    aid::setFace(this, 1, 0);
    showCount();
    if (auto* next = getChildByName("nextBtn")) {
        if (auto* sprite = dynamic_cast<rt::Sprite*>(next))
            sprite->setButtonMode(true);
        m_next = next->listen(rt::MouseEvent::CLICK, [weak = weakAs<AidsWorkbench>()](rt::Event&) {
            auto self = weak.lock();
            if (!self)
                return;
            // Frames count from 1: of nine frames, 3 leads to 4 and 9 wraps to 1.
            if (self->currentFrame() == self->totalFrames())
                self->gotoAndStop(1);
            else
                self->gotoAndStop(self->currentFrame() + 1);
        });
    }
    // A frame without st is logged and gets no aid, but the count and the next button are already
    // set up by now, so the user can still move on.
    auto* st = childAs<rt::MovieClip>("st");
    if (!st) {
        aid::logMissing("AidsWorkbench", this, "st");
        return;
    }
    // Labels without a branch (stir, whirl, arrow, end) get only the common setup above.
    if (label == "tap")
        fw::utils::FrameUtils::FetchAndPutDown(*st, "step1", "a", "bowl", -1, nullptr, "shake");
    else if (label == "drag")
        fw::utils::ChangeHandsFetchGoodHelp::create()->setData(*st, "wait", "a", "bowl");
    else if (label == "mul")
        fw::utils::MulFetchGoodHelp::create()->setDataLabel(*st, "step2", {"a1", "a2"}, {"b1", "b2"});
    else if (label == "cut")
        fw::utils::NewRowCutUtils::create()->setData(*st, 2);
    else if (label == "fx")
        setUpFx(*st);
}

// Runs before each station's setup and from the destructor. The detectors and the popup are null
// unless fx was the last station, hence the checks.
void AidsWorkbench::leaveStation()
{
    m_fx.clear();
    // The helper is one shared instance that still holds the swing after fx is left, so it has to
    // be stopped from here.
    if (fw::gameHelp::ShakeHelp::getInstance().sprite())
        fw::gameHelp::ShakeHelp::getInstance().stop();
    shell::ToolMain::removeEff();
    if (m_shake)
        m_shake->stopShake();
    if (m_tilt)
        m_tilt->stopTilt();
    if (m_jump)
        m_jump->stopJump();
    m_shake.reset();
    m_tilt.reset();
    m_jump.reset();
    // Hidden first, because after the reset nothing here can reach the popup any more.
    if (m_popup)
        m_popup->visibility(false);
    m_popup.reset();
}

void AidsWorkbench::setUpFx(rt::MovieClip& st)
{
    auto weak = weakAs<AidsWorkbench>();
    // The swing follows a press and keeps swinging after the release.
    if (auto* swing = dynamic_cast<rt::Sprite*>(st.getChildByName("swing"))) {
        swing->setButtonMode(true);
        m_fx.push_back(swing->listen(rt::MouseEvent::MOUSE_DOWN, [weakSwing = swing->weakAs<rt::Sprite>()](rt::Event&) {
            if (auto s = weakSwing.lock()) {
                s->startDrag(true);
                fw::gameHelp::ShakeHelp::getInstance().setShakeData(*s);
            }
        }));
        // The release is heard on the stage, since the pointer may have left the swing by the time
        // the button comes up. If the swing is gone by then, endDrag receives null.
        if (auto* s = stage())
            m_fx.push_back(s->listen(rt::MouseEvent::MOUSE_UP, [weakSwing = swing->weakAs<rt::Sprite>()](rt::Event&) {
                aid::endDrag(weakSwing.lock().get());
            }));
    }
    shell::ToolMain::setEff(&st, {"btn1", "btn2"});
    if (auto* shakeBtn = st.getChildByName("shakeBtn")) {
        if (auto* sprite = dynamic_cast<rt::Sprite*>(shakeBtn))
            sprite->setButtonMode(true);
        m_fx.push_back(shakeBtn->listen(rt::MouseEvent::CLICK, [weak](rt::Event&) {
            auto self = weak.lock();
            if (!self || !self->stage())
                return;
            // Created on the first click and reused by later clicks until the station is left.
            if (!self->m_popup)
                self->m_popup = fw::utils::ShakeUi::create(*self->stage(), *self);
            self->m_popup->visibility(true);
        }));
    }
    m_shake = rt::make<fw::utils::Shake>();
    m_tilt = rt::make<fw::utils::Tilt>("");
    m_jump = rt::make<fw::utils::Jump>();
    m_fx.push_back(m_shake->listen(fw::utils::Shake::EVENT, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            ++self->m_shakes;
            self->showAccel();
        }
    }));
    m_fx.push_back(m_tilt->listen(fw::utils::Tilt::EVENT, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            ++self->m_tilts;
            self->showAccel();
        }
    }));
    m_fx.push_back(m_jump->listen(fw::utils::Jump::EVENT, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            ++self->m_jumps;
            self->showAccel();
        }
    }));
    // Started only once all three listeners are attached, so an event raised during the start is
    // counted too.
    m_shake->startShake();
    m_tilt->startTilt();
    m_jump->startJump();
    // The totals are not cleared by leaveStation, so a return visit begins with the old numbers:
    // after two shakes the next one shows as 3.
    showAccel();
}

void AidsWorkbench::showCount()
{
    if (auto* count = childAs<rt::TextField>("count"))
        count->setText(fmt::format("progress {} menu {}", m_progress, m_menu));
}

void AidsWorkbench::showAccel()
{
    auto* st = childAs<rt::MovieClip>("st");
    // Either clip may be missing; the totals still count, they are just not shown.
    if (auto* accel = st ? st->childAs<rt::TextField>("accel") : nullptr)
        accel->setText(fmt::format("shake {} tilt {} jump {}", m_shakes, m_tilts, m_jumps));
}

RT_REGISTER_CLASS(AidsWorkbench, "AidsWorkbench");

} // namespace workbench
