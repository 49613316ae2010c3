/*
 * Runs the burger decorating screen through its three frames: decorating, eating bite by bite, and
 * the end. While decorating, a tapped category slides the panel away, switches the palette to that
 * category's frame and slides it back; a tapped palette item then sets the frame of the matching
 * layer on the model. Both lists share one drag, tap and coast mechanism, and locked items carry
 * lockers whose tap asks for a reward ad. Timers and listeners hold the screen weakly, and the
 * delayed steps check the current label before they act, because the screen may have moved on.
 */
#include "game/modes/story/Decoration.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/modes/story/GameMain.h"
#include "game/modes/story/StoryArming.h"
#include "game/modes/story/StoryTransitions.h"
#include "game/services/AdIdiom.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoredNumber.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEngine.h"

#include <cmath>
#include <string>
#include <string_view>

namespace story {
namespace {

// A slide of x with the tweening library's default easing, calling done at its end only.
void slideDefault(rt::DisplayObject& clip, double x, int ms, std::function<void()> done)
{
    // Without a tween engine the clip jumps to its goal and done runs at once, inside this call,
    // so a chain of slides still reaches its last step.
    auto* tweens = rt::services().tweens;
    if (!tweens) {
        clip.setX(x);
        if (done)
            done();
        return;
    }
    rt::TweenProps props;
    props.x = x;
    tweens->to(clip.sharedSelf(), props, std::chrono::milliseconds(ms), nullptr, std::move(done));
}

void slideY(rt::DisplayObject& clip, double y, int ms)
{
    if (auto* tweens = rt::services().tweens) {
        rt::TweenProps props;
        props.y = y;
        tweens->to(clip.sharedSelf(), props, std::chrono::milliseconds(ms), &rt::easing::Strong::easeOut);
    } else {
        clip.setY(y);
    }
}

shell::Main* rootOf(const rt::DisplayObject* o) { return shell::rootMain(o); }

// The root's mark of a lock key that a refused or failed reward left unset for this launch.
std::string unsetMark(const std::string& key) { return "unset " + key; }

} // namespace

// --- Inertial list ---

void InertialList::clamp(rt::MovieClip& list) const
{
    // Top is the larger y and bottom the smaller one, because a list scrolls down by moving up:
    // the category list is set up with bottom -300, the palette with -3330.
    if (list.y() >= top)
        list.setY(top);
    else if (list.y() <= bottom)
        list.setY(bottom);
}

// Fast: 200 a frame with deceleration 20; slower: the speed itself with deceleration 10. The
// speed goes toward 0 and never changes sign; a bound does not stop it.
void InertialList::coast()
{
    // A list under the finger is left alone; listMove sets `scrolling`, and the release of a drag
    // clears it.
    auto list = clip.lock();
    if (!list || scrolling)
        return;
    // From speed 230 the list moves 200, 200 and 190 while the speed falls to 210, 190 and 180.
    // From 35 it moves 35, 25, 15 and 5, then rests.
    deceleration = kDeceleration;
    if (std::abs(speed) > maxSpeed) {
        deceleration *= 2;
        list->setY(list->y() + (speed > 0 ? maxSpeed : -maxSpeed));
    } else {
        list->setY(list->y() + speed);
    }
    clamp(*list);
    if (speed > 0)
        speed = std::max(0.0, speed - deceleration);
    else if (speed < 0)
        speed = std::min(0.0, speed + deceleration);
}

// --- Palette ---

void Symbol3copy4_496::afterCreate()
{
    MovieClip::afterCreate();
    // The scripts belong to this clip, so a strong pointer in them would keep the clip alive for
    // good. Script indexes start at 0 while frames and categories start at 1, hence c - 1.
    auto weak = weakAs<Symbol3copy4_496>();
    for (int c = 1; c <= 6; ++c)
        addFrameScript(c - 1, [weak, c] {
            if (auto self = weak.lock())
                self->showCategory(c);
        });
    // No category: no lockers float over the empty palette.
    addFrameScript(6, [weak] {
        if (auto self = weak.lock()) {
            self->stop();
            self->clearLockers();
        }
    });
}

void Symbol3copy4_496::showCategory(int c)
{
    // Runs on every entry of a category frame, so the lockers are drawn afresh from the stored key
    // each time.
    checkRewardAda(c);
    stop();
    for (int n = 1; n <= 25; ++n)
        arm(getChildByName("mc" + std::to_string(n)), true);
}

int Symbol3copy4_496::lockKey(int c) const
{
    // Answers 1 for an unlocked category, 0 for a locked one and -1 when there is no store, no key
    // or an unset mark. Lockers are drawn for exactly 0. Category 4, for example, reads
    // "icon_lock34".
    auto* root = rootOf(this);
    const auto& store = root ? root->sharedObj() : nullptr;
    const std::string key = "icon_lock3" + std::to_string(c);
    if (!store || root->hasProp(unsetMark(key)))
        return -1;
    return rt::storedInt(store->data(), key, -1);
}

void Symbol3copy4_496::checkRewardAda(int c)
{
    // Lockers are added by code and would otherwise stay over the items of the next category, so
    // they go first, even when the new category is unlocked.
    clearLockers();
    if (lockKey(c) == 1)
        return;
    setLockersa(c);
    fcheck_Marketfill0(c);
}

void Symbol3copy4_496::setLockersa(int c)
{
    auto* library = rt::services().library;
    if (lockKey(c) != 0 || !library)
        return;
    for (int n = 1; n <= 25; ++n) {
        if (!isLockedItem(n))
            continue;
        auto* item = getChildByName("mc" + std::to_string(n));
        auto locker = library->create("locker_mc_icon1");
        if (!item || !locker)
            continue;
        // The locker becomes a child of the palette at the item's own coordinates, so it scrolls
        // along with the item.
        locker->setX(item->x());
        locker->setY(item->y());
        locker->setName("locker");
        // With its children out of the way, the locker itself is the target of a click, which the
        // name test in playgame_icona relies on.
        if (auto* sprite = dynamic_cast<rt::Sprite*>(locker.get()))
            sprite->setMouseChildren(false);
        addChild(locker);
    }
}

void Symbol3copy4_496::clearLockers()
{
    // All lockers share one name and a lookup answers a single child, so the search repeats until
    // none is left.
    while (auto* locker = getChildByName("locker"))
        (void)removeChild(locker);
}

int Symbol3copy4_496::lockers() const
{
    int n = 0;
    for (const auto& child : children())
        if (child->name() == "locker")
            ++n;
    return n;
}

void Symbol3copy4_496::fcheck_Marketfill0(int c)
{
    if (c < 1 || c > 6)
        return;
    // The handle sits in the category's own slot, so wiring the same category again replaces its
    // listener instead of adding a second one.
    m_lockerTaps[size_t(c)] = listen(rt::MouseEvent::CLICK, [weak = weakAs<Symbol3copy4_496>(), c](rt::Event& e) {
        if (auto self = weak.lock())
            self->playgame_icona(c, e);
    });
}

void Symbol3copy4_496::fcheck_Marketfill_0(int c)
{
    // Called when a palette drag begins, so that letting go over a locker does not ask for an ad.
    // The next tap in the palette wires the listener again through mouseDown3Fun01.
    if (c >= 1 && c <= 6)
        m_lockerTaps[size_t(c)].reset();
}

void Symbol3copy4_496::playgame_icona(int c, rt::Event& event)
{
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    // Listeners of categories shown earlier stay wired on the same palette; the frame test lets
    // just the one of the current category answer.
    if (!target || target->name() != "locker" || currentFrame() != c)
        return;
    auto* root = rootOf(this);
    const auto& ads = root ? root->adMob() : nullptr;
    if (!ads || !ads->isSupported()) {
        rewardCallBackicona(c, false);
        return;
    }
    if (lockKey(c) == 1)
        return;
    // The answer may come after the palette is gone, so the callback holds it weakly and carries
    // the category by value.
    services::runAdIdiom(*root, services::AdKind::Reward, {this, "rewardCallBackicona" + std::to_string(c)},
                         [weak = weakAs<Symbol3copy4_496>(), c](bool granted) {
                             if (auto self = weak.lock())
                                 self->rewardCallBackicona(c, granted);
                         });
}

// With ad support: a reward unlocks the category for good; no reward leaves the key unset in
// memory. Without support nothing changes.
void Symbol3copy4_496::rewardCallBackicona(int c, bool granted)
{
    auto* root = rootOf(this);
    const auto& ads = root ? root->adMob() : nullptr;
    if (!ads || !ads->isSupported())
        return;
    const auto& store = root->sharedObj();
    const std::string key = "icon_lock3" + std::to_string(c);
    if (granted) {
        clearLockers();
        // The mark must go as well as the key being set: while it stands, lockKey answers -1 even
        // when the store holds 1.
        root->removeProp(unsetMark(key));
        if (store) {
            store->data()[key] = 1;
            // Written to disk at once, so the unlock does not depend on a later save.
            store->flush();
        }
    } else {
        // Unset for the rest of the launch; the store keeps its value for the next one.
        root->setProp(unsetMark(key), true);
    }
}

// --- The screen ---

GameMain* decoo_442::game() const { return storyGame(this); }

Symbol3copy4_496* decoo_442::palette() const
{
    auto* p = panel();
    return p ? p->childAs<Symbol3copy4_496>("subiconMc2") : nullptr;
}

rt::MovieClip* decoo_442::layerOf(int category) const
{
    auto* model = kid("modelmc");
    if (!model)
        return nullptr;
    // Layers 2 to 4 are children of the burger clip, so the masks put on the burger while eating
    // and at the end cut them too. Layers 1, 5 and 6 hang on the model directly and are not cut by
    // those masks.
    auto* burger = model->childAs<rt::MovieClip>("burger");
    switch (category) {
    case 1: return model->childAs<rt::MovieClip>("deco12");
    case 2: return burger ? burger->childAs<rt::MovieClip>("deco11") : nullptr;
    case 3: return burger ? burger->childAs<rt::MovieClip>("deco13") : nullptr;
    case 4: return burger ? burger->childAs<rt::MovieClip>("deco14") : nullptr;
    case 5: return model->childAs<rt::MovieClip>("deco15");
    case 6: return model->childAs<rt::MovieClip>("deco16");
    default: return nullptr;
    }
}

void decoo_442::later(std::int64_t ms, std::function<void(decoo_442&)> step)
{
    // No timer id is kept, so a step cannot be cancelled. The weak pointer covers a destroyed
    // screen, but a step must itself check that the screen still shows the frame it was meant for.
    rt::setTimeout(
        [weak = weakAs<decoo_442>(), step = std::move(step)] {
            if (auto self = weak.lock())
                step(*self);
        },
        ms);
}

void decoo_442::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<decoo_442>();
    addFrameScript(0, [weak] {
        if (auto self = weak.lock())
            self->entry();
    });
    addFrameScript(1, [weak] {
        if (auto self = weak.lock())
            self->eatEntry();
    });
    addFrameScript(2, [weak] {
        if (auto self = weak.lock())
            self->endEntry();
    });
    // Listens for the life of the screen and is idle outside frame 1, where the lists have no
    // part.
    m_coast = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
        auto self = weak.lock();
        if (!self || self->currentFrame() != 1)
            return;
        self->m_categories.coast();
        self->m_palette.coast();
    });
}

