/*
 * Builds the runtime's objects, publishes them through the global services and runs the frame loop
 * over them. The queue methods only store input; step() later turns it into events, so handlers
 * run one after another on the thread that calls step(). Jobs given to runInBackground normally
 * run on another thread, but their results and log lines come back through deliverBackground, from
 * step() or finishBackground(). The targets of the last over and press are kept between pointer
 * events as weak pointers, so an object may die in the meantime.
 */
#include "runtime/player/Player.h"

#include "runtime/backend/SdlMixer.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/device/Device.h"
#include "runtime/library/Library.h"
#include "runtime/net/DesktopUrlOpener.h"
#include "runtime/plugins/DesktopSaveDialog.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/testing/RecordingUrlOpener.h"
#include "runtime/tween/TweenEngine.h"
#include "runtime/net/HttpClient.h"
#include "runtime/sound/Mixer.h"
#include "runtime/storage/DataDir.h"
#include "runtime/storage/FileRoots.h"
#include "runtime/storage/StoreManager.h"

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <system_error>

namespace rt {
namespace {

// Frame-sized buffers (pictures, cached images) come from the heap and freed memory stays
// with the process, so a buffer made again does not fault its pages in anew.
void keepLargeBuffers()
{
    // The initialiser of a function-local static runs once per process, so further players leave
    // the allocator settings alone.
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        // One arena for every thread: a buffer freed by background work serves the frames again.
        mallopt(M_ARENA_MAX, 1);
        return true;
    }();
    (void)done;
}

// Set by installServices and cleared by the destructor of the same player, so destroying an older
// player leaves a newer one current.
Player* s_current = nullptr;

std::filesystem::path builtInAssets() { return QB_ASSETS_DIR; }

// The deepest visible object under a stage point that takes pointer events (alpha 0 still
// does). A container whose mouseChildren is off takes the events of its children.
DisplayObject* findTarget(DisplayObject& o, Point stagePoint)
{
    // Returning null means "nothing here", and the caller goes on to the siblings further down. A
    // hidden container therefore hides its whole subtree from the pointer.
    if (!o.visible() || o.isMask())
        return nullptr;
    if (auto* m = o.mask())
        if (!m->hitTestPoint(stagePoint.x, stagePoint.y, true))
            return nullptr;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
        // Later children are drawn over earlier ones, so the search runs from the last child to
        // the first and the topmost hit wins.
        for (int i = c->numChildren() - 1; i >= 0; --i) {
            DisplayObject* child = c->getChildAt(i);
            if (!child)
                continue;
            DisplayObject* hit = findTarget(*child, stagePoint);
            if (!hit)
                continue;
            // The child only proves that the container was hit. If the container takes no events
            // either, the whole subtree lets the pointer through to what lies behind it.
            if (!c->mouseChildren())
                return c->mouseEnabled() ? c : nullptr;
            // A direct child that cannot take events itself, such as a plain picture, passes the
            // hit to its container. The stage accepts such a hit even with its own mouse events
            // off.
            if (hit == child && !child->isInteractive())
                return c->mouseEnabled() || dynamic_cast<Stage*>(c) ? c : nullptr;
            // An interactive child with its mouse events off is transparent: the search goes on
            // with the children below it.
            if (!hit->mouseEnabled())
                continue;
            return hit;
        }
        // A sprite's own drawing lies beneath its children, so it is tested after them.
        // mouseEnabled is not checked here; the calling level does that for its child.
        if (auto* s = dynamic_cast<Sprite*>(c)) {
            const Point local = s->globalToLocal(stagePoint);
            if (s->graphics().hitTest(local.x, local.y))
                return s;
        }
        return nullptr;
    }
    const Point local = o.globalToLocal(stagePoint);
    if (o.hitTestLocal(local, true))
        return &o;
    return nullptr;
}

