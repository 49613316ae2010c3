/*
 * Wires the menu's buttons to messages on the API's event bus at construction, then fills the
 * captions once the clip has been created. Next and Menu send the same message and differ only in
 * the 0 that Menu adds. The captions go through `fillFromGameRoot`, so they keep the designer's
 * text where the root offers no text function.
 */
#include "game/com/drelm/webgame/commonLink/InnerMenu.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/commonLink/GameRootText.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/core/Log.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"

namespace com::drelm::webgame::commonLink {

RT_REGISTER_CLASS(InnerMenu, "outMenu");

namespace {

void wire(rt::DisplayObject* button, const void* owner, std::function<void()> action)
{
    // A missing button is passed over, so the constructor can wire whichever ones the clip has.
    if (!button)
        return;
    if (auto* sprite = dynamic_cast<rt::Sprite*>(button))
        sprite->setButtonMode(true);
    button->addEventListener(rt::MouseEvent::CLICK, {owner, "InnerMenu.click"},
                             [action = std::move(action)](rt::Event&) { action(); });
}

} // namespace

InnerMenu::InnerMenu()
{
    auto* next = getChildByName("btnNext");
    auto* more = getChildByName("btnMoreGame");
    // Only logged: the button that is present still gets its click. A missing btnMenu is not
    // reported, since the clip may do without it.
    if (!next || !more)
        rt::log("[InnerMenu] " + className() + " lacks btnNext or btnMoreGame; its buttons are not all wired");
    wire(next, this, [] { API::eventListener().send(common::GameType::NEXT_GAME); });
    if (auto* menu = getChildByName("btnMenu"))
        wire(menu, this, [] { API::eventListener().send(common::GameType::NEXT_GAME, 0); });
    wire(more, this, [] { API::eventListener().send(common::GameType::MORE_GAME); });
}

void InnerMenu::afterCreate()
{
    rt::MovieClip::afterCreate();
    using K = localization::LocalizationGAMETITLE;
    // Each caption sits inside its own clip, which the timeline keeps fading in.
    const struct { const char* clip; const char* key; int lines; } captions[] = {{"title", K::IDS_TR_WELL_DONE, 1},
        {"btnMenu", K::IDS_TR_REPLAY, 2}, {"btnMoreGame", K::IDS_TR_MORE_GAMES, 2}, {"btnNext", K::IDS_TR_NEXT, 2}};
    for (const auto& c : captions)
        if (auto* clip = childAs<rt::MovieClip>(c.clip))
            fillFromGameRoot(clip->childAs<rt::TextField>("caption"), c.key, c.lines);
}

} // namespace com::drelm::webgame::commonLink
