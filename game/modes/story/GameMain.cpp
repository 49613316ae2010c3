/*
 * Drives the story mode from creation to removal. Creation hooks scripts to the timeline's frames,
 * so a jump to a frame or label is what starts a stage: the cleaning's Done leads through an ad to
 * "startFrame", whose handler sets up a step controller with this object as its step factory. The
 * sound methods share one table, filled on first need, and three channels kept so that loops can
 * be stopped. The exit button runs the current stage's own cleanup before telling the root, and
 * the removal listener ends listeners, loops and drag when the mode leaves the stage.
 */
#include "game/modes/story/GameMain.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameMainController.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/handler/HandlerAction.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"
#include "game/localization/CaptionClips.h"
#include "game/modes/story/Decoration.h"
#include "game/modes/story/Purchase.h"
#include "game/services/AdIdiom.h"
#include "game/steps/GameSteps.h"
#include "game/shell/Main.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/sound/Mixer.h"

namespace story {

namespace fw = com::drelm::webgame;

std::weak_ptr<GameMain> GameMain::_mainInstance;

GameMain* storyGame(const rt::DisplayObject* from)
{
    // The root's current game wins over the parent chain; the walk upwards serves an object whose
    // root holds no story mode, and it starts at the parent, so `from` itself is never the answer.
    if (auto* root = shell::rootMain(from))
        if (auto* game = dynamic_cast<GameMain*>(root->game().get()))
            return game;
    for (auto* o = from ? from->parent() : nullptr; o; o = o->parent())
        if (auto* game = dynamic_cast<GameMain*>(o))
            return game;
    return nullptr;
}

GameMain::GameMain() = default;

GameMain::~GameMain()
{
    // Whatever path removed the mode, nothing of it keeps sounding or hides the pointer.
    stopLoops();
}

void GameMain::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<GameMain>();
    m_bus.add(fw::common::GameType::MORE_GAME, {this, "moreGame", [weak](fw::common::BusEvent&) {
                                                    if (auto self = weak.lock())
                                                        if (auto* root = shell::rootMain(self.get()))
                                                            root->btnLinkHandler();
                                                }});
    m_bus.endWhenRemovedFromStage(*this);
    _mainInstance = weak;
    rt::log(toString());
    // The lambda captures nothing and reads `_mainInstance` on each call, so it follows the newest
    // mode object and gives null once that one is gone.
    localization::CaptionClip::setStoryControllerRoot([]() -> rt::DisplayObject* {
        auto game = _mainInstance.lock();
        return game ? game->root() : nullptr;
    });
    fw::utils::FrameUtils::frameHandler(*this, "startFrame", fw::handler::HandlerAction::make([weak] {
                                            if (auto self = weak.lock())
                                                self->readyGame();
                                        }));
    // Script indices count from 0, so index 0 runs frame 1 and index 4 runs frame5().
    addFrameScript(0, [weak] {
        if (auto self = weak.lock())
            self->frame1();
    });
    addFrameScript(2, [weak] {
        if (auto self = weak.lock()) {
            self->stop();
            self->gotoAndStop("level1");
        }
    });
    addFrameScript(3, [weak] {
        if (auto self = weak.lock())
            self->stop();
    });
    addFrameScript(4, [weak] {
        if (auto self = weak.lock())
            self->frame5();
    });
    // The target test lets only the removal of the mode itself through, not an event that names
    // another object.
    m_removed = listen(rt::Event::REMOVED_FROM_STAGE, [weak](rt::Event& e) {
        if (auto self = weak.lock(); self && e.target() == self.get())
            self->leaveStage();
    });
}

void GameMain::frame1()
{
    makeSounds();
    stop();
    // The jump comes before the lookups below, so they find the children that stand on "level1".
    gotoAndStop("level1");
    for (const char* name : {"maskanim"})
        if (auto* clip = childAs<rt::MovieClip>(name)) {
            clip->setMouseEnabled(false);
            clip->setMouseChildren(false);
        }
    if (auto* exit = childAs<rt::Sprite>("exit_bt_mc")) {
        exit->setButtonMode(true);
        exit->setMouseChildren(false);
        exit->addEventListener(rt::MouseEvent::CLICK, {this, "home_Func1"}, [weak = weakAs<GameMain>()](rt::Event&) {
            if (auto self = weak.lock())
                self->home_Func1();
        });
    }
}