// Collects the clips parent first, without advancing them, so the child lists do not change during
// the walk. The shared pointers keep each clip alive until its turn.
void advanceTree(DisplayObject& o, std::vector<std::shared_ptr<MovieClip>>& clips)
{
    if (auto* mc = dynamic_cast<MovieClip*>(&o))
        if (auto shared = mc->sharedAs<MovieClip>())
            clips.push_back(std::move(shared));
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
        for (const auto& child : c->children())
            advanceTree(*child, clips);
}

} // namespace

Player* Player::current() { return s_current; }

// The steps build on each other: the scheduler and the tweens need the clock, the stores and file
// roots need the data folder, and installServices needs every object it publishes.
Player::Player(PlayerOptions options) : m_options(std::move(options)), m_random(m_options.randomSeed)
{
    keepLargeBuffers();
    if (m_options.assetsDir.empty())
        m_options.assetsDir = builtInAssets();
    // An explicit dataDir option wins; otherwise dataDirOrDefault gets the "dataDir" setting.
    m_dataDir = m_options.dataDir.empty() ? dataDirOrDefault(m_options.settings.getString("dataDir")) : m_options.dataDir;
    if (m_options.fakeClock) {
        auto fake = std::make_unique<FakeClock>();
        // The typed pointer is taken before ownership moves to the base class pointer. It stays
        // null with a real clock, which is how step() knows not to advance time itself.
        m_fakeClock = fake.get();
        m_clockOwned = std::move(fake);
    } else {
        m_clockOwned = std::make_unique<RealClock>();
    }
    m_clock = m_clockOwned.get();
    m_scheduler = std::make_unique<Scheduler>(*m_clock);
    m_stage = make<Stage>(m_options.settings.getInt("stage.width", 1280), m_options.settings.getInt("stage.height", 768));
    m_stage->setFrameRate(frameRate());
    m_library = std::make_unique<Library>(m_options.assetsDir);
    m_stores = std::make_unique<StoreManager>(m_dataDir);
    m_stores->checkWritable();
    m_files = std::make_unique<FileRoots>(m_dataDir);
    m_mixer = makeMixer(m_options.assetsDir / "sounds", m_options.headless);
    m_http = std::make_unique<HttpClient>(&m_options.settings);
    // Headless frames outrun the network: a frame with transfers in flight waits for them. On a
    // fake clock up to their timeout, so each answer lands on the frame after its request.
    if (m_options.headless) {
        // The default wait is net.timeoutMs (10000 ms if unset) on a fake clock and 5 ms on a real
        // one; net.headlessWaitMs overrides either.
        const int wait = m_options.fakeClock ? m_options.settings.getInt("net.timeoutMs", 10000) : 5;
        m_http->setTransferWait(std::chrono::milliseconds(m_options.settings.getInt("net.headlessWaitMs", wait)));
    }
    m_tweens = std::make_shared<TweenEngine>(*m_clock);
    m_device = std::make_unique<Device>(m_options.settings);
    if (m_options.headless) {
        // Filled in only when absent, so a configured folder wins, and before the save dialog
        // below is built from the same settings.
        if (!m_options.settings.has("saveDialog.dir"))
            m_options.settings.set("saveDialog.dir", (m_dataDir / "pictures").string());
        m_urlOpener = std::make_unique<testing::RecordingUrlOpener>();
    } else {
        m_urlOpener = std::make_unique<DesktopUrlOpener>();
    }
    m_saveDialog = std::make_unique<DesktopSaveDialog>(m_options.settings);
    // Application is a process-wide object, so state left by an earlier player, such as a
    // requested exit, must not reach this one.
    Application::instance().resetForTests();
    installServices();
    m_plugins = installDesktopPlugins(*this);
    addPoller([this] { m_http->poll(); });
    // The hook shares ownership of the tween engine, so the engine lives at least as long as the
    // hook does.
    addFrameHook([tweens = m_tweens] { tweens->advance(); });
}

Player::~Player()
{
    // The destructor of a future from std::async blocks until its thread has finished. Results not
    // yet delivered are dropped here without being run.
    m_background.clear();   // Waits for the jobs still running.
    m_stores->flushAll();
    // Objects on the stage may call services while they go.
    m_stage->removeChildren();
    // A player made later has installed its own services; those must survive the end of this one.
    if (s_current == this) {
        services() = Services{};
        s_current = nullptr;
    }
}

