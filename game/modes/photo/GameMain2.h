#pragma once
// The photo mode's object on the root's "page4": it runs its intro up to "startFrame", then
// hands its child `main` (the stage container) to a step controller and is that
// controller's step factory. Each visit is a new object; its bus subscriptions end when it
// leaves the stage.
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

namespace photo {

class GameMain2 : public rt::MovieClip, public com::drelm::webgame::interfaces::IStepFactory {
public:
    static constexpr const char* GameName = "photo";
    static constexpr const char* kMidLoadingClass = "com.drelm.webgame3.commonLink.MidLoading";

    GameMain2();
    void afterCreate() override;

    std::optional<com::drelm::webgame::interfaces::StepClass> getClassNameByStep(int step) override;
    void readyGame();
    void __moreGame(com::drelm::webgame::common::BusEvent& e);
    void __showMid(com::drelm::webgame::common::BusEvent& e);

    std::string gameTitle = "photo";
    int totalStep = 15;
    int currentStep = 0;
    std::vector<com::drelm::webgame::interfaces::StepClass> m_clzList;
    std::weak_ptr<rt::MovieClip> main;

    const std::shared_ptr<com::drelm::webgame::common::GameMainController>& controller() const { return m_controller; }
    bool isSubscribed() const { return !m_bus.isEmpty(); }

private:
    void start();

    com::drelm::webgame::common::BusSubscriptions m_bus;
    std::shared_ptr<com::drelm::webgame::common::GameMainController> m_controller;
    rt::ListenerHandle m_added;
};

} // namespace photo
