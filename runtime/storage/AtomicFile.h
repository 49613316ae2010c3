#pragma once
// Whole-file reads and crash-safe whole-file writes shared by stores and file roots.
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace rt {

// Reads the whole of a regular file into out. A missing file is
// std::errc::no_such_file_or_directory; anything but a regular file (a folder, a FIFO, a
// device, a link to one) is std::errc::invalid_argument and is never read from (opening it
// does not block); a file larger than maxBytes is std::errc::file_too_large, read no further.
std::error_code readWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
                              std::size_t maxBytes = std::size_t(-1));

// Writes through a temporary file in the same folder (write, fsync, rename, fsync folder), so
// the file holds either the old or the new bytes, never a part. On failure the temporary is
// removed and the old file is untouched. The folder must exist.
std::error_code writeFileAtomically(const std::filesystem::path& path,
                                    std::span<const std::uint8_t> bytes);

// The prefix of every temporary that writeFileAtomically makes for path.
std::filesystem::path atomicTempPrefix(const std::filesystem::path& path);

// Creates and deletes a file of a fresh name in folder: whether writing there works now.
std::error_code probeWritable(const std::filesystem::path& folder);

} // namespace rt
