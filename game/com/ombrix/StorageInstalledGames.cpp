#include "game/com/ombrix/StorageInstalledGames.h"

#include "game/boot/AdvertConsent.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/privacy/TextFile.h"
#include "game/services/AppGroup.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/plugins/ApplicationServices.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoreManager.h"

#include <algorithm>

namespace com::ombrix {

static_assert(std::string_view(StorageInstalledGames::DIRECTORY).starts_with(OmbRix::STORAGE_DIRECTORY));

namespace {

void trace(std::string_view text) { rt::logf("[StorageInstalledGames] {}", text); }

std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

std::string join(const std::vector<std::string>& keys)
{
    std::string out;
    for (const auto& k : keys)
        out += (out.empty() ? "" : ",") + k;
    return out;
}

// A package id such as "com.maker.game": letters, digits and "_" in parts joined by ".".
bool isPackageId(const std::string& id)
{
    if (id.empty() || id.front() == '.' || id.back() == '.' || id.find("..") != std::string::npos)
        return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

bool isPlainKey(const std::string& key)
{
    return !key.empty() &&
           std::none_of(key.begin(), key.end(), [](unsigned char c) { return c == ',' || c <= ' ' || c == 0x7F; });
}

std::string makerString()
{
    const auto* device = rt::services().device;
    return device ? device->manufacturer() : std::string{};
}

rt::FileRoot rootOf(int dir)
{
    return dir == StorageInstalledGames::DIR_DOC ? rt::FileRoot::Documents
           : dir == StorageInstalledGames::DIR_USER ? rt::FileRoot::User
                                                    : rt::FileRoot::AppStorage;
}

std::shared_ptr<rt::LocalStore> listStore()
{
    auto* stores = rt::services().stores;
    return stores ? stores->getLocal(StorageInstalledGames::DIRECTORY) : nullptr;
}

} // namespace

StorageInstalledGames::StorageInstalledGames(const std::string& gameKey)
{
    loadStorageRights();
    _externalWrite = supportExternalWrite();
    loadInstalledGames();
    if (!gameKey.empty())
        add(gameKey);
}

void StorageInstalledGames::loadStorageRights()
{
    if (services::AppGroup::hasInstance() && services::AppGroup::instance().isEnabled()) {
        _enabledAppGroup = true;
        trace("AppGroup ENABLED");
    }
    const bool known = boot::AdvertConsent::hasInstance();
    _enabledWrite = known && boot::AdvertConsent::instance().createPersonalisedAdsSupported();
    trace(_enabledWrite ? "Writing Enabled!" : "Writing Disabled!");
    _enabledRead = known && boot::AdvertConsent::instance().selectPersonalisedAdsSupported();
    trace(_enabledRead ? "Reading Enabled" : "Reading Disabled");
}

bool StorageInstalledGames::supportExternalWrite()
{
    const std::string maker = makerString();
    trace("[supportExternalWrite()] : " + maker);
    if (!_enabledWrite || maker.find("Mac") != std::string::npos || maker.find("iOS") != std::string::npos)
        return false;
    auto* files = rt::services().files;
    return files && files->createDirectories(rt::FileRoot::Documents, DIRECTORY) &&
           files->writeBytes(rt::FileRoot::Documents, std::string(DIRECTORY) + "/support.tss", {});
}

std::string StorageInstalledGames::istalledGames() const { return join(_istalledGames); }

void StorageInstalledGames::addFrom(const std::string& text)
{
    if (text.empty())
        return;
    const auto parts = split(text);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->size() >= 3 && std::find(_istalledGames.begin(), _istalledGames.end(), *it) == _istalledGames.end())
            _istalledGames.push_back(*it);
}

void StorageInstalledGames::loadInstalledGames()
{
    if (!_enabledRead)
        return;
    _istalledGames.clear();
    if (_enabledAppGroup) {
        const auto value = services::AppGroup::instance().getKeyValue(FILE_NAME_APP_GROUP);
        trace("loadInstalledGames() : key value returned : " + value.value_or("NULL"));
        if (value)
            addFrom(*value);
        return;
    }
    for (int dir : {DIR_APP, DIR_DOC, DIR_USER}) {
        if (dir != DIR_APP && !_externalWrite)
            continue;
        if (auto text = privacy::readTextFile(rootOf(dir), std::string(DIRECTORY) + "/" + FILE_NAME))
            addFrom(*text);
    }
    if (auto store = listStore(); store && store->data().is_object())
        if (auto it = store->data().find("list"); it != store->data().end() && it->is_string())
            addFrom(it->get<std::string>());
}

void StorageInstalledGames::add(const std::string& key)
{
    if (!_enabledWrite || std::find(_istalledGames.begin(), _istalledGames.end(), key) != _istalledGames.end())
        return;
    _istalledGames.push_back(key);
    saveInstalledGames();
}

void StorageInstalledGames::installedGamesRemoveThis(const std::string& gameKey)
{
    if (!_enabledWrite)
        return;
    std::erase(_istalledGames, gameKey);
    saveInstalledGames();
}

void StorageInstalledGames::saveInstalledGames()
{
    if (!_enabledWrite)
        return;
    const std::string text = istalledGames();
    if (_enabledAppGroup) {
        const bool answer = services::AppGroup::instance().setKeyValue(FILE_NAME_APP_GROUP, text);
        trace(std::string("saveInstalledGames() : Saved to AppGroup answer : ") + (answer ? "true" : "false"));
        return;
    }
    if (text.size() > privacy::kMaxTextFileBytes) {
        trace("saveInstalledGames() : the list is too long for its files; not written");
        return;
    }
    for (int dir : {DIR_APP, DIR_DOC, DIR_USER}) {
        if (dir != DIR_APP && !_externalWrite)
            continue;
        if (!privacy::writeTextFile(rootOf(dir), std::string(DIRECTORY) + "/" + FILE_NAME, text))
            trace("saveInstalledGames() : a file could not be written");
    }
    if (auto store = listStore()) {
        store->data()["list"] = text;
        (void)store->flush();
    }
    trace("saveInstalledGames() : Saved to String File");
}

void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(const std::string& currentKey,
                                                                       const std::string& appIds,
                                                                       const std::string& appKeys)
{
    if (!_enabledWrite || !_enabledRead)
        return;
    const auto ids = split(appIds);
    const auto keys = split(appKeys);
    std::vector<std::pair<std::string, std::string>> pairs;   // (key, package id)
    bool skipped = false;
    for (std::size_t i = 0; i < std::min(ids.size(), keys.size()); ++i) {
        if (isPackageId(ids[i]) && isPlainKey(keys[i]))
            pairs.emplace_back(keys[i], ids[i]);
        else
            skipped = true;
    }
    if (skipped || ids.size() != keys.size())
        trace("sibling probe: entries that are not a package id and a plain key were skipped");
    auto* plugins = rt::services().plugins;
    auto* app = plugins ? plugins->applicationServices.get() : nullptr;
    if (!app || !app->isSupported())
        return;
    const std::string path = app->externalFilesDir();
    const auto current = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == currentKey; });
    if (current == pairs.end())
        return;
    const auto endPos = path.find(current->second);
    trace("appDic current key :" + current->second + " endPos : " +
          (endPos == std::string::npos ? std::string("-1") : std::to_string(endPos)));
    if (endPos == std::string::npos)
        return;
    const std::string base = path.substr(0, endPos);
    for (const auto& [key, id] : pairs)
        if (app->externalFolderExists(base + id))
            add(key);
}

} // namespace com::ombrix
