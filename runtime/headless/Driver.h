#pragma once
// Runs input steps and frames on a player: the one implementation behind --input and the
// test harness.
#include "runtime/headless/InputScript.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Player;
class DisplayObject;
enum class PointerKind;
} // namespace rt

namespace rt::headless {

struct StepResult {
    enum class Status {
        Done,
        Failed,    // A target was not found or an until was not met; see message.
        Stopped,   // The app asked to exit; the player's exit code tells how.
    };
    Status status = Status::Done;
    std::string message;

    bool done() const { return status == Status::Done; }
    static StepResult failed(std::string message) { return {Status::Failed, std::move(message)}; }
};

class Driver {
public:
    explicit Driver(Player& player) : m_player(player) {}
    Player& player() { return m_player; }

    // Runs frames, stopping early once the app asks to exit.
    StepResult advance(int frames);
    // Runs up to maxFrames frames until the predicate holds; it is tested before each frame
    // and after the last. Failed (with no message) when it never held.
    StepResult stepUntil(const std::function<bool()>& predicate, int maxFrames);

    // Each queues its input and runs one frame.
    StepResult tap(const Target& target);
    StepResult press(const Target& target);
    StepResult move(const Target& target);
    StepResult release(const Target& target);
    StepResult key(unsigned keyCode);
    StepResult deactivate();
    // One accelerometer reading (in g) through the device, then one frame. Failed where the
    // device has no accelerometer.
    StepResult accel(double x, double y, double z);
    // The device's network found or lost (its change event goes out), then one frame.
    StepResult reachable(bool value);
    StepResult activate();
    // Press at from (one frame), `moves` moves evenly towards to (a frame each), release at to
    // (one frame). Both points are taken when the drag starts.
    StepResult drag(const Target& from, const Target& to, int moves = kDefaultDragFrames);
    // Frames until the clip at path shows label (currentLabel), at most maxFrames.
    StepResult untilLabel(std::string_view path, std::string_view label, int maxFrames = kDefaultUntilMax);
    // Frames until the clip at path shows frame (from 1), at most maxFrames.
    StepResult untilFrame(std::string_view path, int frame, int maxFrames = kDefaultUntilMax);

    StepResult run(const Step& step);
    // Stops at the first step that is not done; a failure's message names the step by index.
    StepResult run(const std::vector<Step>& steps);

    DisplayObject* find(std::string_view path, std::string* why = nullptr) const;

private:
    StepResult pointer(PointerKind kind, const Target& target);
    std::optional<Point> pointOf(const Target& target, std::string* why) const;

    Player& m_player;
};

} // namespace rt::headless
