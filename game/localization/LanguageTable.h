#pragma once
// The 27 rows shared by the game's dictionary and the promotion library's, and the reading
// of the language files that come with the game (assets/lang/<prefix><suffix>.txt).
#include <array>
#include <string>
#include <string_view>

namespace localization {

struct LanguageRow {
    const char* fileSuffix;   // "EN" in LocalizationGAMETITLE_EN.
    const char* iconLabel;
    const char* shortCode;
    const char* longName;
};

inline constexpr std::array<LanguageRow, 27> kLanguageRows{{
    {"EN", "en_us", "EN", "english"},
    {"UK", "en_uk", "EN", "english"},
    {"RU", "ru", "RU", "русский"},
    {"FR", "fr", "FR", "français"},
    {"AR", "es_ar", "AR", "español"},
    {"MX", "es_mx", "MX", "español"},
    {"BR", "br", "BR", "português"},
    {"PT", "pt", "PT", "português"},
    {"NL", "nl", "NL", "nederlands"},
    {"ZH", "zh", "ZH", "中文"},
    {"DE", "de", "DE", "deutsch"},
    {"ES", "es", "ES", "español"},
    {"IT", "it", "IT", "italiano"},
    {"JA", "ja", "JA", "日本語"},
    {"PL", "pl", "PL", "język polsk"},
    {"SV", "sv", "SV", "svenska"},
    {"TR", "tr", "TR", "türkçe"},
    {"KO", "ko", "KO", "한국어"},
    {"ARA", "ar", "AR", "العربية"},
    {"MS", "ms", "MS", "bahasa Melayu"},
    {"TH", "th", "TH", "ไทย"},
    {"DA", "da", "DA", "dansk"},
    {"FI", "fi", "FI", "suomi"},
    {"HU", "hu", "HU", "magyar"},
    {"NB", "nb", "NB", "norsk bokmål"},
    {"HI", "hi", "HI", "हिन्दी, हिंदी"},
    {"CS", "cs", "CS", "čeština"},
}};

// The bytes of a language file by name without its ".txt" ("LocOMBRIX_DE"), read whole from
// the library's assets folder. A file that cannot be read is logged and reads as empty.
std::string readLanguageFile(std::string_view name);

} // namespace localization
