/*
 * Runs one level: the first frame's script sets the screen up, init prepares the chosen level, and
 * play begins at once or after the new-item tip ends. Taps then fill the order, the frame event
 * wears down its patience, and a one-second timer counts the level down. Finished orders add
 * money; the level ends when time runs out or, with the countdown switched off, when the money
 * target is met. Both endings tear down the play listeners before the result panel opens, and the
 * panel's end event picks the next step. Callbacks hold the screen weakly, so a late one does
 * nothing.
 */
#include "game/steps1/LevelPlayScreen.h"

#include "game/com/drelm/webgame/common/BusEvent.h"
#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/modes/serving/GameMain1.h"
#include "game/modes/serving/LevelShopMain.h"
#include "game/modes/serving/Tool.h"
#include "game/services/AdIdiom.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"
#include "game/steps1/ServingParts.h"
#include "game/steps1/ShopRoot.h"
#include "game/steps1/WinMC.h"
#include "runtime/core/Random.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoredNumber.h"

#include <algorithm>
#include <cmath>

namespace steps1 {

using modes::serving::Tool;

namespace {

shell::Main* rootOf(const rt::DisplayObject* o) { return shell::rootMain(o); }

// The two zeros keep level keys apart from the shared flags `qelto_buns01` and `qelto_buns02`:
// level 1 gives `qelto_buns001`, level 12 gives `qelto_buns0012`. A changed spelling would lose
// unlocks already stored.
std::string levelKey(int level) { return "qelto_buns00" + std::to_string(level); }

// Prefers the running main clip's `needTime` table and falls back to the constant one when a link
// of the chain is missing. Both lookups clamp the level to 0 to 16, so neither index can leave its
// range.
int needTimeOf(const rt::DisplayObject* o, int level)
{
    if (auto* root = rootOf(o))
        if (auto* mode = dynamic_cast<modes::serving::GameMain1*>(root->game().get()))
            if (auto* main = mode->mainClip())
                return main->needTime.at(std::size_t(std::clamp(level, 0, 16)));
    return modes::serving::LevelShopMain::kNeedTime[std::size_t(std::clamp(level, 0, 16))];
}

// An untyped root member as text ("" when missing).
std::string propText(const shell::Main* root, const char* name)
{
    const std::any* value = root ? root->prop(name) : nullptr;
    return value ? com::drelm::webgame::common::anyText(*value) : std::string();
}

// Paired with `this` to name the reward listeners: the destructor must pass the same pair that
// playgame_wash012 hands to runAdIdiom.
constexpr const char* kAdKey = "LevelPlayScreen.reward";

} // namespace

LevelPlayScreen::LevelPlayScreen() = default;

LevelPlayScreen::~LevelPlayScreen()
{
    rt::clearTimeout(time1);
    rt::clearTimeout(time2);
    if (timer)
        timer->stop();
    // m_adMob is set only when a reward ad was asked for and is held weakly, so this is skipped
    // when there was no request or the ad object is already gone.
    if (auto ad = m_adMob.lock()) {
        ad->removeEventListener(services::AdMobAsV3::FAILED_LOAD, {this, kAdKey});
        ad->removeEventListener(services::AdMobAsV3::REWARDED_CLOSED, {this, kAdKey});
    }
}

void LevelPlayScreen::afterCreate()
{
    MovieClip::afterCreate();
    // Set-up waits for the first frame's script because it looks up children by name. A shared
    // pointer captured in the clip's own script would form a cycle and keep the screen alive.
    addFrameScript(0, [weak = weakAs<LevelPlayScreen>()] {
        if (auto self = weak.lock())
            self->setUp();
    });
}

// These accessors give null once the child is gone or removeAllt has dropped the references, so
// callers test the result. The raw pointer does not keep the child alive and should not be stored.
OrderCard* LevelPlayScreen::rightMC() const { return m_right.lock().get(); }
CounterPanel* LevelPlayScreen::leftMC() const { return m_left.lock().get(); }
ServingPlate* LevelPlayScreen::panMC() const { return m_pan.lock().get(); }
WinMC* LevelPlayScreen::winMC() const { return m_win.lock().get(); }
TIPMC* LevelPlayScreen::tipMC() const { return m_tip.lock().get(); }
rt::MovieClip* LevelPlayScreen::tishiMC() const { return m_tishi.lock().get(); }

rt::MovieClip* LevelPlayScreen::button(const std::string& name) const { return childAs<rt::MovieClip>(name); }

rt::MovieClip* LevelPlayScreen::plateLayer(const std::string& name) const
{
    auto* plate = panMC();
    auto* set = plate ? plate->mc1() : nullptr;
    return set ? set->childAs<rt::MovieClip>(name) : nullptr;
}

rt::MovieClip* LevelPlayScreen::cardLayer(const std::string& name) const
{
    auto* card = rightMC();
    return card ? card->layer(name) : nullptr;
}

void LevelPlayScreen::setTipAlpha(rt::MovieClip* layer, const char* child, double alpha)
{
    if (layer)
        if (auto* c = layer->getChildByName(child))
            c->setAlpha(alpha);
}

void LevelPlayScreen::setFace(int frame)
{
    if (auto* chef = childAs<rt::MovieClip>("charMc"))
        if (auto* face = chef->childAs<rt::MovieClip>("mc"))
            face->gotoAndStop(frame);
}

void LevelPlayScreen::setFb(int frame)
{
    if (auto* fb = childAs<rt::MovieClip>("fb")) {
        if (frame == 0)
            fb->gotoAndStop("none");
        else
            fb->gotoAndStop(frame);
    }
}

void LevelPlayScreen::sound(const char* name, bool stopLast)
{
    auto* root = rootOf(this);
    if (!root)
        return;
    if (stopLast)
        root->stopSound(name);
    root->playSound(name);
}

// Gives an empty pointer both for a missing child and for one of another type, so a renamed or
// retyped clip shows up as a null accessor.
template <typename T>
static std::weak_ptr<T> weakChild(rt::DisplayObjectContainer& parent, const char* name)
{
    auto* child = dynamic_cast<T*>(parent.getChildByName(name));
    return child ? child->template weakAs<T>() : std::weak_ptr<T>();
}

// --- Set-up ---

void LevelPlayScreen::setUp()
{
    stop();
    btnArr = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12",
              "a10_1", "a10_2", "a11_1", "a11_2", "a12_1", "a12_2"};
    // Entry i is the button that first appears at level i + 1: entry 1, `a3`, comes with level 2
    // and entry 15, `a12_2`, with level 16. Entry 0 is a placeholder. The position also selects
    // the tip's page, so reordering changes both.
    lvStrArr = {"", "a3", "a4", "a9", "a5", "a10_1", "a6", "a8", "a10_2", "a11", "a11_1", "a10", "a11_2",
                "a12_1", "a12", "a12_2"};
    popName.clear();
    if (auto* chef = childAs<rt::MovieClip>("charMc"))
        chef->gotoAndStop(com::drelm::webgame::data::DataVo::charSelect);
    setFb(0);
    if (auto* more = getChildByName("moreBtn"))
        m_more = more->listen(rt::MouseEvent::CLICK, [weak = weakAs<LevelPlayScreen>()](rt::Event& e) {
            if (auto self = weak.lock())
                if (auto* root = rootOf(self.get()))
                    root->btnLinkHandler(&e);
        });

