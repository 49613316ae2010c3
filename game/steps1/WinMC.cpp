/*
 * Runs the result panel from its opening to one reported choice, and also the ingredient tip, the
 * button groups and the countdown switch. WinMC::goto_ opens a page, choose accepts a press on the
 * last frame, and stata is set before "endOK" goes out, so listeners can read it. Hit closes the
 * panel and makes it ready for the next opening. RewardButtons works on the unlock flags in the
 * main save store, while TimerSwitch works on shell::Main::timerStop.
 */
#include "game/steps1/WinMC.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/services/AdIdiom.h"
#include "game/services/AdMobAsV3.h"
#include "game/services/RateBoxExample.h"
#include "game/shell/Main.h"
#include "game/steps1/LevelPlayScreen.h"
#include "game/steps1/ShopRoot.h"
#include "runtime/display/Events.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoredNumber.h"

namespace steps1 {
namespace {

constexpr const char* kInterstitialKey = "WinMC.nextBtn";
constexpr const char* kRewardKey = "RewardButtons.time_ad";

void hidePromotion()
{
    // The library refuses before it is initialised; the choice goes on all the same.
    if (com::ombrix::OmbRix::isInitialised())
        com::ombrix::OmbRix::hide();
}

} // namespace

// --- Result panel ---

void WinMC::afterCreate()
{
    MovieClip::afterCreate();
    stop();
    auto weak = weakAs<WinMC>();
    // The groups themselves take no presses but their children do, so the event target that choose
    // examines is a button.
    for (auto* group : {a2(), a3()})
        if (group)
            group->setMouseEnabled(false);
    Hit();
    auto onPress = [weak](rt::Event& e) {
        if (auto self = weak.lock())
            self->choose(e);
    };
    if (auto* g = a3())
        m_pressA3 = g->listen(rt::MouseEvent::MOUSE_DOWN, onPress);
    if (auto* g = a2())
        m_pressA2 = g->listen(rt::MouseEvent::MOUSE_DOWN, onPress);
}

void WinMC::goto_(int num)
{
    setVisible(true);
    for (auto* group : {a1(), a2(), a3()})
        if (group)
            group->gotoAndStop(num);
    gotoAndPlay(2);
    if (num != 2)
        return;
    // Openings 4, 8, 12 and so on qualify, unless adsCounter + 1 is a multiple of 3: at 8 wins
    // with adsCounter 8 the box is not asked, at 4 and 4 it is.
    ++winCounter;
    // The rate box is only asked; nothing is shown on its answer.
    if (winCounter % 4 == 0 && (adsCounter + 1) % 3 != 0)
        if (auto* root = shell::rootMain(this))
            if (auto box = root->rateBox())
                (void)box->isRatingControllerLimitReached();
}

void WinMC::Hit()
{
    gotoAndStop(1);
    setVisible(false);
    m_waitingForAd = false;
    // Undoes the switch-off in sendEndOK. Without it the buttons would stay dead at the next
    // opening, as goto_ does not turn them on.
    buttonsTakeTouches(true);
}

void WinMC::setFrameAction(int frame, std::function<void()> action)
{
    // Callers count frames from 1 and addFrameScript from 0. A frame outside the timeline is
    // ignored.
    if (frame >= 1 && frame <= totalFrames())
        addFrameScript(frame - 1, std::move(action));
}

void WinMC::buttonsTakeTouches(bool take)
{
    for (auto* group : {a2(), a3()})
        if (group)
            group->setMouseChildren(take);
}

void WinMC::sendEndOK()
{
    // Touches go off before the event is sent, because a listener may call Hit, which turns them
    // on again; the reverse order would undo that.
    buttonsTakeTouches(false);
    rt::Event event(END_OK);
    dispatchEvent(event);
}

void WinMC::choose(rt::Event& event)
{
    // Presses during the opening animation or while an ad is pending are ignored.
    if (currentFrame() != totalFrames() || m_waitingForAd)
        return;
    auto* pressed = dynamic_cast<rt::DisplayObject*>(event.target());
    const std::string name = pressed ? pressed->name() : "";
    if (name == "continve" || name == "btnReplay" || name == "playGame") {
        // The codes are 1 for continve, 2 for nextBtn, 3 for btnReplay, 4 for playGame and 5 for
        // btnMore.
        stata = name == "continve" ? 1 : name == "btnReplay" ? 3 : 4;
        hidePromotion();
        sendEndOK();
    } else if (name == "nextBtn") {
        stata = 2;
        hidePromotion();
        auto ad = adMobOf(this);
        auto* root = shell::rootMain(this);
        // An ad is due when adsCounter is 0, 3, 6 and so on; otherwise, or without ad support, the
        // choice is reported at once.
        if (adsCounter % 3 == 0 && ad && ad->isSupported() && root) {
            // Set before the ad starts, so that a callback arriving during the call can still
            // clear it.
            m_waitingForAd = true;
            buttonsTakeTouches(false);
            services::runAdIdiom(*root, services::AdKind::Interstitial, {this, kInterstitialKey},
                                 [weak = weakAs<WinMC>()](bool) {
                                     // The ad's result is not looked at: the player moves on
                                     // whether or not it was shown.
                                     if (auto self = weak.lock())
                                         self->interstitialDone();
                                 });
            return;
        }
        sendEndOK();
    } else if (name == "btnMore") {
        // No "endOK" here, so the panel stays open and other buttons still work. The click itself
        // is handled by WinButtons::armMore.
        stata = 5;
    }
}

void WinMC::interstitialDone()
{
    m_waitingForAd = false;
    sendEndOK();
}

void WinMC::resetForTests()
{
    adsCounter = 0;
    chartboostCounter = 0;
    winCounter = 0;
}

// --- Button groups ---

void WinButtons::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<WinButtons>();
    addFrameScript(0, [weak] {
        if (auto self = weak.lock())
            self->stop();
    });
    // Indexes 1 to 3 are frames 2 to 4, the won, failed and all-won pages; the pause page on frame
    // 1 gets no handler.
    for (int index : {1, 2, 3})
        addFrameScript(index, [weak] {
            if (auto self = weak.lock())
                self->armMore();
        });
}

