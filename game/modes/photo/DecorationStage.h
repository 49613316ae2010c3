#pragma once
// The decoration frame of the photo container: the meal `Show` dressed from six categories
// of the scrolling palette `List1` (tabs `btn0` to `btn5`), and the palette itself with its
// rewarded lockers. Category n is tab btn(n-1), palette page n, layer LV(n-1), slot n-1 of
// ToolMain.curFrameArr and store key icon_lock4n.
#include "game/modes/photo/PhotoStage.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace photo {

// Element i of ToolMain.treeArr as a drink frame, or 1 (logged once) when it is missing.
int drinkAt(int i);

// The palette: frames 1 to 6 are pages 1 to 6; frame 10 ("end") returns to `currentlabel`.
class DecorationPalette : public rt::MovieClip {
public:
    static constexpr int kPages = 6;
    static constexpr int kItems = 15;
    // The covered items of a page: remainder by 4 is 3 or 0.
    static bool isLockedItem(int item) { return item % 4 == 3 || item % 4 == 0; }

    void afterCreate() override;

    int currentlabel = 1;

    void checkRewardAdb(int n);
    void setLockersb(int n);
    void playgame_iconb(int n, rt::Event& e);
    void rewardCallBackiconb(int n, bool granted);
    void fcheck_Marketfilla0(int n);
    void fcheck_Marketfilla_0(int n);
    void clearLockers0();

    // The page shown (1 to 6), 0 off the pages.
    int page() const { return currentFrame() <= kPages ? currentFrame() : 0; }
    // The stored lock of page n: 0 locked, 1 unlocked, -1 unset.
    int lockKey(int n) const;
    int lockerCount() const;
    bool isArmed(int n) const { return n >= 1 && n <= kPages && m_lockerTap[std::size_t(n)].isActive(); }

private:
    std::array<rt::ListenerHandle, kPages + 1> m_lockerTap;
};

class DecorationStage : public PhotoStage {
public:
    ~DecorationStage() override;

    void distory() override;
    void onReset() override;

    void btnFunc01(rt::Event& e);
    void mouseDown3bFun01(rt::Event& e);
    void buttonUpClickA(rt::Event& e);
    // [name, frame] of each direct child clip named with "LV": its inner `mc`'s frame when it
    // has one, else its own.
    static std::vector<std::pair<std::string, int>> onPushServer(rt::MovieClip* clip);

    void mouseDown3a(rt::Event& e);
    void mouseUp3a(rt::Event& e);
    void scrollMove3a(rt::Event& e);
    void moveGallery3a();

    double topX1 = 0, bottomX1 = -2830, scrollSpeed1 = 0, scrollDeceleration2 = 10, maxSpeed1 = 200;
    bool scrollMode1 = false;
    double startScrollY1 = 0, deltaY2 = 0;
    // The 100 ms tap timer: its tick count and whether it runs.
    int tapTicks = 0;
    bool tapTimerRunning() const { return m_tapTimer != 0; }

    DecorationPalette* palette() const;
    rt::MovieClip* layer(int category) const;
    bool hasPaletteListeners() const { return m_frame.isActive(); }

    // The touch input's gesture mode: set by the set-up, never cleared.
    static inline bool gestureInput = false;

protected:
    EngineOptions engineOptions() const override { return {}; }
    void scripts() override;

private:
    void setUp();
    void setUpScrolling();
    void endPaletteListeners();
    void stopTapTimer();

    rt::ListenerHandle m_tabClick, m_resetClick;
    rt::ListenerHandle m_press, m_release, m_move, m_frame;
    std::uint32_t m_tapTimer = 0;
};

} // namespace photo
