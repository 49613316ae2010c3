// The restaurant's level run: entry, the game frame, the clock, the score, the panel pages,
// pause and resume, the ads between runs and the rewarded lock sign.
#include "game/modes/serving/Symbol1copy4_88.h"

#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/services/AdIdiom.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoredNumber.h"
#include "runtime/tween/TweenEngine.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace modes::serving {

using shell::Main;
using shell::ToolMain;

namespace {

// Store key for the lock sign. The value 1 means unlocked; any other value, or no entry, leaves
// the sign showing.
constexpr const char* kLockKey = "qelto_buns03";

// Callers add in 64 bits and clamp the sum, so a score near the limit stops at INT_MAX and does
// not overflow.
std::int64_t clampToInt(std::int64_t v) { return std::clamp<std::int64_t>(v, INT_MIN, INT_MAX); }

// A level as stored or shared: a number or its decimal text, at least 1.
int levelOf(const rt::Value& v) { return std::max(1, rt::storedInt(v, 1)); }

// The manager is reached through the root clip, so the result is null when the clip has no root.
std::shared_ptr<services::AdMobAsV3> adManager(const rt::DisplayObject* clip)
{
    auto* root = shell::rootMain(clip);
    return root ? root->adMob() : nullptr;
}

bool adsSupported(const rt::DisplayObject* clip)
{
    auto ads = adManager(clip);
    return ads && ads->isSupported();
}

// A missing parent or field reads as an empty string, which writeStoreNumbers relies on to detect
// that there is no total to carry.
std::string fieldText(const rt::DisplayObjectContainer* parent, const char* name)
{
    auto* field = parent ? parent->childAs<rt::TextField>(name) : nullptr;
    return field ? field->text() : std::string();
}

void setField(const rt::DisplayObjectContainer* parent, const char* name, const std::string& text)
{
    if (auto* field = parent ? parent->childAs<rt::TextField>(name) : nullptr)
        field->setText(text);
}

} // namespace

Symbol1copy4_88* hostOf(const rt::DisplayObject* clip)
{
    // The search begins at the parent and takes the nearest enclosing game clip. If none encloses
    // the clip, the root's current game clip is used, provided it is of this type.
    for (auto* p = clip ? clip->parent() : nullptr; p; p = p->parent())
        if (auto* host = dynamic_cast<Symbol1copy4_88*>(p))
            return host;
    if (auto* root = shell::rootMain(clip))
        return dynamic_cast<Symbol1copy4_88*>(root->gameMc());
    return nullptr;
}

