#pragma once
// The named local stores of the program, one file each under <dataDir>/stores/.
#include "runtime/storage/LocalStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class StoreManager {
public:
    explicit StoreManager(const std::filesystem::path& dataDir);
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    // Opens (loading its file) or returns the store of that name: the same object for the same
    // name for the life of the manager. A broken file is logged, moved aside to
    // <file>.broken and read as an empty record.
    std::shared_ptr<LocalStore> getLocal(std::string_view name);

    // Writes every store opened so far; true when all were written. Called at exit and on
    // deactivation.
    bool flushAll();

    const std::filesystem::path& folder() const { return m_folder; }

    // Makes the stores' folder and checks that files can be written there. When they cannot,
    // logs the one line "[rt.store] progress will not be saved: REASON" and keeps later
    // write failures quiet; answers whether the folder is writable.
    bool checkWritable();

    // The file name of a store: the name percent-encoded outside [A-Za-z0-9._-] (a leading
    // '.' too, so never "." or ".."), "%" for the empty name, long names shortened with a
    // hash, then ".json". Distinct names give distinct files; never a separator.
    static std::string fileNameFor(std::string_view name);

private:
    std::filesystem::path m_folder;
    std::map<std::string, std::shared_ptr<LocalStore>, std::less<>> m_stores;
    std::shared_ptr<bool> m_unwritableReported = std::make_shared<bool>(false);
};

} // namespace rt
