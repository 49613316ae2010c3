#pragma once
// Shared helpers: a harness with only the localization clips loaded, text fields built in
// code, and a small dictionary whose rows carry tiny files.
#include "game/localization/LanguageTable.h"
#include "game/localization/LocalizationBase.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"
#include "runtime/testing/Harness.h"

#include <memory>
#include <string>

namespace loctest {

inline rt::testing::HarnessOptions options(const std::string& deviceLanguage = "en")
{
    auto o = rt::testing::HarnessOptions::withoutLibrary();
    o.settings.set("device.language", deviceLanguage);
    return o;
}

// A harness with assets/library/localization.json loaded, the OS language set as given.
struct LocHarness : rt::testing::Harness {
    explicit LocHarness(const std::string& deviceLanguage = "en") : Harness(options(deviceLanguage))
    {
        library().loadFile(library().assetsDir() / "library" / "localization.json");
    }
};

// A multiline field with a box of width x height and one text size.
inline std::shared_ptr<rt::TextField> makeField(double width, double height, double size, const std::string& text = {})
{
    auto tf = rt::make<rt::TextField>();
    rt::TextFormat f;
    f.size = size;
    tf->setDefaultTextFormat(f);
    tf->setMultiline(true);
    tf->setBoxSize(width, height);
    tf->setText(text);
    return tf;
}

inline double sizeOf(const rt::TextField& tf) { return tf.getTextFormat().size.value_or(-1); }

// The 27 rows, each file one line per given key with the text "<key>@<code>"; lets tests see
// which row is applied without reading the real files.
class RowsDictionary : public localization::LocalizationBase {
public:
    explicit RowsDictionary(std::initializer_list<const char*> keys = {"K"})
    {
        for (const auto& row : localization::kLanguageRows) {
            std::string file;
            for (const char* key : keys)
                file += std::string(key) + "=" + key + "@" + row.fileSuffix + "\r\n";
            addLanguage(file, row.iconLabel, row.shortCode, row.longName);
        }
    }
    using LocalizationBase::changeLang;
    using LocalizationBase::parseAndFillDic;
    using LocalizationBase::reserveDictionary;
    // Applies the row with that file suffix ("SV").
    void apply(const std::string& suffix)
    {
        for (std::size_t i = 0; i < localization::kLanguageRows.size(); ++i)
            if (localization::kLanguageRows[i].fileSuffix == suffix)
                changeLang(languages()[i]);
    }
};

// The row number (from 1) of the language applied now, or 0.
inline int rowNumber(const localization::LocalizationBase& loc)
{
    const auto& rows = loc.languages();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == loc.langNow())
            return int(i) + 1;
    return 0;
}

} // namespace loctest
