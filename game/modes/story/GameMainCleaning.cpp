// The kitchen cleaning: the bin and its eight pieces of rubbish, then nine tools, each
// carried over its surfaces (one frame a move) or dropped on its target.
#include "game/modes/story/GameMain.h"
#include "game/modes/story/StoryArming.h"

#include "game/modes/story/StoryTransitions.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"

#include <string>
#include <string_view>

namespace story {
namespace {

// Surfaces, gauge frame and count of each tool (index 1 to 9).
struct ToolWork {
    std::initializer_list<const char*> surfaces;
    // The frame each surface is put on when the tool is taken; scrubbing counts on from here.
    int surfaceFrame;
    int gaugeFrame;   // 0: no gauge.
};
// Row 0 is a filler so that the tool number is the index. Tools 3 and 4 share d5 and d6, and 8 and
// 9 share d11: the first of each pair starts its surface at frame 2 and sets it playing, the
// second scrubs on from frame 26.
const ToolWork kTools[10] = {
    {{}, 0, 0},
    {{"d1"}, 2, 2},
    {{"d2", "d3", "d4"}, 2, 4},
    {{"d5", "d6"}, 2, 0},
    {{"d5", "d6"}, 26, 3},
    {{"d7", "d8"}, 2, 3},
    {{"d9"}, 2, 2},
    {{"d10"}, 2, 0},
    {{"d11"}, 2, 0},
    {{"d11"}, 26, 2},
};

} // namespace

int GameMain::praiseFrame(double random)
{
    // For example 0 gives 1, 0.5 gives 4 and 0.99 gives 6. The clamp keeps an argument of exactly
    // 1, which would give 7, inside the range.
    const int frame = int(random * 6) + 1;
    return frame < 1 ? 1 : frame > 6 ? 6 : frame;
}

rt::MovieClip* GameMain::kid(const char* name) const { return childAs<rt::MovieClip>(name); }

rt::MovieClip* GameMain::kitchen(const char* name) const
{
    auto* bg = kid("bgMc1");
    return bg ? bg->childAs<rt::MovieClip>(name) : nullptr;
}

bool GameMain::hits(rt::DisplayObject* target) const
{
    // Contact is measured from `hitMc` inside the carried clip, not from the pointer or the clip's
    // whole outline. A missing clip counts as no contact.
    auto* proxy = kid("dragMc");
    auto* area = proxy ? proxy->getChildByName("hitMc") : nullptr;
    return area && target && area->hitTestObject(*target);
}

bool GameMain::hasStageHandlers() const { return m_down.isActive() || m_move.isActive() || m_up.isActive(); }

void GameMain::later(std::int64_t ms, void (GameMain::*step)())
{
    rt::setTimeout(
        [weak = weakAs<GameMain>(), step] {
            // The check is made when the delay ends, not when it is set, so a step due after the
            // stage was left does nothing.
            if (auto self = weak.lock(); self && self->curPage)
                ((*self).*step)();
        },
        ms);
}

// Stage start: the script of "level2".
void GameMain::frame5()
{
    stop();
    if (auto* mask = kid("maskanim"))
        mask->gotoAndPlay(2);
    if (auto* done = kid("donebut2"))
        done->setVisible(false);
    // The counters belong to the object, not to the frame, so a new visit to the stage has to
    // start them again from zero.
    countNum1 = countNum2 = countNum3 = countNum4 = 0;
    m_doneOffered = false;
    if (auto* bin = kitchen("dustBin"))
        bin->setX(-666);
    for (const char* name : {"toolMc", "loadMc", "dreamMc1"})
        if (auto* clip = kid(name))
            clip->setVisible(false);
    for (const char* name : {"dragMc", "maskanim"})
        if (auto* clip = kid(name)) {
            clip->setMouseEnabled(false);
            clip->setMouseChildren(false);
        }
    if (auto* arrows = kid("arrowMc"))
        arrows->setMouseEnabled(false);
    if (auto* gauge = kid("loadMc"))
        gauge->setMouseEnabled(false), gauge->setMouseChildren(false);
    // Has to be set before anything below can fire: every step and pointer handler returns at once
    // while it is false.
    curPage = true;
    rt::setTimeout(
        [weak = weakAs<GameMain>()] {
            if (auto self = weak.lock(); self && self->curPage)
                self->L3_Fun1();
        },
        500);
    if (auto* st = stage()) {
        auto weak = weakAs<GameMain>();
        // Wraps a member function as a listener that holds the mode weakly and ignores events that
        // are not mouse events.
        auto on = [weak](void (GameMain::*fn)(rt::MouseEvent&)) {
            return [weak, fn](rt::Event& e) {
                if (auto self = weak.lock())
                    if (auto* m = dynamic_cast<rt::MouseEvent*>(&e))
                        ((*self).*fn)(*m);
            };
        };
        m_down = st->listen(rt::MouseEvent::MOUSE_DOWN, on(&GameMain::downFun));
        m_move = st->listen(rt::MouseEvent::MOUSE_MOVE, on(&GameMain::moveFun));
        m_up = st->listen(rt::MouseEvent::MOUSE_UP, on(&GameMain::upFun));
    }
}

void GameMain::removeAllFun1()
{
    curPage = false;
    m_down.reset();
    m_move.reset();
    m_up.reset();
    // Also gives the pointer back if the player leaves while carrying something.
    emptyProxy();
}

// --- Rubbish ---

void GameMain::L3_Fun1()
{
    if (!curPage)
        return;
    panel2sound();
    if (auto* bin = kitchen("dustBin"))
        slideX(*bin, -426, 1000);
    // As long as the slide, so the rubbish can be picked only once the bin has arrived.
    later(1000, &GameMain::L3_Fun2);
}

void GameMain::L3_Fun2()
{
    if (!curPage)
        return;
    for (int i = 1; i <= 8; ++i)
        if (auto* item = kitchen(("p" + std::to_string(i)).c_str())) {
            item->nextFrame();
            // Makes a press anywhere on the piece report the piece itself as target, whose name
            // and armed state downFun() reads.
            item->setMouseChildren(false);
            arm(item, true);
        }
}

// The end of a bin segment. Items are counted on the drop: a drop inside a playing segment
// restarts the bin and that segment's end never comes.
void GameMain::L3_Fun3()
{
    if (!curPage || countNum2 < 8)
        return;
    // The tools reuse this counter for finished surfaces. Left at 8, it would reach 9, 10 and 11
    // during tool 2 and never equal the 3 that L3_Fun6() waits for. The reset also makes a further
    // call return early.
    countNum2 = 0;
    panel2sound();
    if (auto* bin = kitchen("dustBin"))
        slideX(*bin, -666, 1000);
    later(1000, &GameMain::L3_Fun4);
}

// --- Tools ---

void GameMain::L3_Fun4()
{
    if (!curPage)
        return;
    panel2sound();
    if (auto* shelf = kid("toolMc"))
        transition(*shelf, rt::TransitionType::Fly, rt::TransitionDirection::In, 700, 4);
    // Longer than the 700 ms flight, so the next tool is armed after the shelf has come to rest.
    later(1000, &GameMain::L3_Fun5);
}

void GameMain::L3_Fun5()
{
    if (!curPage || countNum1 >= 9)
        return;
    // The only place the tool number advances, so each return of the shelf offers the next tool,
    // and after the ninth nothing more is armed.
    const int n = ++countNum1;
    if (auto* shelf = kid("toolMc"))
        if (auto* tool = shelf->childAs<rt::MovieClip>("tool" + std::to_string(n))) {
            tool->setMouseChildren(false);
            arm(tool, true);
        }
    if (auto* gauge = kid("loadMc"))
        gauge->gotoAndStop(1);
    // Frame 1 is the state without a hint, so tool 1 uses frame 2 and tool 9 frame 10.
    if (auto* arrows = kid("arrowMc"))
        arrows->gotoAndStop(n + 1);
}

void GameMain::takeTool(int n)
{
    clicksound();
    auto* shelf = kid("toolMc");
    if (auto* tool = shelf ? shelf->childAs<rt::MovieClip>("tool" + std::to_string(n)) : nullptr) {
        arm(tool, false);
        tool->nextFrame();
    }
    // The carried clip's frame is the record of what is held: 1 nothing, 2 to 9 rubbish, 11 to 19
    // tools 1 to 9. moveFun() and dropTools() choose their action by it, so this offset and their
    // cases must change together.
    carry(n + 10);
    if (auto* arrows = kid("arrowMc"))
        arrows->gotoAndStop(1);
    const ToolWork& work = kTools[n];
    for (const char* name : work.surfaces)
        if (auto* surface = kitchen(name))
            surface->gotoAndStop(work.surfaceFrame);
    if (work.gaugeFrame) {
        // Set before any scrubbing, as L3_Fun6() compares against it; tool 2 gives 3, one for each
        // of d2, d3 and d4. Tools without a gauge are not counted this way.
        countNum3 = int(work.surfaces.size());
        if (auto* gauge = kid("loadMc")) {
            gauge->gotoAndStop(work.gaugeFrame);
            transition(*gauge, rt::TransitionType::Fly, rt::TransitionDirection::In, 700, 2);
        }
    }
    if (shelf)
        transition(*shelf, rt::TransitionType::Fly, rt::TransitionDirection::Out, 700, 4);
}

void GameMain::carry(int frame)
{
    auto* proxy = kid("dragMc");
    auto* st = stage();
    if (!proxy || !st)
        return;
    proxy->gotoAndStop(frame);
    proxy->setVisible(true);
    if (proxy->parent()) {
        // The pointer is in stage coordinates and the clip's position in its parent's. Placing it
        // now keeps it from showing at its parking place until the next move.
        const rt::Point p = proxy->parent()->globalToLocal(st->pointer());
        proxy->setX(p.x);
        proxy->setY(p.y);
    }
    proxy->startDrag(true);
    st->pointerVisible = false;
}

void GameMain::emptyProxy()
{
    if (auto* proxy = kid("dragMc")) {
        proxy->stopDrag();
        // Frame 1 marks the hand as empty, which is what lets downFun() accept a new piece or
        // tool.
        proxy->gotoAndStop(1);
        // Takes the clip away from the surfaces, so any hits() test has to be made before this
        // call.
        proxy->setX(1600);
    }
    if (auto* st = rt::services().stage)
        st->pointerVisible = true;
}

void GameMain::praise()
{
    if (auto* pop = kid("dreamMc1")) {
        pop->gotoAndStop(praiseFrame(rt::random()));
        panelsound();
        transition(*pop, rt::TransitionType::Zoom, rt::TransitionDirection::In, 800, 5);
    }
    rt::setTimeout(
        [weak = weakAs<GameMain>()] {
            if (auto self = weak.lock(); self && self->curPage)
                if (auto* pop = self->kid("dreamMc1"))
                    pop->setVisible(false);
        },
        2500);
}

void GameMain::L3_Fun6()
{
    if (!curPage)
        return;
    // Called once per finished surface. With tool 2 the first two calls stop here and the third
    // ends the tool.
    if (++countNum2 != countNum3)
        return;
    countNum2 = countNum3 = 0;
    emptyProxy();
    panel2sound();
    if (auto* gauge = kid("loadMc"))
        transition(*gauge, rt::TransitionType::Fly, rt::TransitionDirection::Out, 700, 2);
    praise();
    // The same wait as the praise, so the shelf returns when the pop-up goes.
    later(2500, &GameMain::L3_Fun4);
}

void GameMain::L3_Fun7()
{
    if (!curPage)
        return;
    ++countNum4;
    // Tool 3 has two surfaces, each sprayed by one drop. After the first animation the spray is
    // put back in the hand with frame 13; after the second the tool is finished.
    if (countNum4 >= 2) {
        countNum4 = 0;
        praise();
        later(2500, &GameMain::L3_Fun4);
    } else {
        carry(13);
    }
}

void GameMain::L3_Fun8()
{
    if (!curPage)
        return;
    if (auto* shelf = kid("toolMc"))
        shelf->nextFrame();
    praise();
    later(2500, &GameMain::L3_Fun4);
}

void GameMain::L3_Fun9()
{
    if (!curPage)
        return;
    rt::log("Finish...");
    finalsound();
    if (auto* done = kid("donebut2")) {
        // downFun() accepts the button only while this is set, so a press before this point has no
        // effect.
        m_doneOffered = true;
        transition(*done, rt::TransitionType::Fly, rt::TransitionDirection::In, 700, 6);
    }
}

void GameMain::L3_Fun10()
{
    if (!curPage)
        return;
    if (auto* arrows = kid("arrowMc")) {
        // The frame is changed before the lookup, because `bbtn1` is taken from the frame now
        // showing. L3_Fun11() does the same on frame 14 with a button of the same name, and
        // downFun() answers both by playing d10.
        arrows->gotoAndStop(13);
        arm(arrows->getChildByName("bbtn1"), true);
    }
}

void GameMain::L3_Fun11()
{
    if (!curPage)
        return;
    if (auto* arrows = kid("arrowMc")) {
        arrows->gotoAndStop(14);
        arm(arrows->getChildByName("bbtn1"), true);
    }
}

// --- Pointer ---

void GameMain::downFun(rt::MouseEvent& event)
{
    if (!curPage)
        return;
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target)
        return;
    const std::string& name = target->name();
    auto* proxy = kid("dragMc");
    // While something is held, neither rubbish nor a tool can be taken, so one carried clip is
    // enough for both.
    const bool carrying = proxy && proxy->currentFrame() != 1;
    // The parent test keeps a clip that has a matching name elsewhere on the stage from being
    // taken for rubbish.
    if (const int n = numberAfter(name, "p", 8); n && isArmed(target) && !carrying &&
                                                   target->parent() == kid("bgMc1")) {
        clicksound();
        carry(n + 1);
        // Only hidden, so that upFun() can show it again in its place after a miss.
        target->setVisible(false);
        if (auto* arrows = kid("arrowMc"))
            arrows->gotoAndStop(12);
        return;
    }
    // Requires the tool now offered, so the order of the nine cannot be changed by pressing
    // another one.
    if (const int n = numberAfter(name, "tool", 9); n && n == countNum1 && isArmed(target) && !carrying) {
        takeTool(n);
        return;
    }
    if (name == "bbtn1" && isArmed(target)) {
        clicksound();
        arm(target, false);
        if (auto* arrows = kid("arrowMc"))
            arrows->gotoAndStop(1);
        if (auto* oven = kitchen("d10"))
            oven->play();
        return;
    }
    if (name == "donebut2" && m_doneOffered) {
        // Cleared first, so a second press cannot start the ad and the change of stage again.
        m_doneOffered = false;
        clicksound();
        m_down.reset();
        m_move.reset();
        m_up.reset();
        kitchenDone();
    }
}

