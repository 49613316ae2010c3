#pragma once
// One row of a language table, fixed when it is made.
#include <memory>
#include <string>

namespace localization {

class LocLanguage {
public:
    LocLanguage(std::string strFile, std::string iconLabel, std::string shortCode, std::string longName)
        : strFile(std::move(strFile)), iconLabel(std::move(iconLabel)), short_(std::move(shortCode)),
          long_(std::move(longName))
    {
    }

    const std::string strFile;     // The whole decoded language file (its text, not a name).
    const std::string iconLabel;   // Frame label of the row's flag in the chooser's flag clips.
    // The code of two upper-case letters a language is chosen and stored by; `short` and
    // `long` are keywords, hence the trailing underscore.
    const std::string short_;
    const std::string long_;       // The language's name in its own language.
};

using LocLanguagePtr = std::shared_ptr<const LocLanguage>;

} // namespace localization
