/*
 * Forwards sound and swing requests to two process-wide services, so neither the clips nor these
 * helpers hold any sound or swing state. A sound is known by its name alone, which is why whoever
 * starts a loop must stop it under the same name.
 */
#include "game/modes/photo/PhotoSupport.h"

#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/gameHelp/ShakeHelp.h"
#include "runtime/core/Random.h"
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace photo {

using com::drelm::webgame::common::MusicController;

void loopSound(std::string_view name) { MusicController::getInstance().play(name); }

void playOnce(std::string_view name)
{
    auto& music = MusicController::getInstance();
    music.stop(name);
    music.play(name, 1);
}

void playSoundOnce(std::string_view name) { MusicController::getInstance().play(name, 1); }

void stopSound(std::string_view name) { MusicController::getInstance().stop(name); }

void quiet(rt::DisplayObject* object)
{
    if (!object)
        return;
    object->setMouseEnabled(false);
    // Disabling an object does not cover its children, so a container needs the second switch as
    // well.
    if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(object))
        holder->setMouseChildren(false);
}

// A draw of 0.5 gives 1 + floor(2.5) = 3 and 0.99 gives 5. The clamp keeps a value of exactly 1,
// which would give 6, on the last frame.
int praiseFrame(double r) { return std::clamp(1 + int(std::floor(r * 5)), 1, 5); }

int showPraise(rt::MovieClip* fb)
{
    const int frame = praiseFrame(rt::random());
    if (fb)
        fb->gotoAndStop(frame);
    return frame;
}

using com::drelm::webgame::gameHelp::ShakeHelp;

void swingFollow(rt::DisplayObject& clip) { ShakeHelp::getInstance().setShakeData(clip); }

void swingStop() { ShakeHelp::getInstance().stop(); }

bool isSwinging() { return ShakeHelp::getInstance().sprite() != nullptr; }

} // namespace photo
