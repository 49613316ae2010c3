/*
 * Runs a step clip through several rows of cutting by putting scripts on its frames. middle()
 * halts the clip at a hotspot and hands the knife to the pointer, and end() counts the finished
 * row. Between rows end() and slideIn() chain two tweens, after which start() installs the scripts
 * again and the clip plays. m_slide holds the running tween's id, with 0 for none, so that removal
 * of the clip can cancel it.
 */
#include "game/com/drelm/webgame/utils/NewRowCutUtils.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/commonLink/ArrowCut.h"
#include "game/com/drelm/webgame/commonLink/IGoodCut.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"

#include <chrono>
#include <vector>

namespace com::drelm::webgame::utils {

void NewRowCutUtils::setData(rt::MovieClip& stepMC, int time)
{
    m_stepMC = stepMC.weakAs<rt::MovieClip>();
    m_time = time;
    // The resting x is read once, before any slide. Both slides are reckoned from it, so the
    // position can't drift from row to row.
    m_initX = stepMC.x();
    m_removed = stepMC.listen(rt::Event::REMOVED_FROM_STAGE, [weak = weak_from_this()](rt::Event& e) {
        auto self = weak.lock();
        if (self && e.target() == self->m_stepMC.lock().get())
            self->onClipRemoved();
    });
    start();
}

bool NewRowCutUtils::isSliding() const
{
    auto* tweens = rt::services().tweens;
    return m_slide != 0 && tweens && tweens->isActive(m_slide);
}

void NewRowCutUtils::start()
{
    auto clip = m_stepMC.lock();
    if (!clip)
        return;
    // The scripts hold the driver; the driver holds the clip weakly.
    const int frames = clip->totalFrames();
    // Indices count from 0. With 10 frames, indices 0 to 7 get middle(), index 8 is left alone and
    // index 9 gets end(). With fewer than 3 frames the loop does nothing.
    for (int index = 0; index <= frames - 3; ++index)
        clip->addFrameScript(index, [self = shared_from_this()] { self->middle(); });
    clip->addFrameScript(frames - 1, [self = shared_from_this()] { self->end(); });
}

void NewRowCutUtils::middle()
{
    auto clip = m_stepMC.lock();
    if (!clip)
        return;
    commonLink::IGoodCut* cut = nullptr;
    for (const auto& c : std::vector(clip->children()))
        if ((cut = dynamic_cast<commonLink::IGoodCut*>(c.get())))
            break;
    // A frame without a hotspot isn't stopped, so the clip plays through it.
    if (!cut)
        return;
    clip->stop();
    auto& hotspot = cut->cutDispatcher();
    m_armed = hotspot.weakAs<rt::EventDispatcher>();
    // The listener is in place before structInit and cutWithMusic run, so a "cutDown" sent from
    // either would be heard.
    m_cutDown = hotspot.listen(commonLink::ArrowCut::CUT_DOWN, [weak = weak_from_this()](rt::Event&) {
        if (auto self = weak.lock())
            self->onCutDown();
    });
    cut->structInit();
    if (dynamic_cast<commonLink::ArrowCut*>(cut))
        cut->cutWithMusic();
    if (auto* knife = aid::child(clip.get(), "knif"))
        aid::startCentreDrag(*knife);
}

void NewRowCutUtils::onCutDown()
{
    // Each arming hears one cut. This ends the knife's drag but does not restart the clip.
    m_cutDown.reset();
    rt::log(" knife stopDrag ");
    if (auto clip = m_stepMC.lock())
        aid::endDrag(aid::child(clip.get(), "knif"));
}

void NewRowCutUtils::end()
{
    auto clip = m_stepMC.lock();
    auto* tweens = rt::services().tweens;
    if (!clip)
        return;
    ++m_currentIndex;
    clip->stop();
    // With 3 rows the count becomes 1 and 2 on the rows that slide on, and 3 on the one that sends
    // the menu event and stays in place.
    if (m_currentIndex == m_time) {
        API::eventListener().send(common::GameType::MENU_CHANGE);
        return;
    }
    if (!tweens)
        return;
    m_slide = tweens->to(clip, {.x = m_initX + kSlide}, std::chrono::milliseconds(kSlideMs), nullptr,
                         [weak = weak_from_this()] {
                             if (auto self = weak.lock())
                                 self->slideIn();
                         });
}

void NewRowCutUtils::slideIn()
{
    auto self = shared_from_this();
    auto clip = m_stepMC.lock();
    auto* tweens = rt::services().tweens;
    if (!clip || !clip->stage() || !tweens)
        return;
    // The jump to the left and the return to frame 1 happen between the tweens. With a resting x
    // of 100 the clip slides out to 800, jumps to -600 and slides in to 100.
    clip->setX(m_initX - kSlide);
    clip->gotoAndStop(1);
    m_slide = tweens->to(clip, {.x = m_initX}, std::chrono::milliseconds(kSlideMs), nullptr, [weak = weak_from_this()] {
        auto self = weak.lock();
        auto clip = self ? self->m_stepMC.lock() : nullptr;
        if (!clip || !clip->stage())
            return;
        self->m_slide = 0;
        self->start();
        clip->play();
    });
}

// A clip that leaves mid-row or mid-slide is done with: no completion may touch it again.
void NewRowCutUtils::onClipRemoved()
{
    auto clip = m_stepMC.lock();
    // Cancelling matters because a tween's completion would otherwise move or replay the clip.
    if (auto* tweens = rt::services().tweens; tweens && m_slide)
        tweens->cancel(m_slide);
    m_slide = 0;
    m_cutDown.reset();
    if (clip)
        aid::endDrag(aid::child(clip.get(), "knif"));
}

} // namespace com::drelm::webgame::utils
