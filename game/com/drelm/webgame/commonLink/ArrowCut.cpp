/*
 * Follows one vertical swipe at a time. A press on the child records the starting height and
 * installs move, release and roll-out listeners; moves pick the frame shown, and the first release
 * or roll-out measures the distance and either rewinds or completes the cut. Completion drops the
 * press listener, so a second cut needs structInit() again. A small companion class plays the cut
 * animation and then resumes the step clip.
 */
#include "game/com/drelm/webgame/commonLink/ArrowCut.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/sound/Mixer.h"

namespace com::drelm::webgame::commonLink {

namespace aid = utils::aid;

void ArrowCut::afterCreate()
{
    rt::MovieClip::afterCreate();
    structInit();
}

void ArrowCut::structInit()
{
    pos = {0, 0};
    startPos = {0, 0};
    setButtonMode(true);
    gotoAndStop(1);
    if (auto* p = aid::parentClip(this))
        p->stop();
    auto weak = weakAs<ArrowCut>();
    if (auto* mc = aid::child(this, "mc"))
        m_press = mc->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->onPress();
        });
    else
        aid::logMissing("ArrowCut", this, "mc");
    m_removed = listen(rt::Event::REMOVED_FROM_STAGE, [weak](rt::Event& e) {
        if (auto self = weak.lock(); self && e.target() == self.get()) {
            self->m_press.reset();
            self->m_removed.reset();
            self->endSwipeListening();
        }
    });
}

void ArrowCut::cutWithMusic(std::string musicName) { m_cutMusicName = std::move(musicName); }

void ArrowCut::onPress()
{
    auto* mc = aid::child(this, "mc");
    if (!mc)
        return;
    // The height is taken in the child's own space, and onEnd() must measure in that same space.
    startPos.y = pos.y = mc->mouseY();
    auto weak = weakAs<ArrowCut>();
    m_move = mc->listen(rt::MouseEvent::MOUSE_MOVE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onMove();
    });
    m_out = mc->listen(rt::MouseEvent::ROLL_OUT, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onEnd();
    });
    m_up = mc->listen(rt::MouseEvent::MOUSE_UP, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onEnd();
    });
}

void ArrowCut::onMove()
{
    auto* mc = aid::child(this, "mc");
    if (!mc)
        return;
    pos.y = mc->mouseY();
    // The frame follows the pointer's height in the child, not the distance swiped: a height of 56
    // gives 5, and 90 gives 8 after truncation.
    gotoAndStop(int(10 * pos.y / 112));
}

void ArrowCut::onEnd()
{
    // Keeps the hotspot alive to the end, as handlers called below may release it. The swipe
    // listeners go first, so a release after a roll-out is not counted again.
    auto keep = sharedSelf();
    endSwipeListening();
    auto* mc = aid::child(this, "mc");
    // Exactly 90 is still too short: from 20 to 110 rewinds, from 20 to 111 cuts.
    if (!mc || !(mc->mouseY() - startPos.y > kLeastSwipe)) {
        gotoAndStop(1);
        return;
    }
    if (!m_cutMusicName.empty()) {
        auto* mixer = rt::services().mixer;
        auto sound = mixer ? mixer->sound(m_cutMusicName) : nullptr;
        if (sound && !sound->isMissing())
            m_soundChannel = sound->play(0, 1);
        else
            rt::log("没有音乐文件");
    }
    m_press.reset();
    // Only one of the two is started here; with an `amc` child the step clip is left for that
    // animation to resume.
    if (auto* amc = aid::clip(this, "amc"))
        amc->play();
    else if (auto* p = aid::parentClip(this))
        p->play();
    API::eventListener().send(common::GameType::PROGRESS_STEP, {}, std::string("add"));
    dispatch(CUT_DOWN);
}

void ArrowCut::endSwipeListening()
{
    m_move.reset();
    m_out.reset();
    m_up.reset();
}

namespace {

// The library's cut animation of the swipe cut: once played it lets the step clip (the cut's
// parent) play on.
class ArrowCutSlice : public rt::MovieClip {
public:
    void afterCreate() override
    {
        rt::MovieClip::afterCreate();
        // Script indexes start at 0, so this is the last frame. Going back to frame 1 leaves the
        // animation ready to be played again.
        addFrameScript(totalFrames() - 1, [weak = weakAs<ArrowCutSlice>()] {
            auto self = weak.lock();
            if (!self)
                return;
            self->gotoAndStop(1);
            if (auto* step = aid::parentClip(self->parent()))
                step->play();
        });
    }
};

} // namespace

RT_REGISTER_CLASS(ArrowCut, "ArrowCut");
RT_REGISTER_CLASS(ArrowCutSlice, "ArrowCutSlice");

} // namespace com::drelm::webgame::commonLink
