#include "game/com/drelm/webgame/commonLink/TryAgain.h"

#include "game/com/drelm/webgame/commonLink/GameRootText.h"
#include "game/localization/LocalizationGAMETITLE.h"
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
    // It sits on the stage, outside the game's root.
    fillFromGameRoot(childAs<rt::TextField>("txt"), localization::LocalizationGAMETITLE::IDS_TR_TRY_AGAIN);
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
