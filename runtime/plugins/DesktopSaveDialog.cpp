/*
 * Handles a save request without asking the user, by writing the bytes to a new file in a folder
 * settled at construction. offer() cleans the proposed name, creates the folder and has saveNew()
 * find a free name; the result reaches the callback through a zero-delay timer. A setting can turn
 * every offer into a cancellation, which happens before the disk is touched.
 */
#include "runtime/plugins/DesktopSaveDialog.h"

#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Settings.h"
#include "runtime/storage/DataDir.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace rt {
namespace {

constexpr std::size_t kMaxNameBytes = 200;

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::optional<std::filesystem::path> absoluteVar(const Environment& env, std::string_view name)
{
    auto value = env(name);
    if (!value || value->empty())
        return std::nullopt;
    std::filesystem::path p(*value);
    // A relative path would depend on the working directory, so it counts as unset.
    if (!p.is_absolute())
        return std::nullopt;
    return p;
}

// XDG_PICTURES_DIR="$HOME/Pictures" in a user-dirs.dirs file; nullopt when absent or unusable.
std::optional<std::filesystem::path> picturesFromUserDirs(const std::filesystem::path& file, const std::string& home)
{
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::string line;
    while (std::getline(in, line)) {
        std::string_view s = line;
        while (!s.empty() && isBlank(s.front()))
            s.remove_prefix(1);
        // Skips other keys and also lines commented out with '#'.
        if (!s.starts_with(kKey))
            continue;
        s.remove_prefix(kKey.size());
        // Trailing blanks and the carriage return go first, or the closing quote would not be the
        // last character in the test below.
        while (!s.empty() && (isBlank(s.back()) || s.back() == '\r'))
            s.remove_suffix(1);
        // The size check keeps a single quote character from serving as both ends.
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
            s = s.substr(1, s.size() - 2);
        std::string value;
        for (std::string_view prefix : {"$HOME", "${HOME}"}) {
            // The prefix must be followed by a slash or the end, so "$HOMEWORK/x" is not expanded.
            // With home "/home/u", "$HOME/Pictures" becomes "/home/u/Pictures".
            if (s.starts_with(prefix) && (s.size() == prefix.size() || s[prefix.size()] == '/')) {
                // Without a home the entry cannot be resolved, and picturesFolder() goes on to its
                // next choice.
                if (home.empty())
                    return std::nullopt;
                value = home + std::string(s.substr(prefix.size()));
                break;
            }
        }
        if (value.empty())
            value = std::string(s);
        std::filesystem::path p(value);
        if (p.is_absolute())
            return p;
        logf("[rt.save] {}: XDG_PICTURES_DIR is not an absolute path; ignored", file.string());
        // The first matching line decides; later ones are not read, even when this one is
        // unusable.
        return std::nullopt;
    }
    return std::nullopt;
}

std::string fallbackNameFor(const std::vector<std::uint8_t>& bytes)
{
    // Each size test comes before the indexing, so short or empty input falls through to the plain
    // name.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return "picture.jpg";
    if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G')
        return "picture.png";
    return "picture";
}

// Cuts s to at most n bytes without splitting a UTF-8 sequence.
std::string cutUtf8(std::string s, std::size_t n)
{
    if (s.size() <= n)
        return s;
    // s[n] is the first byte to be dropped. While it is a continuation byte the cut lies inside a
    // sequence, so it moves back to the lead byte, which is dropped too. For the bytes 61 C3 A9
    // and n = 2, s[2] is A9, so n becomes 1 and only 61 stays.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    s.resize(n);
    return s;
}

void answer(std::function<void(SaveResult)> done, SaveResult result)
{
    if (!done)
        return;
    // The timer keeps the callback from running inside offer(), so callers need not expect
    // re-entry.
    setTimeout([done = std::move(done), result] { done(result); }, 0);
}

} // namespace

DesktopSaveDialog::DesktopSaveDialog(const Settings& settings, const Environment& env)
{
    const std::string configured = settings.getString("saveDialog.dir");
    // A configured folder is used as given, without the absolute-path test that the environment
    // variables go through.
    m_folder = configured.empty() ? picturesFolder(env) : std::filesystem::path(configured);
    m_cancel = settings.getString("saveDialog.answer") == "cancel";
}

