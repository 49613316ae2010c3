#pragma once
// What the shell needs from parts of the game that are built elsewhere, gathered here so
// that each is one line to swap: the game's dictionary and its text function, and the
// sixteen-level mode's reached-level list, and the framework's elastic button effect.
#include "game/localization/RootText.h"

#include <memory>

namespace rt {
class DisplayObject;
}

namespace localization {
class LocalizationGAMETITLE;
}

namespace com::drelm::webgame::interfaces {
class IDispose;
}

namespace shell {

// Fills a text field with a key's text and fits it: (field, key, largest line count,
// record the field's first fill, case option, centre on the recorded anchor).
using LocTx = localization::LocTx;
using LocObject = localization::LocalizationGAMETITLE;

// Makes the root's dictionary (`LOC`) and its text function (`locTx`) unless they exist.
std::shared_ptr<LocObject> attachLoc(rt::DisplayObject& root);
// The text function of the dictionary's shared instance, for clips that live outside the root.
LocTx sharedLocText();

// The framework's elastic button effect attached to a button (grows by 10 % while the
// pointer is over it); dispose() detaches it.
std::shared_ptr<com::drelm::webgame::interfaces::IDispose> makeElasticBtnHelps(rt::DisplayObject& btn);

// The number of records in the sixteen-level mode's reached-level list (2 on a fresh install,
// where the first read writes the default list).
int levelListLength();

} // namespace shell
