#pragma once
// One named local key-value store: a record kept in memory, written to its file on flush().
#include "runtime/storage/Value.h"

#include <filesystem>
#include <string>

namespace rt {

class StoreManager;

class LocalStore {
public:
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    const std::string& name() const { return m_name; }
    const std::filesystem::path& filePath() const { return m_file; }

    // The stored record; edits are kept in memory until the next flush().
    Value& data() { return m_data; }
    const Value& data() const { return m_data; }

    // Writes the record atomically. Logs and returns false when it cannot (the old file stays),
    // also when data() was replaced by something that is not a record.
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
};

} // namespace rt