    curLV = 1;
    isStop = false;
    hangID = otherID = 0;
    isTishi = false;
    CurMeny = 0;
    tot = 0;
    isYes = isYes2 = false;
    game_TotTime = 0;
    // Looked up before init, which reaches these parts through the accessors.
    m_win = weakChild<WinMC>(*this, "win");
    m_left = weakChild<CounterPanel>(*this, "conter1");
    m_right = weakChild<OrderCard>(*this, "conter2");
    m_pan = weakChild<ServingPlate>(*this, "conter0");
    m_tip = weakChild<TIPMC>(*this, "tip");
    m_tishi = weakChild<rt::MovieClip>(*this, "tishi");

    init();
    run_cur = 0;
    run_tot = kPatienceFrames;
    // Needs the curLV that init has set, and must precede the lock check, which reads the flag
    // written here.
    setUnlockFlags();
    checkRewardAd01_2();
    isWumiao = false;
}

void LevelPlayScreen::init()
{
    // Must be worked out before curLV is overwritten; one line later the two would be equal for
    // levels 1 to 16 and the new-item tip would not show.
    isTishi = curLV != Tool::lv;
    // The clamp keeps `needMeny[curLV]` inside its table and off the placeholder at 0.
    curLV = std::clamp(Tool::lv, 1, 16);
    CurMeny = 0;
    if (auto* card = rightMC())
        card->showNum(curLV);
    tot = needMeny[curLV];
    if (auto* left = leftMC()) {
        left->showCur(tot);
        left->showTot(0);
    }
    game_TotTime = needTimeOf(this, curLV);
    armButtons(true);
    updateBtn();
    if (auto* plate = panMC()) {
        plate->init();
        plate->setMouseEnabled(false);
        plate->setMouseChildren(false);
    }
    for (rt::DisplayObjectContainer* part : {static_cast<rt::DisplayObjectContainer*>(rightMC()),
                                             static_cast<rt::DisplayObjectContainer*>(leftMC())})
        if (part) {
            part->setMouseEnabled(false);
            part->setMouseChildren(false);
        }

    auto weak = weakAs<LevelPlayScreen>();
    m_enterFrame = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onEnterFrame();
    });
    if (auto* tip = tipMC())
        m_tipEnd = tip->listen(WinMC::END_OK, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->onTipEnd();
        });
    if (auto* win = winMC()) {
        win->Hit();
        m_winEnd = win->listen(WinMC::END_OK, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->onChoice();
        });
    }
    if (auto* pause = getChildByName("btnStop"))
        m_pause = pause->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->onPause();
        });
    if (auto* hint = tishiMC())
        hint->setVisible(false);
    // Level 1 has no new item to present, so play starts at once. Other levels with isTishi set
    // wait for the tip's end event, which reaches onKaishi through onTipEnd.
    if (curLV == 1 || !isTishi)
        onKaishi();
}

