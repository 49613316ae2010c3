/*
 * Lists network interfaces with their hardware addresses, either from a fixed list or from a
 * directory tree. The constructor reads the fixed list from settings once; without one, list()
 * reads the directory anew on each call, so it follows changes. A fixed list wins even when it is
 * empty.
 */
#include "runtime/plugins/DesktopNetworkInterfaces.h"

#include "runtime/core/Log.h"
#include "runtime/core/Settings.h"
#include "runtime/storage/Value.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace rt {
namespace {

std::string firstLine(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    // A file that cannot be opened or read leaves the line empty, which callers treat as no value.
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

std::string text(const Value& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

DesktopNetworkInterfaces::DesktopNetworkInterfaces(const Settings& settings, std::filesystem::path sysClassNet)
    : m_sysClassNet(std::move(sysClassNet))
{
    if (!settings.has("plugins.networkInterfaces"))
        return;
    const Value& fixed = settings.json().at("plugins").at("networkInterfaces");
    if (!fixed.is_array()) {
        log("[rt.plugins] plugins.networkInterfaces: a list of {name, hardwareAddress} was expected; reading the system's");
        return;
    }
    std::vector<NetworkInterfaceInfo> list;
    for (const auto& entry : fixed) {
        NetworkInterfaceInfo info;
        // An entry that is not an object still takes its place in the list, with empty name and
        // address.
        if (entry.is_object()) {
            info.name = text(entry, "name");
            info.hardwareAddress = text(entry, "hardwareAddress");
        }
        list.push_back(std::move(info));
    }
    m_fixed = std::move(list);
}

std::vector<NetworkInterfaceInfo> DesktopNetworkInterfaces::list() const
{
    if (m_fixed)
        return *m_fixed;
    struct Found {
        int index;
        NetworkInterfaceInfo info;
    };
    std::vector<Found> found;
    std::error_code ec;
    // The error code keeps the walk from throwing: a missing directory gives an empty list, and an
    // error part way ends the loop with the entries found so far.
    for (std::filesystem::directory_iterator it(m_sysClassNet, ec), end; !ec && it != end; it.increment(ec)) {
        Found f;
        f.info.name = it->path().filename().string();
        f.info.hardwareAddress = firstLine(it->path() / "address");
        // "00:00:00:00:00:00" has no character other than 0 and colon, so it is cleared.
        if (f.info.hardwareAddress.find_first_not_of("0:") == std::string::npos)
            f.info.hardwareAddress.clear();
        const std::string index = firstLine(it->path() / "ifindex");
        // Without a readable index the entry gets 1 << 30 = 1073741824, to sort after ordinary
        // indexes.
        f.index = index.empty() ? 1 << 30 : std::atoi(index.c_str());
        found.push_back(std::move(f));
    }
    // Directory order is unspecified, so equal indexes are ordered by name to keep the result
    // stable.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.index != b.index ? a.index < b.index : a.info.name < b.info.name;
    });
    std::vector<NetworkInterfaceInfo> out;
    for (auto& f : found)
        out.push_back(std::move(f.info));
    return out;
}

} // namespace rt
