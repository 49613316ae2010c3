/*
 * Gives two button classes the same click behaviour through one helper, which each constructor
 * calls with its own listener name. BtnMoreGame also fills its caption, in afterCreate().
 */
#include "game/com/drelm/webgame/commonLink/BtnMoreGame.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/commonLink/GameRootText.h"
#include "game/com/drelm/webgame/commonLink/LogoBtn.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"

namespace com::drelm::webgame::commonLink {

RT_REGISTER_CLASS(BtnMoreGame, "BtnMoreGame");
RT_REGISTER_CLASS(LogoBtn, "LogoBtn");

namespace {

void sendMoreGameOnClick(rt::MovieClip& button, const char* name)
{
    button.setButtonMode(true);
    // The handler captures nothing, so it depends on neither the button nor the name staying
    // valid.
    button.addEventListener(rt::MouseEvent::CLICK, {&button, name},
                            [](rt::Event&) { API::eventListener().send(common::GameType::MORE_GAME); });
}

} // namespace

BtnMoreGame::BtnMoreGame() { sendMoreGameOnClick(*this, "BtnMoreGame.click"); }

void BtnMoreGame::afterCreate()
{
    rt::MovieClip::afterCreate();
    // The base class's afterCreate() runs first, then the child named "caption" is looked up by
    // type and passed on with the text id.
    fillFromGameRoot(childAs<rt::TextField>("caption"), localization::LocalizationGAMETITLE::IDS_TR_MORE_GAMES);
}
LogoBtn::LogoBtn() { sendMoreGameOnClick(*this, "LogoBtn.click"); }

} // namespace com::drelm::webgame::commonLink
