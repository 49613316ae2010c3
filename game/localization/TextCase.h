#pragma once
// Unicode case mapping of UTF-8 text, one character to one character (the simple mappings),
// and the case options of the dictionaries' text writing.
#include <string>
#include <string_view>

namespace localization {

// Every character to its upper-case or lower-case form; other bytes stay as they are. With
// the language code "TR" the dotted and dotless i keep their own capitals (i and İ, ı and I),
// so that Turkish words keep their letters.
std::string toUpperCase(std::string_view text, std::string_view language = {});
std::string toLowerCase(std::string_view text, std::string_view language = {});

// Applies a case option: "caseUp", "caseLow", "caseUpFirst", "caseUpFirstAll"; any other
// value leaves the text unchanged. Only U+0020 separates words. The language code is the
// applied row's, as for toUpperCase.
std::string applyCase(std::string_view text, std::string_view option, std::string_view language = {});

} // namespace localization
