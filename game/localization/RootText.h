#pragma once
// How screens reach the game's dictionary through the root clip: the root member "LOC" holds
// the dictionary (std::shared_ptr<LocalizationGAMETITLE>) and "locTx" its text function
// (LocTx), both set by attachToRoot on the root's first frame.
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextField.h"

#include <functional>
#include <memory>
#include <string>

namespace localization {

class LocalizationGAMETITLE;

// locText of root LOC: (field, key, maximum line count, record the field's layout and
// anchor, case option, re-centre on the anchor); a null field is ignored.
using LocTx = std::function<void(rt::TextField* tf, const std::string& dicKey, int maxLine, bool setY,
                                 const std::string& toCase, bool toCenter)>;

inline constexpr const char* kRootLoc = "LOC";
inline constexpr const char* kRootLocTx = "locTx";

// The text function of a dictionary; it does nothing once the dictionary is gone.
LocTx locTextOf(const std::shared_ptr<LocalizationGAMETITLE>& loc);
// Makes root LOC and root locTx unless they exist; answers root LOC.
std::shared_ptr<LocalizationGAMETITLE> attachToRoot(rt::DisplayObject& root);
// Null when the root (or its member) is missing.
std::shared_ptr<LocalizationGAMETITLE> rootLoc(const rt::DisplayObject* root);
LocTx rootLocTx(const rt::DisplayObject* root);

} // namespace localization
