/*
 * Wires the clip's age buttons so that a press replaces the whole entry with that button's age,
 * then has the shared refresh judge it. A button missing from the clip is skipped.
 */
#include "game/com/privacy/VumAge20Btn.h"

#include "runtime/display/MovieClip.h"

namespace com::privacy {

void VumAge20Btn::setUp()
{
    for (int i = 19; i >= 0; --i) {
        auto* b = m_mc->childAs<rt::DisplayObjectContainer>("b" + std::to_string(i));
        if (!b)
            continue;
        // b19 gives 0 and b1 gives 18, captioned "18+" but stored as "18" so that it reads as a
        // number.
        const int age = 19 - i;
        const std::string caption = std::to_string(age) + (age == 18 ? "+" : "");
        wire(*b, caption, [caption](VumAgeEntry& self, rt::DisplayObjectContainer&) {
            auto& me = static_cast<VumAge20Btn&>(self);
            me.m_entry = caption.substr(0, 2);
            if (me.m_entry.size() == 2 && me.m_entry[1] == '+')
                me.m_entry.pop_back();
            me.refresh();
        });
    }
    wireBackspace();
    refresh();
}

void VumAge20Btn::backspace()
{
    m_entry.clear();
    refresh();
}

} // namespace com::privacy
