#pragma once
// The game keys of the maker's games installed on this device, so the promotion server can
// leave them out of its offers. Kept in the app-group store where that is enabled, otherwise
// in three text files (app storage, and documents and home folders when they can be written)
// and the local store "corvanta/installedList" (key `list`). Reads and writes follow the
// consent rights: writing needs createPersonalisedAds, reading selectPersonalisedAds.
#include <string>
#include <vector>

namespace com::ombrix {

class StorageInstalledGames {
public:
    static constexpr const char* FILE_NAME = "installedGames.str";
    static constexpr const char* FILE_NAME_APP_GROUP = "installedGames";
    static constexpr int DIR_APP = 0, DIR_DOC = 1, DIR_USER = 2;
    static constexpr const char* DIRECTORY = "corvanta/installedList";   // STORAGE_DIRECTORY + "/installedList"

    // Rights, the external folders, the stored list, then this game's key.
    explicit StorageInstalledGames(const std::string& gameKey = {});

    void loadStorageRights();
    bool enabledWrite() const { return _enabledWrite; }
    bool enabledRead() const { return _enabledRead; }
    bool enabledAppGroup() const { return _enabledAppGroup; }
    bool externalWrite() const { return _externalWrite; }

    // The keys joined by "," ("" when empty).
    std::string istalledGames() const;
    const std::vector<std::string>& keys() const { return _istalledGames; }

    // Adds the key of every sibling app whose external files folder exists (both rights
    // needed). Package ids must be dotted identifiers and keys plain; others are skipped.
    void retrieveInstalledGamesFromExternalFilesDir(const std::string& currentKey, const std::string& appIds,
                                                    const std::string& appKeys);
    void installedGamesRemoveThis(const std::string& gameKey);

private:
    bool supportExternalWrite();
    void loadInstalledGames();
    void addFrom(const std::string& text);
    void add(const std::string& key);
    void saveInstalledGames();

    bool _enabledWrite = false, _enabledRead = false, _enabledAppGroup = false, _externalWrite = false;
    std::vector<std::string> _istalledGames;
};

} // namespace com::ombrix