void WinButtons::armMore()
{
    auto* more = getChildByName("btnMore");
    if (!more)
        return;
    // One key: arming it on every page holds it once.
    more->addEventListener(rt::MouseEvent::CLICK, {this, "btnMore"}, [weak = weakAs<WinButtons>()](rt::Event& e) {
        if (auto self = weak.lock())
            if (auto* root = shell::rootMain(self.get()))
                root->btnLinkHandler(&e);
    });
}

void RewardButtons::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<RewardButtons>();
    addFrameScript(0, [weak] {
        if (auto self = weak.lock())
            self->stop();
    });
    // Index 2 is frame 3, the failed page, so the button is brought up to date each time that page
    // is reached.
    addFrameScript(2, [weak] {
        if (auto self = weak.lock())
            self->checkRewardAd01_1();
    });
}

namespace {

LevelPlayScreen* screenOf(const rt::DisplayObject* group)
{
    // The group sits in the panel and the panel in the screen, so the screen is two parents up.
    // The result is null in any other arrangement.
    auto* panel = group ? group->parent() : nullptr;
    return panel ? dynamic_cast<LevelPlayScreen*>(panel->parent()) : nullptr;
}

} // namespace

void RewardButtons::checkRewardAd01_1()
{
    auto* button = getChildByName("time_ad");
    if (!button)
        return;
    if (flagIsOne(mainStoreData(this), "qelto_buns01")) {
        button->setVisible(false);
        // Uses the same owner and name as the registration below; with a different key the
        // listener would stay attached.
        button->removeEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "time_ad"});
        return;
    }
    button->setVisible(true);
    button->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "time_ad"}, [weak = weakAs<RewardButtons>()](rt::Event&) {
        if (auto self = weak.lock())
            self->playgame_wash11();
    });
}

void RewardButtons::playgame_wash11()
{
    auto ad = adMobOf(this);
    auto* root = shell::rootMain(this);
    if (ad && ad->isSupported() && root && !flagIsOne(mainStoreData(this), "qelto_buns01")) {
        // The callback's argument is ignored, since rewardCallBackwashA11 asks the ad manager
        // itself whether the reward was received.
        services::runAdIdiom(*root, services::AdKind::Reward, {this, kRewardKey}, [weak = weakAs<RewardButtons>()](bool) {
            if (auto self = weak.lock())
                self->rewardCallBackwashA11();
        });
        return;
    }
    rewardCallBackwashA11();
}

