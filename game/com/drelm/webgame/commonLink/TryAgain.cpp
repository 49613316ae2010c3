#include "game/com/drelm/webgame/commonLink/TryAgain.h"

#include "game/localization/LocalizationBase.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/localization/RootText.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"

namespace com::drelm::webgame::commonLink {

TryAgain::TryAgain()
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void TryAgain::afterCreate()
{
    rt::MovieClip::afterCreate();
    // It sits on the stage, outside the game's root: the text comes through the root's text
    // function, where the game's root (the stage's first child) has one.
    auto* stage = rt::services().stage;
    auto* root = stage && stage->numChildren() > 0 ? stage->getChildAt(0) : nullptr;
    if (auto locTx = localization::rootLocTx(root))
        locTx(childAs<rt::TextField>("txt"), localization::LocalizationGAMETITLE::IDS_TR_TRY_AGAIN, 2, false,
              localization::LocalizationBase::CASE_UP, true);
    // The last frame's script: the clip may go while its own script runs, so it holds itself.
    addFrameScript(totalFrames() - 1, [weak = weakAs<TryAgain>()] {
        if (auto self = weak.lock()) {
            self->stop();
            if (auto* p = self->parent())
                p->removeChild(self.get());
        }
    });
}

RT_REGISTER_CLASS(TryAgain, "TryAgain");

} // namespace com::drelm::webgame::commonLink
