/*
 * Runs the shop scene as a state machine kept largely in clip frames: dragMc's frame tells what is
 * being carried, and during checkout arrMc01's frame tells whether a scan or a drop is accepted.
 * entry resets the scene and installs the stage handlers; downFun02 starts a carry, moveFun02
 * detects the scan and upFun02 settles the drop. Those handlers queue delayed steps through later,
 * and the steps arm the next clip to press. purchaseCount serves both halves, counting bought
 * items to ten and then, from zero again, checked-out ones. removeAllList shuts the scene down.
 */
#include "game/modes/story/Purchase.h"

#include "game/modes/story/GameMain.h"
#include "game/modes/story/StoryArming.h"
#include "game/modes/story/StoryTransitions.h"
#include "runtime/core/Random.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"

#include <string>
#include <string_view>

namespace story {
namespace {

using rt::TransitionDirection;
using rt::TransitionType;

} // namespace

void purchaseeecopy_711::afterCreate()
{
    MovieClip::afterCreate();
    // The script holds only a weak reference, since a strong one stored in the clip's own frame
    // script would keep the clip alive forever.
    addFrameScript(0, [weak = weakAs<purchaseeecopy_711>()] {
        if (auto self = weak.lock())
            self->entry();
    });
}

GameMain* purchaseeecopy_711::game() const { return storyGame(this); }

rt::MovieClip* purchaseeecopy_711::kid(const char* name) const { return childAs<rt::MovieClip>(name); }

rt::MovieClip* purchaseeecopy_711::counter(const char* name) const
{
    auto* billing = kid("billingmc");
    return billing ? billing->childAs<rt::MovieClip>(name) : nullptr;
}

rt::MovieClip* purchaseeecopy_711::shelfItem(int c) const
{
    auto* shelf = kid("tool");
    return shelf ? shelf->childAs<rt::MovieClip>("toolM" + std::to_string(c)) : nullptr;
}

// The label test matters for delayed steps: a timer may fire after the clip has moved to another
// frame. The press and release handlers test curPage alone.
bool purchaseeecopy_711::live() const { return curPage && currentLabel() == "page1"; }

bool purchaseeecopy_711::hasStageHandlers() const { return m_down.isActive() || m_move.isActive() || m_up.isActive(); }

// Queues a step that cannot be cancelled; instead, liveness is tested when the timer fires. A step
// that comes due after the shop has ended is dropped, and so is the rest of the chain it would
// have queued.
void purchaseeecopy_711::later(std::int64_t ms, void (purchaseeecopy_711::*step)())
{
    rt::setTimeout(
        [weak = weakAs<purchaseeecopy_711>(), step] {
            if (auto self = weak.lock(); self && self->live())
                ((*self).*step)();
        },
        ms);
}

void purchaseeecopy_711::hover(rt::DisplayObject* clip)
{
    if (!clip)
        return;
    clip->addEventListener(rt::MouseEvent::ROLL_OVER, {this, "itemOverFun"},
                           [weak = weakAs<purchaseeecopy_711>()](rt::Event& e) {
                               auto self = weak.lock();
                               auto* item = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
                               if (self && item)
                                   if (auto* g = self->game())
                                       g->itemOverFun(*item);
                           });
}

// A missing clip counts as no overlap, so callers can pass child lookups straight in.
bool purchaseeecopy_711::overlaps(rt::DisplayObject* a, rt::DisplayObject* b) const
{
    return a && b && a->hitTestObject(*b);
}

// The frame script of "page1".
void purchaseeecopy_711::entry()
{
    stop();
    if (auto* g = game())
        if (auto* mask = g->childAs<rt::MovieClip>("maskanim"))
            mask->gotoAndPlay(2);
    if (auto* basket = kid("basketMc"))
        basket->setX(1000);
    if (auto* pop = kid("dreamMc"))
        pop->gotoAndStop("end");
    for (const char* name : {"ingredientsClip", "ar1", "ar2", "billingmc"})
        if (auto* clip = kid(name))
            clip->setVisible(false);
    for (const char* name : {"basketMc1", "backmc"})
        if (auto* clip = counter(name))
            clip->setVisible(false);
    // Counts bought items until Next is pressed, which zeroes it again for the checkout.
    purchaseCount = 0;
    if (auto* amt = counter("amt"))
        amt->gotoAndStop("end");
    for (const char* name : {"nextbut", "donebut"})
        if (auto* button = kid(name)) {
            button->setX(1000);
            button->setVisible(false);
            arm(button, false);
            hover(button);
        }
    // Neither clip may take the mouse: dragMc travels under the pointer and would otherwise become
    // the press target in place of the clip beneath it.
    for (const char* name : {"arrMc01", "dragMc"})
        if (auto* clip = kid(name)) {
            clip->setMouseEnabled(false);
            clip->setMouseChildren(false);
        }
    if (auto* proxy = kid("dragMc"))
        proxy->setX(2000);
    curPage = true;
    later(500, &purchaseeecopy_711::funE01);
    if (auto* st = stage()) {
        auto weak = weakAs<purchaseeecopy_711>();
        // Adapts a member function to a stage listener. The weak reference lets the clip die while
        // the stage still holds the listener, and events of another type are ignored.
        auto on = [weak](void (purchaseeecopy_711::*fn)(rt::MouseEvent&)) {
            return [weak, fn](rt::Event& e) {
                if (auto self = weak.lock())
                    if (auto* m = dynamic_cast<rt::MouseEvent*>(&e))
                        ((*self).*fn)(*m);
            };
        };
        // The handles are kept in members because removeAllList ends the listening by resetting
        // them.
        m_down = st->listen(rt::MouseEvent::MOUSE_DOWN, on(&purchaseeecopy_711::downFun02));
        m_move = st->listen(rt::MouseEvent::MOUSE_MOVE, on(&purchaseeecopy_711::moveFun02));
        m_up = st->listen(rt::MouseEvent::MOUSE_UP, on(&purchaseeecopy_711::upFun02));
    }
}

// Leaving also ends a carry, so the pointer shows again.
void purchaseeecopy_711::removeAllList()
{
    // Clearing this flag also silences every step still waiting in later.
    curPage = false;
    m_down.reset();
    m_move.reset();
    m_up.reset();
    stopFun();
}

// --- Delayed steps ---

void purchaseeecopy_711::funE01()
{
    if (auto* g = game())
        g->panel2sound();
    if (auto* basket = kid("basketMc"))
        slideX(*basket, 235, 1000);
    later(800, &purchaseeecopy_711::funE02a12);
}

void purchaseeecopy_711::funE02a12()
{
    if (auto* g = game())
        g->cutsound();
    // Shelf items become pressable only here, 500 + 800 = 1300 ms after entry; until then this
    // code has not armed them and downFun02 ignores unarmed clips.
    for (int c = 1; c <= 21; ++c)
        if (auto* item = shelfItem(c)) {
            arm(item, true);
            hover(item);
        }
    if (auto* ar2 = kid("ar2")) {
        arm(ar2, true);
        ar2->setVisible(true);
        hover(ar2);
    }
    // Armed now but hidden, because the shelf starts on its first page; downFun02 swaps the
    // visibility of the two arrows and leaves their arming alone.
    if (auto* ar1 = kid("ar1")) {
        arm(ar1, true);
        ar1->setVisible(false);
        hover(ar1);
    }
    if (auto* list = kid("ingredientsClip"))
        transition(*list, TransitionType::Fly, TransitionDirection::In, 600, 8);
}

// Offers Done beside Next once shopping is complete, so the checkout can be skipped. Done stays
// armed during the checkout and funEEF7 later slides it to 350.
void purchaseeecopy_711::funE03()
{
    if (auto* g = game())
        g->panelsound();
    if (auto* done = kid("donebut")) {
        done->setVisible(true);
        arm(done, true);
        slideX(*done, 1190, 300);
    }
}

void purchaseeecopy_711::funEEF1()
{
    if (auto* g = game())
        g->panel2sound();
    if (auto* bag = counter("basketMc1"))
        transition(*bag, TransitionType::Photo, TransitionDirection::In, 400);
    later(800, &purchaseeecopy_711::funEEF2);
}

// Starts one checkout round. The count is raised before the cart can be pressed, so it is 1 for
// the first item, and downFun02 and moveFun02 derive their frames from it. The round goes on
// through funEEF3, a press, a scan, funEEF4 and a release, which queues this step again until the
// tenth item.
void purchaseeecopy_711::funEEF2()
{
    if (auto* g = game())
        g->panelsound();
    purchaseCount += 1;
    if (auto* cart = counter("backmc")) {
        cart->setVisible(true);
        transition(*cart, TransitionType::Fly, TransitionDirection::In, 400, 4);
    }
    later(600, &purchaseeecopy_711::funEEF3);
}

void purchaseeecopy_711::funEEF3()
{
    if (auto* g = game())
        g->panelsound();
    if (auto* marker = kid("arrMc01"))
        marker->gotoAndStop(3);
    if (auto* cart = counter("backmc")) {
        // Undoes the disabling that downFun02 applied when the previous cart item was picked up.
        cart->setMouseEnabled(true);
        arm(cart, true);
        hover(cart);
    }
}

// Frame 5 is what upFun02 requires before it accepts the drop, so an item cannot be bagged until
// 400 ms after its scan.
void purchaseeecopy_711::funEEF4()
{
    if (auto* marker = kid("arrMc01"))
        marker->gotoAndStop(5);
}

// Closes the checkout after the tenth item: amt shows frame 12, then 13 after 1500 ms, and Done
// slides in 1000 ms later.
void purchaseeecopy_711::funEEF5()
{
    if (auto* amt = counter("amt"))
        amt->gotoAndStop(12);
    later(1500, &purchaseeecopy_711::funEEF6);
}

void purchaseeecopy_711::funEEF6()
{
    if (auto* amt = counter("amt"))
        amt->gotoAndStop(13);
    later(1000, &purchaseeecopy_711::funEEF7);
}

void purchaseeecopy_711::funEEF7()
{
    if (auto* g = game()) {
        g->panel2sound();
        g->finalsound();
    }
    if (auto* done = kid("donebut")) {
        done->setVisible(true);
        arm(done, true);
        slideX(*done, 350, 1000);
    }
}

// Runs 600 ms after each accepted drop. An accepted item is disarmed at once, so it cannot be
// counted twice, and the count reaches 10 exactly when items 1 to 10 are all in the basket.
void purchaseeecopy_711::checkFunc01()
{
    purchaseCount += 1;
    const int count = int(purchaseCount);
    auto* g = game();
    if (count == 2 || count == 5 || count == 8) {
        if (g)
            g->bubblesound();
        later(100, &purchaseeecopy_711::dreamFun1);
    }
    if (count != 10)
        return;
    if (auto* list = kid("ingredientsClip"))
        transition(*list, TransitionType::Fly, TransitionDirection::Out, 600, 8);
    if (g)
        g->panel2sound();
    if (auto* next = kid("nextbut")) {
        next->setVisible(true);
        arm(next, true);
        slideX(*next, 350, 1000);
    }
    for (const char* name : {"ar1", "ar2"})
        if (auto* arrow = kid(name))
            arrow->setVisible(false);
    // Covers all 21, not just the ten bought, because unlisted items go back to frame 1 after a
    // wrong drop and would otherwise still start a carry.
    for (int c = 1; c <= 21; ++c)
        if (auto* item = shelfItem(c)) {
            arm(item, false);
            item->setMouseEnabled(false);
        }
    later(800, &purchaseeecopy_711::funE03);
}

void purchaseeecopy_711::dreamFun1()
{
    if (auto* pop = kid("dreamMc")) {
        pop->gotoAndStop(GameMain::praiseFrame(rt::random()));
        if (auto* g = game())
            g->panelsound();
        transition(*pop, TransitionType::Zoom, TransitionDirection::In, 800);
    }
    later(2500, &purchaseeecopy_711::dreamFun2);
}

void purchaseeecopy_711::dreamFun2()
{
    if (auto* pop = kid("dreamMc"))
        pop->setVisible(false);
}

// --- Carrying ---

void purchaseeecopy_711::startFun()
{
    auto* proxy = kid("dragMc");
    auto* st = stage();
    if (!proxy || !st)
        return;
    // The pointer is in stage coordinates while x and y are relative to the parent, so it is
    // converted before the drag starts.
    if (proxy->parent()) {
        const rt::Point p = proxy->parent()->globalToLocal(st->pointer());
        proxy->setX(p.x);
        proxy->setY(p.y);
    }
    proxy->startDrag(true);
    proxy->setVisible(true);
    st->pointerVisible = false;
}

void purchaseeecopy_711::stopFun()
{
    // Frame 1 means nothing is carried, so callers that need to know what was carried must read
    // the frame before calling this.
    if (auto* proxy = kid("dragMc")) {
        proxy->gotoAndStop(1);
        proxy->stopDrag();
        proxy->setX(2000);
    }
    if (auto* st = stage() ? stage() : nullptr)
        st->pointerVisible = true;
}

// --- Pointer ---

void purchaseeecopy_711::downFun02(rt::MouseEvent& event)
{
    if (!curPage)
        return;
    // An armed clip has its children disabled, so the target is the clip itself and its name can
    // be matched directly.
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target || !isArmed(target))
        return;
    const std::string& name = target->name();
    auto* g = game();
    auto* proxy = kid("dragMc");
    auto* marker = kid("arrMc01");
    auto* item = dynamic_cast<rt::MovieClip*>(target);
    const bool carrying = proxy && proxy->currentFrame() != 1;
    // Frame 1 means the item is still on the shelf; frame 2 marks it as taken. The carrying test
    // prevents a second pickup during a drag.
    if (const int c = numberAfter(name, "toolM", 21); c && item && item->currentFrame() == 1 && !carrying) {
        if (g)
            g->rollsound();
        // Item frames start at 3, so item 1 shows frame 3 and item 21 shows frame 23, just below
        // the checkout range of 24 to 33.
        if (proxy)
            proxy->gotoAndStop(c + 2);
        startFun();
        item->gotoAndStop(2);
        if (marker)
            marker->gotoAndStop(2);
        return;
    }
    auto* shelf = kid("tool");
    if (name == "ar1" || name == "ar2") {
        if (g) {
            g->clicksound();
            g->panelsound();
        }
        const bool toPage1 = name == "ar1";
        // The exact comparison accepts an arrow only when the shelf rests at the opposite end, so
        // a press during a slide changes nothing. From x 0, ar2 sends the shelf to -1000 and swaps
        // the arrows.
        if (shelf && shelf->x() == (toPage1 ? -1000 : 0)) {
            if (auto* ar1 = kid("ar1"))
                ar1->setVisible(!toPage1);
            if (auto* ar2 = kid("ar2"))
                ar2->setVisible(toPage1);
            slideX(*shelf, toPage1 ? 0 : -1000, 300);
        }
        return;
    }
    if (name == "backmc" && !carrying) {
        if (g)
            g->rollsound();
        // Checkout item 1 gives frame 24 and item 10 gives frame 33, the range that moveFun02 and
        // upFun02 test for.
        if (proxy)
            proxy->gotoAndStop(int(purchaseCount) + 23);
        startFun();
        arm(target, false);
        target->setMouseEnabled(false);
        target->setVisible(false);
        if (marker)
            marker->gotoAndStop(4);
        return;
    }
    if (name == "nextbut") {
        if (g)
            g->clicksound();
        arm(target, false);
        target->setVisible(false);
        if (auto* billing = kid("billingmc"))
            billing->setVisible(true);
        if (auto* basket = kid("basketMc"))
            basket->setVisible(false);
        if (g)
            if (auto* mask = g->childAs<rt::MovieClip>("maskanim"))
                mask->gotoAndPlay(2);
        purchaseCount = 0;
        later(500, &purchaseeecopy_711::funEEF1);
        return;
    }
    if (name == "donebut") {
        if (g)
            g->clicksound();
        arm(target, false);
        // Runs before the jump to level2 so that no handler or pending step acts on the shop once
        // the game has moved on.
        removeAllList();
        if (g) {
            g->gotoAndStop("level2");
            g->stop();
        }
    }
}

