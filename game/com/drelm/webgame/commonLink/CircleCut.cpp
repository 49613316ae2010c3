/*
 * Runs press-and-hold hotspots that turn a whirl clip frame by frame. StirBase stops the step
 * clip, finds the sibling clips and, from a press until the release, calls onHeldFrame() on every
 * frame; the derived classes decide what presses, held frames and releases do. CircleCut has a
 * hand clip follow the pointer, while CirlWhirlCut plays a sound that resumes where it left off.
 * On the whirl's last frame both drop their listeners, report progress and let the step go on.
 */
#include "game/com/drelm/webgame/commonLink/CircleCut.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/sound/Mixer.h"

#include <vector>

namespace com::drelm::webgame::commonLink {

namespace aid = utils::aid;

namespace {

std::weak_ptr<rt::MovieClip> weakClip(rt::MovieClip* clip)
{
    return clip ? clip->weakAs<rt::MovieClip>() : std::weak_ptr<rt::MovieClip>{};
}

std::vector<std::shared_ptr<rt::MovieClip>> bindSiblings(const rt::DisplayObject* self)
{
    std::vector<std::shared_ptr<rt::MovieClip>> out;
    // Iterates over a copy of the child list, so changes to the parent cannot upset the loop. The
    // test is for a prefix: "bind2" matches, "rebind" does not.
    if (auto* p = self->parent())
        for (const auto& c : std::vector(p->children()))
            if (c->name().rfind("bind", 0) == 0)
                if (auto mc = std::dynamic_pointer_cast<rt::MovieClip>(c))
                    out.push_back(mc);
    return out;
}

} // namespace

// ---- StirBase

StirBase::StirBase()
{
    // Invisible but still taking presses, set by the hotspot's own first frame.
    addFrameScript(0, [this] { setAlpha(0); });
}

rt::MovieClip* StirBase::parentClip() const { return aid::parentClip(this); }

void StirBase::afterCreate()
{
    rt::MovieClip::afterCreate();
    if (auto* p = parentClip())
        p->stop();
    setButtonMode(true);
    auto weak = weakAs<StirBase>();
    m_press = listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
        // A press off the stage is ignored, because startHold() would then have no stage to hear
        // the release from.
        if (auto self = weak.lock(); self && self->stage())
            self->onPress();
    });
    m_removed = listen(rt::Event::REMOVED_FROM_STAGE, [weak](rt::Event& e) {
        if (auto self = weak.lock(); self && e.target() == self.get())
            self->onRemoved();
    });
}

// Called from the derived constructors, so the siblings must already be in place. The bar, whirl
// and circle are looked up only here and held weakly, while the "bind" clips are searched for
// again at each use.
void StirBase::findSiblings(const char* who)
{
    auto* p = parent();
    auto* bar = aid::clip(p, "stepProgressBar");
    // A bar with a single frame is taken as a wrapper, and the real bar is the child of the same
    // name inside it.
    if (bar && bar->totalFrames() == 1)
        bar = aid::clip(bar, "stepProgressBar");
    if (!bar)
        aid::logMissing(who, p, "stepProgressBar");
    auto* whirl = aid::clip(p, "whirlMC");
    if (!whirl)
        aid::logMissing(who, p, "whirlMC");
    m_progressBar = weakClip(bar);
    m_whirlMC = weakClip(whirl);
    m_showCircle = weakClip(aid::clip(p, "showCircle"));
    if (bar)
        bar->gotoAndStop(1);
    if (whirl)
        whirl->gotoAndStop(1);
    if (auto* circle = showCircle())
        circle->stop();
    for (auto& bind : bindSiblings(this))
        bind->gotoAndStop(1);
}

void StirBase::startHold()
{
    auto weak = weakAs<StirBase>();
    // The release is heard on the stage, so letting go outside the hotspot also ends the hold.
    if (auto* s = stage())
        m_stageRelease = s->listen(rt::MouseEvent::MOUSE_UP, [weak](rt::Event&) {
            if (auto self = weak.lock()) {
                self->m_stageRelease.reset();
                self->m_frame.reset();
                if (auto* circle = self->showCircle())
                    circle->stop();
                self->onRelease();
            }
        });
    m_frame = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onHeldFrame();
    });
    if (auto* circle = showCircle())
        circle->play();
}

// This drops the press listener too, so the hotspot takes no further presses afterwards.
void StirBase::endAllListening()
{
    m_press.reset();
    m_removed.reset();
    m_stageRelease.reset();
    m_frame.reset();
}

void StirBase::onRemoved() { endAllListening(); }

bool StirBase::advanceWhirl()
{
    auto* whirl = this->whirl();
    if (!whirl)
        return false;
    whirl->nextFrame();
    // The bar's frame number is the whirl's progress in percent, truncated: frame 10 of 40 shows
    // bar frame 25, and frame 40 shows 100.
    const int percent = int(100.0 * whirl->currentFrame() / whirl->totalFrames());
    if (auto* bar = progressBar())
        bar->gotoAndStop(percent);
    return whirl->currentFrame() == whirl->totalFrames();
}

