/*
 * Holds a clip on its frame until the player completes one gesture, then lets it go on. An arming
 * method stops the clip, records the gesture with the names it involves, and attaches listeners;
 * the handlers follow the pointer, and on success drop those listeners, clear the armed state and
 * play the clip, or run a callback in the case of a drag. Gestures share fields such as curMC,
 * tipArr and the armed state, so one is meant to be armed at a time. Options decide which resets
 * and sounds go with each step, and distory() ends whatever is still running.
 */
#include "game/modes/photo/GestureEngine.h"

#include "game/modes/photo/PhotoSupport.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace photo {

using shell::ToolMain;

const char* gestureName(Gesture g)
{
    switch (g) {
    case Gesture::None: return "none";
    case Gesture::Drag: return "drag";
    case Gesture::Swipe: return "swipe";
    case Gesture::Tap: return "tap";
    case Gesture::Rub: return "rub";
    case Gesture::Pick: return "pick";
    }
    return "none";
}

// Listeners are bound through weak_from_this(), which is empty unless a shared_ptr owns the
// engine, so an engine has to come from here.
std::shared_ptr<GestureEngine> GestureEngine::create(rt::MovieClip& clip, EngineOptions options)
{
    return std::shared_ptr<GestureEngine>(new GestureEngine(clip, std::move(options)));
}

GestureEngine::GestureEngine(rt::MovieClip& clip, EngineOptions options)
    : m_clip(clip), m_clipWeak(clip.weakAs<rt::MovieClip>()), m_options(std::move(options))
{
}

GestureEngine::~GestureEngine()
{
    // A stage may have stored its own timer here, as FillingStage::pause() does.
    if (timeID)
        rt::clearTimeout(timeID);
}

// A listener body that runs only while both the engine and its clip live.
template <typename F>
auto GestureEngine::bound(F fn)
{
    // A strong capture would let a listener keep alive the engine that holds its handle. The clip
    // is checked as well because m_clip is a plain reference and dangles once the clip is
    // destroyed.
    return [weak = weak_from_this(), fn](rt::Event& e) {
        auto self = weak.lock();
        if (!self)
            return;
        auto clip = self->m_clipWeak.lock();   // Kept through the call: playing on may rebuild children.
        if (!clip)
            return;
        fn(*self, e);
    };
}

rt::MovieClip* GestureEngine::child(const std::string& name) const { return m_clip.childAs<rt::MovieClip>(name); }

rt::MovieClip* GestureEngine::face(const char* name) const
{
    // A supplied lookup replaces the clip's own children completely; there is no fallback when it
    // returns null.
    if (m_options.faceClip)
        return m_options.faceClip(name);
    return m_clip.childAs<rt::MovieClip>(name);
}

void GestureEngine::faceNeutral()
{
    if (auto* chef = face("charMc"))
        if (auto* mc = chef->childAs<rt::MovieClip>("mc"))
            mc->gotoAndStop(1);
}

void GestureEngine::feedbackNone()
{
    if (auto* fb = face("fb"))
        fb->gotoAndStop("none");
}

int GestureEngine::praise() { return showPraise(face("fb")); }

// Clears the saved drag position, depth and rotation. The flag decides whether an item dragged
// without a follower stays visible after its hit.
void GestureEngine::reset(bool eff)
{
    gensuiX = gensuiY = rottt = 0;
    Index = 0;
    tipArr.clear();
    isEff = eff;
}

std::vector<std::string> GestureEngine::armedNames() const { return m_armedNames; }

// True is the resting state, with "tip" and the shadow visible and "tip2" hidden; false is the
// state during a drag. For item "mc7" the shadow is the child "mc7_shadow".
void GestureEngine::setTipShadow(const std::string& name, bool shown)
{
    if (auto* tip = m_clip.getChildByName("tip"))
        tip->setVisible(shown);
    if (auto* tip2 = m_clip.getChildByName("tip2"))
        tip2->setVisible(!shown);
    if (auto* shadow = m_clip.getChildByName(name + "_shadow"))
        shadow->setVisible(shown);
}

// The armed state is cleared before the clip plays, so a gesture armed by a following frame is not
// wiped.
void GestureEngine::playOn()
{
    m_armed = Gesture::None;
    m_armedNames.clear();
    ToolMain::stopTip(&m_clip);
    m_clip.play();
}