void decoo_442::setUpList(InertialList& list, rt::MovieClip* clip, double bottom, bool isPalette)
{
    // A fresh record drops the old listeners, speed and timer together. With a null clip it stays
    // without timer and listeners, and coast finds nothing to move.
    list = InertialList{};
    list.bottom = bottom;
    if (!clip)
        return;
    clip->setY(0);
    list.clip = clip->weakAs<rt::MovieClip>();
    list.tapTimer = std::make_shared<rt::Timer>(100, 0);
    auto weak = weakAs<decoo_442>();
    // The callbacks carry a pointer to member rather than a reference to the list: it is resolved
    // after the weak pointer locks, so it cannot point into a destroyed screen.
    InertialList decoo_442::*which = isPalette ? &decoo_442::m_palette : &decoo_442::m_categories;
    list.down = clip->listen(rt::MouseEvent::MOUSE_DOWN, [weak, which](rt::Event& e) {
        if (auto self = weak.lock())
            if (auto* m = dynamic_cast<rt::MouseEvent*>(&e))
                self->listDown((*self).*which, *m);
    });
    list.up = clip->listen(rt::MouseEvent::MOUSE_UP, [weak, which, isPalette](rt::Event& e) {
        if (auto self = weak.lock())
            if (auto* m = dynamic_cast<rt::MouseEvent*>(&e))
                self->listUp((*self).*which, *m, isPalette);
    });
}