int lastDigit(const std::string& name)
{
    if (name.empty())
        return 0;
    const char c = name.back();
    // Gives 4 for "p4", and 0 for a name ending in 0 or in a letter.
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

Symbol1copy4_88::Symbol1copy4_88() = default;

Symbol1copy4_88::~Symbol1copy4_88()
{
    // The interval's callback holds only a weak reference, so it would not keep this object alive,
    // but the timer itself would go on firing.
    if (timeControlId)
        rt::clearInterval(timeControlId);
}

void Symbol1copy4_88::afterCreate()
{
    MovieClip::afterCreate();
    // Wraps a member function for use as a frame script. The clip stores these scripts itself, so
    // a strong reference in them would keep it alive for good.
    auto script = [weak = weakAs<Symbol1copy4_88>()](void (Symbol1copy4_88::*fn)()) {
        return [weak, fn] {
            if (auto self = weak.lock())
                ((*self).*fn)();
        };
    };
    addFrameScript(0, script(&Symbol1copy4_88::frame1));
    // Frame script indexes count from 0, so index 2 is frame 3, the frame that frame1's listener
    // tests for before initA.
    addFrameScript(2, script(&Symbol1copy4_88::gameFrame));
}

// --- Entry ---

void Symbol1copy4_88::frame1()
{
    if (auto* mixer = rt::services().mixer) {
        m_nan = mixer->sound("nan");
        m_nv = mixer->sound("nv");
        m_tyq = mixer->sound("tyq");
        m_coincall = mixer->sound("coincall");
    }
    stop();
    // Setup waits for marker children to appear: detectMcC starts initC once, and detectMcA on
    // frame 3 starts initA. gameFrame lowers m_initA again, so the game screen is wired anew each
    // time that frame runs.
    m_enterFrame = listen(rt::Event::ENTER_FRAME, [weak = weakAs<Symbol1copy4_88>()](rt::Event&) {
        auto self = weak.lock();
        if (!self)
            return;
        if (!self->m_initC && self->getChildByName("detectMcC")) {
            self->m_initC = true;
            self->initC();
        } else if (!self->m_initA && self->currentFrame() == 3 && self->getChildByName("detectMcA")) {
            self->m_initA = true;
            self->initA();
        }
    });
}

void Symbol1copy4_88::initC()
{
    if (auto* board = getChildByName("bt_mc")) {
        // The board starts above the screen at -200 and slides to 256.9 in one second. playGame
        // follows at once and does not wait for the tween.
        board->setY(-200);
        if (auto* tweens = rt::services().tweens)
            tweens->to(board->sharedSelf(), {.y = 256.9}, std::chrono::milliseconds(1000));
    }
    playGame();
}

void Symbol1copy4_88::playGame()
{
    // The callback is empty because the jump below happens regardless of the ad. replayHandler and
    // nextHandler differ in this: they continue from inside their callbacks.
    if (auto* root = shell::rootMain(this))
        services::runAdIdiom(*root, services::AdKind::Interstitial, {this, "playGame"}, [](bool) {});
    gotoAndStop("game");
}

void Symbol1copy4_88::gameFrame()
{
    checkRewardAd01_3();
    // A stored level replaces the shared one, and the member is then taken from the shared one.
    // With no store or no entry, the level already in ToolMain stands; levelOf raises anything
    // below 1 to 1.
    if (auto obj = store()) {
        const auto& data = obj->data();
        if (auto it = data.find("gameLevel"); it != data.end() && !it->is_null())
            ToolMain::gameLevel = levelOf(*it);
    }
    gameLevel = levelOf(ToolMain::gameLevel);
    totalScore = 0;
    score = 0;
    // The leading 4 is not a seat; all four seats are listed as free behind it.
    cusArr = {4, 1, 2, 3, 4};
    for (auto& r : customerServerArr)
        r = OrderRecord{};
    tangguoArr = {4, 0, 0, 0, 0};
    mScore = 0;
    Main::timerStop1 = false;
    // A game frame shown again (back from the help screen) has no run yet.
    if (timeControlId)
        rt::clearInterval(timeControlId);
    timeControlId = 0;
    m_phase = RunPhase::Idle;
    // Every panel button starts disarmed, and panelPage arms the ones on the page it sets up.
    m_startArmed = m_replayArmed = m_nextArmed = m_resumeArmed = m_confirmArmed = false;
    if (auto* chef = childAs<rt::MovieClip>("charMc"))
        chef->gotoAndStop(com::drelm::webgame::data::DataVo::charSelect);
    if (auto* fb = childAs<rt::MovieClip>("fb"))
        fb->gotoAndStop("none");
    if (auto* more = getChildByName("moreBtn"))
        more->addEventListener(rt::MouseEvent::CLICK, {this, "moreBtn"}, [weak = weakAs<Symbol1copy4_88>()](rt::Event& e) {
            if (auto self = weak.lock())
                if (auto* root = shell::rootMain(self.get()))
                    root->btnLinkHandler(&e);
        });
    // Lets the listener set up by frame1 run initA again for the children of the newly shown
    // frame.
    m_initA = false;
}

// For handlers that need no event object. The listener is registered under the pair of this object
// and key; a null target is skipped, so callers can pass a child lookup directly.
void Symbol1copy4_88::wirePress(rt::DisplayObject* target, const char* type, const char* key,
                                void (Symbol1copy4_88::*fn)())
{
    if (!target)
        return;
    target->addEventListener(type, {this, key}, [weak = weakAs<Symbol1copy4_88>(), fn](rt::Event&) {
        if (auto self = weak.lock())
            ((*self).*fn)();
    });
}

void Symbol1copy4_88::initA()
{
    // init1 must run before the page is shown, because page 1 prints the level and goal that init1
    // works out.
    init1();
    showPage(1);
    openHolder();
    if (auto* tray = childAs<rt::Sprite>("tangguo_mc")) {
        // The tray's resting place is read here, before any drag is wired. trayHome puts it back
        // to these coordinates after each drop.
        m_trayHomeX = tray->x();
        m_trayHomeY = tray->y();
        m_trayHomeKnown = true;
        tray->setButtonMode(true);
        tray->setMouseChildren(false);
        wirePress(tray, rt::MouseEvent::MOUSE_DOWN, "tangguoDown", &Symbol1copy4_88::tangguoDown);
    }
    if (auto* cups = childAs<rt::DisplayObjectContainer>("yl_mc"))
        for (int i = 1; i <= 4; ++i)
            if (auto* cup = cups->childAs<rt::Sprite>("p" + std::to_string(i))) {
                cup->setProp("n", i);
                cup->setButtonMode(true);
                cup->setMouseChildren(false);
                // Wired by hand because tangguoDown1 needs the event's current target to know
                // which of the four cups was pressed.
                cup->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "tangguoDown1"},
                                      [weak = weakAs<Symbol1copy4_88>()](rt::Event& e) {
                                          if (auto self = weak.lock())
                                              self->tangguoDown1(dynamic_cast<rt::DisplayObject*>(e.currentTarget()));
                                      });
            }
    wirePress(getChildByName("cd_btn"), rt::MouseEvent::CLICK, "cdHandler", &Symbol1copy4_88::cdHandler);
    wirePress(getChildByName("pause_btn"), rt::MouseEvent::CLICK, "pauseHandler", &Symbol1copy4_88::pauseHandler);
    wirePress(getChildByName("menu_btn"), rt::MouseEvent::CLICK, "menuHandler", &Symbol1copy4_88::menuHandler);
    wirePress(getChildByName("menu_btn1"), rt::MouseEvent::CLICK, "menuHandler", &Symbol1copy4_88::menuHandler);
}

