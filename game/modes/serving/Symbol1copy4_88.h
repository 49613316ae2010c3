#pragma once
// The restaurant: a timed level run in which customers sit at four seats and are served
// burgers built on a tray and drinks, a message panel of eight pages around it (start,
// failed, passed, pause, menu, coin shop, confirm, closing) and a coin shop for extra
// seconds. Every sub-clip reaches this clip as the root's `gameMc` (see hostOf).
//
// Units: counts of the spawner, patience and leave timelines are frames of the movie; the
// clock ticks on its own interval of `eachTime` ms, 59 ticks from frame 1 to frame 60.
#include "runtime/display/MovieClip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Sound;
class TextField;
class LocalStore;
} // namespace rt

namespace modes::serving {

// One order: a burger (kind 1: bun and layers 2 to 4, each a variant 1-3 or 0 for none) or
// a drink (kind 2: values[0] the drink 1-3). A served burger order of a two-order customer
// is emptied; a served drink's values[0] becomes 0. Neither can then match again.
struct Order {
    int kind = 0;
    std::array<int, 4> values{};
    bool emptied = false;
};

// A seat's order record [count, order 1, order 2]: empty before the seat's first customer,
// count 0 once that customer is gone.
struct OrderRecord {
    bool isEmpty = true;
    int count = 0;
    Order order1, order2;
    Order& order(int n) { return n == 2 ? order2 : order1; }
};

// Where a level run stands; pause, menu and resume only act where it says so.
enum class RunPhase { Idle, Running, Paused, Ended, Intro };

class Symbol1copy4_88 : public rt::MovieClip {
public:
    static constexpr int kSeats = 4;
    static constexpr int kEmptySeatFrame = 5;
    static constexpr int kClockFrames = 60;

    Symbol1copy4_88();
    ~Symbol1copy4_88() override;
    void afterCreate() override;

    // --- Level run ---
    void init1();
    void initGame();
    void timeFun();
    void timeControlFunction();
    void changeScore(int points);
    void pauseHandler();
    void cdHandler();
    void resumeHandler();
    void resumeHandler1();
    void menuHandler();
    void startHandler();
    void replayHandler();
    void nextHandler();
    void checkRewardAd01_3();
    void helpGame();
    // The clock's frame 60: the end of the run.
    void clockEnd();
    // The panel shows page n; showing the page already shown runs its set-up again.
    void showPage(int page);
    // The set-up of panel page n (the panel's frame script).
    void panelPage(int page);

    // --- Customers ---
    void createCus();
    void showCus(int seat);
    void lkFun(int seat, int mood, bool pleased);
    void lkFun1(int seat, int mood, bool pleased, int order);
    void personLkFun();
    void cgSoundFun(int seat);
    // A seat's customer frame is entered: face, bubbles and their contents.
    void seatShown(int seat);
    // The leave clip's frame 25, for the customer it was started for.
    void leaveEnd(int seat, std::uint64_t serial);
    // The spawner's test on frames 110, 135, 163 and 194: true turns it back to frame 2.
    bool spawnerTurnsBack(int frame) const;

    // --- Orders and serving ---
    int randRange(int min, int max) const;
    void createServer(int seat);
    void tgShowHandler(rt::DisplayObject* item);
    void aaUpHandler();
    void showTg();
    void displayPerson(const std::array<int, 5>& record, rt::MovieClip* tray);
    void tangguoDown();
    void tangguoUp();
    void tangguoDown1(rt::DisplayObject* cup);
    void tangguoUp1();
    void tangguoJudge(int seat, int what);
    // Draws order `n` of a seat into a bubble's content clip on its current frame.
    void drawBubbleContent(rt::MovieClip& content, int seat, int n);
    void coinCall();

    // --- Coin shop ---
    void plusHandler(rt::DisplayObject* panel);
    void minusHandler(rt::DisplayObject* panel);
    void buyHandler();
    void yesHandler();
    void noHandler();
    // The intro clip's play button at its frame 170.
    void introPlay();

    // --- State ---
    int gameLevel = 1;
    int score = 0;
    std::int64_t goalScore = 50;
    std::int64_t gameTime = 60;
    std::int64_t eachTime = 1000;
    std::uint32_t timeControlId = 0;
    int totalScore = 0;   // Coins of this visit.
    int mScore = 0;       // Seconds bought.
    std::vector<int> cusArr{4, 1, 2, 3, 4};
    int customFlag = 0;
    int lkNum = 0;
    std::array<OrderRecord, kSeats> customerServerArr{};
    std::array<int, 5> tangguoArr{4, 0, 0, 0, 0};
    std::array<int, 6> currentArr{5, 0, 0, 0, 0, 0};

    RunPhase phase() const { return m_phase; }
    OrderRecord& record(int seat) { return customerServerArr.at(std::size_t(seat - 1)); }
    rt::MovieClip* seatMc(int seat) const;
    bool isLeaving(int seat) const { return m_leaving.at(std::size_t(seat - 1)); }
    std::uint64_t seatSerial(int seat) const { return m_serial.at(std::size_t(seat - 1)); }
    rt::MovieClip* panel() const;
    rt::MovieClip* holder() const;

private:
    void frame1();
    void gameFrame();
    void initC();
    void initA();
    void playGame();
    void stopRun();   // Clock, tray, spawner and patience stop.
    void seatsEmpty();   // Every seat to frame 5 without a leave.
    void trayHome();
    void showBins();
    void openHolder();
    void closeHolder(int fromFrame);
    void setScreenText(const char* name, const std::string& text);
    void addFree(int seat);
    void resumeRun();
    void pauseOn(int page);
    void startClockInterval();
    void confirm(bool pay);
    void calmChef();
    int seatUnder(const rt::DisplayObject& carried) const;   // The first seat it meets, 1-4, or 0.   // The chef's neutral face and no feedback.
    void wirePress(rt::DisplayObject* target, const char* type, const char* key, void (Symbol1copy4_88::*fn)());
    void writeStoreNumbers();
    std::shared_ptr<rt::LocalStore> store() const;
    void playIfOn(const std::shared_ptr<rt::Sound>& sound) const;
    void praise();

    RunPhase m_phase = RunPhase::Idle;
    bool m_initC = false, m_initA = false;
    bool m_startArmed = false, m_replayArmed = false, m_nextArmed = false, m_resumeArmed = false,
         m_confirmArmed = false, m_playArmed = false;
    std::array<bool, kSeats> m_leaving{};
    std::array<std::uint64_t, kSeats> m_serial{};
    double m_trayHomeX = 0, m_trayHomeY = 0;
    bool m_trayHomeKnown = false;
    double m_cupHomeX = 0, m_cupHomeY = 0;
    std::shared_ptr<rt::DisplayObject> m_piece;
    int m_pieceLayer = 0, m_pieceVariant = 0;
    std::weak_ptr<rt::DisplayObject> m_cup;
    bool m_trayDragging = false;
    std::shared_ptr<rt::Sound> m_nan, m_nv, m_tyq, m_coincall;
    rt::ListenerHandle m_enterFrame, m_pieceUp, m_trayUp, m_cupUp;
};

// The restaurant a sub-clip belongs to: its nearest restaurant ancestor, else the root's gameMc.
Symbol1copy4_88* hostOf(const rt::DisplayObject* clip);

// The last character of an instance name as a number 1-9 (0 when it is none).
int lastDigit(const std::string& name);

} // namespace modes::serving
