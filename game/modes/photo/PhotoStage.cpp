/*
 * Runs what the stage clips have in common. Creation makes the gesture engine from the subclass's
 * options and only then lets the subclass install its frame scripts, so a script can rely on the
 * engine being there. Scripts arm gestures on that engine, and one of them ends the stage through
 * finish(), which asks the enclosing container for its win popup. The burger kinds the scripts
 * show are read from ToolMain.oneArr, the list the pick gesture fills.
 */
#include "game/modes/photo/PhotoStage.h"

#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/modes/photo/StageContainer.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Log.h"

#include <string>
#include <string_view>

namespace photo {

void PhotoStage::afterCreate()
{
    MovieClip::afterCreate();
    m_engine = GestureEngine::create(*this, engineOptions());
    scripts();
}

void PhotoStage::distory() { m_engine->distory(); }

StageContainer* PhotoStage::container() const { return dynamic_cast<StageContainer*>(parent()); }

void PhotoStage::at(int frame, std::function<void(PhotoStage&)> body)
{
    // addFrameScript counts from 0, so frame 7 is stored at index 6. The weak reference keeps the
    // stored script from owning its own clip.
    addFrameScript(frame - 1, [weak = weakAs<PhotoStage>(), body = std::move(body)] {
        if (auto self = weak.lock())
            body(*self);
    });
}

void PhotoStage::finish()
{
    stop();
    if (auto* box = container())
        box->showWin();
}

void PhotoStage::showKind(const char* path, int kind)
{
    rt::DisplayObject* object = this;
    std::string_view rest = path;
    // For "mc1.mc" the first turn finds `mc1` and leaves "mc", the second finds `mc` inside it and
    // empties the rest. A missing child, or a parent that holds no children, makes object null and
    // nothing is shown.
    while (object && !rest.empty()) {
        const auto dot = rest.find('.');
        auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(object);
        object = holder ? holder->getChildByName(rest.substr(0, dot)) : nullptr;
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    }
    if (auto* clip = dynamic_cast<rt::MovieClip*>(object))
        clip->gotoAndStop(kind);
}

void PhotoStage::setUpChef()
{
    if (auto* chef = m_engine->face("charMc"))
        chef->gotoAndStop(com::drelm::webgame::data::DataVo::charSelect);
    m_engine->feedbackNone();
    m_engine->faceNeutral();
}

std::pair<int, int> PhotoStage::startTwoBurgers(const char* first, const char* second, const char* dragItem)
{
    const std::pair kinds{kindAt(0), kindAt(1)};
    stop();
    showKind(first, kinds.first);
    showKind(second, kinds.second);
    m_engine->onOneTargetDownUp(dragItem, "", "hit");
    m_engine->reset(false);
    setUpChef();
    return kinds;
}

int kindAt(int i)
{
    const auto& list = shell::ToolMain::oneArr;
    if (i >= 0 && i < int(list.size()))
        return list[std::size_t(i)];
    rt::logOnce("photo.kind" + std::to_string(i),
                "[photo] ToolMain.oneArr has no element " + std::to_string(i) + "; frame 1 is shown");
    return 1;
}

} // namespace photo