void Symbol1copy4_88::init1()
{
    gameLevel = levelOf(ToolMain::gameLevel);
    for (const char* name : {"level_Txt", "goal_Txt", "score_Txt"})
        setScreenText(name, "");
    // The goal is 50 at level 1 and rises by 30 a level, so level 3 needs 110. The 64-bit
    // arithmetic keeps very high levels from overflowing.
    goalScore = 50 + 30 * (std::int64_t(gameLevel) - 1);
    if (auto* spawner = childAs<rt::MovieClip>("csgk_mc"))
        spawner->gotoAndStop(1);
    seatsEmpty();
    if (auto* clock = childAs<rt::MovieClip>("timeControl_mc"))
        clock->gotoAndStop(1);
    showTg();
    showBins();
}

void Symbol1copy4_88::setScreenText(const char* name, const std::string& text) { setField(this, name, text); }

// --- Panel ---

rt::MovieClip* Symbol1copy4_88::holder() const { return childAs<rt::MovieClip>("fankui_mc"); }

// The panel is a child of the holder and has the same name, so this lookup goes one step deeper
// than holder().
rt::MovieClip* Symbol1copy4_88::panel() const
{
    auto* h = holder();
    return h ? h->childAs<rt::MovieClip>("fankui_mc") : nullptr;
}

void Symbol1copy4_88::openHolder()
{
    if (auto* h = holder())
        h->gotoAndPlay(2);
}

// Always from frame 11, so that a close asked for while the holder still opens does not stop
// at the open frame.
void Symbol1copy4_88::closeHolder(int fromFrame)
{
    if (auto* h = holder())
        h->gotoAndPlay(fromFrame);
}

