#pragma once
// The desktop's save dialog: saves at once, without asking, into the user's pictures folder,
// never over an existing file, and logs where.
//
// Folder: setting "saveDialog.dir"; else $XDG_PICTURES_DIR; else XDG_PICTURES_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs); else ~/Pictures. It is made
// when missing. Setting "saveDialog.answer" = "cancel" plays a player who cancels.
#include "runtime/device/Environment.h"
#include "runtime/plugins/SaveDialog.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace rt {

class Settings;

class DesktopSaveDialog final : public SaveDialog {
public:
    explicit DesktopSaveDialog(const Settings& settings, const Environment& env = systemEnvironment());

    void offer(std::vector<std::uint8_t> bytes, std::string proposedName,
               std::function<void(SaveResult)> done) override;

    const std::filesystem::path& folder() const { return m_folder; }

    // The user's pictures folder from the environment (as above, without the setting).
    static std::filesystem::path picturesFolder(const Environment& env);
    // A plain file name: the part after the last "/" or "\", without control characters,
    // leading dots, or blanks and dots at either end, at most 200 bytes (the extension
    // kept); fallback when nothing is left.
    static std::string sanitiseFileName(std::string_view proposed, std::string_view fallback = "picture");
    // Writes bytes to folder/name, or to the first free "stem (2).ext", "stem (3).ext"...;
    // never replaces a file. The path written, or nullopt (logged).
    static std::optional<std::filesystem::path> saveNew(const std::filesystem::path& folder, const std::string& name,
                                                        std::span<const std::uint8_t> bytes);

private:
    std::filesystem::path m_folder;
    bool m_cancel = false;
};

} // namespace rt