void decoo_442::listDown(InertialList& list, rt::MouseEvent& event)
{
    auto clip = list.clip.lock();
    if (currentFrame() != 1 || !clip)
        return;
    // The tap test measures in stage coordinates, since a position inside the list would shift
    // along with the list.
    list.pressY = event.stageY;
    list.tapTimer->start();
    const bool isPalette = &list == &m_palette;
    auto weak = weakAs<decoo_442>();
    InertialList decoo_442::*which = isPalette ? &decoo_442::m_palette : &decoo_442::m_categories;
    // The move listener lives from press to release, so moving the pointer without a press does
    // not drag.
    list.move = clip->listen(rt::MouseEvent::MOUSE_MOVE, [weak, which, isPalette](rt::Event&) {
        if (auto self = weak.lock())
            self->listMove((*self).*which, isPalette);
    });
    // The grab point is kept in the list's own coordinates, which is what listMove compares
    // against.
    list.grabY = clip->mouseY();
}

void decoo_442::listMove(InertialList& list, bool isPalette)
{
    auto clip = list.clip.lock();
    if (currentFrame() != 1 || !clip)
        return;
    const double before = clip->y();
    list.scrolling = true;
    // From here on this press is a drag, so the locker listener of the shown category is taken
    // off. Frame 7 is the empty palette and has none.
    if (isPalette)
        if (auto* p = palette(); p && p->currentFrame() <= 6)
            p->fcheck_Marketfill_0(p->currentFrame());
    // mouseY is local to the list, so the difference is what the pointer gained since the list
    // last followed it. Grabbed at 40 and moved 15 down, mouseY reads 55, y grows by 15 and mouseY
    // is 40 again.
    clip->setY(clip->y() + clip->mouseY() - list.grabY);
    list.clamp(*clip);
    // Taken after the clamp, so a list pushed against a bound has speed 0 and does not coast on
    // release.
    list.speed = clip->y() - before;
}

