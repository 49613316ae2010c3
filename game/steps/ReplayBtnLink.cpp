/*
 * Turns a clip into a one-shot button that sends NEXT_GAME on its first click.
 */
#include "game/steps/ReplayBtnLink.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"

namespace steps {

void ReplayBtnLink::afterCreate()
{
    MovieClip::afterCreate();
    setButtonMode(true);
    setMouseChildren(false);
    m_click = listen(rt::MouseEvent::CLICK, [weak = weakAs<ReplayBtnLink>()](rt::Event&) {
        auto self = weak.lock();
        if (!self)
            return;
        // The listener is released before the send, so a click during or after it cannot send
        // again; the locked pointer keeps the button alive meanwhile.
        self->m_click.reset();
        self->setButtonMode(false);
        com::drelm::webgame::API::eventListener().send(com::drelm::webgame::common::GameType::NEXT_GAME, 0);
    });
}

RT_REGISTER_CLASS(ReplayBtnLink, "ReplayBtnLink");

} // namespace steps