void purchaseeecopy_711::moveFun02(rt::MouseEvent&)
{
    if (!live())
        return;
    auto* proxy = kid("dragMc");
    auto* marker = kid("arrMc01");
    if (!proxy || !marker)
        return;
    const int frame = proxy->currentFrame();
    // Scans only a checkout item, and only while arrMc01 is on frame 4, which downFun02 set at
    // pickup. Setting it to 1 below makes further moves over the same spot fail this test, so each
    // pickup is scanned once.
    if (frame < 24 || frame > 33 || marker->currentFrame() != 4 ||
        !overlaps(proxy->getChildByName("hitMc"), marker->getChildByName("hitMc")))
        return;
    if (auto* scanner = counter("scann"))
        scanner->nextFrame();
    if (auto* g = game())
        g->beepsound();
    marker->gotoAndStop(1);
    if (auto* amt = counter("amt"))
        amt->gotoAndStop(int(purchaseCount));
    later(400, &purchaseeecopy_711::funEEF4);
}

void purchaseeecopy_711::upFun02(rt::MouseEvent&)
{
    if (!curPage)
        return;
    auto* proxy = kid("dragMc");
    auto* marker = kid("arrMc01");
    if (!proxy || !marker)
        return;
    const int frame = proxy->currentFrame();
    const bool hit = overlaps(proxy->getChildByName("hitMc"), marker->getChildByName("hitMc"));
    auto* g = game();
    if (frame >= 24 && frame <= 33) {
        // Returns without stopFun, so an unscanned or misplaced item stays on the pointer and a
        // later release can still succeed.
        if (marker->currentFrame() != 5 || !hit)
            return;
        marker->gotoAndStop(1);
        if (auto* bag = counter("basketMc1"))
            bag->gotoAndPlay(2);
        if (auto* cart = counter("backmc"))
            cart->nextFrame();
        // Frame 33 is the tenth item and leads to the closing steps; a lower frame starts the next
        // round.
        later(600, frame == 33 ? &purchaseeecopy_711::funEEF5 : &purchaseeecopy_711::funEEF2);
        stopFun();
        return;
    }
    if (frame < 3 || frame > 23)
        return;
    // Reverses the c + 2 of downFun02: frame 7 is item 5. Items 1 to 10 are on the list, 11 to 21
    // are not.
    const int b = frame - 2;
    auto* item = shelfItem(b);
    if (b <= 10 && hit) {
        if (g)
            g->pointsound();
        stopFun();
        if (auto* basket = kid("basketMc"))
            if (auto* thing = basket->getChildByName("thing" + std::to_string(b))) {
                thing->setVisible(true);
                transition(*thing, TransitionType::Fly, TransitionDirection::In, 1000, 2);
            }
        // The item keeps frame 2 and loses its arming, so it cannot be picked up again.
        if (item) {
            arm(item, false);
            item->setMouseEnabled(false);
        }
        if (auto* list = kid("ingredientsClip"))
            if (auto* inner = list->childAs<rt::MovieClip>("ingredientsClip"))
                if (auto* tick = inner->childAs<rt::MovieClip>("nn" + std::to_string(b)))
                    tick->gotoAndStop(2);
        marker->gotoAndStop(1);
        later(600, &purchaseeecopy_711::checkFunc01);
        return;
    }
    // Reached by a listed item that missed and by any unlisted item; wrongAnim plays only when an
    // unlisted one hit the target. Returning the item to frame 1 lets it be picked up again.
    if (g)
        g->wrongsound();
    stopFun();
    if (b > 10 && hit)
        if (auto* wrong = kid("wrongAnim"))
            wrong->gotoAndPlay(2);
    marker->gotoAndStop(1);
    if (item)
        item->gotoAndStop(1);
}

namespace {
// Registers the factory during static initialization, so the registry can create this class by its
// name.
const bool s_registered = [] {
    rt::ClassRegistry::instance().add("purchaseeecopy_711", [] { return rt::make<purchaseeecopy_711>(); });
    return true;
}();
} // namespace

} // namespace story
