/*
 * Runs the screen where the player dresses the meal, and the palette with its lockers. A press on
 * the palette starts a timer and a drag; the release decides between a tap, which puts the touched
 * item on the layer of the open page, and a scroll, which glides to rest frame by frame. Entering
 * a palette page reads its stored lock key and may cover some items with lockers, whose click can
 * lead to a reward ad. Choices go to ToolMain.curFrameArr at a tap and to ToolMain.towArr when the
 * stage is torn down.
 */
#include "game/modes/photo/DecorationStage.h"

#include "game/modes/photo/PhotoSupport.h"
#include "game/modes/photo/StageContainer.h"
#include "game/services/AdIdiom.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoredNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace photo {

using shell::ToolMain;

RT_REGISTER_CLASS(DecorationPalette, "元件203_1295");
RT_REGISTER_CLASS(DecorationStage, "元件20copy2_1231");

namespace {

// The whole number k of a name "<prefix>k" with 1 <= k <= max, else 0.
int numberAfter(std::string_view name, std::string_view prefix, int max)
{
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
        return 0;
    const auto digits = name.substr(prefix.size());
    int k = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    // The digits must fill the rest of the name without a leading zero: with prefix "a" and max
    // 15, "a12" gives 12, while "a07", "a3x" and "a16" give 0.
    if (ec != std::errc{} || end != digits.data() + digits.size() || digits[0] == '0' || k < 1 || k > max)
        return 0;
    return k;
}

std::string targetName(rt::Event& e)
{
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    return target ? target->name() : std::string{};
}

std::string joined(const std::vector<int>& list)
{
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i ? "," : "") + std::to_string(list[i]);
    return out;
}

std::string lockName(int n) { return "icon_lock4" + std::to_string(n); }

} // namespace

int drinkAt(int i)
{
    const auto& list = ToolMain::treeArr;
    // An entry below 1 is treated like a missing one, since frames count from 1.
    if (list.is_array() && i >= 0 && i < int(list.size()))
        if (int k = rt::storedInt(list[std::size_t(i)], 0); k >= 1)
            return k;
    rt::logOnce("photo.drink" + std::to_string(i),
                "[photo] ToolMain.treeArr has no drink " + std::to_string(i) + "; frame 1 is shown");
    return 1;
}

// --- The palette ---

void DecorationPalette::afterCreate()
{
    MovieClip::afterCreate();
    // Frame scripts are set by zero-based index, so page n takes n - 1. They hold the palette
    // weakly and do not keep it alive.
    for (int n = 1; n <= kPages; ++n)
        addFrameScript(n - 1, [weak = weakAs<DecorationPalette>(), n] {
            if (auto self = weak.lock())
                self->checkRewardAdb(n);
        });
    // The last frame is a turning point: its script sends the clip back to the page in
    // currentlabel. After a reward this makes the page be left and entered again, so that its own
    // script reads the new key.
    addFrameScript(totalFrames() - 1, [weak = weakAs<DecorationPalette>()] {
        if (auto self = weak.lock()) {
            self->stop();
            self->gotoAndStop(std::clamp(self->currentlabel, 1, kPages));
        }
    });
}

int DecorationPalette::lockKey(int n) const
{
    auto* root = shell::rootMain(this);
    const auto& store = root ? root->sharedObj() : nullptr;
    if (!store)
        return -1;
    const int key = rt::storedInt(store->data(), lockName(n), -1);
    // Values other than 0 and 1 count as unset. setLockersb asks for exactly 0, so an unset key
    // places no lockers.
    return key == 0 || key == 1 ? key : -1;
}

void DecorationPalette::checkRewardAdb(int n)
{
    stop();
    for (int i = 1; i <= kItems; ++i)
        if (auto* item = childAs<rt::Sprite>("a" + std::to_string(i))) {
            item->setButtonMode(true);
            // With mouse children off, a press on the artwork has the item itself as target, and
            // mouseDown3bFun01 can read its name.
            item->setMouseChildren(false);
        }
    const int key = lockKey(n);
    // Old lockers go first, whatever the key says. They are children added by code, and another
    // visit to a page would otherwise stack new ones on them.
    clearLockers0();
    if (key == 1)
        return;
    setLockersb(n);
    fcheck_Marketfilla0(n);
}

