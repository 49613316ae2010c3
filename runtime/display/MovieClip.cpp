/*
 * Drives a clip's timeline: the constructor takes labels, actions and children from the symbol,
 * and showFrame keeps the children in step with the frame by removing, building or re-placing them
 * span by span. Jumps through gotoFrame show the frame and run its script at once, while
 * advanceFrame and afterCreate only put the clip in a queue shared by all clips. flushScripts
 * empties that queue, and only while no frame script is running, which s_scriptDepth tells. A
 * queue entry counts only while its clip's m_scriptQueued is still set, so a script that was run
 * early is not run again.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"

#include <algorithm>
#include <deque>

namespace rt {
namespace {

// Clips whose current frame's script waits to run, in the order they were queued.
std::deque<std::weak_ptr<MovieClip>>& scriptQueue()
{
    // Entries are weak, so waiting in the queue does not keep a clip alive.
    static std::deque<std::weak_ptr<MovieClip>> q;
    return q;
}

// Frame scripts running now; queued scripts wait until it is back to 0.
int s_scriptDepth = 0;

// Bounds the loop in runScriptNow when scripts jump forever, such as frame 1 going to 2 and 2
// going back to 1.
constexpr int kMaxScriptChain = 1000;

// The last listed key at or before the frame, so keys must be in rising frame order: with keys at
// 1, 5 and 10, frame 7 takes the one at 5. A frame before the first key takes the first; no keys
// gives null.
const KeyPlacement* keyFor(const ChildSpec& spec, int frame)
{
    const KeyPlacement* best = nullptr;
    for (const auto& k : spec.keys)
        if (k.frame <= frame)
            best = &k;
    return best ? best : (spec.keys.empty() ? nullptr : &spec.keys.front());
}

// Puts a timeline child where its keyframe says; a text field's box offset is part of it.
void place(DisplayObject& child, const ChildSpec& spec, int frame)
{
    const KeyPlacement* k = keyFor(spec, frame);
    if (!k)
        return;
    // A copy, because the spec is read again whenever the child is placed at a later frame.
    KeyPlacement placed = *k;
    if (spec.kind == ChildSpec::Kind::Text) {
        // The box offset is in the field's own units, so it is scaled first: a box.x of 10 at
        // scaleX 2 moves the field by 20.
        placed.x += spec.text.box.x * placed.scaleX;
        placed.y += spec.text.box.y * placed.scaleY;
    }
    child.applyPlacement(placed);
}

// Adds one designer shape to a drawing that may already hold others. The line style is set either
// way, since Graphics keeps it between shapes and an unlined shape would take over the last
// outline.
void drawShapeSpec(Graphics& g, const ShapeSpec& s)
{
    if (s.line)
        g.lineStyle(s.lineWidth, *s.line, s.lineAlpha);
    else
        g.lineStyle();
    if (s.fill)
        g.beginFill(*s.fill, s.fillAlpha);
    switch (s.kind) {
    case ShapeSpec::Kind::Rect: g.drawRect(s.x, s.y, s.width, s.height); break;
    case ShapeSpec::Kind::RoundRect: g.drawRoundRect(s.x, s.y, s.width, s.height, s.corner); break;
    case ShapeSpec::Kind::Ellipse: g.drawEllipse(s.x, s.y, s.width, s.height); break;
    case ShapeSpec::Kind::Polygon: g.drawPolygon(s.points); break;
    }
    // Keeps this fill from reaching the next shape drawn into the same Graphics.
    g.endFill();
}

} // namespace

MovieClip::MovieClip()
{
    const auto& sym = symbol();
    if (!sym) {
        // One empty slot for the single frame, because runScriptNow indexes m_scripts without a
        // check.
        m_scripts.resize(1);
        return;
    }
    // Never below 1: gotoFrame clamps to 1..m_totalFrames, and that range must not be empty.
    m_totalFrames = std::max(1, sym->totalFrames);
    for (const auto& [name, frame] : sym->labels)
        m_labels.push_back({name, frame});
    m_scripts.resize(size_t(m_totalFrames));
    // Designer frame actions are the default scripts; code may replace them.
    for (const auto& a : sym->actions) {
        // Actions outside the timeline are dropped, as they have no slot in m_scripts.
        if (a.frame < 1 || a.frame > m_totalFrames)
            continue;
        auto& slot = m_scripts[size_t(a.frame - 1)];
        // Kept so that several actions on one frame chain in the order listed: "sound" followed by
        // "stop" plays the sound, then stops the clip.
        auto previous = slot;
        std::function<void()> step;
        if (a.action == "stop")
            step = [this] { stop(); };
        else if (a.action == "play")
            step = [this] { play(); };
        else if (a.action == "sound") {
            // Captured by value because the step runs long after this loop. The mixer is looked up
            // at that time too, and a missing mixer or sound is passed over.
            std::string name = a.argument;
            step = [name] {
                if (auto* mixer = services().mixer)
                    if (auto snd = mixer->sound(name))
                        snd->play();
            };
        }
        if (step)
            slot = previous ? std::function<void()>([previous, step] { previous(); step(); }) : step;
    }
    // Children of frame 1 exist before the class's own constructor runs.
    showFrame(1);
}

std::string MovieClip::className() const
{
    const auto n = DisplayObject::className();
    return n == "DisplayObject" ? "MovieClip" : n;
}

void MovieClip::afterCreate()
{
    // The first frame's script runs once the current script (or the frame loop) gets to it.
    queueScript();
}

// Shrinking drops the scripts of the lost frames: a clip on frame 8 cut to 5 frames ends up on
// frame 5, without running that frame's script.
void MovieClip::setTotalFramesForCode(int frames)
{
    m_totalFrames = std::max(1, frames);
    m_currentFrame = std::min(m_currentFrame, m_totalFrames);   // Scripts are indexed by it.
    m_scripts.resize(size_t(m_totalFrames));
}

// Labels need not be sorted, as the highest frame not past the current one wins. With a at 1 and b
// and c both at 5, frame 7 gives b.
std::string MovieClip::currentLabel() const
{
    std::string best;
    int bestFrame = 0;
    for (const auto& l : m_labels)
        if (l.frame <= m_currentFrame && l.frame >= bestFrame) {
            // The first label of a frame wins over later ones on the same frame.
            if (l.frame == bestFrame && !best.empty())
                continue;
            best = l.name;
            bestFrame = l.frame;
        }
    return best;
}

std::string MovieClip::currentFrameLabel() const
{
    for (const auto& l : m_labels)
        if (l.frame == m_currentFrame)
            return l.name;
    return {};
}

std::optional<int> MovieClip::frameForLabel(std::string_view label) const
{
    for (const auto& l : m_labels)
        if (l.name == label)
            return l.frame;
    return std::nullopt;
}

void MovieClip::play()
{
    m_playing = true;
}

void MovieClip::stop()
{
    m_playing = false;
}

void MovieClip::gotoAndStop(int frame) { gotoFrame(frame, false); }
void MovieClip::gotoAndPlay(int frame) { gotoFrame(frame, true); }

// An unknown label is logged and leaves both the frame and the playing state as they were.
void MovieClip::gotoAndStop(std::string_view label)
{
    if (auto f = frameForLabel(label))
        gotoFrame(*f, false);
    else
        logf("[rt.timeline] {}: no frame label \"{}\"", className(), label);
}

void MovieClip::gotoAndPlay(std::string_view label)
{
    if (auto f = frameForLabel(label))
        gotoFrame(*f, true);
    else
        logf("[rt.timeline] {}: no frame label \"{}\"", className(), label);
}

// On the last frame the target equals the current frame, so the clip stops there and no script
// runs.
void MovieClip::nextFrame() { gotoFrame(std::min(m_currentFrame + 1, m_totalFrames), false); }
void MovieClip::prevFrame() { gotoFrame(std::max(m_currentFrame - 1, 1), false); }

// Only stores the script; even for the frame being shown, nothing runs until the frame is entered
// or runFrameScript is called.
void MovieClip::addFrameScript(int frameIndex, std::function<void()> script)
{
    if (frameIndex < 0 || frameIndex >= m_totalFrames)
        return;
    m_scripts[size_t(frameIndex)] = std::move(script);
}

bool MovieClip::hasFrameScript(int frameIndex) const
{
    return frameIndex >= 0 && frameIndex < int(m_scripts.size()) && bool(m_scripts[size_t(frameIndex)]);
}

void MovieClip::gotoFrame(int frame, bool playing)
{
    frame = std::clamp(frame, 1, m_totalFrames);
    // Set before the early return, so gotoAndPlay to the frame already shown still starts the
    // clip. It also comes before the script, whose own stop() or play() then has the last word.
    m_playing = playing;
    if (frame == m_currentFrame)
        return;
    showFrame(frame);
    runScriptNow();
}

void MovieClip::advanceFrame()
{
    // A clip whose first script has not run yet stays on its frame until it has.
    if (!m_playing || m_totalFrames <= 1 || m_scriptQueued)
        return;
    // Wraps at the end: in a clip of 5 frames, 5 is followed by 1.
    const int next = m_currentFrame >= m_totalFrames ? 1 : m_currentFrame + 1;
    showFrame(next);
    queueScript();
}

// A span is the child's index in the symbol's list; null means that child is not on the clip now.
std::shared_ptr<DisplayObject> MovieClip::spanChild(int span) const
{
    for (const auto& c : m_children)
        if (c->m_span == span)
            return c;
    return nullptr;
}

// Creates the child of one span, places it, inserts it at its depth and ties up masks. Needs a
// symbol and a valid index; without a library a symbol child is simply not built, so callers must
// look it up afterwards.
void MovieClip::buildSpan(int span)
{
    const ChildSpec& spec = symbol()->children[size_t(span)];
    std::shared_ptr<DisplayObject> child;
    switch (spec.kind) {
    case ChildSpec::Kind::Symbol: {
        auto* library = services().library;
        if (!library)
            return;
        ConstructionContext ctx;
        ctx.name = spec.name;
        ctx.parent = this;
        ctx.span = span;
        child = library->create(spec.symbol, std::move(ctx));
        break;
    }
    case ChildSpec::Kind::Shape: {
        // The context is pushed around make alone: there while the constructor runs, gone before
        // the drawing starts.
        pushConstructionContext({spec.name, this, nullptr, "Shape", span});
        auto shape = make<Shape>();
        popConstructionContext();
        for (const auto& s : spec.shapes)
            drawShapeSpec(shape->graphics(), s);
        child = shape;
        break;
    }
    case ChildSpec::Kind::Text: {
        pushConstructionContext({spec.name, this, nullptr, "TextField", span});
        auto field = make<TextField>();
        popConstructionContext();
        const TextSpec& t = spec.text;
        TextFormat f;
        f.font = t.font;
        f.size = t.size;
        f.bold = t.bold;
        f.italic = t.italic;
        f.color = t.color;
        f.align = t.align;
        // Must come before the text, because setHtmlText parses against the default format of that
        // moment.
        field->setDefaultTextFormat(f);
        field->setMultiline(t.multiline);
        field->setWordWrap(t.wordWrap);
        field->setSelectable(t.selectable);
        field->setBoxSize(t.box.width, t.box.height);
        if (t.html)
            field->setHtmlText(t.text);
        else
            field->setText(t.text);
        child = field;
        break;
    }
    case ChildSpec::Kind::Bitmap: {
        auto* library = services().library;
        pushConstructionContext({spec.name, this, nullptr, "Bitmap", span});
        auto bmp = make<Bitmap>(library ? library->bitmap(spec.bitmap.className) : nullptr, spec.bitmap.smoothing);
        popConstructionContext();
        child = bmp;
        break;
    }
    }
    if (!child)
        return;
    // The timeline owns these; code that names them later still finds them by name.
    child->m_span = span;
    child->setName(spec.name);
    place(*child, spec, m_currentFrame);
    // Cleared after placing, since showFrame moves a child along its keyframes only while it does
    // not count as placed by code.
    child->m_placedByCode = false;
    // Depth: after the last timeline child of a lower span; code-added children stay on top
    // of the ones below them.
    int index = 0;
    // With children of spans 0 and 3 present, span 2 gets index 1, between the two.
    for (int i = 0; i < numChildren(); ++i) {
        const int s = m_children[size_t(i)]->m_span;
        if (s >= 0 && s < span)
            index = i + 1;
    }
    insertChildQuiet(child, index);
    // A mask covers just the next span. Either of the two may be built while the other is already
    // there, so the link is made from both sides.
    if (spec.mask)
        if (size_t(span + 1) < symbol()->children.size())
            if (auto masked = spanChild(span + 1))
                masked->setMask(child);
    if (span > 0 && symbol()->children[size_t(span - 1)].mask)
        if (auto m = spanChild(span - 1))
            child->setMask(m);
}

void MovieClip::showFrame(int frame)
{
    // Set before any child is built, because buildSpan places children by m_currentFrame.
    m_currentFrame = frame;
    touch();
    const auto& sym = symbol();
    if (!sym)
        return;
    // False during construction, when no shared_ptr owns the clip yet; frame 1's children are then
    // added without events.
    const bool live = stage() != nullptr && weak_from_this().lock() != nullptr;
    for (int span = 0; span < int(sym->children.size()); ++span) {
        const ChildSpec& spec = sym->children[size_t(span)];
        const bool inSpan = frame >= spec.firstFrame && frame <= spec.lastFrame;
        auto existing = spanChild(span);
        if (!inSpan && existing) {
            if (live)
                removeChild(existing.get());
            else
                removeChildQuiet(existing.get());
        } else if (inSpan && !existing) {
            buildSpan(span);
            if (live)
                if (auto built = spanChild(span)) {
                    // Handlers may remove the child again, hence the parent check before
                    // ADDED_TO_STAGE goes out.
                    Event added{Event::ADDED, true};
                    built->dispatchEvent(added);
                    if (built->parent() == this)
                        dispatchStageEventTree(*built, Event::ADDED_TO_STAGE);
                }
        } else if (inSpan && existing && !existing->isPlacedByCode()) {
            place(*existing, spec, frame);
        }
    }
}

void MovieClip::runFrameScript()
{
    if (isScriptPending())
        return;
    runScriptNow();
}

void MovieClip::queueScript()
{
    if (m_scriptQueued)
        return;
    m_scriptQueued = true;
    scriptQueue().push_back(weakAs<MovieClip>());
}

void MovieClip::runScriptNow()
{
    // This run stands in for a queued one; flushScripts will skip the entry left behind.
    m_scriptQueued = false;
    if (m_inScript) {
        m_rerunScript = true;   // Runs right after the current script returns.
        return;
    }
    // Owns the clip during the loop, so a script that drops the last other reference does not
    // destroy it midway.
    auto keep = weakAs<MovieClip>().lock();
    int chain = 0;
    do {
        m_rerunScript = false;
        // The frame is read afresh on each pass: a script that jumps to 5 and then 8 shows both,
        // but only the script of 8 runs next.
        auto script = m_scripts[size_t(m_currentFrame - 1)];   // A copy: the script may replace itself.
        if (!script)
            break;
        m_inScript = true;
        ++s_scriptDepth;
        script();
        --s_scriptDepth;
        m_inScript = false;
    } while (m_rerunScript && ++chain < kMaxScriptChain);
    if (chain >= kMaxScriptChain)
        logf("[rt.timeline] {}: frame scripts keep jumping; stopped after {} runs", className(), kMaxScriptChain);
    // Only the outermost script flushes, so clips created by nested scripts wait until it has
    // returned.
    if (s_scriptDepth == 0)
        flushScripts();
}

void MovieClip::flushScripts()
{
    if (s_scriptDepth > 0)
        return;
    auto& q = scriptQueue();
    while (!q.empty()) {
        auto clip = q.front().lock();
        // Popped before the script runs, because runScriptNow can call back here and drain the
        // rest of the queue itself.
        q.pop_front();
        if (clip && clip->m_scriptQueued)
            clip->runScriptNow();
    }
}

} // namespace rt
