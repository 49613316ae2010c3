/*
 * Starts the shop mode once it is on the stage and steers it through the step controller. Creation
 * leads to onStage, which subscribes to the bus, sets the step classes and plays on to the label
 * where startFrame builds the controller and sends the first NEXT_GAME. The controller gets this
 * object as its step factory, so getClassNameByStep supplies the steps. Of the two bus events
 * answered here, one goes to the shell root and the other shows a loading clip or is passed on.
 */
#include "game/modes/serving/GameMain1.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/HomeStep.h"
#include "game/com/drelm/webgame/common/BusEvent.h"
#include "game/com/drelm/webgame/common/GameMainController.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/handler/HandlerAction.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"
#include "game/modes/serving/LevelShopMain.h"
#include "game/shell/Main.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

namespace modes::serving {

using com::drelm::webgame::API;
using com::drelm::webgame::common::BusEvent;
using com::drelm::webgame::common::GameType;
namespace interfaces = com::drelm::webgame::interfaces;

GameMain1::GameMain1() = default;
GameMain1::~GameMain1() = default;

LevelShopMain* GameMain1::mainClip() const { return dynamic_cast<LevelShopMain*>(main()); }

void GameMain1::afterCreate()
{
    MovieClip::afterCreate();
    if (stage()) {
        onStage();
        return;
    }
    // The handle is a member of this object, so the listener holds a weak pointer; a shared one
    // would keep the object alive through itself.
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak = weakAs<GameMain1>()](rt::Event&) {
        if (auto self = weak.lock())
            self->onStage();
    });
}

void GameMain1::onStage()
{
    // A second arrival on the stage must not subscribe again; the flag is not cleared later.
    if (m_started)
        return;
    m_started = true;
    m_added.reset();
    auto weak = weakAs<GameMain1>();
    m_bus.add(GameType::MORE_GAME, {this, "GameMain1.moreGame", [weak](BusEvent&) {
                                        if (auto self = weak.lock())
                                            self->onMoreGame();
                                    }});
    m_bus.add(GameType::MID_LOADING, {this, "GameMain1.midLoading", [weak](BusEvent& e) {
                                          if (auto self = weak.lock())
                                              self->onMidLoading(e);
                                      }});
    m_bus.endWhenRemovedFromStage(*this);
    m_stepClasses = {interfaces::stepClass<com::drelm::webgame::HomeStep>("HomeStep"),
                     interfaces::stepClass<com::drelm::webgame::EndStep>("EndStep")};
    com::drelm::webgame::utils::FrameUtils::frameHandler(
        *this, "startFrame", com::drelm::webgame::handler::HandlerAction::make([weak] {
            if (auto self = weak.lock())
                self->startFrame();
        }));
    // Played only after the label handler is in place, or the playhead could pass the label
    // unheard.
    play();
}

void GameMain1::startFrame()
{
    stop();
    if (auto* st = stage())
        API::mouseManager().Init(*st, *this);
    auto mainClip = std::dynamic_pointer_cast<rt::MovieClip>(main() ? main()->sharedSelf() : nullptr);
    if (mainClip)
        mainClip->setVisible(true);
    m_controller = com::drelm::webgame::common::GameMainController::create();
    m_controller->setGameDate(mainClip, totalStep, gameTitle,
                              std::dynamic_pointer_cast<interfaces::IStepFactory>(sharedSelf()));
    // Sent last, when the controller already has its clip, step count and factory; currentStep is
    // 0 on a fresh object.
    API::eventListener().send(GameType::NEXT_GAME, currentStep);
}

std::optional<interfaces::StepClass> GameMain1::getClassNameByStep(int step)
{
    // Recorded before the range check, so a step without a class still becomes currentStep. Step 0
    // gives HomeStep, 1 gives EndStep and 2 gives nullopt.
    currentStep = step;
    if (step < 0 || std::size_t(step) >= m_stepClasses.size())
        return std::nullopt;
    return m_stepClasses[std::size_t(step)];
}

void GameMain1::onMoreGame()
{
    if (auto* root = shell::rootMain(this))
        root->btnLinkHandler();
}

// The mid-loading clip is made only where its class exists; otherwise the event passes on as
// its copy event, unless that would send "MID_LOADING" again (or nothing at all).
void GameMain1::onMidLoading(BusEvent& event)
{
    auto* library = rt::services().library;
    auto* m = main();
    // Without a main clip the frame counts as 0, which matches none of the three frames below, so
    // the event is passed on.
    const int frame = m ? m->currentFrame() : 0;
    const bool exists = library && (library->exists(kMidLoadingClass) ||
                                    rt::ClassRegistry::instance().has(kMidLoadingClass));
    if (exists && (frame == 2 || frame == 5 || frame == 8)) {
        if (auto loading = library->create(kMidLoadingClass)) {
            using StartFn = std::function<void(const std::any&, const std::optional<std::string>&,
                                               const std::optional<std::string>&)>;
            // The copy event goes to start instead of being sent here. The any_cast gives null
            // unless the property holds exactly this std::function type, so the clip has to store
            // it as that type.
            if (auto* start = loading->prop("start"))
                if (auto* fn = std::any_cast<StartFn>(start))
                    (*fn)(event.data(), event.dataType(), event.copyEvent());
            loading->setX(640);
            loading->setY(372);
            addChild(loading);
        }
        return;
    }
    const auto& copy = event.copyEvent();
    if (!copy || copy->empty() || *copy == GameType::MID_LOADING)
        return;
    API::eventListener().send(*copy, event.data(), event.dataType());
}

namespace {
// The flag exists so that its initializer registers the class during static initialization.
const bool s_registered = [] {
    rt::ClassRegistry::instance().add("GameMain1", [] { return rt::make<GameMain1>(); });
    return true;
}();
} // namespace

} // namespace modes::serving
