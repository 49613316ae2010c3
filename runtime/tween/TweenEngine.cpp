/*
 * Runs three kinds of motion from one list: property tweens made by to(), callback tweens made by
 * animate(), and Tween objects that register themselves. advance() steps them once per frame.
 * Before a tween takes over a property of an object, claim() takes that property away from
 * whatever else was moving it, so the two do not fight. Callbacks may start or end tweens at any
 * point, so the loops that can trigger them work on a copy of the list, and ended entries are
 * marked dead.
 */
#include "runtime/tween/TweenEngine.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/player/Player.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

// Names match exactly, including case; an unknown one gives nullopt, which callers treat as
// nothing to move.
std::optional<TweenProp> tweenPropFromName(std::string_view name)
{
    static constexpr struct {
        std::string_view name;
        TweenProp prop;
    } kNames[] = {
        {"x", TweenProp::X},         {"y", TweenProp::Y},         {"scaleX", TweenProp::ScaleX},
        {"scaleY", TweenProp::ScaleY}, {"alpha", TweenProp::Alpha}, {"rotation", TweenProp::Rotation},
        {"width", TweenProp::Width}, {"height", TweenProp::Height},
    };
    for (const auto& row : kNames)
        if (row.name == name)
            return row.prop;
    return std::nullopt;
}

double readTweenProp(const DisplayObject& o, TweenProp prop)
{
    switch (prop) {
    case TweenProp::X: return o.x();
    case TweenProp::Y: return o.y();
    case TweenProp::ScaleX: return o.scaleX();
    case TweenProp::ScaleY: return o.scaleY();
    case TweenProp::Alpha: return o.alpha();
    case TweenProp::Rotation: return o.rotation();
    case TweenProp::Width: return o.width();
    case TweenProp::Height: return o.height();
    }
    return 0;
}

void writeTweenProp(DisplayObject& o, TweenProp prop, double v)
{
    switch (prop) {
    case TweenProp::X: o.setX(v); break;
    case TweenProp::Y: o.setY(v); break;
    case TweenProp::ScaleX: o.setScaleX(v); break;
    case TweenProp::ScaleY: o.setScaleY(v); break;
    case TweenProp::Alpha: o.setAlpha(v); break;
    case TweenProp::Rotation: o.setRotation(v); break;
    case TweenProp::Width: o.setWidth(v); break;
    case TweenProp::Height: o.setHeight(v); break;
    }
}

TweenEngine::TweenEngine(const Clock& clock) : m_clock(clock) {}

TweenEngine::~TweenEngine()
{
    // Tweens released below find the engine gone and do not call back into it.
    m_alive.reset();
    // Another engine may have been installed since; its pointer must stay.
    if (services().tweens == this)
        services().tweens = nullptr;
    // Moved out so that the list is already empty while the tweens it kept alive are destroyed.
    // They are marked as not playing first, for those that someone else still holds.
    auto entries = std::move(m_entries);
    for (auto& e : entries)
        if (e->kind == Entry::Kind::Classic && e->classic)
            e->classic->m_playing = false;
}

std::int64_t TweenEngine::nowMs() const { return m_clock.nowMs(); }

TweenId TweenEngine::add(std::shared_ptr<Entry> entry)
{
    entry->id = s_nextId++;
    // 0 means "no tween" to callers, so the counter skips it when it wraps.
    if (s_nextId == 0)
        s_nextId = 1;
    m_entries.push_back(entry);
    return entry->id;
}

TweenId TweenEngine::to(std::shared_ptr<DisplayObject> obj, TweenProps props, std::chrono::milliseconds duration,
                        Easing ease, std::function<void()> onComplete, std::chrono::milliseconds delay)
{
    if (!obj) {
        log("[rt.tween] to() without an object: ignored");
        return 0;
    }
    auto e = std::make_shared<Entry>();
    e->kind = Entry::Kind::Props;
    e->target = obj;
    e->targetKey = obj.get();
    // Width and height have no entry here; those two are moved through Tween.
    const std::pair<const std::optional<double>*, TweenProp> wanted[] = {
        {&props.x, TweenProp::X},           {&props.y, TweenProp::Y},         {&props.scaleX, TweenProp::ScaleX},
        {&props.scaleY, TweenProp::ScaleY}, {&props.alpha, TweenProp::Alpha}, {&props.rotation, TweenProp::Rotation},
    };
    for (const auto& [value, prop] : wanted) {
        if (!*value)
            continue;
        if (!std::isfinite(**value)) {
            logf("[rt.tween] to(): target value {} of {} is not a number; that property is left alone",
                 **value, obj->toString());
            continue;
        }
        // The 0 is a placeholder: the start value is read below, or in step() once the delay has
        // passed. With no usable property the entry has no tracks but still runs, and calls
        // onComplete after its duration.
        e->tracks.push_back({prop, 0, **value});
    }
    e->createdMs = nowMs();
    e->delayMs = std::max<std::int64_t>(delay.count(), 0);
    e->durationMs = std::max<std::int64_t>(duration.count(), 0);
    e->ease = ease ? ease : easing::kDefault;
    e->onComplete = std::move(onComplete);
    // Takes the properties over at once, even when a delay follows, so older tweens stop now and
    // not when this one begins to move. The new entry is not in the list yet and cannot claim from
    // itself.
    for (const auto& track : e->tracks)
        claim(obj.get(), track.prop, nullptr);
    if (e->delayMs == 0) {
        for (auto& track : e->tracks)
            track.from = readTweenProp(*obj, track.prop);
        e->begun = true;
    }
    return add(std::move(e));
}

