#pragma once
// Reading and checking of the designer library's JSON files (the format is described in
// assets/README.md). Nothing here throws; problems are collected as "<json path>: <problem>".
#include "runtime/library/Symbol.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct BitmapDecl {
    std::string name;
    std::string file;                  // Relative to assets/images/; empty for a generated one.
    int width = 0, height = 0;         // Generated placeholder.
    std::uint32_t color = 0;           // Generated placeholder, RGB.
    std::string path;                  // JSON path, for messages.
};

// A name a file uses that may be defined in another file; checked once every file is read.
struct LibraryReference {
    enum class Kind { Symbol, Bitmap } kind = Kind::Symbol;
    std::string name;
    std::string path;                  // JSON path of the child that names it.
};

struct LibraryFile {
    std::string source;                // The file's name in messages.
    std::vector<SymbolData> symbols;
    std::vector<std::string> symbolPaths;   // JSON path of each symbol, same order.
    std::vector<BitmapDecl> bitmaps;
    std::vector<LibraryReference> references;
    std::vector<std::string> errors;   // "<path>: <problem>", or just the problem for the file.

    bool ok() const { return errors.empty(); }
};

// Parses one file and checks everything that needs no other file: types, frame ranges,
// labels, spans, keys, duplicate names within it.
LibraryFile parseLibraryJson(std::string_view text, std::string source);

// What is already loaded, for the checks across files.
struct LoadedLibrary {
    std::function<const SymbolData*(std::string_view)> symbol;
    std::function<bool(std::string_view)> isRegisteredClass;
    std::function<bool(std::string_view)> hasBitmap;
};

// Checks a batch of parsed files against each other and the loaded library: class and bitmap
// names defined twice, unknown symbols and bitmaps, symbols that contain themselves. Problems
// go to the file at fault; a file with problems drops out and the others are checked again
// without it, so nothing accepted refers to what was skipped.
void checkLibraryFiles(std::vector<LibraryFile>& files, const LoadedLibrary& loaded);

// "#RRGGBB" to 0xRRGGBB.
std::optional<std::uint32_t> parseColor(std::string_view text);

} // namespace rt