// Old handles go first, so arming twice does not leave two listeners on a button; dropping them is
// also all that disarming does. Button `a7` reports 7 to onStackTap, and `a11_2` reports 11 and 2
// to onSideTap.
void LevelPlayScreen::armButtons(bool arm)
{
    m_buttons.clear();
    if (!arm)
        return;
    auto weak = weakAs<LevelPlayScreen>();
    for (int n = 1; n <= 12; ++n)
        if (auto* b = button("a" + std::to_string(n)))
            m_buttons.push_back(b->listen(rt::MouseEvent::MOUSE_DOWN, [weak, n](rt::Event&) {
                if (auto self = weak.lock())
                    self->onStackTap(n);
            }));
    for (int k = 10; k <= 12; ++k)
        for (int v = 1; v <= 2; ++v)
            if (auto* b = button("a" + std::to_string(k) + "_" + std::to_string(v)))
                m_buttons.push_back(b->listen(rt::MouseEvent::MOUSE_DOWN, [weak, k, v](rt::Event&) {
                    if (auto self = weak.lock())
                        self->onSideTap(k, v);
                }));
    if (auto* bun = button("a1")) {
        bun->setButtonMode(true);
        bun->setUseHandCursor(true);
        bun->setMouseChildren(false);
    }
}

// Builds the level's button set from three basic ones plus one for each level after the first. At
// level 4 the loop adds `a3`, `a4` and `a9`, so popName is `a9` and stays hidden until onKaishi;
// at level 1 popName is `a7`, which is shown at once. A held-back button still enters Tool's
// lists: `a9` as the number 9 in caiArr, a name with an underscore as text in liaoArr.
void LevelPlayScreen::updateBtn()
{
    std::vector<std::string> names = {"a1", "a2", "a7"};
    for (int i = 1; i <= curLV - 1 && i < int(lvStrArr.size()); ++i)
        names.push_back(lvStrArr[std::size_t(i)]);
    popName = names.back();
    Tool::removeArr(&Tool::liaoArr);
    Tool::removeArr(&Tool::caiArr);
    for (const auto& name : btnArr) {
        const bool ofLevel = std::find(names.begin(), names.end(), name) != names.end();
        if (auto* b = button(name))
            b->setVisible(ofLevel && !(curLV > 1 && name == popName));
        if (!ofLevel)
            continue;
        if (name.find('_') != std::string::npos)
            Tool::liaoArr.push_back(name);
        else if (name != "a1")
            Tool::caiArr.push_back(std::atoi(name.c_str() + 1));
    }
    if (curLV > 1 && isTishi) {
        // popName was taken from position curLV - 1, so the page equals the level: `a9` sits at 3
        // and opens page 4.
        const auto pos = std::find(lvStrArr.begin(), lvStrArr.end(), popName) - lvStrArr.begin();
        if (auto* tip = tipMC())
            tip->goto_(int(pos) + 1);
    }
}

