/*
 * Stops the main clip when a step is played; a null clip is accepted.
 */
#include "game/steps2/GameSteps.h"

#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"

namespace steps2 {

void PhotoStep::play(const std::shared_ptr<rt::MovieClip>& main)
{
    if (main)
        main->stop();
}

void GameStep0::play(const std::shared_ptr<rt::MovieClip>& main)
{
    rt::log("GameStep0 play");
    PhotoStep::play(main);
}

void EndStep::play(const std::shared_ptr<rt::MovieClip>& main)
{
    // Held weakly, so this step does not keep the clip alive.
    m_main = main;
    if (main)
        main->stop();
}

} // namespace steps2
