// qelto-buns: the game in a desktop window, or --headless for scripted runs.
#include "runtime/backend/SdlWindow.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/headless/CommandLine.h"
#include "runtime/headless/Headless.h"
#include "runtime/library/Library.h"
#include "runtime/player/Player.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Whether the assets folder holds at least one library file.
bool hasLibraryFiles(const std::filesystem::path& assetsDir)
{
    // A missing or unreadable library folder is not an exception here: ec is set, the loop body
    // never runs and the answer is false. The search stops at the first regular .json file, and
    // the file's contents are not looked at.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(assetsDir / "library", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            return true;
    return false;
}

// Returns the process exit code. A bad settings file or an unknown --root class gives kExitUsage;
// no window, no assets or no root clip gives kExitFatal. Exceptions are not caught here but pass
// up to main().
int start(const rt::headless::CommandLine& line)
{
    rt::Settings settings;
    if (!line.settingsFile.empty() && !settings.loadFile(line.settingsFile.string())) {
        std::fprintf(stderr, "qelto-buns: cannot use the settings file %s (see above)\n", line.settingsFile.string().c_str());
        return rt::headless::kExitUsage;
    }

    // Only a default, so a title from the settings file wins. It has to be set before the settings
    // are moved into the options, because the window is opened from there.
    if (!settings.has("window.title"))
        settings.set("window.title", "Qelto Buns");

    rt::PlayerOptions options;
    // From here on the local settings are moved from; read options.settings instead.
    options.settings = std::move(settings);
    options.assetsDir = line.assetsDir;
    options.dataDir = line.dataDir;
    options.headless = line.headless;
    options.fakeClock = line.headless;
    // Headless runs replay the same draws for scripts and tests; a player gets new ones each launch.
    if (!line.headless)
        options.randomSeed = std::random_device{}();

    // The window comes first so that a missing display is reported before anything loads.
    std::unique_ptr<rt::SdlWindow> window;
    if (!line.headless) {
        std::string error;
        // Reads options.settings, so this must stay above the line that moves the options into the
        // player.
        window = rt::SdlWindow::open(options.settings, &error);
        if (!window) {
            std::fprintf(stderr, "qelto-buns: cannot open a window: %s\n"
                                 "Run with --headless to play without a display.\n", error.c_str());
            return rt::headless::kExitFatal;
        }
    }

    // Takes the options over, so nothing below may read them. The player is declared after the
    // window and is therefore destroyed before it.
    rt::Player player(std::move(options));
    // Asks the library for its folder rather than using line.assetsDir, so the check and the
    // message name the folder the library itself works with.
    if (!hasLibraryFiles(player.library().assetsDir())) {
        std::fprintf(stderr, "qelto-buns: no game assets in %s (expected library/*.json there)\n",
                     player.library().assetsDir().string().c_str());
        return rt::headless::kExitFatal;
    }
    player.library().loadAll();
    // The class asked for, else the game's "Main" when it is there, else the runtime's own demo.
    std::string rootClass = line.rootClass;
    // "RtDemo" is chosen without an exists() check; if it can't be built, the null test after
    // create() reports it. A class given with --root is checked at once, and a wrong name counts
    // as a usage error.
    if (rootClass.empty())
        rootClass = player.library().exists("Main") ? "Main" : "RtDemo";
    else if (!player.library().exists(rootClass)) {
        std::fprintf(stderr, "qelto-buns: --root: no library class \"%s\"\n", rootClass.c_str());
        return rt::headless::kExitUsage;
    }
    auto root = player.library().create(rootClass);
    if (!root) {
        std::fprintf(stderr, "qelto-buns: cannot create the root clip %s\n", rootClass.c_str());
        return rt::headless::kExitFatal;
    }
    player.stage().addChild(std::move(root));

    // The window pointer is null in headless runs, so it may be dereferenced in the windowed
    // branch only.
    const int code = line.headless ? rt::headless::run(player, line.run) : rt::runWindowed(player, *window);
    // Runs while the player is still alive, with the exit code kept aside until it is done.
    player.finishBackground();
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    // Skips argv[0], the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = rt::headless::parseCommandLine(args, &error);
    if (!line) {
        std::fprintf(stderr, "qelto-buns: %s\n%s", error.c_str(), rt::headless::usage().c_str());
        return rt::headless::kExitUsage;
    }
    // Help that was asked for goes to stdout with code 0, while the usage text after a bad command
    // line goes to stderr with kExitUsage.
    if (line->help) {
        std::fputs(rt::headless::usage().c_str(), stdout);
        return 0;
    }
    try {
        return start(*line);
    } catch (const std::exception& e) {
        // Both handlers only print, then fall through to the kExitFatal at the end.
        std::fprintf(stderr, "qelto-buns: fatal: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "qelto-buns: fatal: unknown exception\n");
    }
    return rt::headless::kExitFatal;
}