void DecorationPalette::setLockersb(int n)
{
    auto* library = rt::services().library;
    if (lockKey(n) != 0 || !library)
        return;
    for (int i = 1; i <= kItems; ++i) {
        if (!isLockedItem(i))
            continue;
        auto* item = getChildByName("a" + std::to_string(i));
        auto locker = library->create("locker_mc_icon2");
        if (!item || !locker)
            continue;
        // The locker lies over the item as a child of the palette, so a tap there has `locker` as
        // its target. numberAfter gives 0 for that name, and the covered item is not chosen.
        locker->setX(item->x());
        locker->setY(item->y());
        locker->setName("locker");
        if (auto* sprite = dynamic_cast<rt::Sprite*>(locker.get())) {
            sprite->setMouseChildren(false);
            sprite->setButtonMode(true);
        }
        addChild(locker);
    }
}

void DecorationPalette::clearLockers0()
{
    // All lockers share one name, so they are removed one at a time until none is found.
    while (auto* locker = getChildByName("locker"))
        (void)removeChild(locker);
}

int DecorationPalette::lockerCount() const
{
    return int(std::count_if(children().begin(), children().end(),
                             [](const auto& child) { return child->name() == "locker"; }));
}

void DecorationPalette::fcheck_Marketfilla0(int n)
{
    if (n < 1 || n > kPages)
        return;
    // Slot n belongs to page n and slot 0 stays empty, hence the array of kPages + 1. The listener
    // sits on the whole palette, which is why playgame_iconb checks the target's name.
    m_lockerTap[std::size_t(n)] = listen(rt::MouseEvent::CLICK, [weak = weakAs<DecorationPalette>(), n](rt::Event& e) {
        if (auto self = weak.lock())
            self->playgame_iconb(n, e);
    });
}

// Disarms the locker click of page n. scrollMove3a calls this so that a drag ending on a locker is
// not taken for a click; mouseUp3a arms it again when the press was a tap.
void DecorationPalette::fcheck_Marketfilla_0(int n)
{
    if (n >= 1 && n <= kPages)
        m_lockerTap[std::size_t(n)].reset();
}

void DecorationPalette::playgame_iconb(int n, rt::Event& e)
{
    // Listeners of pages visited earlier can still be armed, so one whose n is not the frame shown
    // must do nothing.
    if (targetName(e) != "locker" || currentFrame() != n)
        return;
    rt::log("Addddddd---Play");
    auto* root = shell::rootMain(this);
    const auto& ads = root ? root->adMob() : nullptr;
    if (!ads || !ads->isSupported() || lockKey(n) == 1) {
        rewardCallBackiconb(n, ads && ads->isSupported() && ads->didReceiveReward());
        return;
    }
    // root cannot be null here, since `ads` came from it. The callback holds the palette weakly,
    // as the ad may end after the palette is gone.
    services::runAdIdiom(*root, services::AdKind::Reward, {this, "rewardCallBackiconb" + std::to_string(n)},
                         [weak = weakAs<DecorationPalette>(), n](bool granted) {
                             if (auto self = weak.lock())
                                 self->rewardCallBackiconb(n, granted);
                         });
}

// With ad support a paid reward unlocks the category for good; anything else leaves the key
// unset in memory (no lockers until the next launch). Without support nothing changes.
void DecorationPalette::rewardCallBackiconb(int n, bool granted)
{
    auto* root = shell::rootMain(this);
    const auto& ads = root ? root->adMob() : nullptr;
    if (!ads || !ads->isSupported())
        return;
    const auto& store = root->sharedObj();
    if (granted) {
        clearLockers0();
        if (store) {
            store->data()[lockName(n)] = 1;
            store->flush();
        }
        // currentlabel must be set before the jump, because the script of the last frame reads it
        // to find the way back to page n.
        currentlabel = n;
        gotoAndStop("end");
    } else if (store && store->data().is_object()) {
        // Without the key, lockKey gives -1 and page n gets no new lockers. The change is not
        // flushed here, unlike the unlock above.
        store->data().erase(lockName(n));
    }
}

// --- The stage ---

DecorationStage::~DecorationStage() { stopTapTimer(); }

void DecorationStage::scripts()
{
    at(1, [](PhotoStage& s) { static_cast<DecorationStage&>(s).setUp(); });
}

DecorationPalette* DecorationStage::palette() const { return childAs<DecorationPalette>("List1"); }

rt::MovieClip* DecorationStage::layer(int category) const
{
    auto* show = childAs<rt::MovieClip>("Show");
    return show && category >= 1 && category <= 6 ? show->childAs<rt::MovieClip>("LV" + std::to_string(category - 1))
                                                   : nullptr;
}

