// The root's screens: home page, intro, character choice, mode panel, launching and leaving
// modes, and the more-games action.
#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/com/nnetwork/NNetwork.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/services/AdMobAsV3.h"
#include "game/services/RateBoxExample.h"
#include "game/shell/Main.h"
#include "game/shell/SaveStore.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/Reachability.h"
#include "runtime/sound/Mixer.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/StoredNumber.h"

#include <algorithm>

#include <cctype>
#include <cmath>
#include <string>

namespace shell {
namespace {

// A number as the game shows it: whole numbers without a decimal part.
std::string valueText(const rt::Value& v)
{
    // A string is returned as it is, because dump() would wrap it in quotes.
    if (v.is_string())
        return v.get<std::string>();
    // Unsigned comes first because is_number_integer() is also true for unsigned values. Read as
    // long long, 18446744073709551615 would come out as -1.
    if (v.is_number_unsigned())
        return std::to_string(v.get<unsigned long long>());
    if (v.is_number_integer())
        return std::to_string(v.get<long long>());
    if (v.is_number()) {
        // Only a double inside the range of long long may be turned into one.
        const double d = v.get<double>();
        // So 3.0 gives "3", while 2.5 goes on to dump() and stays "2.5". The bound sits just below
        // 2^63, about 9.22e18, beyond which the cast is undefined. NaN and infinity fail
        // isfinite() and are dumped as "null".
        if (std::isfinite(d) && std::fabs(d) < 9.2e18 && d == std::trunc(d))
            return std::to_string(static_cast<long long>(d));
        return v.dump();
    }
    // Booleans, null, arrays and objects end here. The replace handler matters for text inside
    // them: with the default handler, dump() throws on invalid UTF-8.
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes to the field "txt" inside the child called name, not to that child itself. If the parent,
// the holder or the field is missing, nothing happens.
void setText(rt::DisplayObjectContainer* parent, const char* name, const std::string& text)
{
    if (!parent)
        return;
    if (auto* holder = parent->childAs<rt::DisplayObjectContainer>(name))
        if (auto* field = holder->childAs<rt::TextField>("txt"))
            field->setText(text);
}

} // namespace

// --- Home page ("page1"): shown once per launch ---

void Main::homePage()
{
    installArm64Handlers();
    installSoundSwitch();
    stop();
    if (auto* play = childAs<rt::Sprite>("btnPlay")) {
        play->setButtonMode(true);
        // The lambda holds a weak pointer, so the button's listener does not keep the root alive;
        // a press after the root is gone does nothing.
        play->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "btnPlay_func"},
                               [weak = weakAs<Main>()](rt::Event&) {
                                   if (auto self = weak.lock())
                                       self->btnPlay_func();
                               });
    }
    // The member numbers run one behind the library names: m_bgsound is "bg1" and m_bgsound2 is
    // "bg3". They must be filled before bgSound1() below, since startBackground() starts nothing
    // for a null sound.
    if (auto* mixer = rt::services().mixer) {
        m_bgsound = mixer->sound("bg1");
        m_bgsound1 = mixer->sound("bg2");
        m_bgsound2 = mixer->sound("bg3");
    }
    m_bgsoundChannel.reset();
    bgSound1();

    // The conditions are tested before the counter goes up, so the present visit counts only
    // towards the next test.
    if (m_adMob && m_adMob->isSupported() && m_rateBox) {
        if (m_rateBox->areRatingConditionsMet() && !m_rateBox->didRateCurrentVersion())
            m_rateBox->showRatingDialog();
        m_rateBox->incrementEventCounter();
    }
    setCountPlay(countPlay() + 1);
    // The home page's button stays visible wherever a rate box exists.
    if (m_rateBox)
        if (auto* rate = getChildByName("rateus_btn"))
            rate->setVisible(true);

    // Until this runs sharedObj is null, which is why levelSelect() tests it before reading the
    // saved level.
    setMember(m_sharedObj, openMainStore(), "sharedObj");
}

void Main::btnPlay_func()
{
    // With ads the game is muted and marked busy, and the intro waits until the ad is dismissed or
    // fails to load. Without ads playHd() runs at once.
    if (m_adMob && m_adMob->isSupported()) {
        activateSound(false);
        setProp("preloaderActive", 1);
        auto done = [weak = weakAs<Main>()](rt::Event&) {
            if (auto self = weak.lock())
                self->playHd();
        };
        // Both outcomes lead to playHd() under the same key, which playHd() later uses to find and
        // remove them. They are added before the ad is requested, so an event raised during that
        // call is not missed.
        m_adMob->addEventListener(services::AdMobAsV3::SCREEN_DISMISSED, {this, "playHd"}, done);
        m_adMob->addEventListener(services::AdMobAsV3::FAILED_LOAD, {this, "playHd"}, done);
        m_adMob->showInterstitialAd(true);
        return;
    }
    playHd();
}

