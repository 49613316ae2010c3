#pragma once
// A dictionary parsed from one language file, with an optional fallback dictionary.
//
// File format: UTF-8 (a leading byte-order mark is dropped), lines "KEY=value" split at LF.
// The key is everything before the first "=", compared byte for byte; a backslash in the
// value is a line break. Lines of 3 characters or fewer (a trailing CR not counted) and lines
// starting with "/" or a blank are skipped; a later key replaces an earlier one.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace localization {

class LocalizationDictionary {
public:
    static constexpr const char* errMsg = "[!!!LOCALISATION ERROR!!!] ";

    LocalizationDictionary() = default;
    virtual ~LocalizationDictionary() = default;
    LocalizationDictionary(const LocalizationDictionary&) = delete;
    LocalizationDictionary& operator=(const LocalizationDictionary&) = delete;

    // The text of a key: the own non-empty entry, else (after a log line) the fallback's
    // answer, else the own entry: the empty text for an empty entry, none for a missing key.
    std::optional<std::string> getTxt(std::string_view key) const;

    // Drops a leading byte-order mark.
    static std::string decode(std::string_view bytes);

protected:
    // Replaces every entry by those of one decoded language file.
    void parseAndFillDic(std::string_view text);
    // Makes the fallback dictionary on first use and fills it from a language file's bytes.
    void reserveDictionary(std::string_view file);

private:
    std::map<std::string, std::string, std::less<>> _dic;
    std::unique_ptr<LocalizationDictionary> _reserveDictionary;
};

} // namespace localization
