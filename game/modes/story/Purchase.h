#pragma once
// The supermarket: ten listed items dragged from a two-page shelf into the basket, then an
// optional checkout (cart, scanner, bag) and Done to the kitchen.
//
// 1. Stage-wide handlers decide by the pressed clip's instance name, and act only on a clip
//    that is armed (its hand-cursor flag).
// 2. Every delayed step first checks that the shop is live (frame "page1" and `curPage`).
// 3. Next and Done stay hidden and unarmed until their slides start.
#include "runtime/display/MovieClip.h"

#include <cstdint>

namespace rt {
class MouseEvent;
}

namespace story {

class GameMain;

class purchaseeecopy_711 : public rt::MovieClip {
public:
    void afterCreate() override;

    double purchaseCount = 0;
    bool curPage = false;

    void removeAllList();
    bool hasStageHandlers() const;

    void downFun02(rt::MouseEvent& event);
    void moveFun02(rt::MouseEvent& event);
    void upFun02(rt::MouseEvent& event);
    void startFun();
    void stopFun();

    void funE01();
    void funE02a12();
    void funE03();
    void funEEF1();
    void funEEF2();
    void funEEF3();
    void funEEF4();
    void funEEF5();
    void funEEF6();
    void funEEF7();
    void checkFunc01();
    void dreamFun1();
    void dreamFun2();

private:
    void entry();
    bool live() const;
    void later(std::int64_t ms, void (purchaseeecopy_711::*step)());
    GameMain* game() const;
    rt::MovieClip* kid(const char* name) const;
    rt::MovieClip* counter(const char* name) const;
    rt::MovieClip* shelfItem(int c) const;
    void hover(rt::DisplayObject* clip);
    bool overlaps(rt::DisplayObject* a, rt::DisplayObject* b) const;

    rt::ListenerHandle m_down, m_move, m_up;
};

} // namespace story
