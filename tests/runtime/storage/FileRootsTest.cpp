/*
 * Checks that file access stays inside the three root folders, and that the default data folder
 * follows the environment. The path tests build a root full of symbolic links and compare what
 * resolve() gives for each path; the others go through the read, write and remove calls and look
 * at the disk directly. Refusal can come from the text of a path or from where its links lead, and
 * both kinds are covered.
 */
#include "runtime/core/Log.h"
#include "runtime/storage/DataDir.h"
#include "runtime/storage/FileRoots.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using rt::FileRoot;
using rt::testing_storage::readText;
using rt::testing_storage::TempDir;
using rt::testing_storage::writeText;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Root "user" with links: in -> ./inner, up -> .., out -> outside folder, dangling -> outside/none.
struct LinkedRoot {
    TempDir dir;
    rt::FileRoots files{dir.path() / "data"};
    fs::path root = files.rootPath(FileRoot::User);
    fs::path outside = dir.path() / "outside";

    LinkedRoot()
    {
        fs::create_directories(root / "inner");
        fs::create_directories(outside);
        fs::create_directory_symlink("inner", root / "in");
        fs::create_directory_symlink("..", root / "up");
        fs::create_directory_symlink(outside, root / "out");
        // The target does not exist. Writing through such a link would create the file outside the
        // root.
        fs::create_symlink(outside / "none", root / "dangling");
        fs::create_directory_symlink("out", root / "inner" / "chain");
        fs::create_symlink("/etc/passwd", root / "passwd");
    }
};

} // namespace

TEST(FileRoots, RootsAreFoldersUnderTheDataFolderMadeOnDemand)
{
    TempDir dir;
    rt::FileRoots files(dir.path());
    const struct { FileRoot root; const char* folder; } rows[] = {
        {FileRoot::AppStorage, "app-storage"},
        {FileRoot::Documents, "documents"},
        {FileRoot::User, "user"},
    };
    for (const auto& row : rows) {
        // Neither creating the FileRoots object nor resolving in another root may make this
        // folder; the first resolve() in this root does.
        EXPECT_FALSE(fs::exists(dir.path() / row.folder)) << row.folder;
        EXPECT_EQ(files.resolve(row.root, "a/b.txt"), dir.path() / row.folder / "a" / "b.txt");
        EXPECT_TRUE(fs::is_directory(dir.path() / row.folder)) << row.folder;
    }
}

TEST(FileRoots, EscapesAreRefused)
{
    LinkedRoot fx;
    // The explicit length keeps the text after the NUL. Built from the literal alone it would end
    // there and be the harmless name "a".
    const std::string withNul("a\0b", 3);
    // Text is checked first: a path that climbs above the root is refused even when it would come
    // back, as "a/b/../../../user/x" does. Then links are followed: one that stays inside, like
    // "in", is allowed, and the result keeps the link's name instead of its target. Two dots
    // inside a longer name are ordinary characters.
    const struct { std::string relative; std::optional<fs::path> resolved; } rows[] = {
        {"/etc/passwd", std::nullopt},
        {"//x", std::nullopt},
        {"..", std::nullopt},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/b/../../../user/x", std::nullopt},
        {withNul, std::nullopt},
        {"out", std::nullopt},
        {"out/x", std::nullopt},
        {"up/data/user/x", std::nullopt},
        {"dangling", std::nullopt},
        {"inner/chain/x", std::nullopt},
        {"in/chain", std::nullopt},
        {"passwd", std::nullopt},
        {"", fx.root},
        {".", fx.root},
        {"a/../b", fx.root / "b"},
        {"./a//b/", fx.root / "a" / "b"},
        {"in/x", fx.root / "in" / "x"},
        {"out/../x", fx.root / "x"},   // Lexically "x": never goes through the link.
        {"a..b/..c", fx.root / "a..b" / "..c"},
    };
    for (const auto& row : rows) {
        // The capture is new for each row but the FileRoots object is shared. "../x" and
        // "a/../../x" mean the same place, yet each row expects its own log line, so the once-only
        // rule goes by the path as asked.
        rt::LogCapture capture;
        EXPECT_EQ(fx.files.resolve(FileRoot::User, row.relative), row.resolved) << row.relative;
        EXPECT_EQ(fx.files.resolve(FileRoot::User, row.relative), row.resolved) << row.relative;
        // A refusal is logged once, however often it is asked.
        EXPECT_EQ(capture.count("[rt.files] user: refused path"), row.resolved ? 0 : 1)
            << row.relative;
    }
}