void Symbol1copy4_88::showPage(int page)
{
    auto* p = panel();
    if (!p)
        return;
    // When the panel already stands on the page, its setup is run directly, so that texts and
    // armed flags are renewed. Otherwise this only moves the panel to the page.
    if (p->currentFrame() == page)
        panelPage(page);
    else
        p->gotoAndStop(page);
}

// Fills in a page's texts, wires its buttons and arms them. Most handlers act only while their
// flag is up and lower it when used, so a page must be set up again before its button works a
// second time. Pages without a case, such as 8, need no setup.
void Symbol1copy4_88::panelPage(int page)
{
    auto* p = panel();
    if (!p)
        return;
    auto wire = [&](const char* child, const char* type, void (Symbol1copy4_88::*fn)()) {
        wirePress(p->getChildByName(child), type, child, fn);
    };
    auto wireMore = [&] {
        if (auto* more = p->getChildByName("more_btn"))
            more->addEventListener(rt::MouseEvent::CLICK, {this, "more_btn"}, [weak = weakAs<Symbol1copy4_88>()](rt::Event& e) {
                if (auto self = weak.lock())
                    if (auto* root = shell::rootMain(self.get()))
                        root->btnLinkHandler(&e);
            });
    };
    switch (page) {
    case 1:
        setField(p, "level_Txt", std::to_string(gameLevel));
        setField(p, "goal_Txt", std::to_string(goalScore));
        ToolMain::gameLevel = gameLevel;
        wire("start_btn", rt::MouseEvent::CLICK, &Symbol1copy4_88::startHandler);
        m_startArmed = true;
        break;
    case 2:
        setField(p, "income_Txt", fieldText(this, "goal_Txt"));
        setField(p, "total_Txt", fieldText(this, "score_Txt"));
        wireMore();
        wire("replay_btn", rt::MouseEvent::MOUSE_DOWN, &Symbol1copy4_88::replayHandler);
        m_replayArmed = true;
        break;
    case 3:
        setField(p, "income_Txt", fieldText(this, "goal_Txt"));
        // A won run's score joins totalScore, the coins that the shop pages spend.
        totalScore = int(clampToInt(std::int64_t(totalScore) + score));
        // This text is read back by writeStoreNumbers as the score to carry into the next level.
        setField(p, "total_Txt", fieldText(this, "score_Txt"));
        wire("next_btn", rt::MouseEvent::CLICK, &Symbol1copy4_88::nextHandler);
        wire("menu_btn", rt::MouseEvent::CLICK, &Symbol1copy4_88::menuHandler);
        wireMore();
        m_nextArmed = true;
        break;
    case 4:
        wire("resume_btn", rt::MouseEvent::CLICK, &Symbol1copy4_88::resumeHandler);
        m_resumeArmed = true;
        break;
    case 5:
        // The resume button of this page wires itself.
        m_resumeArmed = true;
        break;
    case 6:
        setField(p, "total_Txt", std::to_string(totalScore));
        // plusHandler and minusHandler keep their running amounts in these two fields, so they
        // must start at 0.
        setField(p, "m_Txt", "0");
        setField(p, "s_Txt", "0");
        wire("buy_btn", rt::MouseEvent::MOUSE_DOWN, &Symbol1copy4_88::buyHandler);
        break;
    case 7:
        wire("yes_btn", rt::MouseEvent::CLICK, &Symbol1copy4_88::yesHandler);
        wire("no_btn", rt::MouseEvent::CLICK, &Symbol1copy4_88::noHandler);
        m_confirmArmed = true;
        break;
    default: break;
    }
}

// --- Level start, clock, score ---

void Symbol1copy4_88::startHandler()
{
    // The flag stops a double click from starting two runs, and the phase stops a start while a
    // run is under way.
    if (!m_startArmed || m_phase != RunPhase::Idle)
        return;
    m_startArmed = false;
    showPage(8);
    closeHolder(11);
    initGame();
}

