/*
 * Shows the level buttons of the map and starts the level that is pressed. The first frame's
 * script calls setUp, which makes sure the current level has a record and arms the buttons that
 * have one. A press stores the chosen level, updates and saves the records, drops the listeners
 * and sends the parent to frame 3. The level and the records are shared through Tool.
 */
#include "game/steps1/LevelMap.h"

#include "game/modes/serving/Tool.h"
#include "runtime/display/Events.h"
#include "runtime/storage/StoredNumber.h"

#include <cstdlib>

namespace steps1 {

using modes::serving::lvObj;
using modes::serving::Tool;

void LevelMap::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, [weak = weakAs<LevelMap>()] {
        if (auto self = weak.lock())
            self->setUp();
    });
}

void LevelMap::setUp()
{
    stop();
    // Cleared first, so running the first frame again does not double the names or the listeners.
    m_btnArr.clear();
    m_presses.clear();
    setMouseEnabled(false);

    const int level = Tool::lv;
    auto& list = Tool::getShareObj();
    bool found = false;
    // A record without a `lv` reads as -1 and so matches no real level.
    for (const auto& r : list)
        found = found || rt::storedInt(r, "lv", -1) == level;
    if (!found) {
        // A record at the level's index that does not name it counts as missing: it is replaced.
        if (level >= 0 && std::size_t(level) < list.size())
            list[std::size_t(level)] = lvObj(level, 2).toValue();
        else
            list.push_back(lvObj(level, 2).toValue());
        // Saved only when a record was added or replaced.
        Tool::saveShareObj();
    }

    for (int i = 0; i <= 16; ++i) {
        const std::string name = "a" + std::to_string(i);
        auto* button = childAs<rt::MovieClip>(name);
        if (!button)
            continue;
        if (Tool::record(i)) {
            button->setButtonMode(true);
            button->setUseHandCursor(true);
            button->gotoAndStop(Tool::recordFrame(i));
            // The listener keeps the button's name and a weak pointer to the map, so it holds
            // neither clip alive.
            m_presses.push_back(button->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<LevelMap>(), name](rt::Event&) {
                if (auto self = weak.lock())
                    self->onDown(name);
            }));
            m_btnArr.push_back(name);
        } else {
            button->gotoAndStop(1);
            button->stop();
        }
    }
}

void LevelMap::onDown(const std::string& name)
{
    // Skips the leading "a": "a12" gives 12.
    const int level = std::atoi(name.c_str() + 1);
    Tool::lv = level;
    // Set before updateFor runs, which turns a 4 into a 5 for levels other than 1; the pressed
    // level is already at 3 by then and is passed over.
    if (level != 1)
        Tool::setRecordFrame(level, 3);
    updateFor();
    Tool::saveShareObj();
    // The parent is fetched and held before the cleanup, because its jump to frame 3 may take this
    // map off the screen.
    auto main = std::dynamic_pointer_cast<rt::MovieClip>(parent() ? parent()->sharedSelf() : nullptr);
    // This releases the listener that owns `name`, so `name` must not be read from here on.
    distory();
    if (main)
        main->gotoAndStop(3);
}

void LevelMap::updateFor()
{
    auto& list = Tool::getShareObj();
    for (std::size_t i = 1; i < list.size(); ++i) {
        auto& r = list[i];
        // Only records standing at the index of their own level are touched; index 0 is never
        // visited.
        if (rt::storedInt(r, "lv", -1) != int(i))
            continue;
        const int frame = rt::storedInt(r, "curFrame", 0);
        // Level 1 moves from 2 to 3 and the others from 4 to 5; any other frame stays as it is.
        if (i == 1 && frame == 2)
            r["curFrame"] = 3;
        else if (i != 1 && frame == 4)
            r["curFrame"] = 5;
    }
}

void LevelMap::distory()
{
    for (const auto& name : m_btnArr)
        if (auto* button = childAs<rt::MovieClip>(name))
            if (button->getChildByName("mc"))
                button->stop();
    m_presses.clear();
    m_btnArr.clear();
}

} // namespace steps1