// Claims nothing, because the engine cannot know what onUpdate changes. Such an entry can run
// beside property tweens of the same object, and it ends early through kill() or cancel() but not
// through killOf().
TweenId TweenEngine::animate(std::shared_ptr<DisplayObject> obj, std::chrono::milliseconds duration, Easing ease,
                             std::function<void(double)> onUpdate, std::function<void()> onComplete,
                             std::chrono::milliseconds delay)
{
    if (!obj) {
        log("[rt.tween] animate() without an object: ignored");
        return 0;
    }
    auto e = std::make_shared<Entry>();
    e->kind = Entry::Kind::Animate;
    e->target = obj;
    e->targetKey = obj.get();
    e->createdMs = nowMs();
    e->delayMs = std::max<std::int64_t>(delay.count(), 0);
    e->durationMs = std::max<std::int64_t>(duration.count(), 0);
    e->ease = ease ? ease : easing::kDefault;
    e->onUpdate = std::move(onUpdate);
    e->onComplete = std::move(onComplete);
    e->begun = true;
    return add(std::move(e));
}

bool TweenEngine::matches(const Entry& e, const DisplayObject* obj) const
{
    // An expired target never matches: a new object may live at the old address.
    return !e.dead && obj && e.targetKey == obj && !e.target.expired();
}

// Ends an entry without calling onComplete. The caller must hold its own shared pointer to the
// entry, because the erase below may drop the list's, and e is still used afterwards.
void TweenEngine::end(Entry& e)
{
    if (e.dead)
        return;
    e.dead = true;
    std::erase_if(m_entries, [&](const std::shared_ptr<Entry>& p) { return p.get() == &e; });
    e.onComplete = nullptr;
    e.onUpdate = nullptr;
    // Parked, not released: this can run inside a member function of that very tween, which would
    // otherwise be destroyed under its own feet. advance() lets it go later.
    if (e.keepAlive)
        m_released.push_back(std::move(e.keepAlive));
}

void TweenEngine::claim(const DisplayObject* obj, TweenProp prop, const Entry* except)
{
    // end() and stopQuietly() erase from m_entries, so the loop walks a copy, which also keeps the
    // entries alive.
    auto snapshot = m_entries;
    for (auto& e : snapshot) {
        if (e.get() == except || !matches(*e, obj))
            continue;
        if (e->kind == Entry::Kind::Props) {
            const auto before = e->tracks.size();
            std::erase_if(e->tracks, [&](const Track& t) { return t.prop == prop; });
            // Ends an entry when its last track was just taken, so its onComplete is not called.
            // If x is claimed from a tween of x and y, y runs on and still completes. The size
            // comparison spares entries that never had tracks.
            if (before != e->tracks.size() && e->tracks.empty())
                end(*e);
        } else if (e->kind == Entry::Kind::Classic && e->classic && e->classic->m_which == prop) {
            e->classic->stopQuietly();
        }
    }
}

void TweenEngine::kill(const DisplayObject* obj)
{
    // Unlike claim(), this also ends animate() entries, whatever they change.
    auto snapshot = m_entries;
    for (auto& e : snapshot) {
        if (!matches(*e, obj))
            continue;
        if (e->kind == Entry::Kind::Classic && e->classic)
            e->classic->stopQuietly();
        else
            end(*e);
    }
}

void TweenEngine::killOf(const DisplayObject* obj, TweenProp prop) { claim(obj, prop, nullptr); }

void TweenEngine::killOf(const DisplayObject* obj, std::string_view prop)
{
    if (auto which = tweenPropFromName(prop))
        claim(obj, *which, nullptr);
}

void TweenEngine::cancel(TweenId id)
{
    for (auto& e : m_entries) {
        if (e->id != id)
            continue;
        // Holds the entry while end() erases it from the list. The erase also invalidates the
        // loop, hence the return right after.
        auto keep = e;
        if (keep->kind == Entry::Kind::Classic && keep->classic)
            keep->classic->stopQuietly();
        else
            end(*keep);
        return;
    }
}

