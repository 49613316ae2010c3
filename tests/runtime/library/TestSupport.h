#pragma once
// Small fixtures of the library tests.
#include "runtime/core/Services.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace rt::testing_library {

// A fresh assets folder per test (library/ and images/ under it), removed at the end.
class TempAssets {
public:
    TempAssets()
    {
        static int s_counter = 0;
        m_path = std::filesystem::temp_directory_path()
            / ("qb-library-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter)) / "assets";
        std::filesystem::remove_all(m_path.parent_path());
        std::filesystem::create_directories(m_path / "library");
        std::filesystem::create_directories(m_path / "images");
    }
    ~TempAssets()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path.parent_path(), ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    void write(const std::string& relative, std::string_view bytes) const
    {
        const auto file = m_path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

private:
    std::filesystem::path m_path;
};

// Timeline children are made through services().library; this points it at a test's library.
class UseLibrary {
public:
    explicit UseLibrary(rt::Library& lib) : m_previous(rt::services().library) { rt::services().library = &lib; }
    ~UseLibrary() { rt::services().library = m_previous; }
    UseLibrary(const UseLibrary&) = delete;
    UseLibrary& operator=(const UseLibrary&) = delete;

private:
    rt::Library* m_previous;
};

} // namespace rt::testing_library
