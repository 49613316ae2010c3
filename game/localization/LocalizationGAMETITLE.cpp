#include "game/localization/LocalizationGAMETITLE.h"

#include "game/localization/DictionaryClasses.h"
#include "game/localization/LanguageTable.h"

#include <memory>

namespace localization {
namespace {

std::unique_ptr<LocalizationGAMETITLE>& sharedSlot()
{
    static std::unique_ptr<LocalizationGAMETITLE> slot;
    return slot;
}

const bool registered = registerDictionaryClass(LocalizationGAMETITLE::kClassName,
                                                [] { return static_cast<LocalizationBase*>(&LocalizationGAMETITLE::instance()); });

} // namespace

LocalizationGAMETITLE::LocalizationGAMETITLE() : Localization(2, MENU_ALIGNMENT_LEFT)
{
    for (const auto& row : kLanguageRows)
        addLanguage(readLanguageFile(std::string(kFilePrefix) + row.fileSuffix), row.iconLabel, row.shortCode,
                    row.longName);
    loadCookiesOrUseOSlangOrSetDefault();
    reserveDictionary(languages().front()->strFile);
}

LocalizationGAMETITLE& LocalizationGAMETITLE::instance()
{
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<LocalizationGAMETITLE>();
    return *slot;
}

void LocalizationGAMETITLE::resetInstanceForTests() { sharedSlot().reset(); }

const std::array<std::string_view, 177>& LocalizationGAMETITLE::keys()
{
#define LOCALIZATION_KEY_NAME(name) std::string_view(#name),
    static const std::array<std::string_view, 177> all{LOCALIZATION_GAMETITLE_KEYS(LOCALIZATION_KEY_NAME)};
#undef LOCALIZATION_KEY_NAME
    return all;
}

} // namespace localization