bool TweenEngine::isActive(TweenId id) const
{
    return id != 0 && std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e->id == id; });
}

bool TweenEngine::isTweening(const DisplayObject* obj) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) { return matches(*e, obj); });
}

// Also counts entries still waiting for their delay, and those whose object is gone but which have
// not been stepped since.
std::size_t TweenEngine::activeCount() const { return m_entries.size(); }

void TweenEngine::advance()
{
    ++m_frame;
    // Emptied through a local vector, because destroying a tween can lead back into the engine and
    // add to m_released.
    auto released = std::exchange(m_released, {});
    released.clear();
    if (m_entries.empty())
        return;
    // Entries added by a callback during this pass are not in the copy and get their first step on
    // the next frame. Those ended by an earlier callback are still in it, hence the dead test.
    auto snapshot = m_entries;
    for (auto& e : snapshot)
        if (!e->dead)
            step(*e);
    snapshot.clear();
    // Tweens that ended in this pass are released when the function returns, after the last of
    // them has been stepped.
    released = std::exchange(m_released, {});
}

void TweenEngine::step(Entry& e)
{
    if (e.kind == Entry::Kind::Classic) {
        // Held for the call: the tween may finish and be released inside it.
        if (!e.keepAlive)
            e.keepAlive = e.classic->sharedAs<Tween>();
        auto keep = e.keepAlive;
        e.classic->frame();
        return;
    }
    // The strong pointer keeps the object alive through the callbacks below.
    auto target = e.target.lock();
    if (!target) {
        end(e);
        return;
    }
    const std::int64_t elapsed = nowMs() - e.createdMs;
    if (elapsed < e.delayMs)
        return;
    if (!e.begun) {
        // Read after the delay, so the motion starts from wherever the object has got to by then.
        for (auto& track : e.tracks)
            track.from = readTweenProp(*target, track.prop);
        e.begun = true;
    }
    // Counted from the end of the delay, not from the first frame after it. With a delay of 200
    // and a duration of 500, 450 ms elapsed gives t = 250, and the tween is done at 700.
    const std::int64_t t = elapsed - e.delayMs;
    const bool done = t >= e.durationMs;
    const double d = double(e.durationMs);
    if (e.kind == Entry::Kind::Props) {
        // The last step writes the target value itself, since from + (to - from) may differ from
        // it by rounding.
        for (const auto& track : e.tracks)
            writeTweenProp(*target, track.prop, done ? track.to : e.ease(double(t), track.from, track.to - track.from, d));
    } else if (e.onUpdate) {
        auto update = e.onUpdate;   // The call may end this entry.
        update(done ? 1.0 : e.ease(double(t), 0, 1, d));
        if (e.dead)
            return;
    }
    if (done) {
        // Taken out first because end() clears it. It is called after the entry is gone, so the
        // callback sees the tween as inactive and can start another on the same object.
        auto onComplete = std::move(e.onComplete);
        end(e);
        if (onComplete)
            onComplete();
    }
}

TweenEngine::Entry* TweenEngine::attach(Tween& tween, const DisplayObject* obj, std::optional<TweenProp> prop)
{
    // Registering twice is harmless: a tween that is already listed keeps its entry and id, and
    // claims nothing again.
    for (auto& e : m_entries) {
        if (e->kind == Entry::Kind::Classic && e->classic == &tween) {
            if (!e->keepAlive)
                e->keepAlive = tween.sharedAs<Tween>();
            return e.get();
        }
    }
    auto e = std::make_shared<Entry>();
    e->kind = Entry::Kind::Classic;
    e->classic = &tween;
    e->target = tween.m_obj;
    e->targetKey = obj;
    e->keepAlive = tween.sharedAs<Tween>();
    e->createdMs = nowMs();
    if (prop)
        claim(obj, *prop, e.get());
    add(e);
    return e.get();
}

// Does nothing for a tween that is not listed, so stopping twice or destroying a stopped tween
// needs no check.
void TweenEngine::detach(const Tween& tween)
{
    for (auto& e : m_entries) {
        if (e->kind == Entry::Kind::Classic && e->classic == &tween) {
            auto keep = e;
            end(*keep);
            return;
        }
    }
}

TweenEngine& installTweens(Player& player)
{
    // Calling this again for the current player returns the engine in place, so no second hook
    // steps the tweens twice per frame.
    if (services().player == &player && services().tweens)
        return *services().tweens;   // The player made its own.
    auto engine = std::make_shared<TweenEngine>(player.clock());
    services().tweens = engine.get();
    // The hook owns the engine; services().tweens is a plain pointer. The engine lives as long as
    // the hook does, and its destructor then clears that pointer.
    player.addFrameHook([engine] { engine->advance(); });
    return *engine;
}

} // namespace rt
