#pragma once
// The story's last screens, frames of one clip: "level4" decorates the burger (a category
// list and a palette, both scrolled by dragging with inertia, a short still press being a
// tap), "eat" eats it in thirteen bites, "end" offers Replay.
#include "runtime/core/Scheduler.h"
#include "runtime/display/MovieClip.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class MouseEvent;
}

namespace story {

class GameMain;

// One vertically scrolling list that coasts on after a drag.
struct InertialList {
    static constexpr double kDeceleration = 10;
    static constexpr double kMaxSpeed = 200;

    std::weak_ptr<rt::MovieClip> clip;
    double top = 0, bottom = 0;
    double speed = 0, deceleration = kDeceleration, maxSpeed = kMaxSpeed;
    bool scrolling = false;
    double pressY = 0, grabY = 0;
    std::shared_ptr<rt::Timer> tapTimer;
    rt::ListenerHandle down, up, move;

    void clamp(rt::MovieClip& list) const;
    // One frame of coasting (nothing while scrolling).
    void coast();
};

// The palette: frames 1 to 6 hold the items of one category each, frame 7 none. Locked items
// carry a locker; a locker tap asks for a rewarded ad that unlocks the category for good.
class Symbol3copy4_496 : public rt::MovieClip {
public:
    void afterCreate() override;

    static bool isLockedItem(int n) { return n % 4 == 3 || n % 4 == 0; }
    void checkRewardAda(int c);
    void setLockersa(int c);
    void clearLockers();
    void playgame_icona(int c, rt::Event& event);
    void rewardCallBackicona(int c, bool granted);
    void fcheck_Marketfill0(int c);
    void fcheck_Marketfill_0(int c);
    int lockers() const;
    // The key of category c: 1, 0, or -1 when unset (or unreadable).
    int lockKey(int c) const;

private:
    void showCategory(int c);
    std::array<rt::ListenerHandle, 7> m_lockerTaps;
};

class decoo_442 : public rt::MovieClip {
public:
    void afterCreate() override;

    void removeAllF();
    bool hasStageHandler() const { return m_stagePress.isActive(); }
    int chosenCategory() const { return m_category; }
    const InertialList& categoryList() const { return m_categories; }
    const InertialList& paletteList() const { return m_palette; }
    InertialList& categoryList() { return m_categories; }
    InertialList& paletteList() { return m_palette; }
    int countNum01 = 0;

    // Eating.
    void eatTweenFun2();
    void callEatFun2();
    void btnMask2();
    void callButtonFun2();
    void donebtn1Fun2();
    void replayBtnFun2();

    rt::MovieClip* layerOf(int category) const;
    Symbol3copy4_496* palette() const;

private:
    void entry();
    void eatEntry();
    void endEntry();
    void setUpList(InertialList& list, rt::MovieClip* clip, double bottom, bool palette);
    void listDown(InertialList& list, rt::MouseEvent& event);
    void listMove(InertialList& list, bool palette);
    void listUp(InertialList& list, rt::MouseEvent& event, bool palette);
    void mouseDown4Fun01(rt::MouseEvent& event);
    void mouseDown3Fun01(rt::MouseEvent& event);
    void downFun32a(rt::MouseEvent& event);
    void wireMoreGames();
    GameMain* game() const;
    rt::MovieClip* kid(const char* name) const { return childAs<rt::MovieClip>(name); }
    rt::MovieClip* categoryHolder() const { return kid("subiconMc1"); }
    rt::MovieClip* panel() const { return kid("subiconMc2"); }
    void later(std::int64_t ms, std::function<void(decoo_442&)> step);

    InertialList m_categories, m_palette;
    int m_category = 0;
    rt::ListenerHandle m_stagePress, m_coast, m_bite, m_done1, m_replay, m_more;
};

} // namespace story