// Starts a run from whichever page led here: start, replay, next level or the intro. It empties
// the tray and the seats, works out time and goal, takes over the stored score, and restarts the
// clock and the spawner.
void Symbol1copy4_88::initGame()
{
    tangguoArr = {4, 0, 0, 0, 0};
    showTg();
    currentArr = {5, 0, 0, 0, 0, 0};
    setScreenText("level_Txt", std::to_string(gameLevel));
    ToolMain::gameLevel = gameLevel;
    score = std::max(0, rt::storedInt(ToolMain::score, 0));
    // Level 1 lasts 60 seconds and each level adds 30; bought seconds in mScore come on top. Level
    // 2 with 2 bought seconds lasts 92.
    gameTime = 60 + 30 * (std::int64_t(gameLevel) - 1);
    if (mScore != 0)
        gameTime += mScore;
    // Integer arithmetic: 969 s gives 16150 ms, where a quotient in floating point truncates
    // to 16149.
    eachTime = std::max<std::int64_t>(1, gameTime * 1000 / 60);
    m_phase = RunPhase::Running;
    // Needs eachTime from the line above, because the interval is created with it. A 90-second run
    // ticks every 1500 ms.
    timeFun();
    goalScore = 50 + 30 * (std::int64_t(gameLevel) - 1);
    setScreenText("goal_Txt", std::to_string(goalScore));
    if (auto obj = store()) {
        const auto& data = obj->data();
        // A stored totalScore takes precedence over the shared score read earlier. Negative values
        // from either source become 0.
        if (auto it = data.find("totalScore"); it != data.end() && !it->is_null())
            score = std::max(0, rt::storedInt(*it, 0));
    }
    setScreenText("score_Txt", std::to_string(score));
    ToolMain::score = fieldText(this, "score_Txt");
    cusArr = {4, 1, 2, 3, 4};
    if (auto* spawner = childAs<rt::MovieClip>("csgk_mc"))
        spawner->gotoAndPlay(1);
    // Also advances the seat serials, so leaves still running from the last run cannot empty a
    // seat in this one.
    seatsEmpty();
    trayHome();
    Main::timerStop1 = false;
    if (auto* sw = childAs<rt::MovieClip>("time_click"))
        sw->gotoAndStop(1);
    if (auto* clock = childAs<rt::MovieClip>("timeControl_mc")) {
        clock->setVisible(true);
        clock->gotoAndStop(1);
    }
    if (auto* companion = getChildByName("timeMc"))
        companion->setVisible(true);
    showBins();
}

void Symbol1copy4_88::timeFun()
{
    if (auto* clock = childAs<rt::MovieClip>("timeControl_mc"))
        clock->gotoAndStop(1);
    startClockInterval();
}

// The one clock interval: any running one is cleared first.
void Symbol1copy4_88::startClockInterval()
{
    if (timeControlId)
        rt::clearInterval(timeControlId);
    // On resume the interval begins a full period again, so whatever part of a tick had passed
    // before the pause is not counted.
    timeControlId = rt::setInterval(
        [weak = weakAs<Symbol1copy4_88>()] {
            if (auto self = weak.lock())
                self->timeControlFunction();
        },
        eachTime);
}

void Symbol1copy4_88::timeControlFunction()
{
    // While the stop flag is set the interval keeps firing, but the clock stays on its frame.
    if (shell::isTruthy(&Main::timerStop1))
        return;
    if (auto* clock = childAs<rt::MovieClip>("timeControl_mc"))
        clock->nextFrame();
}