TEST(FileRoots, RefusedPathsAreNeverTouched)
{
    LinkedRoot fx;
    rt::LogCapture capture;
    EXPECT_FALSE(fx.files.writeBytes(FileRoot::User, "out/evil", bytesOf("x")));
    EXPECT_FALSE(fx.files.writeBytes(FileRoot::User, "dangling", bytesOf("x")));
    EXPECT_FALSE(fx.files.createDirectories(FileRoot::User, "out/made"));
    EXPECT_FALSE(fx.files.readBytes(FileRoot::User, "passwd"));
    EXPECT_FALSE(fx.files.exists(FileRoot::User, "passwd"));
    EXPECT_FALSE(fx.files.isWritable(FileRoot::User, "out"));
    // Written past FileRoots, so that the remove below has a real file to spare.
    writeText(fx.outside / "keep", "k");
    EXPECT_FALSE(fx.files.remove(FileRoot::User, "out/keep"));
    // The folder must hold this one file and nothing else: no "evil", no "made", and no "none"
    // created through the dangling link.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(fx.outside), {}),
              std::vector<fs::path>{fx.outside / "keep"});
}

TEST(FileRoots, ReadWriteExistsRemove)
{
    TempDir dir;
    rt::FileRoots files(dir.path());
    // Eight bytes with a NUL at the front and 0xFF at the end, to show that contents pass through
    // as raw data. The length is given because the NUL would otherwise end the text at once.
    const auto payload = bytesOf(std::string("\x00\x01photo\xff", 8));
    EXPECT_FALSE(files.readBytes(FileRoot::Documents, "shots/1.png"));

    rt::LogCapture capture;
    EXPECT_FALSE(files.writeBytes(FileRoot::Documents, "shots/1.png", payload));   // No folder yet.
    EXPECT_EQ(capture.count("cannot write"), 1);
    ASSERT_TRUE(files.createDirectories(FileRoot::Documents, "shots"));
    ASSERT_TRUE(files.writeBytes(FileRoot::Documents, "shots/1.png", payload));
    ASSERT_TRUE(files.writeBytes(FileRoot::Documents, "shots/1.png", payload));   // Replaces.
    EXPECT_TRUE(files.exists(FileRoot::Documents, "shots/1.png"));
    EXPECT_FALSE(files.exists(FileRoot::User, "shots/1.png"));
    EXPECT_EQ(files.readBytes(FileRoot::Documents, "shots/1.png"), payload);
    // Lists the folder after two writes: a temporary file left beside the target would show up
    // here.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir.path() / "documents" / "shots"), {}),
              std::vector<fs::path>{dir.path() / "documents" / "shots" / "1.png"});

    EXPECT_TRUE(files.isWritable(FileRoot::Documents));
    EXPECT_TRUE(files.isWritable(FileRoot::Documents, "shots/1.png"));
    // The parent folder does not exist, and writeBytes does not make folders, so a write there
    // could not succeed.
    EXPECT_FALSE(files.isWritable(FileRoot::Documents, "missing/x"));

    EXPECT_FALSE(files.remove(FileRoot::Documents, "shots"));   // Not empty.
    EXPECT_TRUE(files.remove(FileRoot::Documents, "shots/1.png"));
    EXPECT_FALSE(files.exists(FileRoot::Documents, "shots/1.png"));
    EXPECT_TRUE(files.remove(FileRoot::Documents, "shots"));
    // An empty path names the root itself. It must be kept even now that it is empty and could be
    // deleted like "shots" just before.
    EXPECT_FALSE(files.remove(FileRoot::Documents, ""));
    EXPECT_TRUE(fs::is_directory(dir.path() / "documents"));
}

TEST(DataDir, DefaultFollowsTheEnvironment)
{
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copies are taken because the setenv calls below may invalidate the pointers from getenv. An
    // empty optional stands for a variable that was not set, so the end of the test can unset it
    // again.
    const std::optional<std::string> savedXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    const std::optional<std::string> savedHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
    auto put = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    // XDG_DATA_HOME counts only when it holds an absolute path; unset, empty and relative values
    // fall back to the folder below HOME. With neither variable the result is a relative path.
    const struct { const char* xdg; const char* home; const char* expected; } rows[] = {
        {"/x/data", "/home/k", "/x/data/qelto-buns"},
        {nullptr, "/home/k", "/home/k/.local/share/qelto-buns"},
        {"", "/home/k", "/home/k/.local/share/qelto-buns"},
        {"relative", "/home/k", "/home/k/.local/share/qelto-buns"},
        {nullptr, nullptr, "qelto-buns"},
    };
    for (const auto& row : rows) {
        put("XDG_DATA_HOME", row.xdg);
        put("HOME", row.home);
        EXPECT_EQ(rt::defaultDataDir(), fs::path(row.expected)) << row.expected;
    }
    // A given folder is used as it is, with no subfolder added. Both variables are unset at this
    // point, after the last row, so the result cannot come from them.
    EXPECT_EQ(rt::dataDirOrDefault("/d"), fs::path("/d"));
    put("XDG_DATA_HOME", "/x");
    EXPECT_EQ(rt::dataDirOrDefault(""), fs::path("/x/qelto-buns"));
    put("XDG_DATA_HOME", savedXdg ? savedXdg->c_str() : nullptr);
    put("HOME", savedHome ? savedHome->c_str() : nullptr);
}