// --- Drag to a target ---

void GestureEngine::onOneTargetDownUp(const std::string& item, const std::string& follower, const std::string& target,
                                      HitTest hitTest, Callback callBack)
{
    // Both are replaced on every arming, so passing empty ones also removes those of an earlier
    // drag.
    m_callHitFun = std::move(hitTest);
    m_callBack = std::move(callBack);
    m_clip.stop();
    curName = gensuiName2 = item;
    m_armed = Gesture::Drag;
    m_armedNames = {item, target};
    if (!follower.empty())
        m_armedNames.push_back(follower);
    if (m_options.dragArmResetsFace) {
        faceNeutral();
        feedbackNone();
    }
    // Stays empty if the named child does not exist, in which case ond2() drags the item itself.
    std::string followerName;
    if (!follower.empty())
        if (auto* f = m_clip.getChildByName(follower)) {
            followerName = follower;
            // The follower sits under the pointer and would otherwise take the mouse events meant
            // for the clips below.
            f->setMouseEnabled(false);
            if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(f))
                c->setMouseChildren(false);
        }
    auto* clip = child(item);
    if (!clip)
        return;
    if (m_options.dragItemFrame2)
        clip->gotoAndStop(2);
    clip->setMouseEnabled(true);
    clip->setMouseChildren(false);
    clip->setButtonMode(true);
    // The two names travel on the item as properties, and ond2() reads them back on the press.
    clip->setProp("hitnames", target);
    clip->setProp("gensuiNNNN", followerName);
    m_itemPress = clip->listen(rt::MouseEvent::MOUSE_DOWN, bound([](GestureEngine& self, rt::Event& e) {
        if (auto* pressed = dynamic_cast<rt::DisplayObject*>(e.currentTarget()))
            self.ond2(*pressed);
    }));
    setTipShadow(item, true);
}

// Starts the drag, either of the follower or of the item itself. Position and depth are saved
// first because startDrag(true) snaps the sprite to the pointer and the raise changes its index:
// with 10 children, one at index 3 moves to 9 and is later put back at 3.
void GestureEngine::ond2(rt::DisplayObject& item)
{
    auto* stage = m_clip.stage();
    if (!stage)
        return;
    curMC = item.weakAs<rt::DisplayObject>();
    gensuiName2 = item.name();
    // From here on curName is the target, no longer the item as at arming; onHitFunction() looks
    // it up.
    curName = item.propAs<std::string>("hitnames", "hit");
    setTipShadow(gensuiName2, false);
    faceNeutral();
    feedbackNone();
    const auto followerName = item.propAs<std::string>("gensuiNNNN");
    auto* follower = followerName.empty() ? nullptr : dynamic_cast<rt::Sprite*>(m_clip.getChildByName(followerName));
    if (follower) {
        gensuiMC = follower->weakAs<rt::DisplayObject>();
        gensuiX = follower->x();
        gensuiY = follower->y();
        Index = m_clip.getChildIndex(follower);
        m_clip.setChildIndex(follower, m_clip.numChildren() - 1);
        follower->startDrag(true);
    } else {
        // An empty gensuiMC is how the hit and release handlers know that the item itself is being
        // dragged.
        gensuiMC.reset();
        item.setMouseEnabled(false);
        gensuiX = item.x();
        gensuiY = item.y();
        Index = m_clip.getChildIndex(&item);
        rottt = item.rotation();
        if (auto* mc = dynamic_cast<rt::MovieClip*>(&item))
            mc->stop();
        m_clip.setChildIndex(&item, m_clip.numChildren() - 1);
        if (auto* sprite = dynamic_cast<rt::Sprite*>(&item))
            sprite->startDrag(true);
    }
    // Listening on the stage catches a release wherever the pointer is, even though the dragged
    // item no longer takes mouse events.
    m_release = stage->listen(rt::MouseEvent::MOUSE_UP, bound([](GestureEngine& self, rt::Event&) { self.onu2(); }));
    m_hitFrame = stage->listen(rt::Event::ENTER_FRAME, bound([](GestureEngine& self, rt::Event&) { self.onE(); }));
}

void GestureEngine::onE()
{
    auto* stage = m_clip.stage();
    if (!stage)
        return;
    const auto p = stage->pointer();
    // A supplied test takes over completely: it runs on every frame of the drag and has to handle
    // a hit itself.
    if (m_callHitFun)
        m_callHitFun(p.x, p.y);
    else
        onHitFunction(p.x, p.y);
}

