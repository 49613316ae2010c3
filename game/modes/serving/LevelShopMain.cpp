/*
 * Sets the main clip's frame scripts and wires the home button, whose press first lets the current
 * screen clean up and then has the shell root leave the mode.
 */
#include "game/modes/serving/LevelShopMain.h"

#include "game/shell/Main.h"
#include "game/steps1/LevelPlayScreen.h"
#include "runtime/display/Events.h"

namespace modes::serving {

void LevelShopMain::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<LevelShopMain>();
    addFrameScript(0, [weak] {
        if (auto self = weak.lock())
            self->stop();
    });
    // Frame scripts count from 0, so this is frame 2. The flag is static and outlives the clip, so
    // it is cleared on each arrival.
    addFrameScript(1, [weak] {
        shell::Main::timerStop = false;
        if (auto self = weak.lock())
            self->armHome();
    });
    addFrameScript(2, [weak] {
        if (auto self = weak.lock()) {
            self->stop();
            self->armHome();
        }
    });
}

void LevelShopMain::armHome()
{
    auto* home = childAs<rt::Sprite>("home_bt");
    if (!home)
        return;
    home->setButtonMode(true);
    home->setUseHandCursor(true);
    home->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "home_bt"}, [weak = weakAs<LevelShopMain>()](rt::Event&) {
        if (auto self = weak.lock())
            self->onHome();
    });
}

void LevelShopMain::onHome()
{
    // Runs before removefun, while the screen is still a child; a stepMC without IDistory is
    // passed over.
    if (auto* screen = dynamic_cast<steps1::IDistory*>(getChildByName("stepMC")))
        screen->distory();
    if (auto* root = shell::rootMain(this))
        root->removefun();
}

} // namespace modes::serving