void Player::installServices()
{
    auto& s = services();
    // Starts from an empty set so that no pointer from a previous player remains. The pointers
    // below are borrowed from this player's members, and the destructor clears them.
    s = Services{};
    s.settings = &m_options.settings;
    s.clock = m_clock;
    s.scheduler = m_scheduler.get();
    s.player = this;
    s.stage = m_stage.get();
    s.library = m_library.get();
    s.stores = m_stores.get();
    s.files = m_files.get();
    s.mixer = m_mixer.get();
    s.http = m_http.get();
    s.tweens = m_tweens.get();
    s.device = m_device.get();
    s.saveDialog = m_saveDialog.get();
    s.urlOpener = m_urlOpener.get();
    s.random = &m_random;
    s_current = this;
}

void Player::setMixer(std::unique_ptr<Mixer> mixer)
{
    m_mixer = std::move(mixer);
    // The assignment above has destroyed the old mixer, so the published pointer must be replaced
    // at once.
    services().mixer = m_mixer.get();
}

double Player::frameRate() const
{
    const double fps = m_options.settings.getNumber("frameRate", 30);
    // A rate outside 1 to 120 is replaced by 30, not clamped: 240 gives 30, not 120. A NaN fails
    // both comparisons and also gives 30.
    return fps >= 1 && fps <= 120 ? fps : 30;
}

// Rounds to the nearest whole millisecond: 30 fps gives 33, 60 fps gives 17 and 120 fps gives 8.
std::int64_t Player::frameIntervalMs() const { return std::max<std::int64_t>(1, std::int64_t(1000.0 / frameRate() + 0.5)); }

void Player::queuePointer(PointerKind kind, double x, double y)
{
    QueuedInput in{QueuedInput::Kind::Pointer};
    in.pointer = kind;
    in.x = x;
    in.y = y;
    m_input.push_back(in);
}

void Player::queuePointerLeave() { m_input.push_back(QueuedInput{QueuedInput::Kind::PointerLeave}); }

void Player::queueKey(unsigned keyCode)
{
    QueuedInput in{QueuedInput::Kind::Key};
    in.key = keyCode;
    m_input.push_back(in);
}

void Player::queueLifecycle(Lifecycle event)
{
    QueuedInput in{QueuedInput::Kind::Lifecycle};
    in.lifecycle = event;
    m_input.push_back(in);
}

bool Player::exitRequested() const { return Application::instance().exitRequested(); }
int Player::exitCode() const { return Application::instance().exitCode(); }

DisplayObject* Player::hitTarget(double x, double y) const
{
    DisplayObject* t = findTarget(*m_stage, {x, y});
    // Falls back to the stage, so an empty spot still has a target and callers never get null.
    return t ? t : m_stage.get();
}

void Player::step()
{
    // The first frame runs at the clock's starting time; each later one begins by moving the fake
    // clock on by one interval.
    if (m_fakeClock && m_frame > 0)
        m_fakeClock->advance(frameIntervalMs());
    ++m_frame;

    // 1. Input.
    while (!m_input.empty()) {
        // Copied and removed before dispatch, because a handler may queue more input. This loop
        // then handles that input in the same frame.
        const QueuedInput in = m_input.front();
        m_input.pop_front();
        dispatchInput(in);
    }
    // 2. Timers, then background work, network and loaders.
    m_scheduler->fireDue();
    deliverBackground(m_frame);
    // Iterates over a copy, so a poller may add another without invalidating the loop; the new one
    // first runs on the next frame.
    for (auto& poll : std::vector(m_pollers))
        poll();
    m_mixer->update(m_clock->nowMs());
    // 3. Tweens.
    {
        // Hooks added meanwhile go to the end and wait a frame; finished ones go after.
        const auto hooks = m_frameHooks;
        std::vector<size_t> finished;
        for (size_t i = 0; i < hooks.size(); ++i)
            if (!hooks[i]())
                finished.push_back(i);
        // Erases from the back so that the remaining indices stay right: with 1 and 3 finished, 3
        // goes first and 1 still names the same hook. Hooks added during the loop sit behind all
        // of these.
        for (auto i = finished.rbegin(); i != finished.rend(); ++i)
            m_frameHooks.erase(m_frameHooks.begin() + std::ptrdiff_t(*i));
    }
    // 4. ENTER_FRAME, on or off the stage.
    {
        Event e{Event::ENTER_FRAME};
        EventDispatcher::broadcast(e);
    }
    // 5. Timelines.
    advanceTimelines();
    // 6. Frame scripts.
    MovieClip::flushScripts();
    // 7. EXIT_FRAME, then the frame goes out.
    {
        Event e{Event::EXIT_FRAME};
        EventDispatcher::broadcast(e);
    }
    if (m_sink)
        m_sink(m_frame);
}

