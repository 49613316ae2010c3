/*
 * Measures how long the hotspot is held and turns the release into either a retry or a finished
 * cut. `structInit` arms it, `onPress` notes the time and listens on the stage, and `onRelease`
 * decides the outcome. The listener handles are the armed state: a retry drops only the release
 * handle, while a cut or removal drops all three.
 */
#include "game/com/drelm/webgame/commonLink/StageCut.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

namespace com::drelm::webgame::commonLink {

namespace aid = utils::aid;

BaseStageCut::BaseStageCut()
{
    // The timeline places the hotspot after it is made: its own first frame hides it.
    addFrameScript(0, [this] { setAlpha(0); });
}

void BaseStageCut::afterCreate()
{
    rt::MovieClip::afterCreate();
    structInit();
}

void BaseStageCut::structInit()
{
    if (auto* p = aid::parentClip(this))
        p->stop();
    setAlpha(0);
    setButtonMode(true);
    auto weak = weakAs<BaseStageCut>();
    // Calling this again replaces the handle, so one press does not run `onPress` twice.
    m_press = listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onPress();
    });
    // Only the hotspot's own removal counts; an event with another target leaves it armed.
    m_removed = listen(rt::Event::REMOVED_FROM_STAGE, [weak](rt::Event& e) {
        if (auto self = weak.lock(); self && e.target() == self.get())
            self->endListening();
    });
}

void BaseStageCut::cutWithMusic(std::string musicName) { m_cutMusicName = std::move(musicName); }

void BaseStageCut::onPress()
{
    auto* s = stage();
    if (!s)
        return;
    m_preTime = rt::services().clock ? rt::services().clock->dateMs() : 0;
    setFaces(1, 0);
    // Listening on the stage catches a release after the pointer has slid off the hotspot.
    m_stageRelease = s->listen(rt::MouseEvent::MOUSE_UP, [weak = weakAs<BaseStageCut>()](rt::Event&) {
        if (auto self = weak.lock())
            self->onRelease();
    });
}

void BaseStageCut::onRelease()
{
    // Keeps the hotspot alive to the end: the bus message and "cutDown" run other code that may
    // drop it, and its parent is still looked up afterwards.
    auto keep = sharedSelf();
    m_stageRelease.reset();
    const double now = rt::services().clock ? rt::services().clock->dateMs() : 0;
    // Pressed at 1000, a release at 1099 is too short and one at 1100 cuts. Without a clock both
    // times are 0, so the hold counts as too short.
    if (now - m_preTime < kLeastHoldMs) {
        auto* s = rt::services().stage;
        auto* library = rt::services().library;
        if (s && library)
            if (auto again = library->createAs<rt::MovieClip>("TryAgain")) {
                again->setX(512);
                again->setY(250);
                s->addChild(again);
                again->gotoAndPlay(1);
            }
        setFaces(3, 7);
        return;
    }
    setFaces(1, 0);
    if (m_withMusic && !m_cutMusicName.empty())
        common::MusicController::getInstance().play(m_cutMusicName, 1);
    // Ends before the message and "cutDown" go out, so a handler that arms the hotspot again keeps
    // its new listeners.
    endListening();
    API::eventListener().send(common::GameType::PROGRESS_STEP, {}, std::string("add"));
    dispatch("cutDown");
    if (auto* p = aid::parentClip(this))
        p->play();
}

void BaseStageCut::endListening()
{
    m_press.reset();
    m_removed.reset();
    m_stageRelease.reset();
}

void BaseStageCut::setFaces(int faceFrame, int bubbleFrame)
{
    const rt::DisplayObject* grand = parent() ? parent()->parent() : nullptr;
    aid::setFace(grand, faceFrame, bubbleFrame);
    if (m_faceAlsoHigher && grand)
        aid::setFace(grand->parent(), faceFrame, bubbleFrame);
}

StageCutNoMusic::StageCutNoMusic()
{
    m_withMusic = false;
    m_faceAlsoHigher = true;
}

// Ignores the name, so the stored one stays at its default; `m_withMusic` is what keeps the cut
// silent.
void StageCutNoMusic::cutWithMusic(std::string) {}

RT_REGISTER_CLASS(BaseStageCut, "BaseStageCut");
RT_REGISTER_CLASS(StageCut1, "StageCut1");
RT_REGISTER_CLASS(StageCutNoMusic, "StageCutNoMusic");

} // namespace com::drelm::webgame::commonLink
