#include "game/com/drelm/webgame/commonLink/TryAgain.h"

#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"

namespace com::drelm::webgame::commonLink {

TryAgain::TryAgain()
{
    setMouseEnabled(false);
    setMouseChildren(false);
    using Loc = localization::LocalizationGAMETITLE;
    if (auto* txt = childAs<rt::TextField>("txt"))
        Loc::instance().locText(txt, Loc::IDS_TR_TRY_AGAIN, 2, false, Loc::CASE_UP, true);
}

void TryAgain::afterCreate()
{
    rt::MovieClip::afterCreate();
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
