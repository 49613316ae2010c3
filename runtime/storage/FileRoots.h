#pragma once
// The three file roots of the program, folders under the data folder made on first use.
// Every path is relative to its root and checked to stay inside it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

enum class FileRoot {
    AppStorage,   // <dataDir>/app-storage
    Documents,    // <dataDir>/documents
    User,         // <dataDir>/user
};

class FileRoots {
public:
    explicit FileRoots(const std::filesystem::path& dataDir);

    std::filesystem::path rootPath(FileRoot root) const;

    // The path of relative inside root, lexically normalised. Refuses (one log line per path
    // and root, nullopt) absolute paths, NUL bytes, ".." leaving the root and symbolic links,
    // dangling ones included, that lead out of it. "" is the root itself.
    std::optional<std::filesystem::path> resolve(FileRoot root, std::string_view relative) const;

    // The whole file; nullopt when missing, refused or unreadable (the last is logged).
    std::optional<std::vector<std::uint8_t>> readBytes(FileRoot root, std::string_view relative) const;
    // Replaces the file atomically; its folder must exist. Logs and returns false on failure.
    bool writeBytes(FileRoot root, std::string_view relative, std::span<const std::uint8_t> bytes);
    bool exists(FileRoot root, std::string_view relative) const;
    bool createDirectories(FileRoot root, std::string_view relative);
    // Removes a file or an empty folder (never the root); true when nothing is left there.
    bool remove(FileRoot root, std::string_view relative);
    // Probes by creating and deleting a file in the folder (or in the file's folder).
    bool isWritable(FileRoot root, std::string_view relative = {}) const;

private:
    std::filesystem::path m_dataDir;
};

} // namespace rt
