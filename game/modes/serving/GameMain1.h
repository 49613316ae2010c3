#pragma once
// The mode object of the sixteen-level shop, made by class name when the player picks mode 2.
// At its frame label "startFrame" it hands its main clip to a step controller whose two
// stock steps pass the title and stop on the level map.
#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "game/com/drelm/webgame/interfaces/IStepFactory.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace com::drelm::webgame::common {
class BusEvent;
class GameMainController;
} // namespace com::drelm::webgame::common

namespace modes::serving {

class LevelShopMain;

class GameMain1 : public rt::MovieClip, public com::drelm::webgame::interfaces::IStepFactory {
public:
    static constexpr const char* kMidLoadingClass = "com.drelm.webgame.commonLink.MidLoading";

    GameMain1();
    ~GameMain1() override;
    void afterCreate() override;

    std::optional<com::drelm::webgame::interfaces::StepClass> getClassNameByStep(int step) override;

    rt::MovieClip* main() const { return childAs<rt::MovieClip>("main"); }
    LevelShopMain* mainClip() const;
    const std::shared_ptr<com::drelm::webgame::common::GameMainController>& controller() const { return m_controller; }
    bool isSubscribed() const { return !m_bus.isEmpty(); }

    std::string gameTitle;
    int currentStep = 0;
    int totalStep = 15;

private:
    void onStage();
    void startFrame();
    void onMoreGame();
    void onMidLoading(com::drelm::webgame::common::BusEvent& event);

    std::vector<com::drelm::webgame::interfaces::StepClass> m_stepClasses;
    std::shared_ptr<com::drelm::webgame::common::GameMainController> m_controller;
    com::drelm::webgame::common::BusSubscriptions m_bus;
    rt::ListenerHandle m_added;
    bool m_started = false;
};

} // namespace modes::serving
