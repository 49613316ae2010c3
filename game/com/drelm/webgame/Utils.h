#pragma once
// Lists of numbered instance names, and the nearest of them to a point.
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
} // namespace rt

namespace com::drelm::webgame {

class Utils {
public:
    // preWord + startIndex, preWord + (startIndex + 1), ... : len names.
    static std::vector<std::string> getVect(std::string_view preWord, int len, int startIndex = 1);
    // Position in names of the first child of container whose origin lies within distance
    // (inclusive) of handsMC's origin on the stage; -1 when none does. A name that names no
    // child is skipped.
    static int getNearName(const rt::DisplayObjectContainer& container, const rt::DisplayObject& handsMC,
                           const std::vector<std::string>& names, double distance = 20);
};

} // namespace com::drelm::webgame
