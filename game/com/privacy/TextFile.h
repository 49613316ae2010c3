#pragma once
// The kit's text files (also the promotion library's caches): a 16-bit unsigned big-endian
// byte count, then that many bytes of UTF-8, so at most 65,535 bytes of text.
#include "runtime/storage/FileRoots.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::privacy {

inline constexpr std::size_t kMaxTextFileBytes = 65535;

// The file's bytes. A longer text is cut at the last whole character within the limit.
std::vector<std::uint8_t> encodeTextFile(std::string_view utf8);
// None when the bytes are shorter than their count says, or hold no count.
std::optional<std::string> decodeTextFile(const std::vector<std::uint8_t>& bytes);

// "" when the file does not exist; none when it cannot be read.
std::optional<std::string> readTextFile(rt::FileRoot root, std::string_view path);
// Creates the file's folder when missing; false (logged by the file layer) on failure.
bool writeTextFile(rt::FileRoot root, std::string_view path, std::string_view utf8);

} // namespace com::privacy
