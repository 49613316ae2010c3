/*
 * Reads and writes cache files under one folder, in a root that the constructor settles by trying
 * a write. Reads and writes first check that the file service exists and that storageRight()
 * holds, so a right lost later stops access but leaves m_root as it was. Text passes through the
 * privacy text codec, bytes go unchanged, and both writers end in writeFile.
 */
#include "game/com/ombrix/utils/CacheFolder.h"

#include "game/boot/AdvertConsent.h"
#include "game/com/privacy/TextFile.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace com::ombrix::utils {
namespace {

bool writeFile(rt::FileRoots& files, rt::FileRoot root, const std::string& path, std::span<const std::uint8_t> bytes)
{
    // For "a/b/c.txt" the folders "a/b" are made first; a path without a slash goes straight to
    // the write.
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && !files.createDirectories(root, path.substr(0, slash)))
        return false;
    return files.writeBytes(root, path, bytes);
}

} // namespace

bool storageRight() { return boot::AdvertConsent::hasInstance() && boot::AdvertConsent::instance().storageSupported(); }

CacheFolder::CacheFolder(std::string folder) : m_folder(std::move(folder))
{
    auto* files = rt::services().files;
    if (!files || !storageRight())
        return;
    // Going through writeFile, the probe also creates the folder. If it fails, m_root keeps its
    // default, AppStorage.
    if (writeFile(*files, rt::FileRoot::Documents, path("support.tss"), {}))
        m_root = rt::FileRoot::Documents;
}

std::optional<std::string> CacheFolder::readText(std::string_view file) const
{
    auto* files = rt::services().files;
    if (!files || !storageRight())
        return std::nullopt;
    auto bytes = files->readBytes(m_root, path(file));
    if (!bytes)
        return std::nullopt;
    return privacy::decodeTextFile(*bytes);
}

bool CacheFolder::writeText(std::string_view file, std::string_view text) const
{
    auto* files = rt::services().files;
    if (!files || !storageRight())
        return false;
    // Checked before encoding, because a 16-bit count cannot state a larger size.
    if (text.size() > privacy::kMaxTextFileBytes) {
        rt::logf("[OmbRix] {} not written: {} bytes is more than a cache file holds", path(file), text.size());
        return false;
    }
    const auto bytes = privacy::encodeTextFile(text);
    return writeFile(*files, m_root, path(file), bytes);
}

std::optional<std::vector<std::uint8_t>> CacheFolder::readBytes(std::string_view file) const
{
    auto* files = rt::services().files;
    if (!files || !storageRight())
        return std::nullopt;
    return files->readBytes(m_root, path(file));
}

bool CacheFolder::writeBytes(std::string_view file, const std::vector<std::uint8_t>& bytes) const
{
    auto* files = rt::services().files;
    return files && storageRight() && writeFile(*files, m_root, path(file), bytes);
}

} // namespace com::ombrix::utils