std::optional<fw::interfaces::StepClass> GameMain::getClassNameByStep(int step)
{
    // Remembered because readyGame() sends this number: entering "startFrame" again resumes at the
    // step last asked for, not at 0.
    currentStep = step;
    rt::log("getClassNameByStep " + std::to_string(step));
    return steps::stepClassFor(step);
}

// --- Sounds ---

void GameMain::makeSounds()
{
    auto* mixer = rt::services().mixer;
    // Without a mixer the table stays empty, so the next sound played tries again; once filled it
    // is never rebuilt. An entry may be null, which is why the players test the pointer as well as
    // the name.
    if (!mixer || !m_sounds.empty())
        return;
    for (const char* name : {"spray", "cream", "heat", "mix1", "dryer", "cut", "beep", "point", "panel2", "wrong",
                             "bubble", "btn", "btns", "eat", "panel", "finalsnd"})
        m_sounds[name] = mixer->sound(name);
}

bool GameMain::soundOn() const
{
    const auto* root = shell::rootMain(this);
    return root && root->isSoundOn();
}

void GameMain::playOnce(const char* name)
{
    if (!soundOn())
        return;
    makeSounds();
    if (auto it = m_sounds.find(name); it != m_sounds.end() && it->second)
        (void)it->second->play();
}

// Starting a loop first ends the one it replaces.
void GameMain::playLoop(const char* name, int loops, std::shared_ptr<rt::SoundChannel>& channel)
{
    if (!soundOn())
        return;
    makeSounds();
    // The old channel has to be stopped before the pointer is overwritten, or its loop would play
    // on with nothing left here to stop it.
    if (channel)
        channel->stop();
    if (auto it = m_sounds.find(name); it != m_sounds.end() && it->second)
        channel = it->second->play(0, loops);
}

void GameMain::spraySound() { playOnce("spray"); }
void GameMain::creamSound() { playOnce("cream"); }
void GameMain::heatSound() { playLoop("heat", 2000, m_watersoundChannel); }
void GameMain::mix1sound() { playLoop("mix1", 2000, m_poursoundChannel); }
void GameMain::dryersound() { playLoop("dryer", 1000, m_dryersoundChannel); }
void GameMain::cutsound() { playOnce("cut"); }
void GameMain::beepsound() { playOnce("beep"); }
void GameMain::pointsound() { playOnce("point"); }
void GameMain::panel2sound() { playOnce("panel2"); }
void GameMain::wrongsound() { playOnce("wrong"); }
void GameMain::bubblesound() { playOnce("bubble"); }
void GameMain::rollsound(rt::Event*) { playOnce("btn"); }
void GameMain::clicksound(rt::Event*) { playOnce("btns"); }
void GameMain::eatsound() { playOnce("eat"); }
void GameMain::panelsound() { playOnce("panel"); }
void GameMain::finalsound() { playOnce("finalsnd"); }

// Only stops the sound; the channel is kept until the next dryer loop or stopLoops().
void GameMain::stopDryer()
{
    if (m_dryersoundChannel)
        m_dryersoundChannel->stop();
}

void GameMain::stopLoops()
{
    for (auto* channel : {&m_watersoundChannel, &m_poursoundChannel, &m_dryersoundChannel})
        if (*channel) {
            (*channel)->stop();
            channel->reset();
        }
}

// --- Hover ---