void GestureEngine::onHitFunction(double stageX, double stageY)
{
    auto item = curMC.lock();
    auto* target = m_clip.getChildByName(curName);
    // The pointer decides, not the edges of the dragged clip, and the true flag tests the target's
    // drawn shape instead of its bounding box. A miss changes nothing, so the drag goes on.
    if (!item || !target || !target->hitTestPoint(stageX, stageY, true))
        return;
    playOnce("Tan");
    setTipShadow(gensuiName2, true);
    faceNeutral();
    praise();
    // The hit comes while the button is still down; without this the later release would run
    // onu2() on a finished drag.
    m_release.reset();
    m_itemPress.reset();
    if (auto follower = gensuiMC.lock()) {
        item->setMouseEnabled(false);
        if (auto* sprite = dynamic_cast<rt::Sprite*>(follower.get()))
            sprite->stopDrag();
        follower->setX(gensuiX);
        follower->setY(gensuiY);
        if (auto* mc = dynamic_cast<rt::MovieClip*>(item.get()))
            mc->gotoAndStop(1);
    } else {
        if (auto* sprite = dynamic_cast<rt::Sprite*>(item.get()))
            sprite->stopDrag();
        item->setMouseEnabled(true);
        // setChildIndex() is valid only for a child of this clip and an index in range. The clamp
        // covers a child list that shrank during the drag: index 7 with 5 children left becomes 4.
        if (item->parent() == &m_clip)
            m_clip.setChildIndex(item.get(), std::clamp(Index, 0, m_clip.numChildren() - 1));
        item->setX(gensuiX);
        item->setY(gensuiY);
        item->setVisible(isEff);
    }
    m_hitFrame.reset();
    swingStop();
    if (auto* tip = m_clip.getChildByName("tip"))
        tip->setAlpha(0);
    // Run from a copy, since the callback may arm another drag and so replace m_callBack while it
    // is executing. The armed state is cleared beforehand for the same reason.
    auto callBack = m_callBack;
    if (callBack) {
        m_armed = Gesture::None;
        m_armedNames.clear();
        callBack();
        return;
    }
    ToolMain::stopTip(&m_clip);
    m_armed = Gesture::None;
    m_armedNames.clear();
    // Without a callback the clip goes on from the next frame, so a drag armed on frame 26
    // continues at 27.
    m_clip.gotoAndPlay(m_clip.currentFrame() + 1);
}

// A release without a hit puts everything back where ond2() found it. The press listener stays
// attached, so the player can try again.
void GestureEngine::onu2()
{
    m_hitFrame.reset();
    m_release.reset();
    setTipShadow(gensuiName2, true);
    auto item = curMC.lock();
    if (auto follower = gensuiMC.lock()) {
        if (auto* sprite = dynamic_cast<rt::Sprite*>(follower.get()))
            sprite->stopDrag();
        follower->setX(gensuiX);
        follower->setY(gensuiY);
    } else if (item) {
        if (auto* sprite = dynamic_cast<rt::Sprite*>(item.get()))
            sprite->stopDrag();
        if (item->parent() == &m_clip)
            m_clip.setChildIndex(item.get(), std::clamp(Index, 0, m_clip.numChildren() - 1));
        item->setX(gensuiX);
        item->setY(gensuiY);
        item->setRotation(rottt);
        item->setMouseEnabled(true);
    }
}

// Ends the drag without restoring position or depth, unlike onu2(); meant for clean-up, when the
// clip is being given up.
void GestureEngine::endDragListeners()
{
    m_release.reset();
    m_hitFrame.reset();
    m_itemPress.reset();
    if (auto follower = gensuiMC.lock())
        if (auto* sprite = dynamic_cast<rt::Sprite*>(follower.get()))
            sprite->stopDrag();
    if (auto item = curMC.lock())
        if (auto* sprite = dynamic_cast<rt::Sprite*>(item.get()))
            sprite->stopDrag();
    curMC.reset();
    gensuiMC.reset();
}

// --- Swipe ---

