/*
 * Turns integers into frames of digit clips. The four-digit row and the price pop-up split a
 * number into decimal digits and pass them to showDigit, which finds a clip by name and does
 * nothing when it is absent.
 */
#include "game/steps1/NumberClips.h"

#include <cstdlib>
#include <string>

namespace steps1 {

void showDigit(rt::DisplayObjectContainer* parent, const char* name, int digit, bool viaChild)
{
    auto* clip = parent ? parent->childAs<rt::MovieClip>(name) : nullptr;
    if (clip && viaChild)
        clip = clip->childAs<rt::MovieClip>("mc");
    if (clip)
        clip->gotoAndStop(digitFrame(digit));
}

void FourDigits::showNum(int value)
{
    static const char* names[] = {"a0", "a1", "a2", "a3"};
    for (const char* name : names)
        showDigit(this, name, 0, m_viaChild);
    // The text is read from its end: 12345 puts 5 on a0 and 2 on a3, and the leading 1 is dropped.
    // The sign is dropped too.
    const std::string digits = std::to_string(std::abs(value));
    for (std::size_t i = 0; i < digits.size() && i < 4; ++i)
        showDigit(this, names[i], digits[digits.size() - 1 - i] - '0', m_viaChild);
}

void NumberMC::afterCreate()
{
    MovieClip::afterCreate();
    stop();
    addFrameScript(0, [weak = weakAs<NumberMC>()] {
        if (auto self = weak.lock())
            self->stop();
    });
    if (auto* mc = childAs<rt::MovieClip>("mc"))
        for (const char* name : {"a1", "a2"})
            if (auto* digit = mc->childAs<rt::MovieClip>(name))
                digit->stop();
}

void NumberMC::showNum(int value)
{
    // 250 shows 50, and 7 shows 07.
    const int m = std::abs(value) % 100;
    auto* mc = childAs<rt::MovieClip>("mc");
    showDigit(mc, "a1", m / 10, false);
    showDigit(mc, "a2", m % 10, false);
    gotoAndPlay(2);
}

} // namespace steps1