// The ad's own clean-up is the idiom's; here only what the reward changes.
void RewardButtons::rewardCallBackwashA11()
{
    auto ad = adMobOf(this);
    auto* root = shell::rootMain(this);
    auto* data = mainStoreData(this);
    if (!ad || !ad->isSupported() || !root || !data)
        return;   // Without ad support nothing changes.
    if (ad->didReceiveReward()) {
        if (auto* button = getChildByName("time_ad"))
            button->setVisible(false);
        // The screen may be null; the flags are stored and flushed all the same. Its two calls
        // enclose the write, one before the flags change and one after the flush.
        auto* screen = screenOf(this);
        if (screen)
            screen->setburgersObj();
        (*data)["qelto_buns01"] = 1;
        (*data)["qelto_buns02"] = 1;
        root->sharedObj()->flush();
        if (screen)
            screen->checkRewardAd01_2();
    } else {
        // flagIsOne reads a missing key as not unlocked, so time_ad is offered again on the next
        // check.
        data->erase("qelto_buns01");
    }
}

// --- Tip ---

void TIPMC::afterCreate()
{
    MovieClip::afterCreate();
    stop();
}

void TIPMC::goto_(int num)
{
    setVisible(true);
    gotoAndStop(num);
    // The page is chosen first, because each page brings its own first child. Starting at frame 2
    // passes over the stop that some animations have on frame 1.
    if (numChildren() > 0)
        if (auto* first = dynamic_cast<rt::MovieClip*>(getChildAt(0)))
            first->gotoAndPlay(2);
}

void TIPMC::Hit()
{
    setVisible(false);
    stop();
    if (numChildren() > 0)
        if (auto* first = dynamic_cast<rt::MovieClip*>(getChildAt(0)))
            first->gotoAndStop(1);
}

void TipAnimation::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<TipAnimation>();
    if (m_stopsOnFirst)
        addFrameScript(0, [weak] {
            if (auto self = weak.lock())
                self->stop();
        });
    // Index 25 is frame 26. A shorter animation gets no end script and sends no "endOK" from here.
    if (totalFrames() >= 26)
        addFrameScript(25, [weak] {
            auto self = weak.lock();
            if (!self)
                return;
            self->stop();
            // The event is dispatched on the tip, not on this animation, so listeners only need to
            // know the tip.
            if (auto* tip = self->parent()) {
                rt::Event event(WinMC::END_OK);
                tip->dispatchEvent(event);
            }
        });
}

// --- Countdown switch ---

void TimerSwitch::afterCreate()
{
    MovieClip::afterCreate();
    stop();
    if (auto* button = getChildByName("timerMc"))
        m_click = button->listen(rt::MouseEvent::CLICK, [weak = weakAs<TimerSwitch>()](rt::Event&) {
            if (auto self = weak.lock())
                self->toggle();
        });
    // timerStop outlives this clip, so a newly created switch shows the state chosen earlier.
    if (shell::isTruthy(&shell::Main::timerStop)) {
        gotoAndStop(2);
        showOffMark(true);
    } else {
        showOffMark(false);
    }
}

void TimerSwitch::toggle()
{
    // Frame 1 means the countdown is running, so a press there stores true in timerStop, moves to
    // frame 2 and shows the mark; the next press reverses all three.
    const bool on = currentFrame() == 1;
    shell::Main::timerStop = on;
    gotoAndStop(on ? 2 : 1);
    showOffMark(on);
}

void TimerSwitch::showOffMark(bool show)
{
    // The mark belongs to the neighbouring panel conter1, reached through the common parent. If
    // either is absent, nothing changes.
    auto* screen = parent();
    auto* panel = screen ? screen->childAs<rt::DisplayObjectContainer>("conter1") : nullptr;
    if (auto* mark = panel ? panel->getChildByName("timeMc") : nullptr)
        mark->setVisible(show);
}

} // namespace steps1