void GestureEngine::moveObj(const std::string& sound)
{
    curSound = sound;
    m_clip.stop();
    // The list serves as a countdown: passing over "aa" takes it from 2 entries to 1, then "hit"
    // takes it to 0, which onCheck() reads as a finished swipe.
    tipArr = {"aa", "hit"};
    m_armed = Gesture::Swipe;
    m_armedNames = tipArr;
    if (m_options.swipeArmResetsFace) {
        faceNeutral();
        feedbackNone();
    }
    for (int i = 0; i < 2; ++i) {
        m_zoneMove[i].reset();
        if (auto* zone = m_clip.getChildByName(tipArr[i])) {
            zone->setMouseEnabled(true);
            m_zoneMove[i] = zone->listen(rt::MouseEvent::MOUSE_MOVE, bound([](GestureEngine& self, rt::Event& e) {
                if (auto* z = dynamic_cast<rt::DisplayObject*>(e.currentTarget()))
                    self.onMoveTT(*z);
            }));
        }
    }
    if (auto* follower = dynamic_cast<rt::Sprite*>(m_clip.getChildByName("gensui"))) {
        follower->setVisible(true);
        // Lets mouse moves reach the zones beneath the dragged follower.
        follower->setMouseEnabled(false);
        follower->setMouseChildren(false);
        follower->startDrag(true);
    }
    m_check = m_clip.listen(rt::Event::ENTER_FRAME, bound([](GestureEngine& self, rt::Event&) { self.onCheck(); }));
}

void GestureEngine::onMoveTT(rt::DisplayObject& zone)
{
    // While both entries remain "aa" has not been passed, so "hit" is ignored but keeps its
    // listener for later.
    if (tipArr.size() == 2 && zone.name() == "hit")
        return;
    const int slot = zone.name() == "aa" ? 0 : 1;
    // Each zone may count once; further moves over "aa" would otherwise use up the entry that
    // belongs to "hit".
    m_zoneMove[slot].reset();
    zone.setMouseEnabled(false);
    if (!tipArr.empty())
        tipArr.pop_back();
}

// Polled on each frame, so the swipe is completed here and not inside the mouse handler of the
// last zone.
void GestureEngine::onCheck()
{
    if (!tipArr.empty())
        return;
    m_check.reset();
    m_zoneMove[0].reset();
    m_zoneMove[1].reset();
    if (m_options.swipeEndFace)
        faceNeutral();
    if (m_options.swipeEndClearsFeedback)
        feedbackNone();
    playOnce(curSound);
    if (auto* follower = dynamic_cast<rt::Sprite*>(m_clip.getChildByName("gensui"))) {
        follower->stopDrag();
        follower->setVisible(false);
    }
    playOn();
}

// --- Tap ---

void GestureEngine::onGoToTimeline(const std::string& name)
{
    m_clip.stop();
    m_armed = Gesture::Tap;
    m_armedNames = {name};
    if (auto* clip = dynamic_cast<rt::Sprite*>(m_clip.getChildByName(name))) {
        clip->setButtonMode(true);
        m_tapPress = clip->listen(rt::MouseEvent::MOUSE_DOWN, bound([](GestureEngine& self, rt::Event& e) {
            if (auto* pressed = dynamic_cast<rt::DisplayObject*>(e.currentTarget()))
                self.onPlay1(*pressed);
        }));
    }
    if (auto* follower = dynamic_cast<rt::Sprite*>(m_clip.getChildByName("gensui"))) {
        follower->setMouseEnabled(false);
        follower->setMouseChildren(false);
        follower->startDrag(true);
        swingFollow(*follower);
    }
}

void GestureEngine::onPlay1(rt::DisplayObject& clip)
{
    if (m_options.tapPressResetsFace) {
        faceNeutral();
        feedbackNone();
    }
    playOnce("Tan");
    // Dropped before playing on, so a second press cannot advance the clip again.
    m_tapPress.reset();
    if (auto* mc = dynamic_cast<rt::MovieClip*>(&clip))
        mc->stop();
    playOn();
}

// --- Rub ---

void GestureEngine::onl5(const std::string& holder)
{
    m_clip.stop();
    m_rubHolder = holder;
    m_armed = Gesture::Rub;
    // "mca" receives the rubbing and its current frame is the measure of progress; the holder only
    // displays it.
    m_armedNames = {"mca"};
    if (!holder.empty())
        m_armedNames.push_back(holder);
    if (m_options.rubArmFace) {
        faceNeutral();
        feedbackNone();
    }
    if (auto* mca = child("mca"))
        m_rubMove = mca->listen(rt::MouseEvent::MOUSE_MOVE, bound([](GestureEngine& self, rt::Event& e) { self.onmove51(e); }));
}

