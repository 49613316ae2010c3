#pragma once
// What a player reads on the stage: the texts of visible fields, and which of them read the
// same in every language (numbers, the game's name).
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"

#include <cctype>
#include <set>
#include <string>

namespace shelltest {

inline void visibleTexts(const rt::DisplayObject& o, std::set<std::string>& out)
{
    if (!o.visible() || o.alpha() <= 0)
        return;
    if (auto* tf = dynamic_cast<const rt::TextField*>(&o))
        if (!tf->text().empty())
            out.insert(tf->text());
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children())
            visibleTexts(*child, out);
}

inline bool isLanguageFree(const std::string& text)
{
    if (text == "Qelto Buns" || text == "OK")
        return true;
    for (unsigned char c : text)
        if (std::isalpha(c))
            return false;
    return true;
}

} // namespace shelltest
