/*
 * Drives a mode's steps from bus events. setGameDate() stores the mode's data, fetches the
 * optional menu and subscribes three handlers. A nextGame settles the step index and passes it to
 * playGme(), which disposes the old step, moves the main clip and starts the new one. Main clip
 * and factory are held weakly, so each use locks them again and copes with their absence.
 */
#include "game/com/drelm/webgame/common/GameMainController.h"

#include "game/services/LegacyService.h"

#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/commonLink/ProgressBar.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/Library.h"

namespace com::drelm::webgame::common {

std::shared_ptr<GameMainController> GameMainController::create()
{
    return std::shared_ptr<GameMainController>(new GameMainController);
}

GameMainController::GameMainController() { rt::log("主文党"); }

GameMainController::~GameMainController() { dispose(); }

std::string GameMainController::factoryText() const
{
    auto factory = m_factory.lock();
    if (auto* dispatcher = dynamic_cast<const rt::EventDispatcher*>(factory.get()))
        return dispatcher->toString();
    return factory ? "[object IStepFactory]" : "null";
}

void GameMainController::setGameDate(std::shared_ptr<rt::MovieClip> main, int gameSteps, std::string gameName,
                                     std::shared_ptr<interfaces::IStepFactory> stepFactory,
                                     std::string progressBarName)
{
    m_main = main;
    m_gameSteps = gameSteps;
    m_gameName = std::move(gameName);
    m_factory = stepFactory;
    m_barName = std::move(progressBarName);
    rt::log("调用setGameDate  " + (main ? main->toString() : std::string("null")) + " " + std::to_string(gameSteps) +
            " " + m_gameName + " " + factoryText() + " " + m_barName);
    if (main)
        main->stop();

    auto* library = rt::services().library;
    // The menu is optional; onMenuChange() goes straight to the next step without it.
    if (library && library->symbol("outMenu")) {
        m_menu = library->createAs<rt::MovieClip>("outMenu");
        if (m_menu) {
            m_menu->gotoAndStop(1);
            m_menu->stop();
        }
    } else {
        rt::log("the menu is not exist");
    }

    rt::log("main _   add \tAPI nextgame");
    // The weak pointer keeps the bus from owning the controller. weak_from_this() works only under
    // a shared_ptr, which create() provides.
    auto handler = [weak = weak_from_this()](void (GameMainController::*fn)(BusEvent&)) {
        return [weak, fn](BusEvent& e) {
            if (auto self = weak.lock())   // Keeps the controller alive through the handling.
                ((*self).*fn)(e);
        };
    };
    m_bus.add(GameType::NEXT_GAME, {this, "GameMainController.nextGame", handler(&GameMainController::onNextGame)});
    m_bus.add(GameType::PROGRESS_STEP,
              {this, "GameMainController.progressStep", handler(&GameMainController::onProgress)});
    m_bus.add(GameType::MENU_CHANGE, {this, "GameMainController.menu", handler(&GameMainController::onMenuChange)});
    if (main)
        m_bus.endWhenRemovedFromStage(*main, [weak = weak_from_this()] {
            if (auto self = weak.lock())
                self->dispose();
        });
}

void GameMainController::dispose()
{
    // Unsubscribing comes first, so a nextGame sent from the step's dispose() no longer starts
    // another step here.
    m_bus.end();
    // Moving the pointer out leaves m_running null, so a nested or repeated dispose() doesn't
    // dispose the step twice.
    if (auto running = std::move(m_running))
        running->dispose();
}

commonLink::ProgressBar* GameMainController::gameProgressBar() const
{
    auto main = m_main.lock();
    return main ? main->childAs<commonLink::ProgressBar>(m_barName) : nullptr;
}

void GameMainController::onNextGame(BusEvent& event)
{
    rt::log("next event " + event.toString() + " " + event.dataText());
    // Without data the stored index is used, which the previous handling has already raised to the
    // following step.
    if (event.hasData()) {
        m_gameStep = event.dataAsInt();
        rt::log("gameStep: " + std::to_string(m_gameStep));
    }
    if (auto* bar = gameProgressBar()) {
        rt::log("设置 gameProgressBar =  0");
        bar->setCurrentStep(0);
    }
    // Running past the end wraps to step 1, not to the title step 0: with 3 steps, index 4 becomes
    // 1.
    if (m_gameStep > m_gameSteps)
        m_gameStep = 1;
    playGme(m_gameStep);
    // A nested send raises the index too. If step 0 sends 1 from its play(), the inner handling
    // sets 1, plays it and leaves 2; this line then makes it 3.
    ++m_gameStep;
    rt::log("end" + std::to_string(m_gameStep));
}

// Old step and menu are cleared even when the main clip is gone; only the start of the new step
// needs the clip.
void GameMainController::playGme(int step)
{
    auto main = m_main.lock();   // Kept through the call: the step may end the visit.
    if (auto previous = std::move(m_running))
        previous->dispose();
    MENUSHOW = false;
    if (m_menu && m_menu->parent())
        m_menu->parent()->removeChild(m_menu.get());
    if (!main)
        return;
    // Frames count from 1, so step 0 shows frame 1. The move comes before play() so that the step
    // finds its own frame's children.
    main->gotoAndStop(step + 1);

    auto factory = m_factory.lock();
    auto type = factory ? factory->getClassNameByStep(step) : std::nullopt;
    // A step the factory doesn't know still shows its frame, but no step object runs.
    if (!type || !type->make)
        return;
    auto running = type->make();   // Kept through play(): the step may be disposed inside it.
    if (!running)
        return;
    // Stored before play(), so that a nextGame sent from inside it finds this step and disposes
    // it.
    m_running = running;
    rt::log(factoryText() + " " + type->name);
    // A total of 0, as the stock steps give, leaves the bar's total unchanged.
    if (running->singleTotalStep() > 0)
        if (auto* bar = gameProgressBar())
            bar->setTotalStep(running->singleTotalStep());
    rt::log(type->name + " " + std::to_string(step));
    running->play(main);
    rt::log("main:" + main->name());
}

void GameMainController::onMenuChange(BusEvent&)
{
    auto main = m_main.lock();
    if (m_menu && main) {
        main->addChild(m_menu);
        m_menu->gotoAndPlay(1);
        MENUSHOW = true;
        return;
    }
    // This event carries no data, so the stored index applies. The handler is called directly, so
    // other nextGame subscribers on the bus hear nothing.
    BusEvent next(GameType::NEXT_GAME);
    onNextGame(next);
}

void GameMainController::onProgress(BusEvent&)
{
    if (auto* bar = gameProgressBar())
        bar->setCurrentStep(bar->currentStep() + 1);
}

void GameMainController::moreGame(rt::Event*) { services::Service::getInstance().openLinkMore(); }

} // namespace com::drelm::webgame::common
