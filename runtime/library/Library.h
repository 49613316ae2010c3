#pragma once
// The designer library: symbols loaded from assets/library/*.json, bitmaps and sounds by
// class name, and creation of instances through the class registry.
#include "runtime/library/Symbol.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class DisplayObject;
class DisplayObjectContainer;
class BitmapData;
struct ConstructionContext;
struct LibraryFile;

class Library {
public:
    explicit Library(std::filesystem::path assetsDir = {});

    // Loads every *.json in <assetsDir>/library. Each broken file is logged (file and path in
    // it) and skipped; returns false if any was.
    bool loadAll();
    // Loads one file or one JSON text; errors are logged and returned.
    bool loadFile(const std::filesystem::path& file, std::string* error = nullptr);
    bool loadText(std::string_view json, std::string_view sourceName, std::string* error = nullptr);
    void addSymbol(SymbolData symbol);

    SymbolPtr symbol(std::string_view className) const;
    // A class is known when a symbol or a registered C++ class has the name.
    bool exists(std::string_view className) const;

    // Makes an instance: the registered C++ class with the symbol's data, else a plain clip
    // with the data. Unknown names are logged and give null.
    std::shared_ptr<DisplayObject> create(std::string_view className);
    std::shared_ptr<DisplayObject> create(std::string_view className, ConstructionContext context);
    template <typename T>
    std::shared_ptr<T> createAs(std::string_view className) { return std::dynamic_pointer_cast<T>(create(className)); }

    // Library bitmaps by class name, as declared in a library file (an image file or a
    // generated placeholder); unknown names give a logged magenta placeholder.
    std::shared_ptr<BitmapData> bitmap(std::string_view className);

    const std::filesystem::path& assetsDir() const { return m_assetsDir; }
    std::vector<std::string> symbolNames() const;

private:
    bool loadBatch(std::vector<LibraryFile>& files, std::string* error);

    std::filesystem::path m_assetsDir;
    std::map<std::string, SymbolPtr, std::less<>> m_symbols;
    std::map<std::string, std::shared_ptr<BitmapData>, std::less<>> m_bitmaps;
    std::map<std::string, std::string, std::less<>> m_bitmapFiles;   // Declared bitmaps: name -> file.
};

} // namespace rt