void Symbol1copy4_88::clockEnd()
{
    // Ending twice would show the result page again and could add the score a second time, so a
    // later call is ignored.
    if (m_phase == RunPhase::Ended)
        return;
    if (timeControlId)
        rt::clearInterval(timeControlId);
    timeControlId = 0;
    trayHome();
    if (auto* spawner = childAs<rt::MovieClip>("csgk_mc"))
        spawner->stop();
    // Set before the page is shown, since the replay and next handlers work only in the Ended
    // phase.
    m_phase = RunPhase::Ended;
    // Reaching the goal exactly is a win: at level 1 a score of 50 leads to page 3 and 49 to page
    // 2.
    showPage(score >= goalScore ? 3 : 2);
    openHolder();
    seatsEmpty();
}

void Symbol1copy4_88::changeScore(int points)
{
    if (points > 0)
        score = int(clampToInt(std::int64_t(score) + points));
    else if (std::int64_t(score) + points > 0)
        score += points;
    setScreenText("score_Txt", std::to_string(score));
    ToolMain::score = fieldText(this, "score_Txt");
    // With the stop flag set, timeControlFunction no longer advances the clock, so reaching the
    // goal sends it straight to kClockFrames.
    if (score >= goalScore && shell::isTruthy(&Main::timerStop1))
        if (auto* clock = childAs<rt::MovieClip>("timeControl_mc"))
            clock->gotoAndStop(kClockFrames);
}

// --- Pause, resume, leave ---

void Symbol1copy4_88::stopRun()
{
    if (timeControlId)
        rt::clearInterval(timeControlId);
    timeControlId = 0;
    trayHome();
    if (auto* spawner = childAs<rt::MovieClip>("csgk_mc"))
        spawner->stop();
    for (int s = 1; s <= kSeats; ++s)
        if (auto* seat = seatMc(s); seat && seat->currentFrame() != kEmptySeatFrame)
            if (auto* patience = seat->childAs<rt::MovieClip>("jdt_mc"))
                patience->stop();
}

// Pause (page 4) and the in-run menu (page 5) stop the run alike.
void Symbol1copy4_88::pauseOn(int page)
{
    // Only a running game can be paused, so a press on a finished run does not replace the result
    // page.
    if (m_phase != RunPhase::Running)
        return;
    stopRun();
    m_phase = RunPhase::Paused;
    showPage(page);
    openHolder();
}

void Symbol1copy4_88::pauseHandler() { pauseOn(4); }

void Symbol1copy4_88::cdHandler() { pauseOn(5); }

// Counterpart of stopRun: it restarts the interval with the same eachTime and lets the spawner and
// the patience clips continue from where they stood.
void Symbol1copy4_88::resumeRun()
{
    startClockInterval();
    if (auto* spawner = childAs<rt::MovieClip>("csgk_mc"))
        spawner->play();
    for (int s = 1; s <= kSeats; ++s)
        if (auto* seat = seatMc(s); seat && seat->currentFrame() != kEmptySeatFrame)
            if (auto* patience = seat->childAs<rt::MovieClip>("jdt_mc"))
                patience->play();
    m_phase = RunPhase::Running;
}

void Symbol1copy4_88::resumeHandler()
{
    if (m_phase != RunPhase::Paused || !m_resumeArmed)
        return;
    // Lowered before the run continues, so a second press while the panel closes does nothing.
    m_resumeArmed = false;
    resumeRun();
    showPage(8);
    closeHolder(11);
}

void Symbol1copy4_88::resumeHandler1() { resumeHandler(); }

void Symbol1copy4_88::menuHandler()
{
    stopRun();
    // Stays set until gameFrame or initGame clears it.
    Main::timerStop1 = true;
    m_phase = RunPhase::Idle;
    if (auto* root = shell::rootMain(this))
        root->gotoAndStop("level_select");
}

// --- Between runs ---

