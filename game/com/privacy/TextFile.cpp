/*
 * Turns text into length-prefixed bytes and back, and moves those bytes through the file service.
 * Writing goes through the encoder and reading through the decoder, so both directions share one
 * layout. No state is kept between calls.
 */
#include "game/com/privacy/TextFile.h"

#include "runtime/core/Services.h"

namespace com::privacy {

std::vector<std::uint8_t> encodeTextFile(std::string_view utf8)
{
    // The count must fit 16 bits. With a three-byte character starting at offset 65,534, n starts
    // at 65,535 on a continuation byte and steps back to 65,534, which drops that character whole.
    std::size_t n = std::min(utf8.size(), kMaxTextFileBytes);
    // Back off continuation bytes so the cut never splits a character.
    if (n < utf8.size())
        while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
            --n;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(n + 2);
    bytes.push_back(std::uint8_t(n >> 8));
    bytes.push_back(std::uint8_t(n & 0xFF));
    bytes.insert(bytes.end(), utf8.begin(), utf8.begin() + std::ptrdiff_t(n));
    return bytes;
}

std::optional<std::string> decodeTextFile(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const std::size_t n = (std::size_t(bytes[0]) << 8) | bytes[1];
    // Bytes past the counted ones are ignored, and a count of 0 gives an empty text.
    if (bytes.size() < n + 2)
        return std::nullopt;
    return std::string(bytes.begin() + 2, bytes.begin() + 2 + std::ptrdiff_t(n));
}

std::optional<std::string> readTextFile(rt::FileRoot root, std::string_view path)
{
    auto* files = rt::services().files;
    if (!files)
        return std::nullopt;
    // A missing file and a stored empty text both read as "", so a caller cannot tell them apart.
    if (!files->exists(root, path))
        return std::string();
    auto bytes = files->readBytes(root, path);
    if (!bytes)
        return std::nullopt;
    return decodeTextFile(*bytes);
}

bool writeTextFile(rt::FileRoot root, std::string_view path, std::string_view utf8)
{
    auto* files = rt::services().files;
    if (!files)
        return false;
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos && !files->createDirectories(root, path.substr(0, slash)))
        return false;
    const auto bytes = encodeTextFile(utf8);
    return files->writeBytes(root, path, bytes);
}

} // namespace com::privacy
