/*
 * Two stock steps for the step controller: one forwards to step 1, the other halts the main clip.
 */
#include "game/com/drelm/webgame/HomeStep.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame {

void HomeStep::play(const std::shared_ptr<rt::MovieClip>& main)
{
    if (main)
        if (auto* step = main->getChildByName("stepMC"))
            m_stepMC = step->weakAs<rt::DisplayObject>();
    // The controller moves main to another frame and disposes this step inside the send, so stepMC
    // is looked up beforehand.
    API::eventListener().send(common::GameType::NEXT_GAME, 1);
}

void HomeStep::dispose()
{
    m_playPress.reset();
    m_disposed = true;
}

void EndStep::play(const std::shared_ptr<rt::MovieClip>& main)
{
    if (main)
        main->stop();
}

} // namespace com::drelm::webgame