void Symbol1copy4_88::replayHandler()
{
    if (!m_replayArmed || m_phase != RunPhase::Ended)
        return;
    m_replayArmed = false;
    auto go = [weak = weakAs<Symbol1copy4_88>()](bool) {
        // The phase is checked again because the callback may come later, when the player has
        // already left through the menu. The callback's flag is ignored, so the new run starts
        // however the ad went.
        if (auto self = weak.lock(); self && self->m_phase == RunPhase::Ended) {
            self->initGame();
            self->showPage(8);
            self->closeHolder(11);
        }
    };
    if (auto* root = shell::rootMain(this))
        services::runAdIdiom(*root, services::AdKind::Interstitial, {this, "replayHandler"}, go);
    else
        go(false);
}

void Symbol1copy4_88::nextHandler()
{
    if (!m_nextArmed || m_phase != RunPhase::Ended)
        return;
    m_nextArmed = false;
    auto go = [weak = weakAs<Symbol1copy4_88>()](bool) {
        auto self = weak.lock();
        if (!self || self->m_phase != RunPhase::Ended)
            return;
        if (self->gameLevel < INT_MAX)
            ++self->gameLevel;
        // The level is raised first, because this saves it. The save must also precede initGame,
        // which reads totalScore back from the store as the starting score.
        self->writeStoreNumbers();
        if (auto* locker = self->getChildByName("locker_02"))
            locker->setVisible(true);
        // The save has just erased the lock entry, so this shows the sign again and wires it for
        // the new level.
        self->checkRewardAd01_3();
        self->initGame();
        self->closeHolder(11);
    };
    if (auto* root = shell::rootMain(this))
        services::runAdIdiom(*root, services::AdKind::Interstitial, {this, "nextHandler"}, go);
    else
        go(false);
}

// The lock cleared, the level reached and the score carried, then one write to disk.
void Symbol1copy4_88::writeStoreNumbers()
{
    auto obj = store();
    if (!obj)
        return;
    auto& data = obj->data();
    if (data.is_object())
        data.erase(kLockKey);
    data["gameLevel"] = gameLevel;
    // On page 3 this field holds the run's score as text. If it is empty, the score member is
    // stored in its place.
    std::string carried = fieldText(panel(), "total_Txt");
    if (carried.empty())
        carried = std::to_string(score);
    data["totalScore"] = carried;
    obj->flush();
}

std::shared_ptr<rt::LocalStore> Symbol1copy4_88::store() const
{
    auto* root = shell::rootMain(this);
    return root ? root->sharedObj() : nullptr;
}

// --- Lock sign ---

void Symbol1copy4_88::checkRewardAd01_3()
{
    auto* locker = childAs<rt::Sprite>("locker_02");
    if (!locker)
        return;
    auto obj = store();
    const bool open = obj && rt::storedInt(obj->data(), kLockKey, 0) == 1;
    // An open lock hides the sign and removes its listener, using the same owner and name it was
    // added with.
    if (open) {
        locker->setVisible(false);
        locker->removeEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "locker_02"});
        return;
    }
    locker->setVisible(true);
    locker->setButtonMode(true);
    locker->setUseHandCursor(true);
    locker->setMouseChildren(false);
    locker->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "locker_02"}, [weak = weakAs<Symbol1copy4_88>()](rt::Event&) {
        auto self = weak.lock();
        if (!self)
            return;
        // Runs after the ad, or at once when no ad is started. Its argument is ignored: the ad
        // manager is asked whether a reward was received. The manager and the store are fetched
        // anew, since time may have passed.
        auto complete = [weak](bool) {
            auto me = weak.lock();
            if (!me)
                return;
            auto ads = adManager(me.get());
            if (!ads || !ads->isSupported())
                return;
            auto target = me->store();
            if (ads->didReceiveReward()) {
                if (auto* sign = me->getChildByName("locker_02"))
                    sign->setVisible(false);
                if (target) {
                    // Written to disk at once, so the unlocked state outlasts this session until
                    // writeStoreNumbers clears it.
                    target->data()[kLockKey] = 1;
                    target->flush();
                }
            } else if (target && target->data().is_object()) {
                target->data().erase(kLockKey);
            }
        };
        auto obj = self->store();
        const int key = obj ? rt::storedInt(obj->data(), kLockKey, 0) : 0;
        auto* root = shell::rootMain(self.get());
        if (root && adsSupported(self.get()) && key == 0)
            services::runAdIdiom(*root, services::AdKind::Reward, {self.get(), "checkRewardAd01_3"}, complete);
        else
            complete(false);
    });
}

