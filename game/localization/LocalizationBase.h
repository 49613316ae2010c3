#pragma once
// What the game's dictionary (Localization) and the promotion library's (LocalizationVum)
// share: the language table, the start-language choice, the language store, text writing
// (locText) and text fitting (writeInArea), and the lists of fields to fill again.
//
// Fields are listed without being owned: an entry whose field is gone is dropped at the next
// walk. A field filled through locText keeps the key and settings of its first recorded fill.
#include "game/localization/LocLanguage.h"
#include "game/localization/LocalizationDictionary.h"
#include "runtime/display/TextField.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localization {

class LocalizationBase : public LocalizationDictionary {
public:
    static constexpr const char* CASE_UP = "caseUp";
    static constexpr const char* CASE_LOW = "caseLow";
    static constexpr const char* CASE_NO = "caseNo";
    static constexpr const char* CASE_UP_FIRST_ALL = "caseUpFirstAll";
    static constexpr const char* CASE_UP_FIRST = "caseUpFirst";
    static constexpr const char* MENU_ALIGNMENT_LEFT = "menuAlignmentLeft";
    static constexpr const char* MENU_ALIGNMENT_CENTER = "menuAlignmentCenter";
    static constexpr const char* kStoreName = "localization";
    static constexpr const char* kStoreKey = "loc";
    // Beside the code, the flag label of the row applied last: two rows may share a code.
    static constexpr const char* kStoreRowKey = "locRow";
    static constexpr int WIDTH_MARGIN = 0;
    static constexpr int kMaxPasses = 100;
    // Fitting stops shrinking here (or at the first size tried, if that is smaller).
    static constexpr int kMinReadableSize = 8;
    // Fitting measures bold text at every size from the floor up. Each call loads the fonts of
    // the next such size up to kMaxPreparedSize, so that the first screens do not; false once
    // all are loaded (for the process).
    static constexpr int kMaxPreparedSize = 60;
    static bool prepareNextFitSize();

    ~LocalizationBase() override;

    // Chooses and applies the start language: the code saved in the store, else the OS
    // language; its first two characters, upper case, matched from the last row; else row 1.
    // A saved code with a saved row (its flag label) of that code gives that very row.
    void loadCookiesOrUseOSlangOrSetDefault();

    // Writes the text of dicKey into tf (the root's locTx). A field's first call with setY
    // records the key, line limit (clamped to 1..999), case, start size (one above the field's
    // size) and vertical anchor (its middle); later calls on that field use the record. The
    // case option is applied with the letters of the language applied (see applyCase).
    void locText(rt::TextField& tf, std::string_view dicKey, int maxLine = 3, bool setY = true,
                 std::string_view toCase = CASE_NO, bool toCenter = true);
    // The same for a field that may be missing (null does nothing).
    void locText(rt::TextField* tf, std::string_view dicKey, int maxLine = 3, bool setY = true,
                 std::string_view toCase = CASE_NO, bool toCenter = true)
    {
        if (tf)
            locText(*tf, dicKey, maxLine, setY, toCase, toCenter);
    }

    // Fits str into tf: bold, lowered one point per pass from the first size (the field's own
    // size for -1, else size) until it stays within maxLine lines and the field's box, then
    // the language's size offset. setY records the field for redrawAreas.
    void writeInArea(rt::TextField& tf, std::string str, int maxLine = 1, int size = -1, bool toCenter = true,
                     bool setY = true, bool fromLoc = false);

    // Fills every locText field again from its record, then redrawAreas.
    void redrawTextFieldsText();
    // Fits every recorded writeInArea field again with its current text.
    void redrawAreas();

    // The size offset of the language applied now (0 before the first).
    int langSizeAdditive() const;
    const LocLanguagePtr& langNow() const { return _langNow; }
    const std::vector<LocLanguagePtr>& languages() const { return _arrLang; }

    // The row the start-language rule picks, by index; 0 when nothing matches.
    static std::size_t startLanguageIndex(const std::vector<LocLanguagePtr>& rows,
                                          const std::optional<std::string>& savedCode, std::string_view osCode,
                                          const std::optional<std::string>& savedRow = std::nullopt);

    // A field's text size as a whole number; a field of mixed sizes counts its largest.
    static int fieldSize(const rt::TextField& tf);

protected:
    LocalizationBase();

    // Decodes a language file into a new row and appends it.
    void addLanguage(std::string_view txtFile, std::string iconLabel, std::string shortCode, std::string longName);
    // Adds the shared rows with their files (filePrefix + suffix), applies the start language,
    // then sets the first row (English) as the fallback.
    void loadLanguageTable(std::string_view filePrefix);
    // Applies a row: stores its code (flushed), parses its file, fills the listed fields again.
    void changeLang(const LocLanguagePtr& row);

    virtual void languageAdded(const LocLanguagePtr&) {}
    virtual void languageApplied(const LocLanguagePtr&) {}

    void removeAreaField(rt::TextField& tf);

private:
    struct LocParams {
        std::string key;
        int anchor = 0;
        int maxLine = 3;
        std::string toCase;
        int startSize = 0;
        bool toCenter = true;
    };
    struct LocEntry {
        std::weak_ptr<rt::TextField> field;
        std::optional<LocParams> params;
    };
    struct AreaParams {
        double centre = 0;
        int maxLine = 1;
        int startValue = 0;
        bool toCenter = true;
    };
    struct AreaEntry {
        std::weak_ptr<rt::TextField> field;
        std::optional<AreaParams> params;
    };

    // Lines of the text now in tf when broken greedily at blanks within limit (the box's width);
    // leaves the broken text in tf.
    int claclLen(rt::TextField& tf, const rt::TextFormat& fmt, int limit);
    int lineWidth(rt::TextField& tf, const rt::TextFormat& fmt, const std::string& line) const;

    std::vector<LocLanguagePtr> _arrLang;
    LocLanguagePtr _langNow;
    std::vector<LocEntry> _redrawList;        // With each field's record (_redrawListParam).
    std::vector<AreaEntry> _redrawListAreas;  // With each field's record (_redrawListParamAreas).
    std::map<std::string, int, std::less<>> _langSizeAdditive;
    double _dSclX = 1;
};

} // namespace localization
