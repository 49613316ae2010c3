/*
 * Builds the age digit by digit: a key appends to the shared entry, backspace drops the last
 * digit, and both end in the shared refresh.
 */
#include "game/com/privacy/VumAge9Btn.h"

#include "runtime/display/MovieClip.h"

namespace com::privacy {

void VumAge9Btn::setUp()
{
    for (int i = 9; i >= 0; --i) {
        const std::string name = "b" + std::to_string(i);
        auto* b = m_mc->childAs<rt::DisplayObjectContainer>(name);
        if (!b)
            return;   // A missing key stops the set-up here.
        wire(*b, name.substr(1, 1), [digit = name.substr(1, 1)](VumAgeEntry& self, rt::DisplayObjectContainer&) {
            auto& me = static_cast<VumAge9Btn&>(self);
            // With "17" entered, a further 5 is ignored and the entry stays "17".
            if (me.m_entry.size() < 2)
                me.m_entry += digit;
            me.refresh();
        });
    }
    wireBackspace();
    refresh();
}

void VumAge9Btn::backspace()
{
    if (!m_entry.empty())
        m_entry.pop_back();
    refresh();
}

} // namespace com::privacy
