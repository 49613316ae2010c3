#include "runtime/library/Library.h"

#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/image/Codec.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/LibraryJson.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#ifndef QB_ASSETS_DIR
#define QB_ASSETS_DIR "assets"
#endif

namespace rt {
namespace {

namespace fs = std::filesystem;

// Problem lines logged per broken file; the rest are counted.
constexpr std::size_t kMaxLoggedProblems = 5;
constexpr std::uint32_t kMissingBitmapColor = 0xFFFF00FF;
constexpr int kMissingBitmapSide = 32;

std::optional<std::string> readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Logs a skipped file's problems and adds them, uncapped, to `error`.
void report(const LibraryFile& file, std::string* error)
{
    for (std::size_t i = 0; i < file.errors.size(); ++i) {
        const std::string line = file.source + ": " + file.errors[i];
        if (i < kMaxLoggedProblems)
            log("[rt.library] " + line);
        if (error)
            *error += (error->empty() ? "" : "\n") + line;
    }
    if (file.errors.size() > kMaxLoggedProblems)
        logf("[rt.library] {}: {} more problems; file skipped", file.source, file.errors.size() - kMaxLoggedProblems);
    else
        logf("[rt.library] {}: file skipped", file.source);
}

// Every child starts from a key on its first frame, and labels are in frame order.
void normalise(SymbolData& symbol)
{
    symbol.totalFrames = std::max(1, symbol.totalFrames);
    for (auto& child : symbol.children) {
        child.firstFrame = std::clamp(child.firstFrame, 1, symbol.totalFrames);
        child.lastFrame = std::clamp(child.lastFrame, child.firstFrame, symbol.totalFrames);
        if (child.keys.empty() || child.keys.front().frame > child.firstFrame) {
            KeyPlacement first = child.keys.empty() ? KeyPlacement{} : child.keys.front();
            first.frame = child.firstFrame;
            child.keys.insert(child.keys.begin(), first);
        }
    }
    std::stable_sort(symbol.labels.begin(), symbol.labels.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
}

// Pops the context pushed for one creation, also when a constructor throws.
struct ContextScope {
    explicit ContextScope(ConstructionContext context) { pushConstructionContext(std::move(context)); }
    ~ContextScope() { popConstructionContext(); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;
};

// Parses one file; an unreadable one comes back with that as its problem.
LibraryFile readLibraryFile(const fs::path& file, std::string source)
{
    if (auto text = readFile(file))
        return parseLibraryJson(*text, std::move(source));
    LibraryFile unreadable;
    unreadable.source = std::move(source);
    unreadable.errors.push_back("cannot read the file");
    return unreadable;
}

} // namespace

// The part of loading shared by loadAll, loadFile and loadText: checks across files, then
// keeps what passed and reports the rest.
bool Library::loadBatch(std::vector<LibraryFile>& files, std::string* error)
{
    LoadedLibrary loaded;
    loaded.symbol = [&](std::string_view name) -> const SymbolData* {
        auto it = m_symbols.find(name);
        return it == m_symbols.end() ? nullptr : it->second.get();
    };
    loaded.isRegisteredClass = [](std::string_view name) { return ClassRegistry::instance().has(name); };
    loaded.hasBitmap = [&](std::string_view name) { return m_bitmapFiles.count(name) > 0; };
    checkLibraryFiles(files, loaded);

    bool allLoaded = true;
    for (auto& file : files) {
        if (!file.ok()) {
            report(file, error);
            allLoaded = false;
            continue;
        }
        for (auto& decl : file.bitmaps) {
            m_bitmapFiles[decl.name] = decl.file;
            if (decl.file.empty())
                m_bitmaps[decl.name] =
                    std::make_shared<BitmapData>(decl.width, decl.height, false, 0xFF000000 | decl.color);
            else
                m_bitmaps.erase(decl.name);   // Decoded on first use.
        }
        for (auto& symbol : file.symbols)
            addSymbol(std::move(symbol));
    }
    return allLoaded;
}

Library::Library(std::filesystem::path assetsDir)
    : m_assetsDir(assetsDir.empty() ? fs::path(QB_ASSETS_DIR) : std::move(assetsDir))
{
}

bool Library::loadAll()
{
    const fs::path folder = m_assetsDir / "library";
    std::error_code ec;
    std::vector<fs::path> paths;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            paths.push_back(it->path());
    if (ec) {
        logf("[rt.library] cannot list {}: {}", folder.string(), ec.message());
        return false;
    }
    std::sort(paths.begin(), paths.end());   // Files load in name order, so messages are stable.

    // The folder's own name leads, so messages read "assets/library/shell.json".
    fs::path shown = m_assetsDir.lexically_normal();
    if (!shown.has_filename())
        shown = shown.parent_path();
    std::vector<LibraryFile> files;
    for (const auto& path : paths)
        files.push_back(readLibraryFile(path, (shown.filename() / "library" / path.filename()).generic_string()));
    return loadBatch(files, nullptr);
}

bool Library::loadFile(const std::filesystem::path& file, std::string* error)
{
    std::vector<LibraryFile> files;
    files.push_back(readLibraryFile(file, file.generic_string()));
    return loadBatch(files, error);
}

bool Library::loadText(std::string_view json, std::string_view sourceName, std::string* error)
{
    std::vector<LibraryFile> files;
    files.push_back(parseLibraryJson(json, std::string(sourceName)));
    return loadBatch(files, error);
}

void Library::addSymbol(SymbolData symbol)
{
    normalise(symbol);
    std::string name = symbol.className;
    m_symbols[std::move(name)] = std::make_shared<const SymbolData>(std::move(symbol));
}

SymbolPtr Library::symbol(std::string_view className) const
{
    auto it = m_symbols.find(className);
    return it == m_symbols.end() ? nullptr : it->second;
}

bool Library::exists(std::string_view className) const
{
    return m_symbols.count(className) > 0 || ClassRegistry::instance().has(className);
}

std::vector<std::string> Library::symbolNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, symbol] : m_symbols)
        names.push_back(name);
    return names;
}

