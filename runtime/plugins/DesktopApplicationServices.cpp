/*
 * Offers two sets of stored defaults, a lasting device id and queries about folders. The
 * constructor opens both defaults stores, while deviceUniqueId() opens its own store on each call
 * and turns to randomUuid() when that holds no usable id.
 */
#include "runtime/plugins/DesktopApplicationServices.h"

#include <filesystem>

#include "runtime/core/Settings.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/storage/StoreManager.h"

#include <fmt/format.h>

#include <random>

namespace rt {

DesktopApplicationServices::DesktopApplicationServices(const Settings& settings, StoreManager& stores, const FileRoots& files)
    : m_supported(settings.getBool("plugins.appServices.supported", true)),
      m_stores(stores),
      m_files(files),
      m_own(stores.getLocal("plugins.appServices.defaults")),
      m_shared(stores.getLocal(kSharedDefaultsStore))
{
}

std::string DesktopApplicationServices::randomUuid()
{
    std::random_device device;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    unsigned char b[16];
    for (auto& x : b)
        x = static_cast<unsigned char>(byte(device));
    // The masks keep the random low bits and fix the high ones: 0xAB in byte 6 becomes 0x4B, and
    // 0xFF in byte 8 becomes 0xBF.
    b[6] = (b[6] & 0x0F) | 0x40;   // Version 4.
    b[8] = (b[8] & 0x3F) | 0x80;   // RFC 4122 variant.
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Dashes before these bytes group the 32 digits as 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        out += fmt::format("{:02x}", b[i]);
    }
    return out;
}

std::string DesktopApplicationServices::deviceUniqueId()
{
    auto store = m_stores.getLocal("plugins.appServices");
    auto& data = store->data();
    if (!data.is_object())
        data = Value::object();
    auto it = data.find("deviceUniqueId");
    // A missing, empty or non-string id is replaced by a new one, which is flushed at once so that
    // later runs find it.
    if (it != data.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
        return it->get<std::string>();
    std::string id = randomUuid();
    data["deviceUniqueId"] = id;
    store->flush();
    return id;
}

std::string DesktopApplicationServices::externalFilesDir() { return m_files.rootPath(FileRoot::AppStorage).string(); }

bool DesktopApplicationServices::externalFolderExists(const std::string& path) const
{
    // With an error code the query does not throw: a path that cannot be examined counts as no
    // folder.
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

} // namespace rt
