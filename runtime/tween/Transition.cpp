/*
 * Plays an effect on a clip by recording its resting state, building a function that sets the
 * clip's look for a progress value, and letting the tween engine drive that function frame by
 * frame. A shared list of running transitions, keyed by clip address, lets a later start or stop
 * find the recorded state and put it back. Entries whose clip or tween has gone are dropped
 * whenever the list is searched, so no notice is needed when a tween is killed elsewhere.
 */
#include "runtime/tween/Transition.h"

#include "runtime/core/Assert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <vector>

namespace rt {
namespace {

// What a transition may change and must put back. Visibility is not part of it: start() and the
// completion callback set that themselves. A new effect that touches another property needs a
// field here, in capture() and in restore().
struct Rest {
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    ColorTransform colorTransform;
};

struct Running {
    std::weak_ptr<DisplayObject> clip;
    const DisplayObject* key = nullptr;   // Identity only.
    TweenId id = 0;
    Rest rest;
};

// One list for the whole program, built on first use. Nothing here locks it, so calls must come
// from one thread.
std::vector<Running>& running()
{
    static std::vector<Running> s;
    return s;
}

TweenEngine& engine()
{
    auto* e = services().tweens;
    RT_ASSERT(e, "transitions need services().tweens: call rt::installTweens(player) first");
    return *e;
}

// Drops what ended without telling us (destroyed clip, killed tween, engine replaced).
void prune()
{
    auto* e = services().tweens;
    std::erase_if(running(), [&](const Running& r) { return r.clip.expired() || !e || !e->isActive(r.id); });
}

Running* find(const DisplayObject* clip)
{
    // Pruning first keeps a new clip that reuses a destroyed clip's address from matching the old
    // record. The pointer returned below is valid until the list next changes.
    prune();
    for (auto& r : running())
        if (r.key == clip)
            return &r;
    return nullptr;
}

Rest capture(const DisplayObject& c) { return {c.x(), c.y(), c.scaleX(), c.scaleY(), c.colorTransform()}; }

void restore(DisplayObject& c, const Rest& r)
{
    c.setX(r.x);
    c.setY(r.y);
    c.setScaleX(r.scaleX);
    c.setScaleY(r.scaleY);
    c.setColorTransform(r.colorTransform);
}

// Tries the clip's own stage, then the installed stage, then the settings, so a clip not yet on a
// stage still gets a size to fly in from.
Point stageSize(const DisplayObject& c)
{
    if (auto* s = c.stage())
        return {double(s->stageWidth()), double(s->stageHeight())};
    if (auto* s = services().stage)
        return {double(s->stageWidth()), double(s->stageHeight())};
    if (auto* s = services().settings)
        return {double(s->getInt("stage.width", 1280)), double(s->getInt("stage.height", 768))};
    return {1280, 768};
}

// Where the registration point goes, in the parent's space, for a fly anchor (see the header).
Point flyAway(const DisplayObject& c, int anchor)
{
    const Point stage = stageSize(c);
    const Rectangle box = c.getBounds(nullptr);
    // Anchors count row by row from 1: anchor 4 gives column 3 % 3 = 0 and row 3 / 3 = 1, the left
    // centre.
    const int column = (anchor - 1) % 3, row = (anchor - 1) / 3;
    // dx and dy are shifts, not positions: a box reaching from x 100 to 150 needs dx = -150 for
    // its right edge to land on 0.
    const double dx = column == 0 ? -box.right()
                      : column == 1 ? stage.x / 2 - (box.x + box.width / 2)
                                    : stage.x - box.left();
    const double dy = row == 0 ? -box.bottom()
                      : row == 1 ? stage.y / 2 - (box.y + box.height / 2)
                                 : stage.y - box.top();
    const DisplayObjectContainer* parent = c.parent();
    // The shift is in stage units, so it is added in global space and converted back; a scaled or
    // rotated parent would otherwise distort it.
    const Point at = parent ? parent->localToGlobal({c.x(), c.y()}) : Point{c.x(), c.y()};
    const Point away{at.x + dx, at.y + dy};
    return parent ? parent->globalToLocal(away) : away;
}

// Sets the clip's look at q, 0 the away state and 1 the rest.
std::function<void(DisplayObject&, double)> makeLook(const DisplayObject& c, const TransitionParams& p, const Rest& rest)
{
    // The returned functions hold copies of the measured points, so the clip must be at rest when
    // this runs and is not measured again while it moves.
    switch (p.type) {
    case TransitionType::Fly: {
        int anchor = p.startPoint;
        if (anchor < 1 || anchor > 9) {
            logf("[rt.tween] fly transition of {}: start point {} is not 1 to 9; using 4", c.toString(), anchor);
            anchor = 4;
        }
        const Point away = flyAway(c, anchor);
        return [away, rest](DisplayObject& o, double q) {
            o.setX(away.x + (rest.x - away.x) * q);
            o.setY(away.y + (rest.y - away.y) * q);
        };
    }
    case TransitionType::Zoom: {
        const Rectangle box = c.getBounds(c.parent());
        const Point centre{box.x + box.width / 2, box.y + box.height / 2};
        return [centre, rest](DisplayObject& o, double q) {
            o.setScaleX(rest.scaleX * q);
            o.setScaleY(rest.scaleY * q);
            // Moves the registration point towards the centre at the same rate as the scale. With
            // rest.x 10 and a box from 10 to 110, q = 0.5 gives x = 35 and a box from 35 to 85,
            // still centred on 60.
            o.setX(centre.x + (rest.x - centre.x) * q);
            o.setY(centre.y + (rest.y - centre.y) * q);
        };
    }
    case TransitionType::Photo:
        return [rest](DisplayObject& o, double q) {
            ColorTransform ct = rest.colorTransform;
            // Rises from 0 to 1 at q = 0.5 and falls back to 0: q = 0.25 and q = 0.75 both add
            // 127.5 to each colour.
            const double white = q < 0.5 ? 2 * q : 2 * (1 - q);
            ct.redOffset += 255 * white;
            ct.greenOffset += 255 * white;
            ct.blueOffset += 255 * white;
            if (q < 0.5)
                ct.alphaMultiplier *= 2 * q;
            o.setColorTransform(ct);
        };
    }
    return [](DisplayObject&, double) {};
}

void forget(const DisplayObject* clip)
{
    std::erase_if(running(), [&](const Running& r) { return r.key == clip; });
}

} // namespace

TweenId TransitionManager::start(std::shared_ptr<DisplayObject> clip, TransitionParams params)
{
    if (!clip) {
        log("[rt.tween] transition without a clip: ignored");
        return 0;
    }
    TweenEngine& tweens = engine();
    // Must come before capture(): otherwise a clip caught in mid-flight would have that passing
    // state recorded as its rest.
    stop(clip.get());
    const Rest rest = capture(*clip);
    const bool entrance = params.direction == TransitionDirection::In;
    auto look = makeLook(*clip, params, rest);

    clip->setVisible(true);
    look(*clip, entrance ? 0.0 : 1.0);

    // The callbacks hold the clip weakly, so a running transition does not keep it alive.
    std::weak_ptr<DisplayObject> weak = clip;
    const DisplayObject* key = clip.get();
    auto onUpdate = [weak, look, entrance](double p) {
        if (auto c = weak.lock())
            look(*c, entrance ? p : 1 - p);
    };
    auto onComplete = [weak, key, rest, entrance, done = std::move(params.onComplete)] {
        // Forgotten before done() is called, so a transition that done() starts on the same clip
        // keeps its new record.
        forget(key);
        auto c = weak.lock();
        if (!c)
            return;
        restore(*c, rest);
        if (!entrance)
            c->setVisible(false);
        if (done)
            done();
    };
    // Chosen here because animate() would replace a null easing with easing::kDefault, which is
    // not linear.
    const Easing ease = params.easing ? params.easing : &easing::None::easeNone;
    const TweenId id = tweens.animate(clip, params.duration, ease, std::move(onUpdate), std::move(onComplete));
    // animate() calls neither callback itself, so the record is in place before the first update,
    // even with a zero duration. onStart comes later still and may already stop this transition.
    running().push_back({weak, key, id, rest});
    if (params.onStart)
        params.onStart();
    return id;
}

void TransitionManager::stop(const DisplayObject* clip)
{
    Running* r = find(clip);
    if (!r)
        return;
    // Copied because r points into the list that forget() is about to change.
    const Running ended = *r;
    forget(clip);
    if (auto* e = services().tweens)
        e->cancel(ended.id);
    // Visibility is left as it is, so an exit stopped half-way leaves the clip visible at rest.
    if (auto c = ended.clip.lock())
        restore(*c, ended.rest);
}

bool TransitionManager::isRunning(const DisplayObject* clip) { return find(clip) != nullptr; }

} // namespace rt