std::filesystem::path DesktopSaveDialog::picturesFolder(const Environment& env)
{
    // The choices run from most to least specific: the variable itself, the user-dirs file,
    // Pictures under home, then the data directory.
    if (auto direct = absoluteVar(env, "XDG_PICTURES_DIR"))
        return *direct;
    const auto home = absoluteVar(env, "HOME");
    const std::string homeText = home ? home->string() : std::string();
    // This works without HOME as well; the file can then still name an absolute path, though not
    // one based on $HOME.
    std::optional<std::filesystem::path> config = absoluteVar(env, "XDG_CONFIG_HOME");
    if (!config && home)
        config = *home / ".config";
    if (config)
        if (auto fromFile = picturesFromUserDirs(*config / "user-dirs.dirs", homeText))
            return *fromFile;
    if (home)
        return *home / "Pictures";
    return dataDirOrDefault("") / "pictures";
}

std::string DesktopSaveDialog::sanitiseFileName(std::string_view proposed, std::string_view fallback)
{
    // Only the part after the last separator of either kind stays, so "../../a.png" and
    // "C:\pics\a.png" both become "a.png" and cannot lead out of the folder.
    if (auto slash = proposed.find_last_of("/\\"); slash != std::string_view::npos)
        proposed.remove_prefix(slash + 1);
    std::string name;
    for (char ch : proposed) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be dropped as
        // control characters without this cast.
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 0x20 && u != 0x7F)
            name += ch;
    }
    std::size_t begin = 0;
    // Leading dots go so that the file is not hidden; a name such as ".." ends up empty and takes
    // the fallback.
    while (begin < name.size() && (name[begin] == '.' || isBlank(name[begin])))
        ++begin;
    std::size_t end = name.size();
    while (end > begin && (name[end - 1] == '.' || isBlank(name[end - 1])))
        --end;
    name = name.substr(begin, end - begin);
    if (name.empty())
        return std::string(fallback);
    if (name.size() > kMaxNameBytes) {
        const auto dot = name.find_last_of('.');
        // An ending of up to 16 bytes, dot included, survives the cut: 300 bytes plus ".png"
        // become 196 bytes plus ".png", 200 in all. A longer ending is treated as part of the name
        // and cut with it.
        const bool keepExtension = dot != std::string::npos && dot > 0 && name.size() - dot <= 16;
        const std::string extension = keepExtension ? name.substr(dot) : std::string();
        std::string stem = keepExtension ? name.substr(0, dot) : name;
        name = cutUtf8(std::move(stem), kMaxNameBytes - extension.size()) + extension;
    }
    return name;
}

std::optional<std::filesystem::path> DesktopSaveDialog::saveNew(const std::filesystem::path& folder,
                                                                const std::string& name,
                                                                std::span<const std::uint8_t> bytes)
{
    const auto dot = name.find_last_of('.');
    // A dot at the very start does not begin an extension, so the stem is never empty for such a
    // name.
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    // The number goes before the last extension: "a.png", then "a (2).png", up to "a (9999).png".
    for (int n = 1; n <= 9999; ++n) {
        const auto path = folder / (n == 1 ? name : stem + " (" + std::to_string(n) + ")" + extension);
        // "x": fails when the file exists, so no file is ever replaced, even by a race.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (!file) {
            // Only a taken name is worth another try; other errors, such as a folder without write
            // permission, end the search.
            if (errno == EEXIST)
                continue;
            logf("[rt.save] cannot create {}: {}", path.string(), std::strerror(errno));
            return std::nullopt;
        }
        // An empty span may have a null data pointer, so fwrite is skipped and an empty file
        // counts as written.
        const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // Buffered bytes may reach the disk only on closing, so a full disk can show up here
        // first. The file is closed even when the write failed.
        const bool closed = std::fclose(file) == 0;
        if (written && closed)
            return path;
        logf("[rt.save] cannot write {}", path.string());
        std::error_code ec;
        // Takes away the partial file; an error here is ignored, as the save is reported as failed
        // anyway.
        std::filesystem::remove(path, ec);
        return std::nullopt;
    }
    logf("[rt.save] no free file name for {} in {}", name, folder.string());
    return std::nullopt;
}

void DesktopSaveDialog::offer(std::vector<std::uint8_t> bytes, std::string proposedName,
                              std::function<void(SaveResult)> done)
{
    const std::string name = sanitiseFileName(proposedName, fallbackNameFor(bytes));
    if (m_cancel) {
        logf("[rt.save] save of {} cancelled (saveDialog.answer)", name);
        answer(std::move(done), SaveResult::Cancelled);
        return;
    }
    std::error_code ec;
    // A folder that already exists is no error, so this can run on each offer.
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        logf("[rt.save] cannot make folder {}: {}", m_folder.string(), ec.message());
        answer(std::move(done), SaveResult::Failed);
        return;
    }
    auto path = saveNew(m_folder, name, bytes);
    if (path)
        logf("[rt.save] saved {} ({} bytes)", path->string(), bytes.size());
    answer(std::move(done), path ? SaveResult::Saved : SaveResult::Failed);
}

} // namespace rt