// A tap: fewer than four ticks of the 100 ms timer and less than 10 px up or down.
void decoo_442::listUp(InertialList& list, rt::MouseEvent& event, bool isPalette)
{
    if (currentFrame() != 1 || !list.tapTimer)
        return;
    list.move.reset();
    list.tapTimer->stop();
    if (list.tapTimer->currentCount() < 4 && std::abs(event.stageY - list.pressY) < 10) {
        if (isPalette)
            mouseDown3Fun01(event);
        else
            mouseDown4Fun01(event);
    } else {
        // Hands the list over to coast, which goes on with the speed of the last move.
        list.scrolling = false;
    }
    // Stopping keeps the tick count, so it is cleared for the next press; this comes last because
    // the tap test above reads the count.
    list.tapTimer->reset();
}

void decoo_442::mouseDown4Fun01(rt::MouseEvent& event)
{
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    // 0 stands for a target that is not one of the six category buttons; such a tap, or one on the
    // category already shown, is ignored.
    const int r = target ? numberAfter(target->name(), "butM", 6) : 0;
    auto* p = palette();
    auto* holder = panel();
    if (!r || !p || !holder || p->currentFrame() == r)
        return;
    if (auto* g = game()) {
        g->rollsound();
        g->panelsound();
    }
    // Kept in a member so that the slide's end reads the latest choice.
    m_category = r;
    // A later tap replaces this slide, and its completion with it.
    slideDefault(*holder, -500, 500, [weak = weakAs<decoo_442>()] {
        auto self = weak.lock();
        if (!self)
            return;
        auto* p = self->palette();
        auto* holder = self->panel();
        if (!p || !holder)
            return;
        // The frame changes while the panel is slid away at -500; this also runs showCategory,
        // which rebuilds the lockers. The palette then starts from its top, whatever the scroll
        // position of the previous category was.
        p->gotoAndStop(self->m_category);
        p->setY(0);
        slideDefault(*holder, 225, 500, {});
    });
}

