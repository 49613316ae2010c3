#pragma once
// The step machine of one visit of a framework mode: step n shows frame n + 1 of the mode's
// main clip and runs the step object that the mode's factory gives for n.
//
// 1. It moves on bus events: "nextGame" goes to a step (its data, or the stored index when
//    it carries none), "progressStep" adds a unit to the progress bar, "MENU_CHANGE" shows
//    the between-steps menu ("outMenu") or, without one, goes on at once.
// 2. Sends are re-entrant: a step's play may send "nextGame" itself; the new step starts
//    inside that call and the index is raised by both handlings.
// 3. A step disposed while its own code runs stays alive until that call returns: every
//    call into a step goes through a local shared_ptr.
// 4. The visit ends when the main clip leaves the stage (or on dispose()): the bus
//    subscriptions end and the running step is disposed, so a later visit's objects are
//    the only ones driven by the bus.
#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "game/com/drelm/webgame/interfaces/IGameStep.h"
#include "game/com/drelm/webgame/interfaces/IStepFactory.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace com::drelm::webgame::commonLink {
class ProgressBar;
}

namespace com::drelm::webgame::common {

class GameMainController : public std::enable_shared_from_this<GameMainController> {
public:
    // Raised while a between-steps menu shows, lowered at the start of every step.
    static inline bool MENUSHOW = false;
    // Opens the legacy portal service's more-games link in a new window.
    static void moreGame(rt::Event* e = nullptr);

    static std::shared_ptr<GameMainController> create();
    virtual ~GameMainController();
    GameMainController(const GameMainController&) = delete;
    GameMainController& operator=(const GameMainController&) = delete;

    void setGameDate(std::shared_ptr<rt::MovieClip> main, int gameSteps, std::string gameName,
                     std::shared_ptr<interfaces::IStepFactory> stepFactory,
                     std::string progressBarName = "progressBar");
    // Ends the visit: the bus subscriptions end and the running step is disposed.
    void dispose();

    int gameStep() const { return m_gameStep; }
    int gameSteps() const { return m_gameSteps; }
    const std::string& gameName() const { return m_gameName; }
    const std::shared_ptr<interfaces::IGameStep>& runningStep() const { return m_running; }
    rt::MovieClip* menuClip() const { return m_menu.get(); }
    bool isSubscribed() const { return !m_bus.isEmpty(); }

protected:
    GameMainController();
    // The main clip's child of the bar name when it is a progress bar, found anew each time.
    commonLink::ProgressBar* gameProgressBar() const;

private:
    void onNextGame(BusEvent& event);
    void onProgress(BusEvent& event);
    void onMenuChange(BusEvent& event);
    void playGme(int step);
    std::string factoryText() const;

    std::weak_ptr<rt::MovieClip> m_main;
    int m_gameSteps = 0;
    std::string m_gameName;
    std::weak_ptr<interfaces::IStepFactory> m_factory;
    std::string m_barName = "progressBar";
    std::shared_ptr<rt::MovieClip> m_menu;
    int m_gameStep = 0;
    std::shared_ptr<interfaces::IGameStep> m_running;
    BusSubscriptions m_bus;
};

} // namespace com::drelm::webgame::common
