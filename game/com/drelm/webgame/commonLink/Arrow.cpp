/*
 * Works in two stages: a script on the first frame makes the clip transparent, and afterCreate()
 * halts the parent and installs the press handler that sets it going again.
 */
#include "game/com/drelm/webgame/commonLink/Arrow.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"

namespace com::drelm::webgame::commonLink {

Arrow::Arrow()
{
    addFrameScript(0, [this] { setAlpha(0); });
}

void Arrow::afterCreate()
{
    rt::MovieClip::afterCreate();
    if (auto* p = utils::aid::parentClip(this))
        p->stop();
    setButtonMode(true);
    m_press = listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<Arrow>()](rt::Event&) {
        // The strong reference keeps the hotspot alive while the bus and its own listeners run,
        // and the parent is looked up again afterwards.
        auto self = weak.lock();
        if (!self)
            return;
        API::eventListener().send(common::GameType::PROGRESS_STEP, {}, std::string("add"));
        self->dispatch(NEXT_FRAME);
        if (auto* p = utils::aid::parentClip(self.get()))
            p->play();
    });
}

RT_REGISTER_CLASS(Arrow, "Arrow");

} // namespace com::drelm::webgame::commonLink