// --- Start of play, orders ---

void LevelPlayScreen::onTipEnd()
{
    if (isStop) {   // Paused: play starts at Continue, not behind the pause page.
        // The listener stays in place. On Continue, onChoice clears isStop and calls this method
        // again, which then gets past the test.
        m_startHeld = true;
        return;
    }
    m_tipEnd.reset();
    if (auto* tip = tipMC())
        tip->Hit();
    onKaishi();
}

void LevelPlayScreen::onKaishi()
{
    if (auto* b = button(popName))
        b->setVisible(true);
    if (auto* hint = tishiMC()) {
        hint->setVisible(true);
        hint->play();
    }
    if (auto* plate = panMC())
        if (auto* mc = plate->mc())
            mc->gotoAndPlay(2);
    onReset();
    startTime();
}

// Deals a new order. Rand comes first because both flags are taken from the lists as they stand
// after it. An empty list counts as already done, so an order without side items needs only its
// stack.
void LevelPlayScreen::onReset()
{
    hangID = 0;
    otherID = 0;
    auto* card = rightMC();
    if (!card)
        return;
    card->Rand(curLV);
    isYes = card->getArr.empty();
    isYes2 = card->getArr1.empty();
    if (auto* plate = panMC())
        if (auto* mc = plate->mc())
            mc->gotoAndPlay(2);
    onFor();
    sound("Caiint", false);
}

// Takes the marks off the card's layers and lights `tip` on the first step alone; onStackTap then
// moves it along with hangID.
void LevelPlayScreen::onFor()
{
    auto* card = rightMC();
    auto* picture = card ? card->conter() : nullptr;
    if (!picture)
        return;
    for (const auto& child : picture->children())
        if (auto* layer = dynamic_cast<rt::MovieClip*>(child.get())) {
            setTipAlpha(layer, "tip", 0);
            setTipAlpha(layer, "dui", 0);
        }
    if (!card->getArr.empty())
        setTipAlpha(cardLayer(card->getArr.front()), "tip", 1);
}

// --- Taps ---

void LevelPlayScreen::onStackTap(int n)
{
    auto* card = rightMC();
    auto* plate = panMC();
    // isDie, set by gotoWin, shuts out further taps on an order that is already paid.
    if (isStop || isYes || !card || card->isDie || (plate && plate->isAction))
        return;
    setFace(1);
    setFb(0);
    const auto& list = card->getArr;
    if (hangID < 0 || std::size_t(hangID) >= list.size())
        return;
    // Copied before hangID moves on, because the marks set at the end belong to the step just
    // finished, not to the next one.
    const std::string expected = list[std::size_t(hangID)];
    auto placeOnPlate = [this](const std::string& name, int innerFrame) {
        if (auto* layer = plateLayer(name)) {
            if (auto* inner = layer->childAs<rt::MovieClip>("mc"))
                inner->gotoAndStop(innerFrame);
            layer->setVisible(true);
            layer->gotoAndPlay(2);
        }
    };
    bool right = false;
    if (hangID == 0) {
        if (auto* hint = tishiMC()) {
            hint->setVisible(false);
            hint->stop();
        }
        if (n == 1) {
            if (auto* layer = plateLayer("LV5")) {
                layer->setVisible(true);
                layer->gotoAndPlay(2);
            }
            hangID = 1;
            right = true;
        }
    } else if (hangID == 1) {
        // Here the card's frame is one behind the button number: with LV4 on frame 2 the right
        // button is `a3`, and the plate's inner clip goes to frame 3. The middle steps further
        // down compare n with the frame directly.
        auto* lv4 = cardLayer("LV4");
        if (lv4 && n - 1 == lv4->currentFrame()) {
            placeOnPlate("LV4", n);
            hangID = 2;
            right = true;
        }
    } else if (std::size_t(hangID) == list.size() - 1) {
        // The last step takes `a1` again, like the first. It returns by itself because no next
        // step is left to light.
        if (n == 1) {
            placeOnPlate(expected, 1);
            isYes = true;
            auto* layer = cardLayer(expected);
            setTipAlpha(layer, "tip", 0);
            setTipAlpha(layer, "dui", 1);
            gotoWin();
            return;
        }
    } else {
        auto* layer = cardLayer(expected);
        if (layer && n == layer->currentFrame()) {
            placeOnPlate(expected, n);
            ++hangID;
            right = true;
        }
    }
    // A tap that does not match the awaited step costs the whole order's progress, side items
    // included.
    if (!right) {
        onReplay();
        return;
    }
    auto* done = cardLayer(expected);
    setTipAlpha(done, "tip", 0);
    setTipAlpha(done, "dui", 1);
    sound("Dian", true);
    if (std::size_t(hangID) < list.size())
        setTipAlpha(cardLayer(list[std::size_t(hangID)]), "tip", 1);
}

