/*
 * Copies the bytes of a file such as lang/LocOMBRIX_DE.txt into a string unchanged; decoding is
 * left to addLanguage(), which loadLanguageTable() calls with the result.
 */
#include "game/localization/LanguageTable.h"

#include "game/localization/LocalizationDictionary.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/library/Library.h"
#include "runtime/storage/AtomicFile.h"

#include <cstdint>
#include <vector>

namespace localization {

std::string readLanguageFile(std::string_view name)
{
    // Without a library there is no folder to build a path from; the caller gets an empty text and
    // still adds its row.
    const rt::Library* library = rt::services().library;
    if (!library) {
        rt::log(std::string(LocalizationDictionary::errMsg) + "no assets to read " + std::string(name) + " from");
        return {};
    }
    const auto path = library->assetsDir() / "lang" / (std::string(name) + ".txt");
    std::vector<std::uint8_t> bytes;
    if (const std::error_code ec = rt::readWholeFile(path, bytes)) {
        rt::log(std::string(LocalizationDictionary::errMsg) + "language file not read: " + path.string() + " (" + ec.message() + ")");
        return {};
    }
    return std::string(bytes.begin(), bytes.end());
}

} // namespace localization