// The scales are remembered and put back exactly; a new hover first puts back the previous one.
void GameMain::itemOverFun(rt::DisplayObject& item)
{
    // Must come before the scales are read. An item at 1.0 grows to 1.05; hovering it again
    // without this would record 1.05 as its normal size and grow it to 1.10.
    outFun();
    rollsound();
    m_over = item.weakAs<rt::DisplayObject>();
    m_overScaleX = item.scaleX();
    m_overScaleY = item.scaleY();
    item.setScaleX(m_overScaleX + 0.05);
    item.setScaleY(m_overScaleY + 0.05);
    if (auto* st = stage())
        m_stageOut = st->listen(rt::MouseEvent::MOUSE_OUT, [weak = weakAs<GameMain>()](rt::Event&) {
            if (auto self = weak.lock())
                self->outFun();
        });
}

void GameMain::outFun()
{
    // Dropping the handle ends the listener, so each hover reacts to one pointer-out at most. If
    // the item has since been destroyed, only the bookkeeping is cleared.
    m_stageOut.reset();
    if (auto item = m_over.lock()) {
        item->setScaleX(m_overScaleX);
        item->setScaleY(m_overScaleY);
    }
    m_over.reset();
}

// --- Leaving ---

void GameMain::home_Func1()
{
    // The label tells which stage is showing, and so whose listeners and timers need ending. This
    // happens first, while the stage's children can still be looked up.
    const std::string label = currentLabel();
    if (label == "level1") {
        if (auto* shop = childAs<purchaseeecopy_711>("purchasemc"))
            shop->removeAllList();
    } else if (label == "level2") {
        removeAllFun1();
    } else if (label == "startFrame") {
        if (auto* main = childAs<rt::MovieClip>("main"); main && main->currentLabel() == "decor")
            if (auto* bgSc = main->childAs<decoo_442>("bgSc"))
                bgSc->removeAllF();
    }
    stopLoops();
    if (auto* root = shell::rootMain(this))
        root->removefun();
}

void GameMain::leaveStage()
{
    outFun();
    // Delayed cleaning steps test this flag when they fire, so clearing it turns those still
    // waiting into no-ops.
    curPage = false;
    m_down.reset();
    m_move.reset();
    m_up.reset();
    stopLoops();
    // Taken from the services, not from stage(), because the clip is on its way off the stage. The
    // drag is cleared only if the dragged object belongs to this mode.
    if (auto* st = rt::services().stage) {
        st->pointerVisible = true;
        if (st->dragTarget() && contains(st->dragTarget()))
            st->clearDrag();
    }
}

// --- Cooking stage ---

void GameMain::readyGame()
{
    stop();
    rt::log("readyGame");
    if (auto* st = stage())
        fw::API::mouseManager().Init(*st, *this);
    auto main = std::dynamic_pointer_cast<rt::MovieClip>(
        getChildByName("main") ? getChildByName("main")->sharedSelf() : nullptr);
    // A second entry to "startFrame" replaces the controller, so the previous one is disposed of
    // before its pointer is lost.
    if (m_controller)
        m_controller->dispose();
    m_controller = fw::common::GameMainController::create();
    if (main)
        m_controller->setGameDate(main, totalStep, gameTitle,
                                  std::shared_ptr<fw::interfaces::IStepFactory>(sharedAs<GameMain>()));
    // Sent last, when the controller already has its clip, step total and factory to answer with.
    fw::API::eventListener().send(fw::common::GameType::NEXT_GAME, currentStep);
}

void GameMain::kitchenDone()
{
    // The flag passed in is ignored: the story goes on whatever the ad reported. Without a root
    // there is nothing to run the ad on, so the step follows at once.
    auto next = [weak = weakAs<GameMain>()](bool) {
        if (auto self = weak.lock())
            self->nextStep();
    };
    if (auto* root = shell::rootMain(this))
        services::runAdIdiom(*root, services::AdKind::Interstitial, {this, "nextStep"}, next);
    else
        next(false);
}

// The jump is enough to start the cooking, since the handler set in afterCreate() for this label
// calls readyGame().
void GameMain::nextStep() { gotoAndStop("startFrame"); }

namespace {
// The constant exists for its initialiser, which registers the class by name during static
// initialisation.
const bool s_registered = [] {
    rt::ClassRegistry::instance().add("GameMain", [] { return rt::make<GameMain>(); });
    return true;
}();
} // namespace

} // namespace story