// Side items may come in any order, unlike the stack: the tap only has to be found in getArr1.
// getArr2 is read at the same index for the card layer to mark, so the two lists must stay
// parallel. For k = 10 and v = 2 the item is `LV10_2`, shown on plate layer `LV10` at frame 2.
void LevelPlayScreen::onSideTap(int k, int v)
{
    auto* card = rightMC();
    auto* plate = panMC();
    if (isStop || isYes2 || !card || card->isDie || (plate && plate->isAction))
        return;
    setFace(1);
    setFb(0);
    const std::string item = "LV" + std::to_string(k) + "_" + std::to_string(v);
    const auto it = std::find(card->getArr1.begin(), card->getArr1.end(), item);
    if (it == card->getArr1.end()) {
        onReplay();
        return;
    }
    const auto i = std::size_t(it - card->getArr1.begin());
    if (i < card->getArr2.size())
        setTipAlpha(cardLayer(card->getArr2[i]), "dui", 1);
    sound("Dian", true);
    ++otherID;
    if (auto* layer = plateLayer("LV" + std::to_string(k))) {
        layer->setVisible(true);
        if (auto* inner = layer->childAs<rt::MovieClip>("mc"))
            inner->stop();
        layer->gotoAndStop(v);
        // Looked up again because the jump to frame v can put a different `mc` in place.
        if (auto* inner = layer->childAs<rt::MovieClip>("mc"))
            inner->gotoAndPlay(2);
    }
    if (otherID == int(card->getArr1.size())) {
        isYes2 = true;
        gotoWin();
    }
}

// Called when either half of the order is complete; payment waits until both flags are set.
void LevelPlayScreen::gotoWin()
{
    auto* card = rightMC();
    if (isYes && isYes2 && card) {
        sound("win2", true);
        card->isDie = true;
        if (auto* bar = card->loading())
            bar->setVisible(false);
        CurMeny += card->meny;
        if (auto* left = leftMC()) {
            left->showTot(CurMeny);
            left->showMC(card->meny);
        }
        setFace(1);
        // A random() below 1 gives frames 1 to 5: 0.99 * 5 is 4.95, which floors to 4, plus 1.
        // Frame 6 is used for a lost order or level and frame 7 for a wrong tap.
        setFb(int(std::floor(rt::random() * 5)) + 1);
        card->Out();
        auto weak = weakAs<LevelPlayScreen>();
        // The ids are kept so that distory can cancel both steps if the level ends within the
        // second before the next order.
        time1 = rt::setTimeout([weak] {
            if (auto self = weak.lock())
                if (auto* plate = self->panMC())
                    plate->win();
        }, 300);
        time2 = rt::setTimeout([weak] {
            if (auto self = weak.lock())
                self->onReset();
        }, 1000);
    }
    // With timerStop on, onTick counts nothing down, so the money target has to end the level
    // here. With it off, play goes on to time zero even after the target is met. shengli goes
    // through distory, which cancels the two timeouts set above, so no further order is dealt.
    if (CurMeny >= tot && shell::isTruthy(&shell::Main::timerStop))
        shengli();
}

// A wrong tap keeps the same order, since Rand is not called, and sends the player back to its
// first step. isYes2 returns to true when there are no side items, as in onReset.
void LevelPlayScreen::onReplay()
{
    setFace(3);
    setFb(7);
    sound("Cuoc", true);
    auto* card = rightMC();
    if (card)
        card->onCuo();
    onFor();
    isYes = false;
    isYes2 = card ? card->getArr1.empty() : true;
    otherID = 0;
    hangID = 0;
    if (auto* plate = panMC())
        plate->onReset();
}