void GameMain::scrub(std::initializer_list<const char*> surfaces, int cleanFrame, int shelfFrame)
{
    auto* gauge = kid("loadMc");
    for (const char* name : surfaces) {
        auto* surface = kitchen(name);
        // A finished surface is passed over, so it is counted only once and the gauge does not run
        // ahead. From frame 2 to 51 a surface takes 49 touching moves.
        if (!surface || surface->currentFrame() >= cleanFrame || !hits(surface))
            continue;
        surface->nextFrame();
        if (auto* bar = gauge ? gauge->childAs<rt::MovieClip>("bar") : nullptr)
            bar->nextFrame();
        if (surface->currentFrame() >= cleanFrame) {
            // Changed while the shelf is away, so it shows the new look when it next flies in.
            if (auto* shelf = kid("toolMc"))
                shelf->gotoAndStop(shelfFrame);
            L3_Fun6();
            // The call above may have ended the stage, in which case the remaining surfaces must
            // not be touched.
            if (!curPage)
                return;
        }
    }
}

// The variant for tools with one surface: no counting, so the first surface to reach its clean
// frame ends the tool. `then` is the step after the praise, the next tool or, after tool 9, the
// finish.
void GameMain::scrubSingle(const char* name, int cleanFrame, void (GameMain::*then)())
{
    auto* surface = kitchen(name);
    if (!surface || surface->currentFrame() >= cleanFrame || !hits(surface))
        return;
    surface->nextFrame();
    if (auto* gauge = kid("loadMc"))
        if (auto* bar = gauge->childAs<rt::MovieClip>("bar"))
            bar->nextFrame();
    if (surface->currentFrame() < cleanFrame)
        return;
    // Puts the carried clip back on frame 1, so further moves no longer reach this tool's case in
    // moveFun().
    emptyProxy();
    panel2sound();
    if (auto* gauge = kid("loadMc"))
        transition(*gauge, rt::TransitionType::Fly, rt::TransitionDirection::Out, 700, 2);
    praise();
    later(2500, then);
}

