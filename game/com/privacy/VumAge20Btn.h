#pragma once
// The age buttons ("agebtns20"): b0 to b19 captioned 19 down to 0 ("18+" for 18); a press sets
// the entry, bb clears it.
#include "game/com/privacy/VumAgeEntry.h"

namespace com::privacy {

class VumAge20Btn final : public VumAgeEntry {
public:
    VumAge20Btn() : VumAgeEntry("McAge20") {}
    std::string className() const override { return "VumAge20Btn"; }

protected:
    void setUp() override;
    void backspace() override;
    std::string shown() const override { return m_entry == "18" ? "18+" : m_entry; }
};

} // namespace com::privacy
