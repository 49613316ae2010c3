#pragma once
// The story mode's object: a clip whose timeline holds the mode's stages ("level1" the
// supermarket, "level2" the kitchen cleaning, "startFrame" the cooking on the step
// controller), the step factory of that controller, the mode's sound effects, the hover
// effect of the shop's buttons and the exit button.
//
// 1. Everything that calls back later (delays, tweens' completions, stage listeners) holds
//    the mode weakly and looks the stage's children up again: after the kitchen's Done they
//    are gone while `curPage` is still true.
// 2. Leaving the mode by any path (exit, replay, removal by the root) ends the bus
//    subscription, the stage listeners and the three looping channels, and shows the pointer.
#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "game/com/drelm/webgame/interfaces/IStepFactory.h"
#include "runtime/display/MovieClip.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class MouseEvent;
class Sound;
class SoundChannel;
} // namespace rt

namespace com::drelm::webgame::common {
class GameMainController;
}

namespace story {

class GameMain : public rt::MovieClip, public com::drelm::webgame::interfaces::IStepFactory {
public:
    // The mode object most recently made; held weakly, so it never outlives its visit.
    static std::weak_ptr<GameMain> _mainInstance;

    GameMain();
    ~GameMain() override;
    void afterCreate() override;

    std::string gameTitle = "qelto-buns";
    int currentStep = 0;
    int totalStep = 10;
    bool curPage = false;
    int countNum1 = 0;   // The current tool, 1 to 9.
    int countNum2 = 0;   // Items binned, later the finished surfaces of the current tool.
    int countNum3 = 0;   // Surfaces of the current multi-surface tool.
    int countNum4 = 0;   // Finished spray animations of tool 3.
    rt::DisplayObject* overMc() const { return m_over.lock().get(); }

    std::optional<com::drelm::webgame::interfaces::StepClass> getClassNameByStep(int step) override;

    // Sound effects; each plays only while the root's sound switch is on.
    void spraySound();
    void creamSound();
    void heatSound();
    void mix1sound();
    void dryersound();
    void cutsound();
    void beepsound();
    void pointsound();
    void panel2sound();
    void wrongsound();
    void bubblesound();
    void rollsound(rt::Event* event = nullptr);
    void rollsoundCue() { rollsound(); }
    void clicksound(rt::Event* event = nullptr);
    void eatsound();
    void panelsound();
    void finalsound();
    const std::shared_ptr<rt::SoundChannel>& watersoundChannel() const { return m_watersoundChannel; }
    const std::shared_ptr<rt::SoundChannel>& poursoundChannel() const { return m_poursoundChannel; }
    const std::shared_ptr<rt::SoundChannel>& dryersoundChannel() const { return m_dryersoundChannel; }
    void stopDryer();
    // Stops the heat, mixing and dryer loops.
    void stopLoops();

    // Hover: grows the item by 0.05 until the stage's next pointer-out.
    void itemOverFun(rt::DisplayObject& item);
    void outFun();

    void home_Func1();
    void readyGame();
    void nextStep();
    const std::shared_ptr<com::drelm::webgame::common::GameMainController>& controller() const { return m_controller; }

    // Kitchen cleaning.
    void L3_Fun1();
    void L3_Fun2();
    void L3_Fun3();
    void L3_Fun4();
    void L3_Fun5();
    void L3_Fun6();
    void L3_Fun7();
    void L3_Fun8();
    void L3_Fun9();
    void L3_Fun10();
    void L3_Fun11();
    void removeAllFun1();
    bool hasStageHandlers() const;

    // The praise frame for a uniform random number in [0, 1): 1 to 6.
    static int praiseFrame(double random);

private:
    void frame1();
    void frame5();
    void makeSounds();
    bool soundOn() const;
    void playOnce(const char* name);
    void playLoop(const char* name, int loops, std::shared_ptr<rt::SoundChannel>& channel);
    void leaveStage();

    // Kitchen helpers.
    void later(std::int64_t ms, void (GameMain::*step)());
    void downFun(rt::MouseEvent& event);
    void moveFun(rt::MouseEvent& event);
    void upFun(rt::MouseEvent& event);
    void takeTool(int n);
    void scrub(std::initializer_list<const char*> surfaces, int cleanFrame, int shelfFrame);
    void scrubSingle(const char* surface, int cleanFrame, void (GameMain::*then)());
    void dropTools();
    void carry(int frame);
    void emptyProxy();
    void praise();
    void kitchenDone();
    rt::MovieClip* kid(const char* name) const;
    rt::MovieClip* kitchen(const char* name) const;
    bool hits(rt::DisplayObject* target) const;

    std::map<std::string, std::shared_ptr<rt::Sound>> m_sounds;
    std::shared_ptr<rt::SoundChannel> m_watersoundChannel, m_poursoundChannel, m_dryersoundChannel;
    com::drelm::webgame::common::BusSubscriptions m_bus;
    std::shared_ptr<com::drelm::webgame::common::GameMainController> m_controller;
    rt::ListenerHandle m_down, m_move, m_up, m_removed, m_stageOut;
    std::weak_ptr<rt::DisplayObject> m_over;
    double m_overScaleX = 1, m_overScaleY = 1;
    bool m_doneOffered = false;
};

// The running story mode object: root `game` when it is one, else the nearest ancestor.
GameMain* storyGame(const rt::DisplayObject* from);

} // namespace story
