/*
 * Keeps the shared list of elastic button effects and offers bulk operations on clips and their
 * children. setEff fills the list, removeEff disposes and empties it, and the stop methods work on
 * direct children without going deeper.
 */
#include "game/shell/ToolMain.h"

#include "game/com/drelm/webgame/interfaces/IDispose.h"
#include "game/shell/Neighbours.h"
#include "runtime/display/MovieClip.h"

namespace shell {
namespace {

std::vector<std::shared_ptr<com::drelm::webgame::interfaces::IDispose>>& effects()
{
    static auto* list = new std::vector<std::shared_ptr<com::drelm::webgame::interfaces::IDispose>>;
    return *list;
}

bool isTipClass(const std::string& className)
{
    // The exact length matters: "TIP3" matches, while "TIP10" and "TIP7" do not.
    return className.size() == 4 && className.rfind("TIP", 0) == 0 && className[3] >= '1' && className[3] <= '6';
}

} // namespace

void ToolMain::removeArr(rt::Value* list)
{
    if (!list || !list->is_array())
        return;
    while (!list->empty())
        list->erase(0);
}

void ToolMain::setEff(rt::MovieClip* clip, const std::vector<std::string>& names)
{
    // The list is emptied before the null test, so a null clip leaves an effect count of 0.
    effects() = {};
    if (!clip)
        return;
    for (const auto& name : names) {
        auto* child = clip->getChildByName(name);
        if (!child)
            continue;
        // With its children closed to the mouse, the button itself is the target of events.
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(child))
            container->setMouseChildren(false);
        effects().push_back(makeElasticBtnHelps(*child));
    }
}

void ToolMain::removeEff()
{
    // The list is moved out first, so a dispose that reaches back into this class cannot disturb
    // the loop. The clear below gives the moved-from vector a definite empty state.
    auto list = std::move(effects());
    effects().clear();
    for (auto& effect : list)
        effect->dispose();
}

int ToolMain::effectCount() { return int(effects().size()); }

void ToolMain::stopTip(rt::MovieClip* clip)
{
    if (!clip)
        return;
    clip->stop();
    // The loop walks a copy of the child list, which stays valid if stopping a clip changes the
    // children.
    for (const auto& child : std::vector(clip->children()))
        if (auto* tip = dynamic_cast<rt::MovieClip*>(child.get()); tip && isTipClass(tip->className()))
            tip->stop();
}

void ToolMain::stopAlls(rt::MovieClip* clip)
{
    if (!clip)
        return;
    clip->stop();
    for (const auto& child : std::vector(clip->children()))
        if (auto* mc = dynamic_cast<rt::MovieClip*>(child.get()))
            mc->stop();
}

void ToolMain::resetForTests()
{
    gameLevel = 1;
    score = 1;
    oneArr.clear();
    treeArr = rt::Value::array();
    towArr.clear();
    curFrameArr = std::vector<int>(7, 1);
    btnID = biID = yanse = 1;
    effects().clear();
}

} // namespace shell
