/*
 * Keeps the reached-level list usable: getShareObj repairs the stored list in place and flushes it
 * when it was missing or changed. The record helpers build on that call, so they work on the live
 * data, and a frame set through them waits in memory for a later flush. When no store is at hand,
 * a list in memory takes its place.
 */
#include "game/modes/serving/Tool.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/storage/StoredNumber.h"

#include <algorithm>

namespace modes::serving {
namespace {

bool s_oddListLogged = false;

rt::Value defaultList() { return rt::Value::array({lvObj(0, 0).toValue(), lvObj(1, 1).toValue()}); }

std::shared_ptr<rt::LocalStore> store()
{
    auto* stores = rt::services().stores;
    return stores ? stores->getLocal(Tool::kStoreName) : nullptr;
}

// Brings a stored list to the shape every reader expects; answers whether it changed.
bool normalise(rt::Value& list)
{
    const bool records = list.is_array() && list.size() >= 2 &&
                         std::all_of(list.begin(), list.end(), [](const rt::Value& v) { return v.is_object(); });
    if (!records) {
        if (!s_oddListLogged)
            rt::log(std::string("[levelshop] ") + Tool::kStoreName + ": " + Tool::kKey +
                    " is not a list of level records; the default list is used");
        s_oddListLogged = true;
        list = defaultList();
        return true;
    }
    bool changed = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& record = list[i];
        const int level = rt::storedInt(record, "lv", -1);
        int frame = rt::storedInt(record, "curFrame", 1);
        if (i == 0) {
            frame = 0;
        } else if (i == 1 && level != 1) {
            frame = 1;   // Level 1 is always open.
        } else if (level == int(i)) {
            // Pulls the frame into the button's range: level 3 with frame 9 gets 5, with frame 0
            // gets 1. From index 2 on, a record whose lv is not its index keeps both numbers and
            // stays locked, since record() refuses it.
            frame = std::clamp(frame, 1, Tool::buttonFrames(level));
        }
        const int lvOut = i <= 1 ? int(i) : level;
        rt::Value fixed = lvObj(lvOut, frame).toValue();
        if (fixed != record) {
            record = std::move(fixed);
            changed = true;
        }
    }
    return changed;
}

rt::Value& memoryList()
{
    static rt::Value list;   // Only when no store manager runs.
    return list;
}

} // namespace

void Tool::on_scale_Change(rt::MovieClip* mc, double curVal, double maxVal, double ini_width, const std::string&)
{
    if (!mc || maxVal == 0)
        return;
    // The cast cuts off the fraction: 30 of 60 at width 95 gives 47.5, so frame 47 is shown.
    const int frame = int(curVal / maxVal * ini_width);
    mc->gotoAndStop(frame);
    if (auto* shuzi = mc->childAs<rt::MovieClip>("shuzi"))
        shuzi->gotoAndStop(frame);
}

rt::Value& Tool::getShareObj()
{
    auto s = store();
    rt::Value* data = s ? &s->data() : nullptr;
    if (!data) {
        auto& list = memoryList();
        normalise(list);
        return list;
    }
    rt::Value& list = (*data)[kKey];
    const bool missing = list.is_null();
    if (missing)
        list = defaultList();
    // normalise stands first so that it runs for a new list too; the default passes it unchanged,
    // so `missing` is what forces that first flush.
    if (normalise(list) || missing)
        s->flush();
    return list;
}

void Tool::saveShareObj()
{
    if (auto s = store())
        s->flush();
}

rt::Value* Tool::record(int level)
{
    auto& list = getShareObj();
    if (level < 0 || std::size_t(level) >= list.size())
        return nullptr;
    auto& r = list[std::size_t(level)];
    return rt::storedInt(r, "lv", -1) == level ? &r : nullptr;
}

int Tool::recordFrame(int level)
{
    auto* r = record(level);
    return r ? rt::storedInt(*r, "curFrame", 0) : 0;
}

void Tool::setRecordFrame(int level, int frame)
{
    // The frame is stored as given; the next getShareObj call clamps it to the button's range.
    if (auto* r = record(level))
        (*r)["curFrame"] = frame;
}

void Tool::resetForTests()
{
    lv = 1;
    caiArr.clear();
    liaoArr.clear();
    s_oddListLogged = false;
    memoryList() = rt::Value();
}

} // namespace modes::serving