void Main::playHd()
{
    // The listener's presence tells a return from the ad apart from a direct call out of
    // btnPlay_func(). Only the return has a mute and a busy flag to undo. Both listeners are
    // removed whichever event came, otherwise a later interstitial's dismissal would send the
    // player back to the intro.
    if (m_adMob && m_adMob->isSupported() &&
        m_adMob->hasListener(services::AdMobAsV3::SCREEN_DISMISSED, {this, "playHd"})) {
        setProp("preloaderActive", 0);
        m_adMob->removeEventListener(services::AdMobAsV3::SCREEN_DISMISSED, {this, "playHd"});
        m_adMob->removeEventListener(services::AdMobAsV3::FAILED_LOAD, {this, "playHd"});
        activateSound(true);
    }
    if (isSoundOn())
        playSound("btn");
    gotoAndStop("intro");
}

// --- Intro ("intro") ---

void Main::intro()
{
    stop();
    if (auto* skip = childAs<rt::Sprite>("skipBtn")) {
        skip->setButtonMode(true);
        skip->addEventListener(rt::MouseEvent::CLICK, {this, "skipFunction"}, [weak = weakAs<Main>()](rt::Event&) {
            if (auto self = weak.lock())
                self->skipFunction();
        });
    }
}

void Main::skipFunction()
{
    if (isSoundOn())
        playSound("btn");
    gotoAndStop("charSelect");
}

// --- Character choice ("charSelect") ---

void Main::charSelect()
{
    stop();
    int id = 1;
    // The id follows the position in this list: char1 gets 1 and char2 gets 2. It is raised
    // outside the if, so char2 keeps 2 even when char1 is missing.
    for (const char* name : {"char1", "char2"}) {
        if (auto* chef = childAs<rt::Sprite>(name)) {
            chef->setButtonMode(true);
            chef->setUseHandCursor(true);
            chef->setProp("id", id);
            // currentTarget is the clip that carries the listener, and so the id, even when the
            // click lands on one of its children.
            chef->addEventListener(rt::MouseEvent::CLICK, {this, "charSelection"},
                                   [weak = weakAs<Main>()](rt::Event& e) {
                                       if (auto self = weak.lock())
                                           self->charSelection(dynamic_cast<rt::DisplayObject*>(e.currentTarget()));
                                   });
        }
        ++id;
    }
}

void Main::charSelection(rt::DisplayObject* chef)
{
    // The pointer is null when the event's current target is not a display object; the choice then
    // stays as it was.
    if (!chef)
        return;
    com::drelm::webgame::data::DataVo::charSelect = chef->propAs<int>("id", 1);
    if (isSoundOn())
        playSound("btn");
    gotoAndStop("refresh");
}

// Second half of a two-step jump: charSelection() and removefun() aim at "refresh", and this moves
// on to the panel.
void Main::refresh() { gotoAndStop("level_select"); }

// --- Mode panel ("level_select"): wired again at every arrival ---

void Main::levelSelect()
{
    // Progress is not checked here: each button found is put on frame 2 and made pressable,
    // whatever level has been reached.
    if (auto* panel = childAs<rt::DisplayObjectContainer>("level_mc"))
        for (int i = 1; i <= 4; ++i)
            if (auto* button = panel->childAs<rt::MovieClip>("level" + std::to_string(i))) {
                button->gotoAndStop(2);
                button->setButtonMode(true);
                button->setUseHandCursor(true);
                button->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "levelfun1"},
                                         [weak = weakAs<Main>()](rt::Event& e) {
                                             if (auto self = weak.lock())
                                                 self->levelfun1(dynamic_cast<rt::DisplayObject*>(e.currentTarget()));
                                         });
            }
    // startBackground() stops the running loop and plays it anew, so the music begins again at
    // each arrival.
    bgSound1();
    // Shows one less than the number of records: 2 records on a fresh install give 1. The max()
    // keeps an empty list at 0 instead of -1.
    setText(this, "levelfind", std::to_string(std::max(0, levelListLength() - 1)));
    // The badge shows a level of at least 1, whatever the store holds.
    if (m_sharedObj) {
        const auto& data = m_sharedObj->data();
        // A missing or null entry leaves ToolMain::gameLevel unchanged; a stored 0 or negative
        // number becomes 1.
        if (auto it = data.find("gameLevel"); it != data.end() && !it->is_null())
            ToolMain::gameLevel = std::max(1, rt::storedInt(*it, 1));
    }
    setText(this, "levelfind1", valueText(ToolMain::gameLevel));
    if (auto* home = childAs<rt::Sprite>("home_bt1")) {
        home->setButtonMode(true);
        home->addEventListener(rt::MouseEvent::CLICK, {this, "home_Func"}, [weak = weakAs<Main>()](rt::Event&) {
            if (auto self = weak.lock())
                self->home_Func();
        });
    }
}