// --- Patience and countdown ---

void LevelPlayScreen::onEnterFrame()
{
    if (isStop)
        return;
    // With run_tot at 10, nine frames only count and the tenth calls loadUpdate, so patience
    // depends on the frame rate. A result of 1 loses the order: no money is added, and the next
    // one comes after the same delay as a paid one.
    if (++run_cur < run_tot)
        return;
    run_cur = 0;
    auto* card = rightMC();
    if (!card || card->loadUpdate() != 1)
        return;
    sound("Cuoc", false);
    setFace(2);
    setFb(6);
    card->Out();
    auto weak = weakAs<LevelPlayScreen>();
    time1 = rt::setTimeout([weak] {
        if (auto self = weak.lock())
            if (auto* plate = self->panMC())
                plate->low();
    }, 300);
    time2 = rt::setTimeout([weak] {
        if (auto self = weak.lock())
            self->onReset();
    }, 1000);
}

// An earlier timer is stopped before it is replaced, so two never count the same level. The
// remaining time first appears with the first tick, one second in.
void LevelPlayScreen::startTime()
{
    isWumiao = false;
    if (auto* left = leftMC()) {
        left->showNum1(0);
        left->showNum2(0);
    }
    isStop = false;
    if (timer)
        timer->stop();
    timer = std::make_shared<rt::Timer>(1000, 0);
    m_tick = timer->listen(rt::TimerEvent::TIMER, [weak = weakAs<LevelPlayScreen>()](rt::Event&) {
        if (auto self = weak.lock())
            self->onTick();
    });
    timer->start();
}

void LevelPlayScreen::onTick()
{
    // Tested before the decrement, so a pause or an active timerStop costs the player no time.
    if (shell::isTruthy(&shell::Main::timerStop) || isStop)
        return;
    --game_TotTime;
    // Only the display is held at zero: 65 shows as 1 and 5, while -1 shows as 0 and 0.
    const int s = std::max(game_TotTime, 0);
    if (auto* left = leftMC()) {
        left->showNum1(s / 60);
        left->showNum2(s % 60);
    }
    // Sounds on the tick that leaves 6 seconds, and isWumiao limits it to once per run. A
    // countdown that starts at 6 or less passes it by.
    if (!isWumiao && s / 60 == 0 && s % 60 == 6) {
        sound("Sheng", false);
        isWumiao = true;
    }
    if (game_TotTime <= 0) {   // At or below 0: a countdown that started at 0 ends too.
        // Meeting the target exactly is enough: level 1 is won with 10.
        if (CurMeny >= tot)
            shengli();
        else
            shibaile();
    }
}

// --- Ends of a level ---

void LevelPlayScreen::shengli()
{
    isStop = true;
    distory();
    sound("win", false);
    auto* win = winMC();
    if (curLV == 16) {
        onYouWin();
        if (win) {
            win->goto_(4);
            win->setFrameAction(win->totalFrames() - 1, [weak = weakAs<LevelPlayScreen>()] {
                if (auto self = weak.lock())
                    self->promotionBanner();
            });
        }
        promotionInterstitial();
        return;
    }
    if (win)
        win->goto_(2);
    ++WinMC::adsCounter;
    ++WinMC::chartboostCounter;
    // With both counters at 4 the promotion is set up, since 4 % 3 is 1 and 4 % 4 is 0; with both
    // at 12 it is not, since 12 % 3 is 0.
    if (win && WinMC::adsCounter % 3 != 0 && WinMC::chartboostCounter % 4 == 0)
        win->setFrameAction(win->totalFrames() - 4, [weak = weakAs<LevelPlayScreen>()] {
            if (auto self = weak.lock())
                self->promotionInterstitial();
        });
}

// Puts the saved level back to 1 but leaves curLV at 17, so congxin's init finds isTishi true and
// relies on its own test for level 1 to start play.
void LevelPlayScreen::onYouWin()
{
    Tool::setRecordFrame(16, 4);
    curLV = 17;
    Tool::lv = 1;
    Tool::saveShareObj();
}

