/*
 * Looks up the text function on the stage's root clip anew at each call and hands it the field,
 * key and line limit.
 */
#include "game/com/drelm/webgame/commonLink/GameRootText.h"

#include "game/localization/LocalizationBase.h"
#include "game/localization/RootText.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"

namespace com::drelm::webgame::commonLink {

bool fillFromGameRoot(rt::TextField* field, const char* key, int maxLines)
{
    // A caller can pass a failed child lookup straight in.
    if (!field)
        return false;
    auto* stage = rt::services().stage;
    auto* root = stage ? stage->rootClip() : nullptr;
    const auto locTx = localization::rootLocTx(root);
    if (!locTx)
        return false;
    locTx(field, key, maxLines, false, localization::LocalizationBase::CASE_UP, true);
    return true;
}

} // namespace com::drelm::webgame::commonLink
