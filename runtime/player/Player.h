#pragma once
// Owns the stage, the clock, the scheduler and the services, and runs the frame loop:
// 1. queued input (pointer, keys, life cycle) is dispatched;
// 2. due timers fire; background work, network and loader completions are delivered;
// 3. tweens advance;
// 4. ENTER_FRAME to every listener, on or off the stage;
// 5. playing timelines advance one frame and build their new children;
// 6. frame scripts run;
// 7. EXIT_FRAME; the frame is handed to the frame sink (a window or a screenshot).
#include "runtime/core/Clock.h"
#include "runtime/core/Random.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Settings.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Stage;
class Library;
class StoreManager;
class FileRoots;
class Mixer;
class HttpClient;
class UrlOpener;
class TweenEngine;
class Device;
class SaveDialog;
struct Plugins;
class DisplayObject;

enum class PointerKind { Press, Move, Release };
enum class Lifecycle { Activate, Deactivate, Exiting };

struct PlayerOptions {
    Settings settings;
    std::filesystem::path assetsDir;    // Empty: the built-in assets folder.
    std::filesystem::path dataDir;      // Empty: settings "dataDir" or the default data folder.
    // Headless: a silent mixer, a URL opener that only records, pictures saved under the data
    // folder.
    bool headless = true;
    bool fakeClock = true;              // Each frame advances the clock by one frame interval.
    std::uint64_t randomSeed = 1;
};

class Player {
public:
    explicit Player(PlayerOptions options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    Stage& stage() { return *m_stage; }
    Library& library() { return *m_library; }
    Settings& settings() { return m_options.settings; }
    Scheduler& scheduler() { return *m_scheduler; }
    const Clock& clock() const { return *m_clock; }
    FakeClock* fakeClock() { return m_fakeClock; }
    StoreManager& stores() { return *m_stores; }
    FileRoots& files() { return *m_files; }
    Mixer& mixer() { return *m_mixer; }
    HttpClient& http() { return *m_http; }
    TweenEngine& tweens() { return *m_tweens; }
    Device& device() { return *m_device; }
    SaveDialog& saveDialog() { return *m_saveDialog; }
    UrlOpener& urlOpener() { return *m_urlOpener; }
    Random& random() { return m_random; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }

    // Services that other parts of the runtime install (network, tweens, plug-ins...).
    void setMixer(std::unique_ptr<Mixer> mixer);
    // Called once a frame in step 2 (network polling and the like).
    void addPoller(std::function<void()> poll) { m_pollers.push_back(std::move(poll)); }
    // Called once a frame in step 3.
    void addFrameHook(std::function<void()> hook)
    {
        m_frameHooks.push_back([hook = std::move(hook)] { hook(); return true; });
    }
    // Called once a frame in step 3 until it returns false, then dropped.
    void addFrameTask(std::function<bool()> task) { m_frameHooks.push_back(std::move(task)); }
    // Background results land this many frames after the frame that started their job,
    // unless the job asks for fewer: work a few frames long finishes while frames go on.
    static constexpr std::int64_t kBackgroundFrames = 4;
    // Runs job on a worker thread; what it returns runs in step 2 of the frame `frames` later
    // (at least the next one), after the job's log lines. That frame waits for a job still
    // running, so a run on a fake clock goes the same way every time. A job may log; it must
    // not touch the display list, services or anything else of the frame loop's.
    void runInBackground(std::function<std::function<void()>()> job, std::int64_t frames = kBackgroundFrames);
    // Waits for every background job and delivers them now (before leaving: a picture being
    // encoded is still offered). A player destroyed with jobs left waits for them and drops
    // their results.
    void finishBackground();
    // Called after step 7 with the frame number.
    void setFrameSink(std::function<void(std::int64_t)> sink) { m_sink = std::move(sink); }

    double frameRate() const;
    std::int64_t frameIntervalMs() const;
    std::int64_t frameCount() const { return m_frame; }

    void queuePointer(PointerKind kind, double stageX, double stageY);
    // The pointer left the stage: what it was over hears it go (out, roll-out), then the
    // stage gets Event "mouseLeave".
    void queuePointerLeave();
    void queueKey(unsigned keyCode);
    void queueLifecycle(Lifecycle event);

    // Runs one frame (advancing the fake clock first, when there is one).
    void step();
    bool exitRequested() const;
    int exitCode() const;

    // The object that takes pointer events at a stage point.
    DisplayObject* hitTarget(double stageX, double stageY) const;

    // The player whose services are installed (the last one made).
    static Player* current();

private:
    struct QueuedInput {
        enum class Kind { Pointer, PointerLeave, Key, Lifecycle } kind;
        PointerKind pointer{};
        double x = 0, y = 0;
        unsigned key = 0;
        Lifecycle lifecycle{};
    };
    void dispatchInput(const QueuedInput& input);
    void dispatchPointer(PointerKind kind, double x, double y);
    void dispatchPointerLeave();
    void dispatchKey(unsigned keyCode);
    void dispatchLifecycle(Lifecycle event);
    void updateOver(DisplayObject* target, double x, double y);
    void advanceTimelines();
    void installServices();
    // Delivers the background jobs due by frame `frame`.
    void deliverBackground(std::int64_t frame);

    PlayerOptions m_options;
    std::filesystem::path m_dataDir;
    std::unique_ptr<Clock> m_clockOwned;
    Clock* m_clock = nullptr;
    FakeClock* m_fakeClock = nullptr;
    std::unique_ptr<Scheduler> m_scheduler;
    std::shared_ptr<Stage> m_stage;
    std::unique_ptr<Library> m_library;
    std::unique_ptr<StoreManager> m_stores;
    std::unique_ptr<FileRoots> m_files;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<HttpClient> m_http;
    std::shared_ptr<TweenEngine> m_tweens;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<SaveDialog> m_saveDialog;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<Plugins> m_plugins;   // The desktop stand-ins; tests may install fakes over them.
    Random m_random;
    std::deque<QueuedInput> m_input;
    std::vector<std::function<void()>> m_pollers;
    std::vector<std::function<bool()>> m_frameHooks;
    struct BackgroundJob {
        std::int64_t due;   // The frame that delivers it.
        std::future<std::function<void()>> done;
    };
    std::vector<BackgroundJob> m_background;
    std::function<void(std::int64_t)> m_sink;
    std::int64_t m_frame = 0;
    std::weak_ptr<DisplayObject> m_pressTarget;
    std::weak_ptr<DisplayObject> m_overTarget;
    bool m_pointerDown = false;
};

} // namespace rt