void decoo_442::mouseDown3Fun01(rt::MouseEvent& event)
{
    auto* p = palette();
    if (!p || p->currentFrame() > 6)
        return;
    const int c = p->currentFrame();
    // Puts back the locker listener that a drag has taken off, before the target is looked at, so
    // a tap on a locker restores it too.
    p->fcheck_Marketfill0(c);
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    // Counts just direct children of the palette. The item's number doubles as the layer's frame:
    // mc7 in category 3 sends deco13 to frame 7.
    const int i = target && target->parent() == p ? numberAfter(target->name(), "mc", 25) : 0;
    if (!i)
        return;
    if (auto* layer = layerOf(c))
        layer->gotoAndStop(i);
}

void decoo_442::downFun32a(rt::MouseEvent& event)
{
    // A single press listener on the stage serves the clear button, both arrows and the done
    // button, told apart by instance name.
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target || currentFrame() != 1)
        return;
    const std::string& name = target->name();
    auto* g = game();
    auto* holder = categoryHolder();
    auto* arr1 = holder ? holder->childAs<rt::MovieClip>("arr1") : nullptr;
    auto* arr2 = holder ? holder->childAs<rt::MovieClip>("arr2") : nullptr;
    auto* list = holder ? holder->childAs<rt::MovieClip>("subiconMc1") : nullptr;
    if (name == "clrbtn1") {
        if (g) {
            g->rollsound();
            g->cutsound();
        }
        // Clearing sends the layer of the shown category alone to "end", the same label entry()
        // gives an undecorated layer.
        if (auto* p = palette(); p && p->currentFrame() <= 6)
            if (auto* layer = layerOf(p->currentFrame()))
                layer->gotoAndStop("end");
        return;
    }
    if ((name == "arr1" || name == "arr2") && isArmed(target) && arr1 && arr2 && list) {
        if (g) {
            g->rollsound();
            g->panelsound();
        }
        const bool up = name == "arr1";
        // The pressed arrow shows frame 2 and stops taking the mouse while the other is freed, so
        // the two can only be used in turn.
        auto* pressed = up ? arr1 : arr2;
        auto* other = up ? arr2 : arr1;
        pressed->gotoAndStop(2);
        pressed->setMouseEnabled(false);
        other->gotoAndStop(1);
        other->setMouseEnabled(true);
        slideY(*list, up ? 0 : -320, 700);
        return;
    }
    if (name == "donebtn" && isArmed(target)) {
        if (g)
            g->clicksound();
        // Disarming the button and dropping the stage listener before the frame changes keeps a
        // second press from starting the change again.
        arm(target, false);
        m_stagePress.reset();
        gotoAndStop("eat");
    }
}

// This listener hangs on the stage, which outlives the screen, so it has to be dropped explicitly.
void decoo_442::removeAllF() { m_stagePress.reset(); }

void decoo_442::wireMoreGames()
{
    // Each of the three frame entries calls this and looks the button up anew; the single handle
    // replaces the listener of the frame before.
    if (auto* more = getChildByName("moreGame"))
        m_more = more->listen(rt::MouseEvent::CLICK, [weak = weakAs<decoo_442>()](rt::Event& e) {
            if (auto self = weak.lock())
                if (auto* root = rootOf(self.get()))
                    root->btnLinkHandler(&e);
        });
    if (auto* more = dynamic_cast<rt::Sprite*>(getChildByName("moreGame"))) {
        more->setButtonMode(true);
        more->setMouseChildren(false);
    }
}

