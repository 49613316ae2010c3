#pragma once
// Class-wide state shared by screens that have no other link (the restaurant's level and
// shown score, the photo mode's choices) and small clip operations. Never instantiated;
// nothing of it is stored.
#include "runtime/storage/Value.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class MovieClip;
}

namespace com::drelm::webgame::interfaces {
class IDispose;
}

namespace shell {

class ToolMain {
public:
    // The restaurant's current level (a number) and its score as shown (the text of a number).
    static inline rt::Value gameLevel = 1;
    static inline rt::Value score = 1;
    // Photo mode: the two burger kinds picked, the two drinks, (child name, frame) of the
    // decorated burger's "LV" children, and the frames of the decoration layers.
    static inline std::vector<int> oneArr;
    static inline rt::Value treeArr = rt::Value::array();
    static inline std::vector<std::pair<std::string, int>> towArr;
    static inline std::vector<int> curFrameArr = std::vector<int>(7, 1);
    static inline rt::Value btnID = 1, biID = 1, yanse = 1;

    // Empties the list in place, first element first; null is ignored.
    template <typename T>
    static void removeArr(std::vector<T>* list)
    {
        if (!list)
            return;
        while (!list->empty())
            list->erase(list->begin());
    }
    static void removeArr(rt::Value* list);

    // A new effect list: each named child of clip stops taking input on its own children and
    // gets an elastic button effect. Names without a child are skipped. The previous list is
    // replaced without being disposed (call removeEff first).
    static void setEff(rt::MovieClip* clip, const std::vector<std::string>& names);
    static void removeEff();
    static int effectCount();
    // Stops the clip and its direct children of the hint classes TIP1 to TIP6.
    static void stopTip(rt::MovieClip* clip);
    // Stops the clip and every direct child that is a clip.
    static void stopAlls(rt::MovieClip* clip);

    static void resetForTests();

private:
    ToolMain() = delete;
};

} // namespace shell
