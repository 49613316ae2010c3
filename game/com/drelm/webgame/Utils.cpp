/*
 * Builds numbered instance names and finds the listed child near a given clip, comparing origins
 * in stage coordinates so the two may have different parents.
 */
#include "game/com/drelm/webgame/Utils.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace com::drelm::webgame {

std::vector<std::string> Utils::getVect(std::string_view preWord, int len, int startIndex)
{
    std::vector<std::string> names;
    // A len of 0 or less gives an empty list; ("a", 3, 2) gives a2, a3, a4.
    for (int i = 0; i < len; ++i)
        names.push_back(std::string(preWord) + std::to_string(startIndex + i));
    return names;
}

int Utils::getNearName(const rt::DisplayObjectContainer& container, const rt::DisplayObject& handsMC,
                       const std::vector<std::string>& names, double distance)
{
    const rt::Point hand = handsMC.localToGlobal({0, 0});
    for (size_t i = 0; i < names.size(); ++i) {
        const rt::DisplayObject* child = container.getChildByName(names[i]);
        if (!child)
            continue;
        // List order decides, not closeness: with children 15 and 5 away and a distance of 20, the
        // one named first is returned.
        if (rt::Point::distance(hand, child->localToGlobal({0, 0})) <= distance)
            return int(i);
    }
    return -1;
}

} // namespace com::drelm::webgame
