/*
 * Registers the promotion library's dictionary under its class name with a callback that goes
 * through INS(), so the object is built and its language table loaded when something first asks
 * for it.
 */
#include "game/com/ombrix/localization/LocOMBRIX.h"

#include "game/localization/DictionaryClasses.h"

#include <memory>

namespace com::ombrix::localization {
namespace {

std::unique_ptr<LocOMBRIX>& sharedSlot()
{
    static std::unique_ptr<LocOMBRIX> slot;
    return slot;
}

const bool registered = ::localization::registerDictionaryClass(
    LocOMBRIX::kClassName, [] { return static_cast<::localization::LocalizationBase*>(&LocOMBRIX::INS()); });

} // namespace

LocOMBRIX::LocOMBRIX() : LocalizationVum(3, MENU_ALIGNMENT_CENTER) { loadLanguageTable(kFilePrefix); }

LocOMBRIX& LocOMBRIX::INS()
{
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<LocOMBRIX>();
    return *slot;
}

// The next INS() builds a new object, so a reference taken before this call must not be used after
// it.
void LocOMBRIX::resetInstanceForTests() { sharedSlot().reset(); }

} // namespace com::ombrix::localization