// Reached from moves as well as releases, so bringing the tool into contact is enough and the
// button need not be let go.
void GameMain::dropTools()
{
    auto* proxy = kid("dragMc");
    if (!proxy)
        return;
    switch (proxy->currentFrame()) {
    case 13:
        for (const char* name : {"d5", "d6"})
            if (auto* surface = kitchen(name); surface && surface->currentFrame() == 2 && hits(surface)) {
                surface->play();
                emptyProxy();
                return;
            }
        break;
    case 17:
        // Only the part named `hit1` counts as the target here, not the whole of d10.
        if (auto* oven = kitchen("d10"); oven && oven->currentFrame() == 2 && hits(oven->getChildByName("hit1"))) {
            oven->play();
            emptyProxy();
        }
        break;
    case 18:
        if (auto* fridge = kitchen("d11"); fridge && fridge->currentFrame() == 2 && hits(fridge)) {
            fridge->play();
            emptyProxy();
        }
        break;
    default: break;
    }
}

void GameMain::moveFun(rt::MouseEvent&)
{
    if (!curPage)
        return;
    auto* proxy = kid("dragMc");
    if (!proxy)
        return;
    // The case is the tool number plus 10. Tools 3, 7 and 8 are dropped rather than scrubbed and
    // fall to the default, as do rubbish and an empty hand, for which dropTools() does nothing.
    switch (proxy->currentFrame()) {
    case 12: scrub({"d2", "d3", "d4"}, 51, 2); break;
    case 14: scrub({"d5", "d6"}, 75, 3); break;
    case 15: scrub({"d7", "d8"}, 51, 4); break;
    case 11: scrubSingle("d1", 51, &GameMain::L3_Fun4); break;
    case 16: scrubSingle("d9", 51, &GameMain::L3_Fun4); break;
    case 19: scrubSingle("d11", 75, &GameMain::L3_Fun9); break;
    default: dropTools(); break;
    }
}

void GameMain::upFun(rt::MouseEvent&)
{
    if (!curPage)
        return;
    auto* proxy = kid("dragMc");
    if (!proxy)
        return;
    const int frame = proxy->currentFrame();
    if (frame >= 2 && frame <= 9) {
        // Undoes the offset of downFun(): frame 2 is p1 and frame 9 is p8.
        const int n = frame - 1;
        auto* item = kitchen(("p" + std::to_string(n)).c_str());
        auto* bin = kitchen("dustBin");
        if (bin && hits(bin)) {
            bin->gotoAndPlay("k" + std::to_string(n));
            if (item) {
                item->nextFrame();
                // Disarmed so that a binned piece cannot be picked and counted twice; it stays
                // hidden from the moment it was picked up.
                arm(item, false);
            }
            ++countNum2;
        } else if (item) {
            // A miss leaves the piece armed, so it can be picked up again.
            item->setVisible(true);
        }
        if (auto* arrows = kid("arrowMc"))
            arrows->gotoAndStop(1);
        // Comes after the hit test, which needs the carried clip where it was let go.
        emptyProxy();
        return;
    }
    dropTools();
}

} // namespace story
