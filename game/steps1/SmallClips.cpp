/*
 * Sets how small designer clips react to touches once they are created. Panzi and ItemMC switch
 * off their children's touches, so a tap on an inner part counts as a tap on the whole clip.
 */
#include "game/steps1/SmallClips.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "runtime/display/Events.h"

namespace steps1 {

void Panzi::afterCreate()
{
    MovieClip::afterCreate();
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
    stop();
    // The first child may be a plain shape with no timeline, so the cast decides whether there is
    // anything to stop.
    if (numChildren() > 0)
        if (auto* first = dynamic_cast<rt::MovieClip*>(getChildAt(0)))
            first->stop();
}

void TIP::afterCreate()
{
    MovieClip::afterCreate();
    // Both flags are needed: with this one alone, the children would still take touches.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ItemMC::afterCreate()
{
    MovieClip::afterCreate();
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
}

void ReplayBtnLink::afterCreate()
{
    MovieClip::afterCreate();
    setButtonMode(true);
    setUseHandCursor(true);
    m_over = listen(rt::MouseEvent::ROLL_OVER, [](rt::Event&) {
        com::drelm::webgame::common::MusicController::getInstance().playSound("Do", 1);
    });
    m_click = listen(rt::MouseEvent::CLICK, [](rt::Event&) {
        com::drelm::webgame::API::eventListener().send(com::drelm::webgame::common::GameType::MORE_GAME);
    });
}


} // namespace steps1
