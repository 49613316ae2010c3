/*
 * Plays the meal being eaten. The first frame restores the burgers, drinks and layers chosen
 * earlier and waits for a press on `btn0`; the second lets the player eat both burgers and the
 * item on `LV0` by pressing them. A bite or a finished sip ends in checkWin, which counts cur up
 * towards tot, and reaching tot starts the closing steps through the one timer behind `later`.
 * Eating needs a live gensuiMC; showGe and distory drop it and set m_ended, after which presses on
 * the food do nothing.
 */
#include "game/modes/photo/EatingStage.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/modes/photo/DecorationStage.h"
#include "game/modes/photo/PhotoSupport.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"

namespace photo {

using shell::ToolMain;

RT_REGISTER_CLASS(EatingStage, "元件186_1370");

namespace {

std::string joined(const std::vector<int>& list)
{
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i ? "," : "") + std::to_string(list[i]);
    return out;
}

int slot(int i)
{
    const auto& list = ToolMain::curFrameArr;
    // A slot the array lacks falls back to frame 1.
    return i >= 0 && i < int(list.size()) ? list[std::size_t(i)] : 1;
}

} // namespace

EatingStage::~EatingStage()
{
    if (timeID)
        rt::clearTimeout(timeID);
}

void EatingStage::scripts()
{
    at(1, [](PhotoStage& s) { static_cast<EatingStage&>(s).frame1(); });
    at(2, [](PhotoStage& s) { static_cast<EatingStage&>(s).frame2(); });
}

void EatingStage::later(std::int64_t ms, void (EatingStage::*step)())
{
    // One timer serves all steps, so a step still waiting is dropped when a new one is set.
    if (timeID)
        rt::clearTimeout(timeID);
    timeID = rt::setTimeout(
        [weak = weakAs<EatingStage>(), step] {
            if (auto self = weak.lock()) {
                // Cleared before the step runs, because the step may set the next timer: hewan can
                // lead through checkWin to `later`, whose new id must survive.
                self->timeID = 0;
                ((*self).*step)();
            }
        },
        ms);
}

void EatingStage::frame1()
{
    stop();
    if (auto* start = getChildByName("btn0")) {
        if (auto* sprite = dynamic_cast<rt::Sprite*>(start))
            sprite->setButtonMode(true);
        m_start = start->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<EatingStage>()](rt::Event&) {
            auto self = weak.lock();
            // The start counts once: the handle is reset at the first press, and a press that
            // still arrives finds it inactive.
            if (!self || !self->m_start.isActive())
                return;
            self->m_start.reset();
            ToolMain::stopTip(self.get());
            self->play();
        });
    }
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const int drink = drinkAt(i);
        auto* cup = childAs<rt::MovieClip>("c" + n);
        if (auto* mc = cup ? cup->childAs<rt::MovieClip>("mc") : nullptr)
            mc->gotoAndStop(drink);
        if (auto* after = childAs<rt::MovieClip>("y" + n)) {
            after->gotoAndStop(drink);
            // `y` and `z` stay hidden until the burger of the same number is eaten, when onChange1
            // shows them in place of `b` and `c`.
            after->setVisible(false);
        }
        if (auto* crumbs = getChildByName("z" + n))
            crumbs->setVisible(false);
        quiet(cup);
        quiet(getChildByName("y" + n));
        quiet(getChildByName("z" + n));
        if (auto* burger = childAs<rt::MovieClip>("b" + n))
            burger->gotoAndStop(kindAt(i));
    }
    rt::log(joined(ToolMain::curFrameArr) + " @ last ToolMain.curFrameArr");
    for (int c = 0; c < 6; ++c)
        if (auto* lv = childAs<rt::MovieClip>("LV" + std::to_string(c))) {
            lv->gotoAndStop(slot(c));
            if (c == 0)
                rt::log("LV0 " + std::to_string(lv->currentFrame()));
        }
    onShowServer(ToolMain::towArr);
    // onPushServer may have saved the frame of the inner `mc` and not of the layer, so `LV0` is
    // set back to its own slot. on5 tells the kind of food from this frame.
    if (auto* lv0 = childAs<rt::MovieClip>("LV0"))
        lv0->gotoAndStop(slot(0));
}

void EatingStage::onShowServer(const std::vector<std::pair<std::string, int>>& pairs)
{
    for (const auto& [name, frame] : pairs)
        if (auto* clip = childAs<rt::MovieClip>(name)) {
            clip->gotoAndStop(frame);
            rt::log(name + " " + std::to_string(frame));
        }
}

void EatingStage::frame2()
{
    // The two burgers are worth one each. on5 adds the share of the item on `LV0`, so tot must be
    // set before the call.
    cur = 0;
    tot = 2;
    on5();
}