void DecorationStage::setUp()
{
    setUpChef();
    // The tabs and the reset button have no listeners of their own: two CLICK listeners on the
    // stage hear the clicks and tell them apart by target name.
    m_tabClick = listen(rt::MouseEvent::CLICK, boundTo(*this, [](DecorationStage& s, rt::Event& e) { s.btnFunc01(e); }));
    stop();
    for (int c = 1; c <= 6; ++c)
        if (auto* lv = layer(c))
            lv->gotoAndStop("end");
    if (auto* show = childAs<rt::MovieClip>("Show")) {
        for (int i = 0; i < 2; ++i) {
            if (auto* burger = show->childAs<rt::MovieClip>("b" + std::to_string(i + 1)))
                burger->gotoAndStop(kindAt(i));
            if (auto* cup = show->childAs<rt::MovieClip>("c" + std::to_string(i + 1)))
                if (auto* drink = cup->childAs<rt::MovieClip>("mc"))
                    drink->gotoAndStop(drinkAt(i));
        }
    }
    gestureInput = true;
    setUpScrolling();
    m_resetClick = listen(rt::MouseEvent::CLICK, boundTo(*this, [](DecorationStage& s, rt::Event& e) { s.buttonUpClickA(e); }));
}

void DecorationStage::setUpScrolling()
{
    auto* list = palette();
    if (!list)
        return;
    list->setY(0);
    // The list moves between y = 0, its top, and y = -2830, its end. std::clamp needs bottomX1 to
    // stay at or below topX1.
    topX1 = 0;
    bottomX1 = -2830;
    scrollSpeed1 = 0;
    scrollDeceleration2 = 10;
    maxSpeed1 = 200;
    scrollMode1 = false;
    startScrollY1 = 0;
    deltaY2 = 0;
    stopTapTimer();
    tapTicks = 0;
    m_press = list->listen(rt::MouseEvent::MOUSE_DOWN, boundTo(*this, [](DecorationStage& s, rt::Event& e) { s.mouseDown3a(e); }));
    m_release = list->listen(rt::MouseEvent::MOUSE_UP, boundTo(*this, [](DecorationStage& s, rt::Event& e) { s.mouseUp3a(e); }));
    m_frame = list->listen(rt::Event::ENTER_FRAME, boundTo(*this, [](DecorationStage& s, rt::Event&) { s.moveGallery3a(); }));
    for (int i = 1; i <= DecorationPalette::kItems; ++i)
        if (auto* item = list->childAs<rt::Sprite>("a" + std::to_string(i))) {
            item->setButtonMode(true);
            item->setMouseChildren(false);
        }
}

void DecorationStage::btnFunc01(rt::Event& e)
{
    const std::string name = targetName(e);
    int category = 0;
    for (int c = 1; c <= 6; ++c)
        if (name == "btn" + std::to_string(c - 1))
            category = c;
    if (!category)
        return;
    if (auto* list = palette()) {
        list->gotoAndStop(category);
        list->setY(0);
    }
}

void DecorationStage::mouseDown3bFun01(rt::Event& e)
{
    rt::log("here--------------");
    if (currentFrame() != 1)
        return;
    // Item numbers are layer frames: `a5` on page 3 moves `LV2` to frame 5, and slot 2 of
    // curFrameArr becomes 5. A target such as a locker gives 0 and ends here.
    const int item = numberAfter(targetName(e), "a", DecorationPalette::kItems);
    auto* list = palette();
    if (!item || !list || !list->page())
        return;
    if (auto* lv = layer(list->page()))
        lv->gotoAndStop(item);
    engine().faceNeutral();
    const int praise = engine().praise();
    // The frames of all layers are written back, not just the changed one. Slots the array lacks
    // are skipped, not added.
    for (int c = 1; c <= 6; ++c)
        if (auto* lv = layer(c); lv && std::size_t(c - 1) < ToolMain::curFrameArr.size())
            ToolMain::curFrameArr[std::size_t(c - 1)] = lv->currentFrame();
    rt::log(std::to_string(praise) + " ran ");
    rt::log("ToolMain.curFrameArr = > " + joined(ToolMain::curFrameArr));
}

void DecorationStage::onReset()
{
    for (int c = 1; c <= 6; ++c)
        if (auto* lv = layer(c))
            lv->gotoAndStop("end");
}

void DecorationStage::buttonUpClickA(rt::Event& e)
{
    if (targetName(e) == "btnReset")
        onReset();
}

void DecorationStage::distory()
{
    PhotoStage::distory();
    ToolMain::removeEff();
    ToolMain::towArr = onPushServer(childAs<rt::MovieClip>("Show"));
}

