/*
 * Runs one visit to the mode: it waits until the object is on the stage, subscribes to the bus,
 * and at "startFrame" builds a step controller around the child "main". The controller then asks
 * getClassNameByStep() for the class of a step, which also records the current step. Bus requests
 * for more games go to the root, while mid-loading requests either put up an overlay or are passed
 * on as the event they carry. Callbacks hold the object weakly, so none of them prolongs the
 * visit.
 */
#include "game/modes/photo/GameMain2.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameMainController.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/handler/HandlerAction.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"
#include "game/shell/Main.h"
#include "game/steps2/GameSteps.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

namespace photo {

namespace common = com::drelm::webgame::common;
namespace interfaces = com::drelm::webgame::interfaces;
using com::drelm::webgame::API;

RT_REGISTER_CLASS(GameMain2, "GameMain2");

GameMain2::GameMain2() = default;

void GameMain2::afterCreate()
{
    MovieClip::afterCreate();
    // An object created straight onto the stage may have no added event still to come, so it
    // starts at once.
    if (stage()) {
        start();
        return;
    }
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak = weakAs<GameMain2>()](rt::Event&) {
        if (auto self = weak.lock()) {
            // Dropping the handle first makes this a one-time start; being added again would
            // otherwise subscribe twice.
            self->m_added.reset();
            self->start();
        }
    });
}

void GameMain2::start()
{
    // Turns a member function into a bus callback that does nothing once the object has gone.
    auto handler = [weak = weakAs<GameMain2>()](void (GameMain2::*fn)(common::BusEvent&)) {
        return [weak, fn](common::BusEvent& e) {
            if (auto self = weak.lock())
                ((*self).*fn)(e);
        };
    };
    m_bus.add(common::GameType::MORE_GAME, {this, "GameMain2.moreGame", handler(&GameMain2::__moreGame)});
    m_bus.add(common::GameType::MID_LOADING, {this, "GameMain2.showMid", handler(&GameMain2::__showMid)});
    // The visit ends when the mode object leaves the stage.
    m_bus.endWhenRemovedFromStage(*this);
    // The position is the step number, from 0 for GameStep0 to 9 for EndStep, so reordering the
    // list changes the sequence of the game.
    m_clzList = {
        interfaces::stepClass<steps2::GameStep0>("GameStep0"), interfaces::stepClass<steps2::GameStep1>("GameStep1"),
        interfaces::stepClass<steps2::GameStep2>("GameStep2"), interfaces::stepClass<steps2::GameStep3>("GameStep3"),
        interfaces::stepClass<steps2::GameStep4>("GameStep4"), interfaces::stepClass<steps2::GameStep5>("GameStep5"),
        interfaces::stepClass<steps2::GameStep6>("GameStep6"), interfaces::stepClass<steps2::GameStep7>("GameStep7"),
        interfaces::stepClass<steps2::GameStep8>("GameStep8"), interfaces::stepClass<steps2::EndStep>("EndStep"),
    };
    com::drelm::webgame::utils::FrameUtils::frameHandler(
        *this, "startFrame", com::drelm::webgame::handler::HandlerAction::make([weak = weakAs<GameMain2>()] {
            if (auto self = weak.lock())
                self->readyGame();
        }));
}

void GameMain2::readyGame()
{
    stop();
    if (auto* stage = this->stage())
        API::mouseManager().Init(*stage, *this);
    auto clip = childAs<rt::MovieClip>("main");
    if (clip) {
        clip->setVisible(true);
        main = clip->weakAs<rt::MovieClip>();
    }
    m_controller = common::GameMainController::create();
    auto self = sharedAs<GameMain2>();
    // The aliasing shared_ptr points at the factory base but shares this object's reference count;
    // a fresh shared_ptr from the bare pointer would delete the object a second time.
    m_controller->setGameDate(main.lock(), totalStep, gameTitle,
                              std::shared_ptr<interfaces::IStepFactory>(self, static_cast<interfaces::IStepFactory*>(this)));
    // Sent last, once the controller has its clip and factory to serve the step with.
    API::eventListener().send(common::GameType::NEXT_GAME, currentStep);
}

std::optional<interfaces::StepClass> GameMain2::getClassNameByStep(int step)
{
    // With ten classes, 0 to 9 are valid; -1 or 10 gives nullopt and leaves currentStep as it was.
    if (step < 0 || step >= int(m_clzList.size()))
        return std::nullopt;
    currentStep = step;
    return m_clzList[std::size_t(step)];
}

void GameMain2::__moreGame(common::BusEvent&)
{
    if (auto* root = shell::rootMain(this))
        root->btnLinkHandler(nullptr);
}

void GameMain2::__showMid(common::BusEvent& e)
{
    auto* library = rt::services().library;
    const bool hasClass = library && library->exists(kMidLoadingClass);
    auto box = main.lock();
    // Frame 0 stands for a missing main clip and matches none of the overlay frames, so the
    // request is then passed on.
    const int frame = box ? box->currentFrame() : 0;
    if (hasClass && (frame == 2 || frame == 5 || frame == 8)) {
        if (auto overlay = library->create(kMidLoadingClass)) {
            overlay->setX(640);
            overlay->setY(372);
            addChild(overlay);
        }
        // On frames 2, 5 and 8 the overlay takes the place of the carried event, which is not sent
        // from here.
        return;
    }
    if (!hasClass)
        rt::log("[GameMain2] no " + std::string(kMidLoadingClass) + ": " + e.dataText() + " " +
                e.dataType().value_or("null") + " " + e.copyEvent().value_or("null"));
    if (e.copyEvent())
        API::eventListener().send(*e.copyEvent(), e.data(), e.dataType());
}

} // namespace photo
