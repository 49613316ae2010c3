/*
 * Keeps one shared dictionary, built on first request, and lets other instances of the class exist
 * beside it. When a language is applied to another instance, the shared one is switched to the
 * same row, so both show one language.
 */
#include "game/localization/LocalizationGAMETITLE.h"

#include "game/localization/DictionaryClasses.h"

#include <memory>

namespace localization {
namespace {

std::unique_ptr<LocalizationGAMETITLE>& sharedSlot()
{
    static std::unique_ptr<LocalizationGAMETITLE> slot;
    return slot;
}

// Registered during static initialisation, but the dictionary itself is built only when the
// function is called.
const bool registered = registerDictionaryClass(LocalizationGAMETITLE::kClassName,
                                                [] { return static_cast<LocalizationBase*>(&LocalizationGAMETITLE::instance()); });

} // namespace

LocalizationGAMETITLE::LocalizationGAMETITLE() : Localization(2, MENU_ALIGNMENT_LEFT)
{
    loadLanguageTable(kFilePrefix);
}

LocalizationGAMETITLE& LocalizationGAMETITLE::instance()
{
    auto& slot = sharedSlot();
    // The slot stays empty until the constructor has returned, so a languageApplied call made
    // during construction stops at its null check.
    if (!slot)
        slot = std::make_unique<LocalizationGAMETITLE>();
    return *slot;
}

void LocalizationGAMETITLE::resetInstanceForTests() { sharedSlot().reset(); }

void LocalizationGAMETITLE::languageApplied(const LocLanguagePtr& row)
{
    Localization::languageApplied(row);
    LocalizationGAMETITLE* shared = sharedSlot().get();
    if (!shared || shared == this)
        return;
    // Both tables hold the same rows in the same order.
    const auto& mine = languages();
    const auto& theirs = shared->languages();
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
        if (mine[i] == row) {
            // Skipping a row already applied spares the shared dictionary a second parse and store
            // write.
            if (shared->langNow() != theirs[i])
                shared->changeLang(theirs[i]);
            return;
        }
}

const std::array<std::string_view, 177>& LocalizationGAMETITLE::keys()
{
#define LOCALIZATION_KEY_NAME(name) std::string_view(#name),
    // The size is fixed: a longer key list fails to compile, a shorter one leaves empty names at
    // the end.
    static const std::array<std::string_view, 177> all{LOCALIZATION_GAMETITLE_KEYS(LOCALIZATION_KEY_NAME)};
#undef LOCALIZATION_KEY_NAME
    return all;
}

} // namespace localization
