#pragma once
// Number displays of the level shop: rows of digit clips whose frames 1 to 9 show the digits
// 1 to 9 and frame 10 the digit 0.
#include "runtime/display/MovieClip.h"

namespace steps1 {

// The frame that shows a digit.
inline int digitFrame(int digit) { return digit == 0 ? 10 : digit; }

// Four digits `a0` (ones) to `a3` (thousands); `viaChild` sets each digit clip's child `mc`.
class FourDigits : public rt::MovieClip {
public:
    explicit FourDigits(bool viaChild) : m_viaChild(viaChild) {}
    // All four show 0, then the digits of the number from the right.
    void showNum(int value);

private:
    bool m_viaChild;
};

// The price pop-up: tens `a1` and ones `a2` inside its child `mc`; it rests stopped on frame 1.
class NumberMC : public rt::MovieClip {
public:
    void afterCreate() override;
    // Shows m mod 100 and plays the pop-up from frame 2.
    void showNum(int value);
};

// Sets the digit clip (or its child `mc`) to the digit's frame.
void showDigit(rt::DisplayObjectContainer* parent, const char* name, int digit, bool viaChild);

} // namespace steps1
