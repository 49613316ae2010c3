#pragma once
// The --headless run: frames or an input script, screenshots at given frames, a tree dump at
// the end. Exit codes: 0 done (or the app's own exit code when it asked to exit), 1 a fatal
// error, 2 a bad argument or input file, 3 an expectation not met (an until, a target that
// was not there, a screenshot frame never reached).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class Player;
}

namespace rt::headless {

constexpr int kExitOk = 0;
constexpr int kExitFatal = 1;
constexpr int kExitUsage = 2;
constexpr int kExitUnmet = 3;

struct Screenshot {
    std::filesystem::path file;
    std::int64_t frame = 0;   // Taken after this frame has run; 0 is before the first.
};

struct HeadlessArgs {
    std::optional<int> frames;          // Frames to run (default 1); with an input script, the
                                        // frame the run goes on to after the last step.
    std::filesystem::path input;        // An input script; the run ends after its last step.
    std::optional<std::string> dumpTree;   // A file, or "-" for standard output.
    std::vector<Screenshot> screenshots;
};

// Runs on a player whose root is already on the stage. Messages go to the log.
int run(Player& player, const HeadlessArgs& args);

} // namespace rt::headless