// Wraps the job so that its log lines and its completion travel back as one function, which
// deliverBackground calls on the frame loop. The wrapper catches what the job throws, so a failed
// job delivers just its log lines, the failure message among them.
void Player::runInBackground(std::function<std::function<void()>()> job, std::int64_t frames)
{
    auto work = [job = std::move(job)]() -> std::function<void()> {
        std::vector<std::string> lines;
        std::function<void()> done;
        {
            // The hold must end before the lines are moved into the result, hence the inner scope.
            // The catch blocks are inside it, so their messages are held back too.
            LogHold hold(lines);
            try {
                done = job();
            } catch (const std::exception& e) {
                logf("[rt.player] background work failed: {}", e.what());
            } catch (...) {
                logf("[rt.player] background work failed");
            }
        }
        return [lines = std::move(lines), done = std::move(done)] {
            for (const auto& line : lines)
                log(line);
            if (done)
                done();
        };
    };
    // The job also has to outlive a failed std::async call, since the fallback below runs this
    // same object.
    auto shared = std::make_shared<decltype(work)>(std::move(work));   // Copies share what the job holds.
    std::future<std::function<void()>> done;
    try {
        done = std::async(std::launch::async, [shared] { return (*shared)(); });
    } catch (const std::system_error&) {   // No thread to be had: the work is done now.
        // The result is wrapped in a ready future, so it still waits for its landing frame like
        // any other.
        std::promise<std::function<void()>> now;
        now.set_value((*shared)());
        done = now.get_future();
    }
    // By landing frame; jobs landing on the same frame in the order they started.
    const std::int64_t due = m_frame + std::max<std::int64_t>(frames, 1);
    // Finds the first job due later than the new one, which keeps the list sorted. With jobs due
    // on frames 5 and 8, a new one for frame 5 goes between them.
    const auto at = std::find_if(m_background.begin(), m_background.end(), [due](const auto& j) { return j.due > due; });
    m_background.insert(at, {due, std::move(done)});
}

void Player::deliverBackground(std::int64_t frame)
{
    // A completion may start more work: it is due later.
    while (!m_background.empty() && m_background.front().due <= frame) {
        // get() blocks until the job has finished, which ties delivery to the frame number and not
        // to thread timing.
        auto done = m_background.front().done.get();
        // Removed before the completion runs: the completion may insert into m_background, and
        // erasing the front afterwards could remove the wrong job.
        m_background.erase(m_background.begin());
        done();
    }
}

void Player::finishBackground()
{
    // The list is sorted by due frame, so the last entry's frame covers every job now waiting.
    while (!m_background.empty())
        deliverBackground(m_background.back().due);   // Work started meanwhile goes on the next turn.
}

void Player::advanceTimelines()
{
    // The list is fixed before any clip advances. A clip taken off the stage by an earlier one is
    // skipped, and a clip created meanwhile waits for the next frame.
    std::vector<std::shared_ptr<MovieClip>> clips;
    advanceTree(*m_stage, clips);
    for (auto& clip : clips)
        if (clip->stage())
            clip->advanceFrame();
}

