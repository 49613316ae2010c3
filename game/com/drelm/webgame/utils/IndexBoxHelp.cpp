#include "game/com/drelm/webgame/utils/IndexBoxHelp.h"

#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::utils {

void IndexBoxHelp::setInit(rt::MovieClip& box, int moveFrame, const std::string& indexMCName)
{
    m_box = box.weakAs<rt::MovieClip>();
    if (auto* index = box.childAs<rt::MovieClip>(indexMCName))
        index->gotoAndStop(moveFrame);
    box.gotoAndPlay(1);
    // The listener lives on the box and holds this helper; the helper holds the box weakly.
    m_check = box.listen(rt::Event::ENTER_FRAME, [self = shared_from_this()](rt::Event&) {
        auto b = self->m_box.lock();
        if (!b || b->currentFrame() == b->totalFrames()) {
            if (b)
                b->stop();
            self->m_check.reset();
        }
    });
}

} // namespace com::drelm::webgame::utils