void decoo_442::entry()
{
    stop();
    auto* holder = categoryHolder();
    setUpList(m_categories, holder ? holder->childAs<rt::MovieClip>("subiconMc1") : nullptr, -300, false);
    // Frame 7 shows no category, so a first tap on any of the six buttons passes the already-shown
    // test in mouseDown4Fun01.
    if (auto* p = palette())
        p->gotoAndStop(7);
    if (auto* g = game())
        if (auto* mask = g->childAs<rt::MovieClip>("maskanim"))
            mask->gotoAndPlay(2);
    if (holder)
        holder->setX(-300);
    if (auto* p = panel())
        p->setX(-279);
    if (auto* done = getChildByName("donebtn"))
        done->setY(620);
    if (auto* pop = kid("dreamMc"))
        pop->gotoAndStop("end");
    for (int c = 1; c <= 6; ++c)
        if (auto* layer = layerOf(c))
            layer->gotoAndStop("end");
    later(500, [](decoo_442& self) {
        // Half a second is enough for the player to leave the decorating frame; the holder must
        // not slide in then.
        if (self.currentLabel() != "level4")
            return;
        if (auto* g = self.game())
            g->panelsound();
        if (auto* holder = self.categoryHolder())
            slideX(*holder, 80, 700);
    });
    wireMoreGames();
    if (auto* st = stage())
        m_stagePress = st->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<decoo_442>()](rt::Event& e) {
            if (auto self = weak.lock())
                if (auto* m = dynamic_cast<rt::MouseEvent*>(&e))
                    self->downFun32a(*m);
        });
    setUpList(m_palette, palette(), -3330, true);
}

// --- Eating and the end ---

void decoo_442::eatEntry()
{
    stop();
    // Ends a drag still under way, since listUp returns early outside frame 1 and would not drop
    // these listeners.
    m_categories.move.reset();
    m_palette.move.reset();
    if (auto* g = game())
        if (auto* mask = g->childAs<rt::MovieClip>("maskanim"))
            mask->gotoAndPlay(2);
    countNum01 = 0;
    if (auto* eater = getChildByName("eat_mc"))
        eater->setX(1600);
    // The burger is seen through mas1 from here on; btnMask2 moves that mask one frame on for each
    // bite.
    if (auto* model = kid("modelmc"))
        if (auto* burger = model->getChildByName("burger"))
            if (auto* mask = getChildByName("mas1"))
                burger->setMask(mask->sharedSelf());
    if (auto* target = getChildByName("htMc"))
        target->setVisible(false);
    // Parked at 1600 until the last bite; callButtonFun2 brings it in.
    if (auto* done = getChildByName("donebtn1"))
        done->setX(1600);
    wireMoreGames();
    later(500, [](decoo_442& self) { self.eatTweenFun2(); });
    if (auto* done = getChildByName("donebtn1"))
        m_done1 = done->listen(rt::MouseEvent::CLICK, [weak = weakAs<decoo_442>()](rt::Event&) {
            if (auto self = weak.lock())
                self->donebtn1Fun2();
        });
}

void decoo_442::eatTweenFun2()
{
    if (currentLabel() != "eat")
        return;
    if (auto* eater = getChildByName("eat_mc"))
        slideX(*eater, 858.05, 1000);
    // Waits as long as the slide above takes, so the bite target appears when the eater has
    // arrived.
    later(1000, [](decoo_442& self) { self.callEatFun2(); });
}

void decoo_442::callEatFun2()
{
    if (currentLabel() != "eat")
        return;
    // The count goes up before the test: calls 1 to 13 each offer one bite, and call 14 sends the
    // eater away. The meal is therefore 13 bites long, and the done button follows a second later.
    if (++countNum01 >= 14) {
        if (auto* eater = getChildByName("eat_mc"))
            slideDefault(*eater, 1600, 1000, {});
        later(1000, [](decoo_442& self) { self.callButtonFun2(); });
        return;
    }
    if (auto* target = getChildByName("htMc")) {
        target->setVisible(true);
        if (auto* sprite = dynamic_cast<rt::Sprite*>(target)) {
            sprite->setButtonMode(true);
            sprite->setMouseChildren(false);
        }
        // The bite listener is made for one press; btnMask2 drops it and the next round wires a
        // new one.
        m_bite = target->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<decoo_442>()](rt::Event&) {
            if (auto self = weak.lock())
                self->btnMask2();
        });
    }
}

