#pragma once
// One named local key-value store: a record kept in memory, written to its file on flush().
// A file that is not a regular file, is too large or cannot be parsed is moved aside to
// <file>.broken and the store starts empty.
#include "runtime/storage/Value.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace rt {

class StoreManager;

class LocalStore {
public:
    // A store file larger than this is set aside unread.
    static constexpr std::size_t kMaxStoreBytes = 4u << 20;

    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    const std::string& name() const { return m_name; }
    const std::filesystem::path& filePath() const { return m_file; }

    // The stored record; edits are kept in memory until the next flush().
    Value& data() { return m_data; }
    const Value& data() const { return m_data; }

    // Writes the record atomically. Returns false when it cannot (the old file stays), also
    // when data() was replaced by something that is not a record; a failure is logged, except
    // when the folder was already reported unwritable at start.
    bool flush();

    // Empties the record and deletes the file. Logs and returns false if the file stays.
    bool clear();

private:
    friend class StoreManager;
    LocalStore(std::string name, std::filesystem::path file);
    void load();

    std::string m_name;
    std::filesystem::path m_file;
    Value m_data = Value::object();
    std::shared_ptr<const bool> m_folderReported;
};

} // namespace rt