std::vector<std::pair<std::string, int>> DecorationStage::onPushServer(rt::MovieClip* clip)
{
    std::vector<std::pair<std::string, int>> out;
    if (!clip)
        return out;
    for (const auto& child : clip->children()) {
        auto* lv = dynamic_cast<rt::MovieClip*>(child.get());
        if (!lv || lv->name().find("LV") == std::string::npos)
            continue;
        auto* inner = lv->childAs<rt::MovieClip>("mc");
        out.emplace_back(lv->name(), inner ? inner->currentFrame() : lv->currentFrame());
    }
    return out;
}

// --- Scrolling and the tap decision ---

void DecorationStage::stopTapTimer()
{
    // An id of 0 means no timer, so a second call does nothing.
    if (m_tapTimer)
        rt::clearTimeout(m_tapTimer);
    m_tapTimer = 0;
}

void DecorationStage::endPaletteListeners()
{
    m_press.reset();
    m_release.reset();
    m_move.reset();
    m_frame.reset();
    stopTapTimer();
}

void DecorationStage::mouseDown3a(rt::Event& e)
{
    auto* list = palette();
    auto* me = dynamic_cast<rt::MouseEvent*>(&e);
    if (currentFrame() != 1 || !list || !me)
        return;
    deltaY2 = me->stageY;
    if (!m_tapTimer)
        m_tapTimer = rt::setInterval(
            [weak = weakAs<DecorationStage>()] {
                if (auto self = weak.lock())
                    ++self->tapTicks;
            },
            100);
    m_move = list->listen(rt::MouseEvent::MOUSE_MOVE, boundTo(*this, [](DecorationStage& s, rt::Event& ev) { s.scrollMove3a(ev); }));
    // Kept in the list's own coordinates, so the point grabbed stays under the pointer and needs
    // no update as the list moves.
    startScrollY1 = list->globalToLocal({me->stageX, me->stageY}).y;
}

void DecorationStage::scrollMove3a(rt::Event& e)
{
    auto* list = palette();
    auto* me = dynamic_cast<rt::MouseEvent*>(&e);
    if (currentFrame() != 1 || !list || !me)
        return;
    const double before = list->y();
    scrollMode1 = true;
    list->fcheck_Marketfilla_0(list->page());
    // With an unscaled list at y -100 and a grab at local y 300, a move up by 20 reads 280 and
    // gives -100 + (280 - 300) = -120.
    double y = before + (list->globalToLocal({me->stageX, me->stageY}).y - startScrollY1);
    y = std::clamp(y, bottomX1, topX1);
    list->setY(y);
    // The speed is the step really made after clamping, so a list pushed against its end has speed
    // 0 and does not glide.
    scrollSpeed1 = y - before;
}

void DecorationStage::mouseUp3a(rt::Event& e)
{
    auto* list = palette();
    auto* me = dynamic_cast<rt::MouseEvent*>(&e);
    if (currentFrame() != 1 || !list || !me)
        return;
    m_move.reset();
    stopTapTimer();
    // A tap is a release before the fourth 100 ms tick and less than 10 units up or down from the
    // press; sideways movement does not count.
    if (tapTicks < 4 && std::abs(me->stageY - deltaY2) < 10) {
        // MOUSE_UP comes before CLICK, so the locker listener armed again here still hears the
        // click of this tap.
        list->fcheck_Marketfilla0(list->page());
        mouseDown3bFun01(e);
    } else {
        scrollMode1 = false;
    }
    tapTicks = 0;
}

void DecorationStage::moveGallery3a()
{
    auto* list = palette();
    if (!list || !list->stage()) {
        endPaletteListeners();   // Frame events reach clips off the stage too.
        return;
    }
    auto* box = container();
    if (!box || box->currentFrame() != 7 || currentFrame() != 1 || scrollMode1)
        return;
    double loss = scrollDeceleration2;
    double y = list->y();
    // At speed 250 the list moves 200 and loses 20. From 45 it moves 45, 35, 25, 15 and 5, then
    // rests, 125 in all.
    if (std::abs(scrollSpeed1) > maxSpeed1) {
        loss = scrollDeceleration2 * 2;
        y += scrollSpeed1 > 0 ? maxSpeed1 : -maxSpeed1;
    } else {
        y += scrollSpeed1;
    }
    list->setY(std::clamp(y, bottomX1, topX1));
    // Stopping at 0 keeps the last loss from turning the direction round: 5 - 10 ends as 0, not
    // -5.
    if (scrollSpeed1 > 0)
        scrollSpeed1 = std::max(0.0, scrollSpeed1 - loss);
    else if (scrollSpeed1 < 0)
        scrollSpeed1 = std::min(0.0, scrollSpeed1 + loss);
}

} // namespace photo
