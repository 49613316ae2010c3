/*
 * A click flips the music controller's switch and then redraws the button. The state lives only in
 * the controller, so a newly made button starts out showing the current setting.
 */
#include "game/com/drelm/webgame/commonLink/MusicButton.h"

#include "game/com/drelm/webgame/common/MusicController.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"

namespace com::drelm::webgame::commonLink {

RT_REGISTER_CLASS(MusicButton, "MusicButton");

using common::MusicController;

MusicButton::MusicButton() { setButtonMode(true); }

void MusicButton::afterCreate()
{
    rt::MovieClip::afterCreate();
    addEventListener(rt::MouseEvent::CLICK, {this, "MusicButton.click"}, [weak = weakAs<MusicButton>()](rt::Event&) {
        auto self = weak.lock();
        if (!self)
            return;
        auto& music = MusicController::getInstance();
        music.setIsRunning(!music.isRunning());
        // Comes after the flip because it reads the switch back from the controller: turning the
        // sound off moves the button from frame 1 to frame 2.
        self->showSwitch();
    });
    showSwitch();
    // Its own value again: starts the background loop when the switch is on.
    auto& music = MusicController::getInstance();
    music.setIsRunning(music.isRunning());
}

void MusicButton::showSwitch() { gotoAndStop(MusicController::getInstance().isRunning() ? 1 : 2); }

} // namespace com::drelm::webgame::commonLink