void decoo_442::btnMask2()
{
    if (currentLabel() != "eat")
        return;
    if (auto* mask = kid("mas1"))
        mask->nextFrame();
    if (auto* g = game())
        g->eatsound();
    // The target is hidden and its listener dropped until callEatFun2 runs again, so quick presses
    // cannot take several bites at once or start parallel rounds of the count.
    if (auto* target = getChildByName("htMc"))
        target->setVisible(false);
    m_bite.reset();
    later(500, [](decoo_442& self) { self.callEatFun2(); });
}

void decoo_442::callButtonFun2()
{
    if (currentLabel() != "eat")
        return;
    if (auto* done = getChildByName("donebtn1"))
        slideX(*done, 865, 1000);
}

void decoo_442::donebtn1Fun2()
{
    auto* done = getChildByName("donebtn1");
    // The button slides from 1600 to 865, so a click before it has passed 1000 is ignored.
    if (currentLabel() != "eat" || !done || done->x() > 1000)
        return;
    if (auto* g = game())
        g->rollsound();
    // Hidden and unhooked before the jump, so the end frame is entered by one click only.
    done->setVisible(false);
    m_done1.reset();
    gotoAndStop("end");
    stop();
}

void decoo_442::endEntry()
{
    auto* root = rootOf(this);
    if (root && root->adMob())
        root->adMob()->setVisibility(false);
    if (root)
        com::ombrix::OmbRix::showInterstitialAds(root);
    stop();
    if (auto* g = game()) {
        if (auto* mask = g->childAs<rt::MovieClip>("maskanim"))
            mask->gotoAndPlay(2);
        g->finalsound();
    }
    // mas2 takes the place of mas1, since a clip has one mask at a time.
    if (auto* model = kid("modelmc"))
        if (auto* burger = model->getChildByName("burger"))
            if (auto* mask = getChildByName("mas2"))
                burger->setMask(mask->sharedSelf());
    wireMoreGames();
    if (auto* replay = getChildByName("replayBtn"))
        m_replay = replay->listen(rt::MouseEvent::CLICK, [weak = weakAs<decoo_442>()](rt::Event&) {
            if (auto self = weak.lock())
                self->replayBtnFun2();
        });
}

void decoo_442::replayBtnFun2()
{
    // The loops are stopped before removefun. The click handler holds the screen strongly during
    // this call, so the object lasts until the call returns.
    if (auto* g = game()) {
        g->rollsound();
        g->stopLoops();
    }
    if (auto* root = rootOf(this))
        root->removefun();
}

namespace {

// The category list holder: six armed category buttons, the up arrow disabled, the down one on.
class Symbol10copy_587 : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(0, [weak = weakAs<Symbol10copy_587>()] {
            auto self = weak.lock();
            if (!self)
                return;
            if (auto* list = self->childAs<rt::MovieClip>("subiconMc1"))
                for (int r = 1; r <= 6; ++r)
                    arm(list->getChildByName("butM" + std::to_string(r)), true);
            // The list starts at its top, so the up arrow starts in the state downFun32a gives a
            // pressed arrow. Both are armed because downFun32a ignores an arrow that is not.
            if (auto* up = self->childAs<rt::MovieClip>("arr1")) {
                up->gotoAndStop(2);
                arm(up, true);
                up->setMouseEnabled(false);
            }
            if (auto* down = self->childAs<rt::MovieClip>("arr2")) {
                down->gotoAndStop(1);
                arm(down, true);
                down->setMouseEnabled(true);
            }
        });
    }
};

// The palette panel: arms its clear button.
class Symbol73_492 : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(0, [weak = weakAs<Symbol73_492>()] {
            if (auto self = weak.lock())
                arm(self->getChildByName("clrbtn1"), true);
        });
    }
};

// Runs during static initialisation and ties each class name to its factory. The two classes above
// have internal linkage, so code outside this file can create them only by these names.
const bool s_registered = [] {
    auto& registry = rt::ClassRegistry::instance();
    registry.add("decoo_442", [] { return rt::make<decoo_442>(); });
    registry.add("Symbol3copy4_496", [] { return rt::make<Symbol3copy4_496>(); });
    registry.add("Symbol10copy_587", [] { return rt::make<Symbol10copy_587>(); });
    registry.add("Symbol73_492", [] { return rt::make<Symbol73_492>(); });
    return true;
}();

} // namespace

} // namespace story