// Each move over the part named "aa" advances "mca" by rubStep, at least 1, without passing its
// last frame. With a step of 2 and 30 frames, starting on 1, it goes 3, 5 and so on to 29, then
// 30, which takes 15 moves.
void GestureEngine::onmove51(rt::Event& e)
{
    auto* mca = child("mca");
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (!mca || !target || target->name() != "aa")
        return;
    // A rub clip already on its last frame ends at the first move (it would otherwise wait for ever).
    if (mca->currentFrame() < mca->totalFrames())
        mca->gotoAndStop(std::min(mca->totalFrames(), mca->currentFrame() + std::max(1, m_options.rubStep)));
    // The display is optional: a missing holder or progress clip does not stop the rub. The frame
    // is turned into a percentage of 30, so frame 15 shows progress frame 50 and frame 30 shows
    // 100.
    if (m_options.rubProgress != RubProgress::None && !m_rubHolder.empty()) {
        auto* holder = child(m_rubHolder);
        auto* progress = holder && m_options.rubProgress == RubProgress::HolderChild ? holder->childAs<rt::MovieClip>("mc")
                                                                                     : holder;
        if (progress)
            progress->gotoAndStop(int(double(mca->currentFrame()) / 30 * 100));
    }
    if (mca->currentFrame() >= mca->totalFrames())
        endRub();
}

void GestureEngine::endRub()
{
    // Removed first so that moves still arriving cannot finish the same rub twice.
    m_rubMove.reset();
    if (m_options.rubEndFace)
        faceNeutral();
    if (m_options.rubEndSound)
        playOnce("Tan");
    m_armed = Gesture::None;
    m_armedNames.clear();
    m_clip.play();
}

// --- Pick one of three ---

void GestureEngine::onlv515()
{
    m_clip.stop();
    m_armed = Gesture::Pick;
    m_armedNames = {"bt1", "bt2", "bt3"};
    for (int n = 1; n <= 3; ++n) {
        // Button n uses slot n - 1; clearing it first drops a listener left from an earlier arming
        // even if the button is now absent.
        m_pickPress[n - 1].reset();
        if (auto* bt = m_clip.getChildByName("bt" + std::to_string(n)))
            m_pickPress[n - 1] = bt->listen(rt::MouseEvent::MOUSE_DOWN,
                                            bound([n](GestureEngine& self, rt::Event&) { self.ong15(n); }));
    }
}

void GestureEngine::ong15(int n)
{
    faceNeutral();
    // All three go together, so one round of picking appends exactly one number; pressing "bt2"
    // adds 2.
    for (auto& press : m_pickPress)
        press.reset();
    ToolMain::oneArr.push_back(n);
    m_armed = Gesture::None;
    m_armedNames.clear();
    m_clip.play();
}

// --- Clean-up ---

void GestureEngine::distory()
{
    m_clip.stop();
    // Zeroing the id as well keeps the destructor from clearing the same timer again.
    if (timeID) {
        rt::clearTimeout(timeID);
        timeID = 0;
    }
    ToolMain::stopAlls(&m_clip);
    ToolMain::removeEff();
    // The check goes before tipArr is emptied, because an empty list is its signal that the swipe
    // succeeded.
    m_check.reset();
    m_zoneMove[0].reset();
    m_zoneMove[1].reset();
    tipArr.clear();
    endDragListeners();
    m_tapPress.reset();
    m_rubMove.reset();
    for (auto& press : m_pickPress)
        press.reset();
    swingStop();
    // Catches a drag that endDragListeners() does not know of, such as the "gensui" follower of a
    // swipe or tap, which is never stored in gensuiMC. The contains() test leaves drags outside
    // this clip alone.
    if (auto* stage = m_clip.stage())
        if (auto* dragged = stage->dragTarget(); dragged && m_clip.contains(dragged))
            dragged->stopDrag();
    for (const auto& name : m_options.cleanupSounds)
        stopSound(name);
    // Makes the pointer visible again, in case it was hidden during the stage.
    if (auto* stage = rt::services().stage)
        stage->pointerVisible = true;
    m_armed = Gesture::None;
    m_armedNames.clear();
    m_clip.stop();
}

} // namespace photo
