/*
 * Maps a root and a relative path to a real path below the data folder, and does the file
 * operations there. Each operation first calls resolve(), which refuses paths that would leave the
 * root, and gives up if it returns nothing. Refusals and most failures are logged here, so callers
 * get only an empty optional or false. Reading and writing of contents is left to the AtomicFile
 * functions.
 */
#include "runtime/storage/FileRoots.h"

#include "runtime/core/Log.h"
#include "runtime/storage/AtomicFile.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace rt {
namespace {

namespace fs = std::filesystem;

const char* rootName(FileRoot root)
{
    switch (root) {
    case FileRoot::AppStorage: return "app-storage";
    case FileRoot::Documents: return "documents";
    case FileRoot::User: return "user";
    }
    // Reached only by a value outside the enumerators, which is treated as User.
    return "user";
}

// Both paths canonical: inside means every component of folder starts path.
bool isInside(const fs::path& path, const fs::path& folder)
{
    // Compares whole components, not characters: "/data/user2" is not inside "/data/user", though
    // a string prefix test would say so.
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    // A trailing empty component ("dir/") of folder does not count.
    return f == folder.end() || (std::next(f) == folder.end() && f->empty());
}

// Shows a NUL as the two characters \0, so a refused path can be logged in full.
std::string printable(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out;
}

} // namespace

FileRoots::FileRoots(const fs::path& dataDir) : m_dataDir(dataDir) {}

fs::path FileRoots::rootPath(FileRoot root) const { return m_dataDir / rootName(root); }

std::optional<fs::path> FileRoots::resolve(FileRoot root, std::string_view relative) const
{
    // 1. Refuse what can be told from the text: NUL, absolute, ".." above the root.
    // 2. Normalise lexically, so the returned path never goes through "..".
    // 3. Follow each existing symbolic link on the way; each must end inside the root.
    const fs::path base = rootPath(root);
    // The log key joins root folder, path and reason, so the same path refused for another reason
    // or under another root has its own key.
    auto refuse = [&](std::string_view why) -> std::optional<fs::path> {
        std::string shown = printable(relative);
        logOnce(fmt::format("rt.files\n{}\n{}\n{}", base.string(), shown, why),
                fmt::format("[rt.files] {}: refused path \"{}\": {}", rootName(root), shown, why));
        return std::nullopt;
    };
    if (relative.find('\0') != std::string_view::npos)
        return refuse("NUL byte");
    if (!relative.empty() && relative.front() == '/')
        return refuse("absolute path");

    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The <= lets an empty path or a trailing slash yield one last empty part, which is dropped.
    // "a/./b//../c" leaves the parts a and c.
    while (start <= relative.size()) {
        auto slash = relative.find('/', start);
        auto part = relative.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part == "..") {
            // Checked at each step, not on the end result: "a/../../b" is refused at its second
            // "..", when no parts are left to drop.
            if (parts.empty())
                return refuse("leaves the root");
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }

    std::error_code ec;
    // Even a read creates the root folder once its path passes the text checks. An error here is
    // not acted on, as the next call sets ec anew.
    fs::create_directories(base, ec);
    // Link targets are compared in canonical form, so the base must be too; otherwise a data
    // folder reached through a link would make inner links look like outside ones.
    fs::path canonicalBase = fs::weakly_canonical(base, ec);
    if (ec)
        canonicalBase = base;

    // Built on base, not canonicalBase, so that remove() can recognise the root by comparing with
    // rootPath().
    fs::path path = base;
    bool existing = true;
    for (auto part : parts) {
        path /= part;
        if (!existing)
            continue;
        // symlink_status() looks at the link itself, so a dangling link counts as existing and is
        // then refused when canonical() fails on it.
        auto status = fs::symlink_status(path, ec);
        if (ec || !fs::exists(status)) {
            existing = false;   // Nothing below a missing step exists either.
            continue;
        }
        if (fs::is_symlink(status)) {
            auto target = fs::canonical(path, ec);
            if (ec)
                return refuse("symbolic link that cannot be followed");
            if (!isInside(target, canonicalBase))
                return refuse("symbolic link leading out of the root");
        }
    }
    return path;
}

std::optional<std::vector<std::uint8_t>> FileRoots::readBytes(FileRoot root,
                                                              std::string_view relative) const
{
    auto path = resolve(root, relative);
    if (!path)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    auto ec = readWholeFile(*path, bytes);
    // A missing file is an ordinary outcome and is not logged; other read errors are.
    if (ec == std::errc::no_such_file_or_directory)
        return std::nullopt;
    if (ec) {
        logf("[rt.files] {}: cannot read ({})", path->string(), ec.message());
        return std::nullopt;
    }
    return bytes;
}

bool FileRoots::writeBytes(FileRoot root, std::string_view relative,
                           std::span<const std::uint8_t> bytes)
{
    auto path = resolve(root, relative);
    if (!path)
        return false;
    // Missing parent folders are not made here, so callers need createDirectories() first for a
    // path in a new subfolder.
    if (auto ec = writeFileAtomically(*path, bytes)) {
        logf("[rt.files] {}: cannot write ({})", path->string(), ec.message());
        return false;
    }
    return true;
}

bool FileRoots::exists(FileRoot root, std::string_view relative) const
{
    auto path = resolve(root, relative);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool FileRoots::createDirectories(FileRoot root, std::string_view relative)
{
    auto path = resolve(root, relative);
    if (!path)
        return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // The second test catches a path that is not a folder although no error was set, which is the
    // case the fallback message describes.
    if (ec || !fs::is_directory(*path, ec)) {
        logf("[rt.files] {}: cannot create folder ({})", path->string(),
             ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

bool FileRoots::remove(FileRoot root, std::string_view relative)
{
    auto path = resolve(root, relative);
    if (!path)
        return false;
    // An empty path, "." and "a/.." all resolve to the root itself, which must stay.
    if (*path == rootPath(root)) {
        logf("[rt.files] {}: refused to remove the root", rootName(root));
        return false;
    }
    std::error_code ec;
    // Removing something that does not exist sets no error and so returns true, while a folder
    // that still has entries is an error. A symbolic link is removed itself, not its target.
    fs::remove(*path, ec);
    if (ec) {
        logf("[rt.files] {}: cannot remove ({})", path->string(), ec.message());
        return false;
    }
    return true;
}

bool FileRoots::isWritable(FileRoot root, std::string_view relative) const
{
    auto path = resolve(root, relative);
    if (!path)
        return false;
    std::error_code ec;
    // For a file or a path not yet there, the question is whether its parent folder takes new
    // files; if that folder is missing too, the probe fails and the answer is false.
    auto folder = fs::is_directory(*path, ec) ? *path : path->parent_path();
    return !probeWritable(folder);
}

} // namespace rt