void Main::levelfun1(rt::DisplayObject* button)
{
    if (!button)
        return;
    const std::string& name = button->name();
    // For "level3" the first digit is at index 5, so atoi() reads "3" and the mode is 3. A name
    // that does not begin with "level", or has no digit, is ignored.
    const auto digits = name.find_first_of("0123456789");
    if (name.rfind("level", 0) != 0 || digits == std::string::npos)
        return;
    const int mode = std::atoi(name.c_str() + digits);
    // Must be set before the jump, because modes 1 and 2 share the "mainpage" frame and initFun()
    // tells them apart by this value. A number outside 1 to 4 is still stored, but the panel
    // stays.
    setProp("levelvar", mode);
    switch (mode) {
    case 1:
    case 2: gotoAndStop("mainpage"); break;
    case 3: gotoAndStop("game3"); break;
    case 4: gotoAndStop("page4"); break;
    default: break;
    }
}

void Main::home_Func() { gotoAndStop("charSelect"); }

// --- Mode frames ---

void Main::mainPage()
{
    initFun();
    bgSound2();
}

void Main::game3()
{
    bgSound3();
    stop();
}

void Main::page4() { bgSound2(); }

void Main::initFun()
{
    rt::log("initFun");
    // An empty clip goes in first, so m_game is not null if the library is missing or cannot
    // create the class; the log line at the end dereferences it.
    setMember(m_game, std::shared_ptr<rt::DisplayObject>(rt::make<rt::MovieClip>()), "game");
    // Only 1 picks GameMain; any other value picks GameMain1. An unset levelvar counts as 1.
    const std::string name = levelvar() == 1 ? "GameMain" : "GameMain1";
    rt::log("str " + name);
    if (auto* library = rt::services().library)
        if (auto mode = library->create(name))
            setMember(m_game, std::move(mode), "game");
    if (auto* container = cont_mc())
        container->addChild(m_game);
    rt::log("cont_mc " + m_game->toString());
}

// Safe to call again: with no mode and no container left it only goes back to the panel.
void Main::removefun()
{
    auto* container = cont_mc();
    if (container && m_game)
        (void)container->removeChild(m_game.get());
    // First child first; a child that puts itself back is not chased for ever.
    if (container)
        for (int left = container->numChildren(); left > 0 && container->numChildren() > 0; --left)
            (void)container->removeChildAt(0);
    // Clears both the field and the "game" member before the jump, so code that runs on the next
    // frames finds no mode.
    setMember(m_game, std::shared_ptr<rt::DisplayObject>(), "game");
    rt::log("clear");
    gotoAndStop("refresh");
}

// --- More games ---

void Main::btnLinkHandler(rt::Event* event)
{
    if (event)
        event->stopPropagation();
    auto* plugins = rt::services().plugins;
    auto* reach = plugins ? plugins->reachability.get() : nullptr;
    // Only a supported check that reports no connection counts as offline. Without the plugin, or
    // where it is unsupported, the action goes ahead.
    if (reach && reach->isSupported() && !reach->isReachable()) {
        // Falls back to the shared stage when the root is not on one itself; with neither, the
        // press ends without a dialog.
        if (auto* st = stage() ? stage() : rt::services().stage) {
            com::nnetwork::NNetwork::create(st);
            com::nnetwork::NNetwork::INS->showDialog();
        }
        return;
    }
    ombrixMoreGames();
}

void Main::ombrixMoreGames()
{
    rt::log("btnLinkHandler called");
    if (m_adMob)
        m_adMob->setVisibility(false);
    com::ombrix::OmbRix::showMoreGamesApp(this);
}

} // namespace shell