void EatingStage::on5()
{
    stop();
    if (auto* wing = getChildByName("wing")) {
        wing->setVisible(false);
        quiet(wing);
    }
    if (auto* gensui = childAs<rt::MovieClip>("gensui")) {
        quiet(gensui);
        gensui->startDrag(true);
        gensuiMC = gensui->weakAs<rt::MovieClip>();
    }
    if (auto* lv0 = childAs<rt::MovieClip>("LV0")) {
        lv0->setMouseChildren(false);
        lv0->setButtonMode(true);
        curFrame = lv0->currentFrame();
        auto* inner = lv0->childAs<rt::MovieClip>("mc");
        if (curFrame != lv0->totalFrames() && inner) {
            curMC = inner->weakAs<rt::MovieClip>();
            m_item = lv0->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<EatingStage>()](rt::Event&) {
                if (auto self = weak.lock())
                    self->on56();
            });
            // Frames 5 and 6 are taken in one sip and add 1. Other items add one per frame step:
            // an inner clip of 4 frames needs 3 bites, so tot becomes 2 + 3 = 5.
            tot += curFrame == 5 || curFrame == 6 ? 1 : inner->totalFrames() - 1;
        } else if (curFrame != lv0->totalFrames()) {
            rt::logOnce("photo.eat.mc", "[photo] the first layer's item has no inner clip; it is not eaten");
        }
    }
    for (int i = 0; i < 2; ++i) {
        const std::string name = "b" + std::to_string(i + 1);
        if (auto* burger = childAs<rt::MovieClip>(name)) {
            burger->setButtonMode(true);
            m_burger[i] = burger->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<EatingStage>(), name](rt::Event&) {
                if (auto self = weak.lock())
                    self->onC(name);
            });
        }
    }
    if (auto* lv0 = childAs<rt::MovieClip>("LV0"))
        lv0->gotoAndStop(slot(0));
}

void EatingStage::onC(const std::string& burger)
{
    if (m_ended || gensuiMC.expired())
        return;
    m_burger[burger == "b2" ? 1 : 0].reset();
    playOnce("Chi");
    if (auto gensui = gensuiMC.lock())
        gensui->gotoAndPlay(2);
    onChange1(burger);
}

void EatingStage::onChange1(const std::string& burger)
{
    rt::log("s => " + burger);
    if (auto* tip = childAs<rt::MovieClip>("tip")) {
        tip->setVisible(false);
        tip->stop();
    }
    const std::string n = burger == "b2" ? "2" : "1";
    for (const char* hide : {"b", "c"})
        if (auto* child = getChildByName(hide + n))
            child->setVisible(false);
    for (const char* show : {"y", "z"})
        if (auto* child = getChildByName(show + n))
            child->setVisible(true);
    checkWin();
}

void EatingStage::on56()
{
    auto gensui = gensuiMC.lock();
    auto mc = curMC.lock();
    // gensui is hidden during a sip, so a further press in that time is ignored. So is one on an
    // item already at its last frame, which would count past its share of tot.
    if (m_ended || !gensui || !gensui->visible() || !mc || mc->currentFrame() >= mc->totalFrames())
        return;
    if (curFrame == 5 || curFrame == 6) {
        gensui->setVisible(false);
        playSoundOnce("He");
        mc->gotoAndStop(2);
        m_sipping = true;
        // The sip counts when it is over: hewan runs after 800 ms, brings gensui back and calls
        // checkWin.
        later(800, &EatingStage::hewan);
    } else {
        playOnce("Chi");
        gensui->gotoAndPlay(2);
        mc->nextFrame();
        checkWin();
    }
}

void EatingStage::hewan()
{
    m_sipping = false;
    stopSound("He");
    if (auto gensui = gensuiMC.lock())
        gensui->setVisible(true);
    checkWin();
}

void EatingStage::checkWin()
{
    ++cur;
    // m_won keeps the closing steps from starting twice.
    if (cur < tot || m_won)
        return;
    m_won = true;
    if (auto* wing = childAs<rt::MovieClip>("wing")) {
        wing->setVisible(true);
        wing->gotoAndPlay(2);
    }
    later(150, &EatingStage::showGe);
}

void EatingStage::showGe()
{
    if (auto gensui = gensuiMC.lock()) {
        gensui->setVisible(false);
        gensui->stopDrag();
    }
    gensuiMC.reset();
    // From here onC and on56 return at once.
    m_ended = true;
    rt::log("showInterstitialAds");
    auto* root = shell::rootMain(this);
    if (root && root->adMob())
        root->adMob()->setVisibility(false);
    com::ombrix::OmbRix::showInterstitialAds(root ? static_cast<rt::DisplayObject*>(root) : this);
}

void EatingStage::distory()
{
    PhotoStage::distory();
    stopSound("Chi");
    stopSound("He");
    // A pending hewan or showGe is cancelled, so no count or ad follows once the stage is torn
    // down.
    if (timeID)
        rt::clearTimeout(timeID);
    timeID = 0;
    m_sipping = false;
    if (auto gensui = gensuiMC.lock())
        gensui->stopDrag();
    gensuiMC.reset();
    m_ended = true;
}

} // namespace photo
