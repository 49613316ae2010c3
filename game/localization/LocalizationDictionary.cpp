/*
 * Turns the bytes of one language file into a key-to-text map and answers lookups from it. Bytes
 * pass through decode, then parseAndFillDic, which refills the map from scratch. A lookup that
 * finds no usable text moves on to the reserve dictionary, itself filled by the same two steps.
 */
#include "game/localization/LocalizationDictionary.h"

#include "runtime/core/Log.h"

#include <algorithm>

namespace localization {
namespace {

// Counts UTF-8 characters by leaving out continuation bytes (10xxxxxx), so "A=é" is 3 characters
// although it takes 4 bytes.
std::size_t countChars(std::string_view s)
{
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string LocalizationDictionary::decode(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return std::string(bytes);
}

void LocalizationDictionary::parseAndFillDic(std::string_view text)
{
    // Lines are numbered from 1, skipped ones included, for the error line. Only a real CR is
    // cut from a line's end, so files with LF ends or without a final line end lose nothing.
    _dic.clear();
    std::size_t start = 0;
    for (int number = 1; start <= text.size(); ++number) {
        // Without a further LF the line runs to the end of the text; start then becomes size + 1,
        // which ends the loop.
        const std::size_t lf = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, lf - start);
        start = lf + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The length test must come first: it stops an empty line before front() is called on it.
        if (countChars(line) <= 3 || line.front() == '/' || line.front() == ' ')
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            rt::log(std::string(errMsg) + "sign '=' not exist in line:" + std::to_string(number));
            continue;
        }
        std::string value(line.substr(eq + 1));
        std::replace(value.begin(), value.end(), '\\', '\n');
        _dic.insert_or_assign(std::string(line.substr(0, eq)), std::move(value));
    }
}

std::optional<std::string> LocalizationDictionary::getTxt(std::string_view key) const
{
    const auto it = _dic.find(key);
    if (it != _dic.end() && !it->second.empty())
        return it->second;
    rt::log(std::string(errMsg) + "::getTxt text is absent: " + std::string(key));
    if (_reserveDictionary)
        return _reserveDictionary->getTxt(key);
    // Reached only without a reserve dictionary; an entry found here is empty.
    if (it != _dic.end())
        return it->second;
    return std::nullopt;
}

void LocalizationDictionary::reserveDictionary(std::string_view file)
{
    if (!_reserveDictionary)
        _reserveDictionary = std::make_unique<LocalizationDictionary>();
    _reserveDictionary->parseAndFillDic(decode(file));
}

} // namespace localization
