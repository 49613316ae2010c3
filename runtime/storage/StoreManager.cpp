/*
 * Opens stores by name and keeps them in a map, so that one name leads to one shared object and
 * one file. A name is first turned into a file name, then the store loads that file before it
 * enters the map. A single flag, set by checkWritable() and shared with the stores, decides
 * whether their write failures are still logged.
 */
#include "runtime/storage/StoreManager.h"

#include "runtime/core/Log.h"
#include "runtime/storage/AtomicFile.h"

#include <cstdint>
#include <fmt/format.h>

namespace rt {
namespace {

// Keeps file names (with ".json.broken" or a temporary's suffix) well under 255 bytes.
constexpr std::size_t kMaxEncodedLength = 160;

bool isPlain(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'
        || c == '_' || c == '-';
}

std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

StoreManager::StoreManager(const std::filesystem::path& dataDir) : m_folder(dataDir / "stores") {}

std::string StoreManager::fileNameFor(std::string_view name)
{
    // 1. '%' is always escaped, so a lone "%" (the empty name) and "~" (shortened names) can
    //    come from no other name.
    // 2. A leading '.' is escaped: no hidden files, never "." or "..".
    std::string encoded;
    if (name.empty())
        encoded = "%";
    // For example ".a/b" becomes "%2Ea%2Fb".
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (isPlain(c) && !(i == 0 && c == '.'))
            encoded += char(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    if (encoded.size() > kMaxEncodedLength) {
        // Leaves room for "~" and 16 hex digits: 143 + 1 + 16 = 160.
        std::size_t cut = kMaxEncodedLength - 17;
        // Do not split an escape.
        if (encoded[cut - 1] == '%')
            cut -= 1;
        else if (encoded[cut - 2] == '%')
            cut -= 2;
        // The hash covers the whole original name, so a difference beyond the cut still counts.
        encoded = fmt::format("{}~{:016x}", encoded.substr(0, cut), fnv1a(name));
    }
    return encoded + ".json";
}

std::shared_ptr<LocalStore> StoreManager::getLocal(std::string_view name)
{
    if (auto it = m_stores.find(name); it != m_stores.end())
        return it->second;
    // std::make_shared cannot reach the private constructor; this class can, as a friend.
    std::shared_ptr<LocalStore> store(new LocalStore(std::string(name), m_folder / fileNameFor(name)));
    // Shares the flag itself, not its present value, so a later checkWritable() also reaches
    // stores already open.
    store->m_folderReported = m_unwritableReported;
    store->load();
    m_stores.emplace(std::string(name), store);
    return store;
}

bool StoreManager::checkWritable()
{
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (!ec)
        ec = probeWritable(m_folder);
    *m_unwritableReported = bool(ec);
    if (ec)
        logf("[rt.store] progress will not be saved: cannot write in {} ({})", m_folder.string(),
             ec.message());
    return !ec;
}

bool StoreManager::flushAll()
{
    bool allWritten = true;
    // flush() stands left of && so that one failed store does not keep the later ones from being
    // written.
    for (auto& [name, store] : m_stores)
        allWritten = store->flush() && allWritten;
    return allWritten;
}

} // namespace rt
