#pragma once
// Class-wide state of the sixteen-level shop, never instantiated: the running level, the
// ingredients it unlocked, and the reached-level list kept in the local store "rovaredazav"
// under `myObj`.
//
// The reached-level list is indexed by level: element 0 is the placeholder lvObj(0, 0),
// element n the record of level n; a level without a record (or whose record's `lv` is not
// its index) is locked. getShareObj() answers the store's own list, so edits are the store's
// data at once; saveShareObj() writes it to disk after each change.
#include "runtime/storage/Value.h"

#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace modes::serving {

// One record of the reached-level list: the level and the frame its map button shows.
struct lvObj {
    int lv = 0;
    int curFrame = 0;

    lvObj() = default;
    lvObj(int level, int frame) : lv(level), curFrame(frame) {}
    rt::Value toValue() const { return rt::Value{{"lv", lv}, {"curFrame", curFrame}}; }
};

class Tool {
public:
    static constexpr const char* kStoreName = "rovaredazav";
    static constexpr const char* kKey = "myObj";

    static inline int lv = 1;
    static inline std::vector<int> caiArr;
    static inline std::vector<std::string> liaoArr;

    // Empties the list in place; a missing list is ignored.
    template <typename T>
    static void removeArr(std::vector<T>* arr)
    {
        if (arr)
            arr->clear();
    }
    // Shows frame int(curVal / maxVal * ini_width) of mc (and of its child `shuzi`) and stops.
    static void on_scale_Change(rt::MovieClip* mc, double curVal, double maxVal, double ini_width = 95,
                                const std::string& str = "width");

    // The reached-level list, made (and written) with its default when missing. A stored value
    // that is not a list of records is replaced by the default, logged once per run; numbers
    // are made whole and each record's frame is kept within its button's frames.
    static rt::Value& getShareObj();
    // Writes the store to disk.
    static void saveShareObj();

    // The record of a level when the list holds one at its index, else null.
    static rt::Value* record(int level);
    static int recordFrame(int level);   // 0 when the level has no record.
    static void setRecordFrame(int level, int frame);
    // The frames of a level's map button: 3 for level 1, 5 for the others.
    static int buttonFrames(int level) { return level == 1 ? 3 : 5; }

    static void resetForTests();

private:
    Tool() = delete;
};

} // namespace modes::serving