void LevelPlayScreen::shibaile()
{
    isStop = true;
    if (auto* left = leftMC()) {
        left->showNum1(0);
        left->showNum2(0);
    }
    distory();
    setFace(2);
    setFb(6);
    sound("Baibei", false);
    auto* win = winMC();
    if (!win)
        return;
    win->goto_(3);
    auto weak = weakAs<LevelPlayScreen>();
    // A loss does not advance this counter, and a value of 0 passes the test too.
    if (WinMC::chartboostCounter % 3 == 0)
        win->setFrameAction(win->totalFrames() - 4, [weak] {
            if (auto self = weak.lock())
                self->promotionInterstitial();
        });
    win->setFrameAction(win->totalFrames() - 1, [weak] {
        if (auto self = weak.lock())
            self->promotionBanner();
    });
}

// isStop is what halts play: taps, the frame handler and onTick all test it. The timer is still
// null when the pause comes while the tip is showing.
void LevelPlayScreen::onPause()
{
    if (timer)
        timer->stop();
    isStop = true;
    auto* win = winMC();
    if (win)
        win->goto_(1);
    auto* root = rootOf(this);
    if (auto* t = childAs<rt::TextField>("txt1"))
        t->setText(propText(root, "preloaderActive"));
    if (auto* t = childAs<rt::TextField>("txt2"))
        t->setText(propText(root, "ombrixInterstitial"));
    if (win)
        win->setFrameAction(win->totalFrames() - 1, [weak = weakAs<LevelPlayScreen>()] {
            if (auto self = weak.lock())
                self->promotionBanner();
        });
}

void LevelPlayScreen::promotionBanner()
{
    auto* root = rootOf(this);
    com::ombrix::OmbRix::show("vertical", 35, 48, 200, 520, root, 13, 13, 176, 494, 161);
}

void LevelPlayScreen::promotionInterstitial()
{
    if (auto ad = adMobOf(this))
        ad->setVisibility(false);
    com::ombrix::OmbRix::showInterstitialAds(rootOf(this));
}

// --- The panel's choice ---

void LevelPlayScreen::onChoice()
{
    auto* win = winMC();
    if (!win)
        return;
    // Choices 2 to 4 drop the listener first, so a repeated end event cannot advance the level
    // twice; after 4, init listens again. Continue keeps it, because the same panel reports later
    // pauses and the result.
    switch (win->stata) {
    case 1:
        if (auto* root = rootOf(this))
            root->stopSound("Sheng");
        win->Hit();
        isStop = false;
        if (timer)
            timer->start();
        if (m_startHeld) {
            m_startHeld = false;
            onTipEnd();
        }
        break;
    case 2:
        m_winEnd.reset();
        nextGame();
        break;
    case 3:
        m_winEnd.reset();
        replayGame();
        break;
    case 4:
        m_winEnd.reset();
        congxin();
        break;
    default: break;
    }
}

// The record is written for the finished level before curLV goes up. Winning level 1 stores frame
// 2 for it and makes level 2 current; later levels store frame 4.
void LevelPlayScreen::nextGame()
{
    Tool::setRecordFrame(curLV, curLV == 1 ? 2 : 4);
    ++curLV;
    Tool::lv = curLV;
    Tool::saveShareObj();
    // Held as a shared pointer through the teardown. Leaving the frame may destroy this screen, so
    // gotoAndStop has to be the last call and must not go through `this`.
    auto main = std::dynamic_pointer_cast<rt::MovieClip>(parent() ? parent()->sharedSelf() : nullptr);
    removeAllt();
    if (main)
        main->gotoAndStop(2);
}

// Tool::lv is left alone, so the map opens with the same level still current.
void LevelPlayScreen::replayGame()
{
    auto main = std::dynamic_pointer_cast<rt::MovieClip>(parent() ? parent()->sharedSelf() : nullptr);
    removeAllt();
    if (main)
        main->gotoAndStop(2);
}

// Starts again in place, without a trip to the map. distory goes before init, which adds the play
// listeners anew and sets the game time that distory zeroes.
void LevelPlayScreen::congxin()
{
    setFace(1);
    setFb(0);
    distory();
    init();
    // Level 1's own unlock, as at set-up: the level-16 run's flags do not carry over.
    setUnlockFlags();
    checkRewardAd01_2();
}