void StirBase::advanceBinds()
{
    for (auto& bind : bindSiblings(this))
        bind->nextFrame();
}

// ---- CircleCut

CircleCut::CircleCut()
{
    findSiblings("CircleCut");
    if (auto* hand = aid::child(parent(), "handsMC")) {
        m_handMC = hand->weakAs<rt::DisplayObject>();
        aid::startCentreDrag(*hand);
    }
}

// A step clip built before it is shown: the hand follows the pointer once it is on the stage.
void CircleCut::afterCreate()
{
    StirBase::afterCreate();
    // When already on the stage, the drag started in the constructor is enough.
    if (stage())
        return;
    m_handOnStage = listen(rt::Event::ADDED_TO_STAGE, [weak = weakAs<CircleCut>()](rt::Event& e) {
        auto self = weak.lock();
        if (!self || e.target() != self.get())
            return;
        self->m_handOnStage.reset();
        if (auto* hand = self->handMC(); hand && self->m_removedOnce == false)
            aid::startCentreDrag(*hand);
    });
}

void CircleCut::onPress()
{
    startHold();
    aid::setFace(parent() ? parent()->parent() : nullptr, 1, 0);
}

void CircleCut::onRelease() {}

// 1. The whirl and the bar move on; little-level mode reports every frame.
// 2. On the whirl's last frame: listening ends, one report outside little-level mode, the
//    hand stops following, then the end handler or the step clip plays on.
// 3. The "bind" siblings move on (also on the last frame).
void CircleCut::onHeldFrame()
{
    // The reports and the end handler may release this hotspot, and advanceBinds() still needs it
    // afterwards.
    auto keep = sharedSelf();
    const bool last = advanceWhirl();
    // A whirl of 30 frames starts on frame 1 and takes 29 held frames, which gives 29 reports in
    // this mode and one otherwise.
    if (m_useLittleLevel)
        API::eventListener().send(common::GameType::PROGRESS_STEP);
    if (last) {
        endAllListening();
        if (!m_useLittleLevel)
            API::eventListener().send(common::GameType::PROGRESS_STEP);
        // The removal listener is already gone at this point, so onRemoved() will not end the drag
        // later.
        aid::endDrag(handMC());
        aid::endAid(m_endHadnler, parentClip());
    }
    advanceBinds();
}

void CircleCut::onRemoved()
{
    m_removedOnce = true;
    m_handOnStage.reset();
    endAllListening();
    aid::endDrag(handMC());
}

// ---- CirlWhirlCut

CirlWhirlCut::CirlWhirlCut()
{
    findSiblings("CirlWhirlCut");
    setMusicName("mixMusic");
}

void CirlWhirlCut::setMusicName(std::string value)
{
    musicName = std::move(value);
    auto* mixer = rt::services().mixer;
    auto sound = mixer ? mixer->sound(musicName) : nullptr;
    // A missing sound leaves m_sound null, and the stir then runs silently.
    m_sound = sound && !sound->isMissing() ? sound : nullptr;
}

void CirlWhirlCut::onPress()
{
    startHold();
    if (common::MusicController::getInstance().bgIsRunning && m_sound) {
        if (m_channel)
            m_channel->stop();
        // Resumes from the position saved at the last release: let go at 1200 and the next press
        // plays from 1200.
        m_channel = m_sound->play(m_position);
    }
}

void CirlWhirlCut::onRelease()
{
    if (m_channel) {
        m_position = int(m_channel->position());
        stopSound();
    }
}

void CirlWhirlCut::onHeldFrame()
{
    auto keep = sharedSelf();
    if (m_channel && m_sound) {
        m_position = int(m_channel->position());
        // Repeats the sound by hand. The position is truncated to a whole number, so the margin of
        // 1 catches the end: with a length of 3000, a reading of 2999 already restarts it.
        if (m_position + 1 >= m_sound->length()) {
            m_channel->stop();
            m_position = 0;
            m_channel = m_sound->play(0);
        }
    }
    if (advanceWhirl()) {
        endAllListening();
        // The stir is over and the hotspot hears nothing more: its sound ends with it.
        if (m_channel) {
            m_position = int(m_channel->position());
            stopSound();
        }
        API::eventListener().send(common::GameType::PROGRESS_STEP);
        if (auto* p = parentClip())
            p->play();
    }
    advanceBinds();
}

// Replaces StirBase's version, so it has to drop the listeners itself. The sound must be stopped
// as well, or it would play on after the hotspot has left the stage.
void CirlWhirlCut::onRemoved()
{
    endAllListening();
    if (m_channel) {
        m_position = int(m_channel->position());
        stopSound();
    }
}

// Callers read the position first, since the channel is let go here. A null m_channel afterwards
// means there is no sound to follow.
void CirlWhirlCut::stopSound()
{
    if (m_channel)
        m_channel->stop();
    m_channel.reset();
}

RT_REGISTER_CLASS(CircleCut, "CircleCut");
RT_REGISTER_CLASS(CirlWhirlCut, "CirlWhirlCut");

} // namespace com::drelm::webgame::commonLink
