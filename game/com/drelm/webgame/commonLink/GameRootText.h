#pragma once
// Framework clips sit anywhere (often on the stage itself): their texts come through the
// text function of the game's root (the stage's first child), where it has one.
#include "runtime/display/TextField.h"

namespace com::drelm::webgame::commonLink {

// Fills `field` with the key's text in upper case, centred; false (and nothing changes)
// when the field or the root's text function is missing.
bool fillFromGameRoot(rt::TextField* field, const char* key, int maxLines = 2);

} // namespace com::drelm::webgame::commonLink