void Symbol1copy4_88::helpGame() { gotoAndStop("help"); }

// --- Coin shop ---

void Symbol1copy4_88::plusHandler(rt::DisplayObject* panelClip)
{
    auto* p = dynamic_cast<rt::DisplayObjectContainer*>(panelClip);
    if (!p)
        return;
    const std::int64_t m = rt::storedInt(rt::Value(fieldText(p, "m_Txt")), 0);
    const std::int64_t coins = totalScore;
    if (m > coins - 20)
        return;
    setField(p, "total_Txt", std::to_string(coins - (m + 20)));
    setField(p, "m_Txt", std::to_string(m + 20));
    setField(p, "s_Txt", std::to_string((m + 20) / 20));
}

void Symbol1copy4_88::minusHandler(rt::DisplayObject* panelClip)
{
    auto* p = dynamic_cast<rt::DisplayObjectContainer*>(panelClip);
    if (!p)
        return;
    const std::int64_t m = rt::storedInt(rt::Value(fieldText(p, "m_Txt")), 0);
    const std::int64_t coins = totalScore;
    if (m < 20)
        return;
    // The remainder is worked out from totalScore and not from the shown total: with 50 coins,
    // going from 40 chosen to 20 shows 30 left and 1 second.
    setField(p, "total_Txt", std::to_string(coins - (m - 20)));
    setField(p, "m_Txt", std::to_string(m - 20));
    setField(p, "s_Txt", std::to_string((m - 20) / 20));
}

void Symbol1copy4_88::buyHandler()
{
    auto* p = panel();
    if (!p || m_phase != RunPhase::Paused)
        return;
    if (rt::storedInt(rt::Value(fieldText(p, "m_Txt")), 0) > totalScore)
        return;
    // Only the seconds are noted here. The coins are taken in confirm, after the player answers on
    // page 7.
    mScore = std::max(0, rt::storedInt(rt::Value(fieldText(p, "s_Txt")), 0));
    showPage(7);
}

// Yes pays for the chosen seconds, No keeps the coins; both keep the seconds and play the intro.
void Symbol1copy4_88::confirm(bool pay)
{
    if (!m_confirmArmed || m_phase != RunPhase::Paused)
        return;
    m_confirmArmed = false;
    // Each second costs 20 coins, so 2 seconds take off 40, the amount shown in m_Txt.
    if (pay)
        totalScore = int(clampToInt(std::int64_t(totalScore) - std::int64_t(mScore) * 20));
    // introPlay starts the run only in this phase, so it has to be set before the intro clip
    // plays.
    m_phase = RunPhase::Intro;
    if (auto* intro = childAs<rt::MovieClip>("load_mc"))
        intro->gotoAndPlay(2);
    closeHolder(11);
}

void Symbol1copy4_88::yesHandler() { confirm(true); }

void Symbol1copy4_88::noHandler() { confirm(false); }

void Symbol1copy4_88::introPlay()
{
    if (m_phase != RunPhase::Intro)
        return;
    // initGame moves the phase on to Running, so a repeated call from the clip ends at the check
    // above and cannot restart the run.
    initGame();
    if (auto* intro = childAs<rt::MovieClip>("load_mc"))
        intro->play();
}

// --- Sounds ---

void Symbol1copy4_88::playIfOn(const std::shared_ptr<rt::Sound>& sound) const
{
    auto* root = shell::rootMain(this);
    if (sound && root && root->isSoundOn())
        sound->play();
}

void Symbol1copy4_88::coinCall() { playIfOn(m_coincall); }

RT_REGISTER_CLASS(Symbol1copy4_88, "Symbol1copy4_88");

} // namespace modes::serving
