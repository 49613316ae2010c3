#pragma once
// The age keypad ("agebtns9"): digit keys b0 to b9 append (two digits at most), bb removes one.
#include "game/com/privacy/VumAgeEntry.h"

namespace com::privacy {

class VumAge9Btn final : public VumAgeEntry {
public:
    VumAge9Btn() : VumAgeEntry("McAge9") {}
    std::string className() const override { return "VumAge9Btn"; }

protected:
    void setUp() override;
    void backspace() override;
};

} // namespace com::privacy