void Player::dispatchInput(const QueuedInput& in)
{
    switch (in.kind) {
    case QueuedInput::Kind::Pointer: dispatchPointer(in.pointer, in.x, in.y); break;
    case QueuedInput::Kind::PointerLeave: dispatchPointerLeave(); break;
    case QueuedInput::Kind::Key: dispatchKey(in.key); break;
    case QueuedInput::Kind::Lifecycle: dispatchLifecycle(in.lifecycle); break;
    }
}

// Sends out events for the old target, then over events for the new one. Moving between two
// buttons in one panel gives the first MOUSE_OUT and ROLL_OUT and the second ROLL_OVER and
// MOUSE_OVER; the panel is in both parent chains and gets no roll event of its own.
void Player::updateOver(DisplayObject* target, double x, double y)
{
    auto previous = m_overTarget.lock();
    // Also covers the case where both are null. A previous target that has died locks to null and
    // so hears nothing.
    if (previous.get() == target)
        return;
    auto chain = [](DisplayObject* o) {
        std::vector<std::shared_ptr<DisplayObject>> out;
        for (; o; o = o->parent())
            if (auto s = o->sharedSelf())
                out.push_back(std::move(s));
        return out;
    };
    // Both chains are taken before any event goes out, so handlers that rearrange the display list
    // change neither who is told nor the order, and the objects stay alive throughout.
    const auto oldChain = chain(previous.get());
    const auto newChain = chain(target);
    auto inChain = [](const auto& c, DisplayObject* o) {
        return std::any_of(c.begin(), c.end(), [&](const auto& p) { return p.get() == o; });
    };
    if (previous) {
        MouseEvent out(MouseEvent::MOUSE_OUT, true, x, y, m_pointerDown);
        out.relatedObject = target;
        previous->dispatchEvent(out);
        for (const auto& o : oldChain)
            if (!inChain(newChain, o.get())) {
                MouseEvent rollOut(MouseEvent::ROLL_OUT, false, x, y, m_pointerDown);
                rollOut.relatedObject = target;
                o->dispatchEvent(rollOut);
            }
    }
    // Recorded before the over events, so it already names the new target while their handlers
    // run.
    m_overTarget = target ? target->weakAs<DisplayObject>() : std::weak_ptr<DisplayObject>{};
    if (target) {
        // The chain runs from the target up to the root, so walking it backwards tells the
        // outermost container first. Roll-outs above go the other way, innermost first.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!inChain(oldChain, it->get())) {
                MouseEvent rollOver(MouseEvent::ROLL_OVER, false, x, y, m_pointerDown);
                rollOver.relatedObject = previous.get();
                (*it)->dispatchEvent(rollOver);
            }
        MouseEvent over(MouseEvent::MOUSE_OVER, true, x, y, m_pointerDown);
        over.relatedObject = previous.get();
        target->dispatchEvent(over);
    }
}

