#pragma once
// The play screen of one level run of the sixteen-level shop (the main clip's frame-3
// `stepMC`, made anew at every entry): ingredient buttons build the order card's burger on
// the serving plate against a money target and a countdown; the result panel reports the
// player's choice. Also the level's rewarded unlock of the countdown switch and the ad and
// promotion calls around the result panel.
#include "runtime/display/MovieClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Timer;
}

namespace services {
class AdMobAsV3;
}

namespace steps1 {

class OrderCard;
class CounterPanel;
class ServingPlate;
class WinMC;
class TIPMC;

// Screens of the main clip that its home button cleans up before leaving.
class IDistory {
public:
    virtual ~IDistory() = default;
    virtual void distory() = 0;
};

class LevelPlayScreen : public rt::MovieClip, public IDistory {
public:
    // Money target per level; element 0 is a placeholder.
    static constexpr int needMeny[17] = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90};
    static constexpr int kPatienceFrames = 10;

    LevelPlayScreen();
    ~LevelPlayScreen() override;
    void afterCreate() override;

    void distory() override;
    // The running level's unlock: its key to 1, written to disk.
    void setburgersObj();
    // Shows or hides the lock `locker_01` by `qelto_buns02`.
    void checkRewardAd01_2();
    void playgame_wash012();
    void rewardCallBackwash11();

    // Taps, as the buttons' press listeners call them.
    void onStackTap(int n);
    void onSideTap(int k, int v);

    std::vector<std::string> btnArr;
    std::vector<std::string> lvStrArr;
    std::string popName;
    int curLV = 1;
    int CurMeny = 0;
    int tot = 0;
    int game_TotTime = 0;
    bool isStop = false;
    int hangID = 0;
    int otherID = 0;
    bool isYes = false;
    bool isYes2 = false;
    bool isTishi = false;
    bool isWumiao = false;
    int run_cur = 0;
    int run_tot = kPatienceFrames;
    std::shared_ptr<rt::Timer> timer;
    std::uint32_t time1 = 0, time2 = 0;

    OrderCard* rightMC() const;
    CounterPanel* leftMC() const;
    ServingPlate* panMC() const;
    WinMC* winMC() const;
    TIPMC* tipMC() const;
    rt::MovieClip* tishiMC() const;
    // The tip's end arrived during a pause: play starts at Continue.
    bool isStartHeld() const { return m_startHeld; }

private:
    void setUp();
    void init();
    void updateBtn();
    void onKaishi();
    void onTipEnd();
    void onReset();
    void gotoWin();
    void onReplay();
    void onFor();
    void onEnterFrame();
    void startTime();
    void onTick();
    void shengli();
    void onYouWin();
    void shibaile();
    void onPause();
    void onChoice();
    void nextGame();
    void replayGame();
    void congxin();
    void removeAllt();
    void setUnlockFlags();
    void armButtons(bool arm);
    void setFace(int frame);
    void setFb(int frame);   // 0: "none".
    void sound(const char* name, bool stopLast);
    void promotionBanner();
    void promotionInterstitial();
    rt::MovieClip* button(const std::string& name) const;
    rt::MovieClip* plateLayer(const std::string& name) const;
    rt::MovieClip* cardLayer(const std::string& name) const;
    void setTipAlpha(rt::MovieClip* layer, const char* child, double alpha);

    std::weak_ptr<OrderCard> m_right;
    std::weak_ptr<CounterPanel> m_left;
    std::weak_ptr<ServingPlate> m_pan;
    std::weak_ptr<WinMC> m_win;
    std::weak_ptr<TIPMC> m_tip;
    std::weak_ptr<rt::MovieClip> m_tishi;
    rt::ListenerHandle m_enterFrame, m_pause, m_tipEnd, m_winEnd, m_more, m_lock, m_tick;
    std::vector<rt::ListenerHandle> m_buttons;
    bool m_startHeld = false;
    std::weak_ptr<services::AdMobAsV3> m_adMob;   // Where the reward listeners were added.
};

} // namespace steps1
