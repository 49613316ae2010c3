#pragma once
// A player for tests: fake clock, a fresh data folder (removed afterwards), frame stepping,
// input by instance path or stage point, tree queries and captured log lines.
//
// Input and waits run through rt::headless::Driver, as --input does. They throw HarnessError
// when a target is missing or an until is not met, so a test fails with the reason; a test
// that expects a failure uses driver() and looks at the StepResult.
#include "runtime/core/Log.h"
#include "runtime/core/Settings.h"
#include "runtime/headless/Driver.h"
#include "runtime/player/Player.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
class FakeClock;
class Library;
class Stage;
} // namespace rt

namespace rt::testing {

class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HarnessOptions {
    Settings settings;
    std::optional<std::filesystem::path> assetsDir;   // Unset: the project's assets.
    bool loadLibrary = true;                          // Load <assets>/library/*.json.
    bool echoLog = false;                             // Also write captured lines to stderr.
    std::uint64_t randomSeed = 1;
    // A folder the caller owns, kept afterwards (a second harness on it is a second launch).
    // Unset: a fresh temporary folder, removed with the harness.
    std::optional<std::filesystem::path> dataDir;

    // For trees built in code: no library files are read.
    static HarnessOptions withoutLibrary()
    {
        HarnessOptions o;
        o.loadLibrary = false;
        return o;
    }
};

class Harness {
public:
    Harness();
    explicit Harness(HarnessOptions options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Player& player() { return *m_player; }
    Stage& stage();
    Library& library();
    FakeClock& clock();
    const LogCapture& log() const { return m_log; }
    LogCapture& log() { return m_log; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }
    headless::Driver& driver() { return m_driver; }

    // Puts an object on the stage as the root ("root" in paths is the stage's first child).
    DisplayObject* addRoot(std::shared_ptr<DisplayObject> root);
    // Makes the library class and adds it as the root; throws when the class is unknown.
    DisplayObject* createRoot(std::string_view className);

    // Runs frames; stops early if the app asks to exit.
    void step(int frames = 1);
    // Runs up to maxFrames frames until the predicate holds (tested before each frame and
    // after the last). Returns whether it held.
    bool stepUntil(const std::function<bool()>& predicate, int maxFrames);
    void untilLabel(std::string_view path, std::string_view label, int maxFrames = headless::kDefaultUntilMax);

    // Each runs one frame after its input (drag: one per press, move and release).
    void tap(const headless::Target& target);
    void tap(Point p) { tap(headless::Target(p)); }
    void press(const headless::Target& target);
    void press(Point p) { press(headless::Target(p)); }
    void move(const headless::Target& target);
    void move(Point p) { move(headless::Target(p)); }
    void release(const headless::Target& target);
    void release(Point p) { release(headless::Target(p)); }
    void drag(const headless::Target& from, const headless::Target& to, int moves = headless::kDefaultDragFrames);
    void key(unsigned keyCode);
    void key(std::string_view name);   // "back", "menu", "search", a code or a letter.
    void deactivate();
    // One accelerometer reading through the device, then one frame (needs an accelerometer).
    void accel(double x, double y, double z);
    void activate();

    // Null when the path matches nothing.
    DisplayObject* find(std::string_view path) const;
    template <typename T>
    T* findAs(std::string_view path) const { return dynamic_cast<T*>(find(path)); }
    std::string dumpTree() const;

private:
    void check(const headless::StepResult& result, std::string_view what);

    std::filesystem::path m_dataDir;   // Declared first: removed after the player is gone.
    struct DataDirRemover {
        const std::filesystem::path* dir;
        bool keep = false;
        ~DataDirRemover();
    } m_remover;
    LogCapture m_log;
    std::unique_ptr<Player> m_player;
    headless::Driver m_driver;
};

} // namespace rt::testing
