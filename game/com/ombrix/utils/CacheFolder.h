#pragma once
// A folder of the promotion library's caches. Its root is chosen once: the documents folder
// when the storage right holds and an empty probe "support.tss" can be written in the folder
// there, else the app's storage. Text files use the 16-bit counted format; every read and
// write needs the storage right at that moment.
#include "runtime/storage/FileRoots.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::ombrix::utils {

// AdvertConsent's storage right; false before consent exists.
bool storageRight();

class CacheFolder {
public:
    explicit CacheFolder(std::string folder);
    CacheFolder(std::string folder, rt::FileRoot root) : m_folder(std::move(folder)), m_root(root) {}

    rt::FileRoot root() const { return m_root; }
    bool isExternal() const { return m_root == rt::FileRoot::Documents; }
    const std::string& folder() const { return m_folder; }
    std::string path(std::string_view file) const { return m_folder + "/" + std::string(file); }

    // None without the right, for a missing file, or one shorter than its count.
    std::optional<std::string> readText(std::string_view file) const;
    // Refused (logged, the old file kept) past 65,535 bytes or without the right.
    bool writeText(std::string_view file, std::string_view text) const;
    std::optional<std::vector<std::uint8_t>> readBytes(std::string_view file) const;
    bool writeBytes(std::string_view file, const std::vector<std::uint8_t>& bytes) const;

private:
    std::string m_folder;
    rt::FileRoot m_root = rt::FileRoot::AppStorage;
};

} // namespace com::ombrix::utils