std::shared_ptr<DisplayObject> Library::create(std::string_view className)
{
    return create(className, ConstructionContext{});
}

// 1. A registered class is made by its factory while the context (name, parent, span and the
//    symbol, if there is one) waits for the object's base constructor to take it.
// 2. A symbol with no class behind it becomes a plain MovieClip (also a "Sprite" symbol: one
//    frame, the same children).
// 3. The object carries the requested class name either way.
std::shared_ptr<DisplayObject> Library::create(std::string_view className, ConstructionContext context)
{
    const ClassRegistry::Factory* factory = ClassRegistry::instance().find(className);
    SymbolPtr data = symbol(className);
    if (!factory && !data) {
        logf("[rt.library] unknown class {}", className);
        return nullptr;
    }
    context.symbol = data;
    context.className = std::string(className);
    std::shared_ptr<DisplayObject> object;
    if (factory) {
        ContextScope scope(std::move(context));
        object = (*factory)();
        if (!object) {
            logf("[rt.library] class {} made no object", className);
            return nullptr;
        }
    } else {
        std::shared_ptr<MovieClip> clip;
        {
            ContextScope scope(std::move(context));
            clip = std::make_shared<MovieClip>();
        }
        clip->afterCreate();   // As rt::makeSymbol: after the context is gone.
        object = std::move(clip);
    }
    object->setClassName(std::string(className));
    return object;
}

std::shared_ptr<BitmapData> Library::bitmap(std::string_view className)
{
    if (auto it = m_bitmaps.find(className); it != m_bitmaps.end())
        return it->second;
    // Whatever is made here is cached, so each problem is logged once.
    std::shared_ptr<BitmapData> result;
    if (auto declared = m_bitmapFiles.find(className); declared == m_bitmapFiles.end()) {
        logf("[rt.library] unknown bitmap \"{}\"", className);
    } else {
        const fs::path file = m_assetsDir / "images" / declared->second;
        const auto bytes = readFile(file);
        if (!bytes) {
            logf("[rt.library] bitmap \"{}\": cannot read {}", className, file.string());
        } else {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
            DecodeResult decoded = decodeImage(std::span<const std::uint8_t>(data, bytes->size()));
            if (decoded.pixels)
                result = std::make_shared<BitmapData>(std::move(*decoded.pixels), true);
            else
                logf("[rt.library] bitmap \"{}\": {}: {}", className, file.string(), decoded.error);
        }
    }
    if (!result)
        result = std::make_shared<BitmapData>(kMissingBitmapSide, kMissingBitmapSide, false, kMissingBitmapColor);
    m_bitmaps.emplace(std::string(className), result);
    return result;
}

} // namespace rt
