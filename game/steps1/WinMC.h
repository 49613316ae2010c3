#pragma once
// The level shop's result panel and its tip, with the page animations and the two button
// groups that carry code of their own.
//
// The panel (`WinMC`, base of "WinMCer"): frame 1 is its closed look; an opening plays frames
// 2 to N and holds on N, where one press inside `a2` or `a3` makes one choice, reported by
// `stata` and the event "endOK" on the panel.
#include "runtime/display/MovieClip.h"

#include <functional>

namespace steps1 {

class WinMC : public rt::MovieClip {
public:
    static constexpr const char* END_OK = "endOK";

    // Wins of levels 1 to 15 in this run (raised by the play screen), the same count kept
    // apart, and openings of the won page.
    static inline int adsCounter = 0;
    static inline int chartboostCounter = 0;
    static inline int winCounter = 0;

    void afterCreate() override;
    // Shows the panel on page num (1 pause, 2 won, 3 failed, 4 all won) and plays its opening.
    void goto_(int num);
    void Hit();
    // Attaches an action to a frame (from 1), replacing the earlier one of that frame.
    void setFrameAction(int frame, std::function<void()> action);

    int stata = 0;
    rt::MovieClip* a1() const { return childAs<rt::MovieClip>("a1"); }
    rt::MovieClip* a2() const { return childAs<rt::MovieClip>("a2"); }
    rt::MovieClip* a3() const { return childAs<rt::MovieClip>("a3"); }
    bool isWaitingForAd() const { return m_waitingForAd; }

    static void resetForTests();

private:
    void choose(rt::Event& event);
    void buttonsTakeTouches(bool take);
    void sendEndOK();
    void interstitialDone();

    rt::ListenerHandle m_pressA2, m_pressA3;
    bool m_waitingForAd = false;
};

// Button group with the more-games button: on its won, failed and all-won frames `btnMore`
// calls the root's more-games action.
class WinButtons : public rt::MovieClip {
public:
    void afterCreate() override;

private:
    void armMore();
};

// Button group of the failed page's rewarded button `time_ad`.
class RewardButtons : public rt::MovieClip {
public:
    void afterCreate() override;
    // Shows or hides `time_ad` by the running level's unlock flag `qelto_buns01`.
    void checkRewardAd01_1();
    void playgame_wash11();
    void rewardCallBackwashA11();
};

// The new-ingredient tip (`TIPMC`, base of "TipMC"): page L introduces level L's new button;
// each page's first child is its animation, which makes the tip send "endOK" at its end.
class TIPMC : public rt::MovieClip {
public:
    void afterCreate() override;
    void goto_(int num);
    void Hit();
};

// The tip's page animations: at frame 26 they stop and make the tip send "endOK". The first
// kind also stops on frame 1.
class TipAnimation : public rt::MovieClip {
public:
    explicit TipAnimation(bool stopsOnFirst) : m_stopsOnFirst(stopsOnFirst) {}
    void afterCreate() override;

private:
    bool m_stopsOnFirst;
};

// The countdown switch: frame 1 on, frame 2 off; its button child `timerMc` turns it.
class TimerSwitch : public rt::MovieClip {
public:
    void afterCreate() override;
    void toggle();

private:
    void showOffMark(bool show);
    rt::ListenerHandle m_click;
};

} // namespace steps1