// Empties Tool's shared lists as well as the screen's own state. With the references dropped, the
// accessors return null and later handlers find no parts to work on.
void LevelPlayScreen::removeAllt()
{
    btnArr.clear();
    lvStrArr.clear();
    Tool::removeArr(&Tool::liaoArr);
    Tool::removeArr(&Tool::caiArr);
    if (auto* hint = tishiMC())
        hint->stop();
    curLV = 0;
    isStop = false;
    CurMeny = tot = game_TotTime = 0;
    hangID = otherID = 0;
    run_cur = 0;
    isYes = isYes2 = isTishi = isWumiao = false;
    m_startHeld = false;
    m_right.reset();
    m_left.reset();
    m_pan.reset();
    m_win.reset();
    m_tip.reset();
    m_tishi.reset();
}

// Stops what drives play: frame event, pause button, tip, timer, timeouts and ingredient buttons.
// m_winEnd is left in place, since the result panel opens after this call and still has to report
// the choice.
void LevelPlayScreen::distory()
{
    m_enterFrame.reset();
    m_pause.reset();
    m_tipEnd.reset();
    if (timer) {
        timer->stop();
        timer->reset();
    }
    m_tick.reset();
    timer.reset();
    isStop = false;
    game_TotTime = 0;
    rt::clearTimeout(time1);
    rt::clearTimeout(time2);
    time1 = time2 = 0;
    armButtons(false);
}

// --- Rewarded unlock of the countdown switch ---

void LevelPlayScreen::setUnlockFlags()
{
    // Copies the running level's stored unlock into the two shared flags. Both are overwritten for
    // the level being started, so an unlock of level 3 does not carry over to level 4.
    auto* data = mainStoreData(this);
    if (!data)
        return;
    const int value = flagIsOne(data, levelKey(curLV)) ? 1 : 0;
    (*data)["qelto_buns01"] = value;
    (*data)["qelto_buns02"] = value;
    flushMainStore(this);
}

void LevelPlayScreen::setburgersObj()
{
    if (auto* data = mainStoreData(this)) {
        (*data)[levelKey(curLV)] = 1;
        flushMainStore(this);
    }
}

void LevelPlayScreen::checkRewardAd01_2()
{
    auto* lock = childAs<rt::MovieClip>("locker_01");
    if (!lock)
        return;
    if (flagIsOne(mainStoreData(this), "qelto_buns02")) {
        lock->setVisible(false);
        m_lock.reset();
        return;
    }
    lock->setVisible(true);
    lock->setMouseChildren(false);
    lock->setButtonMode(true);
    lock->setUseHandCursor(true);
    m_lock = lock->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<LevelPlayScreen>()](rt::Event&) {
        if (auto self = weak.lock())
            self->playgame_wash012();
    });
}

// Without a supported ad the callback is called directly and returns early, so the lock stays as
// it is.
void LevelPlayScreen::playgame_wash012()
{
    auto ad = adMobOf(this);
    auto* root = rootOf(this);
    if (ad && ad->isSupported() && root && !flagIsOne(mainStoreData(this), "qelto_buns02")) {
        // Stored before the request starts, so the destructor can find the object that holds the
        // listeners.
        m_adMob = ad;
        services::runAdIdiom(*root, services::AdKind::Reward, {this, kAdKey}, [weak = weakAs<LevelPlayScreen>()](bool) {
            if (auto self = weak.lock())
                self->rewardCallBackwash11();
        });
        return;
    }
    rewardCallBackwash11();
}

// The ad's own clean-up is the idiom's; here only what the reward changes.
void LevelPlayScreen::rewardCallBackwash11()
{
    auto ad = adMobOf(this);
    auto* data = mainStoreData(this);
    if (!ad || !ad->isSupported() || !data)
        return;   // Without ad support nothing changes.
    if (ad->didReceiveReward()) {
        if (auto* lock = getChildByName("locker_01"))
            lock->setVisible(false);
        m_lock.reset();
        // The level's own key is what carries the unlock to later entries, where setUnlockFlags
        // rebuilds the shared flags from it; the two set below serve the current run.
        setburgersObj();
        (*data)["qelto_buns01"] = 1;
        (*data)["qelto_buns02"] = 1;
        flushMainStore(this);
    } else {
        data->erase("qelto_buns01");
        data->erase("qelto_buns02");
    }
}

} // namespace steps1
