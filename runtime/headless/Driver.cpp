/*
 * Plays input on a Player one frame at a time and reports how each action ended. An action first
 * resolves its target to a point on the stage, then queues its input, then runs frames, so input
 * must be queued before the frame meant to see it. Frames are run through advance alone, which
 * keeps the test for an exit request in one place. The waits for a label or a frame give a
 * predicate to stepUntil, and the run methods map script steps to these actions, passing on the
 * first result that is not Done.
 */
#include "runtime/headless/Driver.h"

#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/headless/TreePath.h"
#include "runtime/player/Player.h"

#include <fmt/format.h>

namespace rt::headless {

// The exit request is tested before each frame and once more after the last, so an exit asked for
// during the final frame gives Stopped, not Done. With 0 frames nothing runs, but a request
// already pending is still reported.
StepResult Driver::advance(int frames)
{
    for (int i = 0; i < frames; ++i) {
        if (m_player.exitRequested())
            return {StepResult::Status::Stopped, {}};
        m_player.step();
    }
    if (m_player.exitRequested())
        return {StepResult::Status::Stopped, {}};
    return {};
}

// With maxFrames 2 the order is test, frame, test, frame, test, then failure: one more test than
// frames. With 0 the predicate is tested once and no frame runs.
StepResult Driver::stepUntil(const std::function<bool()>& predicate, int maxFrames)
{
    for (int i = 0;; ++i) {
        if (predicate())
            return {};
        if (i == maxFrames)
            return StepResult::failed({});
        // When the app asks to exit, Stopped is returned without testing the predicate again.
        if (auto r = advance(1); !r.done())
            return r;
    }
}

DisplayObject* Driver::find(std::string_view path, std::string* why) const
{
    return resolvePath(m_player.stage(), path, why);
}

std::optional<Point> Driver::pointOf(const Target& target, std::string* why) const
{
    return targetPoint(m_player.stage(), target, why);
}

StepResult Driver::pointer(PointerKind kind, const Target& target)
{
    std::string why;
    const auto p = pointOf(target, &why);
    // A target that can't be resolved fails before anything is queued, and no frame is run.
    if (!p)
        return StepResult::failed(why);
    m_player.queuePointer(kind, p->x, p->y);
    return advance(1);
}

StepResult Driver::tap(const Target& target)
{
    std::string why;
    const auto p = pointOf(target, &why);
    if (!p)
        return StepResult::failed(why);
    // Press and release are queued for the same frame and at the same point, so a target that
    // moves in answer to the press doesn't shift the release.
    m_player.queuePointer(PointerKind::Press, p->x, p->y);
    m_player.queuePointer(PointerKind::Release, p->x, p->y);
    return advance(1);
}

StepResult Driver::press(const Target& target) { return pointer(PointerKind::Press, target); }
StepResult Driver::move(const Target& target) { return pointer(PointerKind::Move, target); }
StepResult Driver::release(const Target& target) { return pointer(PointerKind::Release, target); }

StepResult Driver::key(unsigned keyCode)
{
    m_player.queueKey(keyCode);
    return advance(1);
}

StepResult Driver::deactivate()
{
    m_player.queueLifecycle(Lifecycle::Deactivate);
    return advance(1);
}

StepResult Driver::activate()
{
    m_player.queueLifecycle(Lifecycle::Activate);
    return advance(1);
}

StepResult Driver::drag(const Target& from, const Target& to, int moves)
{
    std::string why;
    const auto a = pointOf(from, &why);
    if (!a)
        return StepResult::failed("from: " + why);
    // Resolved before the press is queued, so a missing destination can't leave a press without
    // its release.
    const auto b = pointOf(to, &why);
    if (!b)
        return StepResult::failed("to: " + why);

    m_player.queuePointer(PointerKind::Press, a->x, a->y);
    if (auto r = advance(1); !r.done())
        return r;
    // With 4 moves from x 0 to x 100, t is 0.25, 0.5, 0.75 and 1, giving 25, 50, 75 and 100. The
    // whole drag takes moves + 2 frames. With 0 moves the loop is skipped, so nothing is divided
    // by zero and the release follows the press one frame later.
    for (int i = 1; i <= moves; ++i) {
        const double t = double(i) / moves;
        m_player.queuePointer(PointerKind::Move, a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t);
        if (auto r = advance(1); !r.done())
            return r;
    }
    m_player.queuePointer(PointerKind::Release, b->x, b->y);
    return advance(1);
}

StepResult Driver::untilLabel(std::string_view path, std::string_view label, int maxFrames)
{
    // What the clip showed last, for the failure message.
    std::string showed;
    // The path is looked up again at each test, since a frame may add, remove or replace objects.
    // A clip that isn't there yet therefore counts as a miss to wait through, not as an immediate
    // failure.
    auto shows = [&] {
        std::string why;
        auto* object = find(path, &why);
        if (!object) {
            showed = "not found: " + why;
            return false;
        }
        auto* clip = dynamic_cast<MovieClip*>(object);
        if (!clip) {
            showed = fmt::format("a {}, not a MovieClip", object->className());
            return false;
        }
        const auto current = clip->currentLabel();
        if (current == label)
            return true;
        showed = fmt::format("label \"{}\" (frame {}/{})", current, clip->currentFrame(), clip->totalFrames());
        return false;
    };
    auto r = stepUntil(shows, maxFrames);
    // stepUntil fails without a message, so the text is made here from the last miss. Stopped
    // passes through as it is.
    if (r.status == StepResult::Status::Failed)
        r.message = fmt::format("{} did not show label \"{}\" within {} frames; it showed {}", path, label, maxFrames, showed);
    return r;
}

StepResult Driver::untilFrame(std::string_view path, int frame, int maxFrames)
{
    std::string showed;
    auto shows = [&] {
        std::string why;
        auto* object = find(path, &why);
        if (!object) {
            showed = "not found: " + why;
            return false;
        }
        auto* clip = dynamic_cast<MovieClip*>(object);
        if (!clip) {
            showed = fmt::format("a {}, not a MovieClip", object->className());
            return false;
        }
        // The match is exact and made between frames, so a clip already past the frame has to come
        // round to it again.
        if (clip->currentFrame() == frame)
            return true;
        showed = fmt::format("frame {}/{}", clip->currentFrame(), clip->totalFrames());
        return false;
    };
    auto r = stepUntil(shows, maxFrames);
    if (r.status == StepResult::Status::Failed)
        r.message = fmt::format("{} did not show frame {} within {} frames; it showed {}", path, frame, maxFrames, showed);
    return r;
}

StepResult Driver::accel(double x, double y, double z)
{
    auto* device = services().device;
    // Without a device, or when it refuses the reading, the step fails and no frame is run.
    if (!device || !device->pushAcceleration(x, y, z))
        return StepResult::failed("the device has no accelerometer (setting \"device.accelerometer\")");
    return advance(1);
}

StepResult Driver::reachable(bool value)
{
    // Unlike an accelerometer reading, this doesn't fail when there is no device; the frame still
    // runs.
    if (auto* device = services().device)
        device->setReachable(value);
    return advance(1);
}

StepResult Driver::run(const Step& step)
{
    // step.frames has a meaning per kind: the frames to wait, the number of moves in a drag, or
    // the limit of an until.
    switch (step.kind) {
    case Step::Kind::Wait: return advance(step.frames);
    case Step::Kind::Tap: return tap(step.target);
    case Step::Kind::Press: return press(step.target);
    case Step::Kind::Move: return move(step.target);
    case Step::Kind::Release: return release(step.target);
    case Step::Kind::Drag: return drag(step.target, step.to, step.frames);
    case Step::Kind::Key: return key(step.keyCode);
    case Step::Kind::Deactivate: return deactivate();
    case Step::Kind::Activate: return activate();
    case Step::Kind::Until:
        // The script parser refuses an until frame below 1, so a positive untilFrame is what tells
        // a wait for a frame from a wait for a label.
        return step.untilFrame > 0 ? untilFrame(step.path, step.untilFrame, step.frames)
                                   : untilLabel(step.path, step.label, step.frames);
    case Step::Kind::Accel: return accel(step.acceleration[0], step.acceleration[1], step.acceleration[2]);
    case Step::Kind::Reachable: return reachable(step.reachable);
    }
    return StepResult::failed("unknown step");
}

StepResult Driver::run(const std::vector<Step>& steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto r = run(steps[i]);
        // Steps are counted from 0, as in the parser's own messages, so both name the same entry
        // of the script.
        if (r.status == StepResult::Status::Failed)
            r.message = fmt::format("step {} ({}): {}", i, kindName(steps[i].kind), r.message);
        if (!r.done())
            return r;
    }
    return {};
}

} // namespace rt::headless
