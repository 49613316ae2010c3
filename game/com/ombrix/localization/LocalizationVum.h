#pragma once
// The promotion library's localization: the game's text writing and fitting without a
// language chooser. It shares the language store with the game, so it follows the language
// the game saved last each time it chooses again.
#include "game/localization/LocalizationBase.h"

#include <string>

namespace com::ombrix::localization {

class LocalizationVum : public ::localization::LocalizationBase {
public:
    // Both arguments are taken for the game's signature and not used.
    explicit LocalizationVum(int flagColumnNum = 3, std::string alignment = MENU_ALIGNMENT_CENTER);

    // There is no chooser: always null, and nothing is filled again.
    std::nullptr_t mcComboBox() const { return nullptr; }

    // Takes a field off the list of fields fitted by writeInArea, if it is there.
    void removeTextFieldFromRedrawList(rt::TextField& tf) { removeAreaField(tf); }
};

} // namespace com::ombrix::localization
