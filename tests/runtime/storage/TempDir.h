/*
 * Gives file tests a private folder and whole-file text helpers, with the folder's life tied to a
 * TempDir object.
 */
#pragma once
// A fresh folder per test, removed with everything in it at the end.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace rt::testing_storage {

class TempDir {
public:
    TempDir()
    {
        // The process id keeps parallel test runs apart, the counter keeps folders within one run
        // apart.
        static int s_counter = 0;
        m_path = std::filesystem::temp_directory_path()
            / ("qb-storage-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
        // Process ids come round again, so leftovers under the same name are cleared first.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        // With an error code the removal reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline void writeText(const std::filesystem::path& file, std::string_view text)
{
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

inline std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace rt::testing_storage