void Player::dispatchPointer(PointerKind kind, double x, double y)
{
    m_stage->setPointer({x, y});
    // A drag moves its sprite before anything hears of the move.
    if (Sprite* drag = m_stage->dragTarget(); drag && drag->parent()) {
        // A sprite's x and y are in its parent's coordinates, so the stage point is converted
        // before use.
        Point p = drag->parent()->globalToLocal({x, y});
        if (!m_stage->dragLockCenter()) {
            p.x += m_stage->dragGrabOffset().x;
            p.y += m_stage->dragGrabOffset().y;
        }
        if (const auto& b = m_stage->dragBounds()) {
            // std::clamp needs its lower limit not to exceed the upper one. A negative width
            // counts as zero and pins the sprite to the left edge of the bounds.
            p.x = std::clamp(p.x, b->x, b->x + std::max(0.0, b->width));
            p.y = std::clamp(p.y, b->y, b->y + std::max(0.0, b->height));
        }
        drag->setX(p.x);
        drag->setY(p.y);
    }
    // Looked up after the drag has moved its sprite, and held by a shared pointer because the
    // handlers below may remove the target.
    auto target = hitTarget(x, y)->sharedSelf();
    if (!target)
        return;
    // Over and out events come before the press, move or release itself, so a target has heard
    // MOUSE_OVER by the time it gets MOUSE_DOWN.
    updateOver(target.get(), x, y);
    switch (kind) {
    case PointerKind::Press: {
        m_pointerDown = true;
        m_stage->setPointerDown(true);
        m_pressTarget = target;
        MouseEvent e(MouseEvent::MOUSE_DOWN, true, x, y, true);
        target->dispatchEvent(e);
        break;
    }
    case PointerKind::Move: {
        MouseEvent e(MouseEvent::MOUSE_MOVE, true, x, y, m_pointerDown);
        target->dispatchEvent(e);
        break;
    }
    case PointerKind::Release: {
        m_pointerDown = false;
        m_stage->setPointerDown(false);
        MouseEvent up(MouseEvent::MOUSE_UP, true, x, y, false);
        target->dispatchEvent(up);
        auto pressed = m_pressTarget.lock();
        // Cleared before the handlers run, so one press leads to at most one click or
        // release-outside.
        m_pressTarget.reset();
        // A click needs press and release on the same object, still on the stage after MOUSE_UP.
        // Otherwise the pressed object hears RELEASE_OUTSIDE, unless it has left the stage, in
        // which case nothing is sent.
        if (pressed && pressed == target && target->stage()) {
            MouseEvent click(MouseEvent::CLICK, true, x, y, false);
            target->dispatchEvent(click);
        } else if (pressed && pressed->stage()) {
            MouseEvent outside(MouseEvent::RELEASE_OUTSIDE, true, x, y, false);
            pressed->dispatchEvent(outside);
        }
        break;
    }
    }
}

// Nothing is under the pointer any more, so coming back over the same object is an over again.
void Player::dispatchPointerLeave()
{
    // A leave carries no position, so the out events report the last known one.
    const Point p = m_stage->pointer();
    updateOver(nullptr, p.x, p.y);
    Event leave{"mouseLeave"};
    m_stage->dispatchEvent(leave);
}

void Player::dispatchKey(unsigned keyCode)
{
    // The app hears keys first; a listener there that stops propagation keeps them from the
    // stage. An unprevented Back leaves the app, as on a phone.
    KeyboardEvent down(KeyboardEvent::KEY_DOWN, keyCode);
    Application::instance().dispatchEvent(down);
    if (!down.isPropagationStopped()) {
        // A focused object that has left the stage is passed over, and the stage gets the key
        // instead.
        DisplayObject* focus = m_stage->focus();
        (focus && focus->stage() ? static_cast<EventDispatcher*>(focus) : m_stage.get())->dispatchEvent(down);
    }
    // Each queued key is a complete stroke: the up event follows the down at once, in the same
    // frame.
    KeyboardEvent up(KeyboardEvent::KEY_UP, keyCode);
    Application::instance().dispatchEvent(up);
    if (!up.isPropagationStopped())
        m_stage->dispatchEvent(up);
    if (keyCode == Keyboard::BACK && !down.isDefaultPrevented())
        dispatchLifecycle(Lifecycle::Exiting);
}

void Player::dispatchLifecycle(Lifecycle event)
{
    auto& app = Application::instance();
    switch (event) {
    case Lifecycle::Activate: {
        // A repeated Activate is ignored, so listeners hear only real changes; Deactivate does the
        // same.
        if (app.isActive())
            return;
        app.setActive(true);
        Event e{Event::ACTIVATE};
        EventDispatcher::broadcast(e);
        break;
    }
    case Lifecycle::Deactivate: {
        if (!app.isActive())
            return;
        app.setActive(false);
        Event e{Event::DEACTIVATE};
        EventDispatcher::broadcast(e);
        // Flushed after the broadcast, so that data stored by the listeners is written as well.
        m_stores->flushAll();
        break;
    }
    case Lifecycle::Exiting: {
        Event e{Event::EXITING, false, true};
        app.dispatchEvent(e);
        // The stores are flushed even when a listener prevents the exit; only the exit itself
        // depends on that.
        m_stores->flushAll();
        if (!e.isDefaultPrevented())
            app.exit(0);
        break;
    }
    }
}

} // namespace rt
