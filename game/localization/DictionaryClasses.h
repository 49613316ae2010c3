#pragma once
// Dictionary classes by class name, for code that is handed the name only (the dialogs on
// the stage outside the root ask for "LocalizationGAMETITLE"): each answers its shared object.
#include <functional>
#include <string>
#include <string_view>

namespace localization {

class LocalizationBase;

using SharedDictionary = std::function<LocalizationBase*()>;

// Registers a class at start-up; answers true so it can initialise a static.
bool registerDictionaryClass(std::string className, SharedDictionary instance);
// The shared object of a registered class (made at the first call), or null for an unknown name.
LocalizationBase* dictionaryByClassName(std::string_view className);

} // namespace localization
