/*
 * Maps class names to functions that answer dictionaries; registering only stores the function, a
 * lookup calls it.
 */
#include "game/localization/DictionaryClasses.h"

#include <map>

namespace localization {
namespace {

std::map<std::string, SharedDictionary, std::less<>>& classes()
{
    // Made on first use, so static initialisers elsewhere may register in whatever order.
    static std::map<std::string, SharedDictionary, std::less<>> all;
    return all;
}

} // namespace

bool registerDictionaryClass(std::string className, SharedDictionary instance)
{
    classes()[std::move(className)] = std::move(instance);
    return true;
}

LocalizationBase* dictionaryByClassName(std::string_view className)
{
    const auto it = classes().find(className);
    return it == classes().end() ? nullptr : it->second();
}

} // namespace localization
