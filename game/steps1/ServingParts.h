#pragma once
// The parts of the level play screen that show and judge an order: the order card, the
// counter panel (countdown, target, money, price pop-up) and the serving plate.
#include "runtime/display/MovieClip.h"

#include <string>
#include <vector>

namespace steps1 {

// The order card: draws an order for the level from the unlocked ingredients, shows it as one
// of sixteen layouts in `conter`, derives the lists the taps are judged against and the price,
// and counts the order's patience.
class OrderCard : public rt::MovieClip {
public:
    void afterCreate() override;

    // Makes and shows a new order for level L.
    void Rand(int level);
    // The three lists and the price, from what `conter` shows.
    void Reset();
    // One patience tick: 0 while the order is over, 1 when patience ran out now, else 2.
    int loadUpdate();
    // The level number on `a1`/`a2`; hides the patience bar.
    void showNum(int level);
    void Input();
    void Out();
    void onCuo();

    rt::MovieClip* conter() const { return childAs<rt::MovieClip>("conter"); }
    rt::MovieClip* loading() const { return childAs<rt::MovieClip>("loading"); }
    // The layer clip of the layout shown, by name ("LV5").
    rt::MovieClip* layer(const std::string& name) const;

    std::vector<std::string> getArr, getArr1, getArr2;
    int meny = 0;
    std::vector<int> harr, larr;
    int cur = 0;
    int tot = 99999;
    bool isDie = true;

    // The layouts a level's unlocked lists allow (S stack ingredients, D side items).
    static std::vector<int> candidates(int stackCount, int sideCount);
    // Stack clip names of a layout, bottom-up.
    static std::vector<std::string> stackNames(int layout);
    static int patienceFor(int level);

private:
    void getRandFrame();
    void randSetFrame(int layout);
    int draw(std::vector<int>& list);
    int coin();
};

// The countdown digits, the target, the money, the price pop-up and the "switched off" mark.
class CounterPanel : public rt::MovieClip {
public:
    void afterCreate() override;   // The countdown reads 00:00 until a level sets it.
    void showNum1(int minutes);
    void showNum2(int seconds);
    void showCur(int target);
    void showTot(int money);
    void showMC(int price);
};

// The serving plate: the arrival clip `mc`, the layer set `mc1`; it slides away at an order's end.
class ServingPlate : public rt::MovieClip {
public:
    static constexpr double kIniX = 283;

    void afterCreate() override;
    void init();
    void win();
    void low();
    void onReset();

    bool isAction = false;
    double iniX = kIniX;

    rt::MovieClip* mc() const { return childAs<rt::MovieClip>("mc"); }
    rt::MovieClip* mc1() const { return childAs<rt::MovieClip>("mc1"); }

private:
    void slideTo(double x);
    void endSlide();
};

// The plate's arrival clip: stops on frame 1; played from frame 2 it stops on frame 10 and
// shows the layer set.
class PlateArrival : public rt::MovieClip {
public:
    void afterCreate() override;
};

// The plate's layer set.
class PlateLayers : public rt::MovieClip {
public:
    void init() { setVisible(true); }
};

} // namespace steps1
