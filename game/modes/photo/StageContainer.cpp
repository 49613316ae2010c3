/*
 * Drives the photo mode from its first stage to the exit. On the early frames a finished stage
 * calls showWin; the press on the popup's `nextBtn` then cleans the stage up, raises the stage
 * count and sends it out with NEXT_GAME. The decoration frame waits for its Show button, whose
 * click cleans up and steps to the final frame, where the picture is drawn and encoded. Replay and
 * the exit panel both leave through distory2 while the stage clip can still be found. Listeners
 * and delayed work hold the container weakly, because leaving the mode destroys it.
 */
#include "game/modes/photo/StageContainer.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/modes/photo/PhotoStage.h"
#include "game/modes/photo/PhotoSupport.h"
#include "game/services/AdIdiom.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/image/Pixels.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/player/Player.h"
#include "runtime/plugins/ImageEncoder.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/SaveDialog.h"

#include <utility>

namespace photo {

using shell::ToolMain;

RT_REGISTER_CLASS(StageContainer, "元件202_1037");

StageContainer::~StageContainer()
{
    // Zero means that no delay is pending; a live one is cancelled so that it does not outlast the
    // clip.
    if (m_showDelay)
        rt::clearTimeout(m_showDelay);
}

// Wraps a body as a listener that holds the container weakly. The handles are stored in the
// container itself, so a strong reference here would make it keep itself alive.
template <typename F>
rt::Listener StageContainer::bound(F fn)
{
    return [weak = weakAs<StageContainer>(), fn](rt::Event& e) {
        if (auto self = weak.lock())   // Kept through the call: leaving the mode destroys the container.
            fn(*self, e);
    };
}

void StageContainer::afterCreate()
{
    MovieClip::afterCreate();
    // Takes frames counted from 1, so frame 8 is stored at index 7. Frames 2 to 4 need no script
    // of their own.
    auto script = [this](int frame, void (StageContainer::*fn)()) {
        addFrameScript(frame - 1, [weak = weakAs<StageContainer>(), fn] {
            if (auto self = weak.lock())
                ((*self).*fn)();
        });
    };
    script(1, &StageContainer::frame1);
    script(5, &StageContainer::frame5);
    script(6, &StageContainer::frame6);
    script(7, &StageContainer::frame7);
    script(8, &StageContainer::frame8);
}

PhotoStage* StageContainer::runningStage() const
{
    return childAs<PhotoStage>(currentFrame() >= 7 ? "stepMC2" : "stepMC");
}

// --- Frames 1 to 6: the win popup between stages ---

void StageContainer::frame1()
{
    // The count of stages left starts again with the first stage; distory(false) raises it by one
    // each time.
    souce = 0;
    if (auto* win = childAs<rt::MovieClip>("win")) {
        // Remembered weakly for the later frames: showWin and onWinPress use this reference and do
        // not look the popup up by name again.
        winMC = win->weakAs<rt::MovieClip>();
        // The popup itself takes no pointer events, but its children still do, and their presses
        // bubble up to the one listener below. That is why onWinPress checks which child was the
        // target.
        win->setMouseEnabled(false);
        m_winPress = win->listen(rt::MouseEvent::MOUSE_DOWN,
                                 bound([](StageContainer& self, rt::Event& e) { self.onWinPress(e); }));
        win->setVisible(false);
    }
    stop();
}

void StageContainer::onWinPress(rt::Event& e)
{
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (!target || target->name() != "nextBtn")
        return;
    if (auto win = winMC.lock()) {
        // Back to the resting frame before hiding, as showWin starts the animation from frame 2.
        win->gotoAndStop(1);
        win->setVisible(false);
    }
    distory(false);
}

void StageContainer::showWin()
{
    playSoundOnce("win2");
    if (auto win = winMC.lock()) {
        win->setVisible(true);
        win->gotoAndPlay(2);
    }
}

// Ends the stage on `stepMC` and the follower's swing. With flag true it goes no further; with
// false it also counts the stage and reports the new count, so the first stage left sends 1 and
// the second sends 2.
void StageContainer::distory(bool flag)
{
    if (auto* stage = childAs<PhotoStage>("stepMC"))
        stage->distory();
    ToolMain::stopAlls(this);
    swingStop();
    if (flag)
        return;
    ++souce;
    com::drelm::webgame::API::eventListener().send(com::drelm::webgame::common::GameType::NEXT_GAME, souce);
}

void StageContainer::moreGamesOn(const char* name)
{
    // The old listener goes before the lookup, so a frame without a button of this name does not
    // keep the one from an earlier frame.
    m_more.reset();
    if (auto* button = getChildByName(name))
        m_more = button->listen(rt::MouseEvent::CLICK, bound([](StageContainer& self, rt::Event& e) {
            if (auto* root = shell::rootMain(&self))
                root->btnLinkHandler(&e);
        }));
}

void StageContainer::frame5() { moreGamesOn("btnMore"); }

void StageContainer::frame6() { moreGamesOn("moreGame"); }

void StageContainer::btnS() { playSoundOnce("Do"); }

// --- Frame 7: the interstitial, then Show and Reset around the decoration ---

void StageContainer::frame7()
{
    // The ad request is optional: without a root it is skipped, and init below runs either way.
    if (auto* root = shell::rootMain(this))
        services::runAdIdiom(*root, services::AdKind::Interstitial, {this, "StageContainer.frame7"}, {});
    init("stepMC2", "showBtn", "btnReset", "btnMore");
}

// Wires up the decoration: stops the timeline, keeps weak references to the stage and its two
// buttons, and hides the Show button until delayMs has passed, two seconds by default. A child
// that is not found leaves its reference empty and its listeners unset, and the rest still works.
void StageContainer::init(const std::string& stageName, const std::string& showName, const std::string& resetName,
                          const std::string&, int delayMs)
{
    stop();
    auto* stage = getChildByName(stageName);
    auto* next = getChildByName(showName);
    auto* reset = getChildByName(resetName);
    m_step = stage ? stage->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    m_next = next ? next->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    m_reset = reset ? reset->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    auto over = bound([](StageContainer& self, rt::Event&) { self.btnS(); });
    if (next) {
        m_nextOver = next->listen(rt::MouseEvent::MOUSE_OVER, over);
        m_nextClick = next->listen(rt::MouseEvent::CLICK, bound([](StageContainer& self, rt::Event&) { self.showStep(); }));
        next->setVisible(false);
    }
    if (reset) {
        m_resetOver = reset->listen(rt::MouseEvent::MOUSE_OVER, over);
        m_resetClick = reset->listen(rt::MouseEvent::CLICK, bound([](StageContainer& self, rt::Event&) {
            // The stage is found at the click through the weak reference, and a child that is no
            // PhotoStage is passed over.
            if (auto* stage = dynamic_cast<PhotoStage*>(self.m_step.lock().get()))
                stage->onReset();
        }));
    }
    // Running init again must not leave two delays alive, or the older one would show the button
    // too early.
    if (m_showDelay)
        rt::clearTimeout(m_showDelay);
    m_showDelay = rt::setTimeout(
        [weak = weakAs<StageContainer>()] {
            auto self = weak.lock();
            if (!self)
                return;
            // The delay has fired, so its id is spent: isShowPending turns false and no later
            // clean-up tries to cancel it.
            self->m_showDelay = 0;
            // The timeline may have moved on during the delay, so the button is shown only if
            // frame 7 is still the current one.
            if (auto next = self->m_next.lock(); next && self->currentFrame() == 7)
                next->setVisible(true);
        },
        delayMs);
}

// Leaves the decoration for the final frame. The listeners and the delay go first, so a second
// click cannot advance the timeline again and the button cannot reappear during the change.
void StageContainer::showStep()
{
    m_nextOver.reset();
    m_nextClick.reset();
    m_resetOver.reset();
    m_resetClick.reset();
    if (m_showDelay) {
        rt::clearTimeout(m_showDelay);
        m_showDelay = 0;
    }
    // The stage is cleaned up before m_step is reset, since it is reached through that reference.
    if (auto* stage = dynamic_cast<PhotoStage*>(m_step.lock().get()))
        stage->distory();
    m_step.reset();
    m_next.reset();
    m_reset.reset();
    nextFrame();
}

// --- Frame 8: the final buttons ---

void StageContainer::frame8()
{
    moreGamesOn("moreGame");
    stop();
    prepareCanvas();
    // The names save() hides while it draws, so that the buttons are not in the picture.
    m_hideNameList = {"btnReplay", "btnMore", "btnSave"};
    playSoundOnce("Xiao");
    auto over = bound([](StageContainer& self, rt::Event&) { self.btnS(); });
    const struct {
        const char* name;
        void (StageContainer::*click)();
    } buttons[] = {{"btnSave", &StageContainer::save}, {"btnReplay", nullptr}, {"btnMore", nullptr}};
    // Button i uses slot 2i for the pointer passing over it and slot 2i + 1 for its click, so
    // `btnReplay` (i = 1) has slots 2 and 3. Both are emptied before the lookup, so a missing
    // button keeps no listener from an earlier visit.
    for (int i = 0; i < 3; ++i) {
        m_final[2 * i].reset();
        m_final[2 * i + 1].reset();
        auto* button = getChildByName(buttons[i].name);
        if (!button)
            continue;
        m_final[2 * i] = button->listen(rt::MouseEvent::MOUSE_OVER, over);
        if (i == 0)
            m_final[1] = button->listen(rt::MouseEvent::CLICK, bound([](StageContainer& self, rt::Event&) { self.save(); }));
        else if (i == 1)
            m_final[3] = button->listen(rt::MouseEvent::CLICK, bound([](StageContainer& self, rt::Event&) {
                // The clean-up comes before the root changes frame, because that change can take
                // this container and its stage clip away.
                self.distory2();
                if (auto* root = shell::rootMain(&self))
                    root->gotoAndStop("level_select");
            }));
    }
}

// The next picture's canvas is made off the frame, ready on the next one: 4 MB of memory new
// to the process would fault in on the frame of the Save, and the last picture's may still
// be encoding.
void StageContainer::prepareCanvas()
{
    auto* stage = this->stage();
    auto* player = rt::services().player;
    // A canvas still waiting from an earlier call is kept, so calling this again costs nothing.
    if (!stage || !player || (m_canvas.isValid() && !m_canvas.isEmpty()))
        return;
    player->runInBackground(
        [weak = weakAs<StageContainer>(), w = stage->stageWidth(), h = stage->stageHeight()] {
            // The outer function makes the pixels in the background; the function it returns hands
            // them over later and drops them if the container is gone by then.
            return [weak, canvas = rt::Pixels::make(w, h, 0xFFFFFFFF)]() mutable {
                if (auto self = weak.lock())
                    self->m_canvas = std::move(canvas);
            };
        },
        1);
}

void StageContainer::save()
{
    auto* stage = this->stage();
    if (!stage)
        return;
    // Only what this save hid is shown again.
    std::vector<rt::DisplayObject*> hidden;
    // A button that was already hidden is not recorded, so it stays hidden after the picture.
    for (const auto& name : m_hideNameList)
        if (auto* child = getChildByName(name); child && child->visible()) {
            child->setVisible(false);
            hidden.push_back(child);
        }
    const int w = stage->stageWidth(), h = stage->stageHeight();
    // Takes the canvas out and leaves m_canvas empty, so the prepareCanvas call at the end makes a
    // fresh one and the next picture never draws into pixels still being encoded.
    rt::Pixels canvas = std::exchange(m_canvas, {});
    // The prepared canvas may not have arrived yet, or may have another size than the stage has
    // now; then one is made here at the cost of this frame.
    if (canvas.width != w || canvas.height != h || !canvas.isValid())
        canvas = rt::Pixels::make(w, h, 0xFFFFFFFF);
    rt::BitmapData bitmap(std::move(canvas), true);
    bitmap.draw(*stage);
    for (auto* child : hidden)
        child->setVisible(true);
    auto* plugins = rt::services().plugins;
    // The closure owns the pixels, so encoding needs neither the container nor the bitmap. They
    // are released as soon as the bytes exist. Without an encoder the result is empty, which offer
    // logs and drops.
    auto encode = [encoder = plugins ? plugins->imageEncoder : nullptr, picture = std::move(bitmap.pixels())]() mutable {
        auto bytes = encoder ? encoder->encodeJpeg(picture, 100) : std::vector<std::uint8_t>{};
        picture = {};
        return bytes;
    };
    auto offer = [](std::vector<std::uint8_t> bytes) {
        if (bytes.empty()) {
            rt::log("[photo] the picture could not be encoded; nothing is offered");
            return;
        }
        if (auto* dialog = rt::services().saveDialog)
            dialog->offer(std::move(bytes), kPictureName, [](rt::SaveResult) {});
    };
    // Encoding takes longer than a frame: it runs off the frame loop, and the bytes are offered
    // when it is done.
    if (auto* player = rt::services().player)
        player->runInBackground([encode = std::move(encode), offer]() mutable -> std::function<void()> {
            return [bytes = encode(), offer]() mutable { offer(std::move(bytes)); };
        });
    else
        offer(encode());
    prepareCanvas();
}

// --- Leaving ---

void StageContainer::distory2()
{
    // The final buttons go first, so no further click can start a save or a replay during the
    // clean-up.
    for (auto& handle : m_final)
        handle.reset();
    m_more.reset();
    if (m_showDelay) {
        rt::clearTimeout(m_showDelay);
        m_showDelay = 0;
    }
    ToolMain::removeArr(&ToolMain::oneArr);
    ToolMain::removeArr(&ToolMain::towArr);
    ToolMain::removeArr(&ToolMain::treeArr);
    ToolMain::stopAlls(this);
    // Picks the clip by the current frame, so this works on the decoration and final frames too,
    // where distory would look for `stepMC`.
    if (auto* stage = runningStage())
        stage->distory();
}

// Puts the shared choices back to their starting values: the three ids to 1, the three lists to
// empty and curFrameArr to seven ones.
void StageContainer::resetAll()
{
    ToolMain::btnID = 1;
    ToolMain::biID = 1;
    ToolMain::yanse = 1;
    ToolMain::oneArr = {};
    ToolMain::towArr = {};
    ToolMain::treeArr = rt::Value::array();
    ToolMain::curFrameArr = std::vector<int>(7, 1);
}

void StageContainer::exitMode()
{
    // Changing the root's frame can drop the last other reference to the container, so this one
    // keeps it alive until the method has returned.
    auto keep = sharedAs<StageContainer>();
    distory2();
    com::drelm::webgame::common::MusicController::getInstance().setIsRunning(false);
    resetAll();
    if (auto* root = shell::rootMain(this))
        root->gotoAndStop("level_select");
}

// --- Small clips of the mode ---

namespace {

// The exit panel: a click on `exitBtn` leaves the mode from any frame.
class ExitPanel : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(0, [weak = weakAs<ExitPanel>()] {
            auto self = weak.lock();
            if (!self)
                return;
            if (auto* button = self->getChildByName("exitBtn")) {
                if (auto* sprite = dynamic_cast<rt::Sprite*>(button))
                    sprite->setButtonMode(true);
                // The handle belongs to the panel, and assigning it again replaces the earlier
                // listener if frame 1 runs more than once.
                self->m_click = button->listen(rt::MouseEvent::CLICK, [weak](rt::Event&) {
                    if (auto self = weak.lock())
                        if (auto* container = dynamic_cast<StageContainer*>(self->parent()))
                            container->exitMode();
                });
            }
        });
    }

private:
    rt::ListenerHandle m_click;
};
RT_REGISTER_CLASS(ExitPanel, "copiebase_button_background3copy2_1102");

// Stops on frame 1; on frame 10 it hides the banner and asks for the house interstitial.
class HouseAdCue : public rt::MovieClip {
public:
    void afterCreate() override;
};

// Stops on frame 1; on frame 5 it dispatches "endG" on itself.
class EndCue : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(0, [this] { stop(); });
        addFrameScript(4, [weak = weakAs<EndCue>()] {
            // Holds the clip through the dispatch, since a listener to "endG" may remove it.
            if (auto self = weak.lock())
                self->dispatch("endG");
        });
    }
};
RT_REGISTER_CLASS(EndCue, "元件171_1373");

// An animation that stops on frame 20 with its child `cc`.
class StopAt20 : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(19, [this] {
            stop();
            // Stopping a clip does not stop its children, which run timelines of their own, so
            // `cc` is stopped by itself.
            if (auto* cc = childAs<rt::MovieClip>("cc"))
                cc->stop();
        });
    }
};
RT_REGISTER_CLASS(StopAt20, "元件189副本_1241");

// An inert picture.
class InertPicture : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        // The first switch covers only the clip and the second its children; both are needed for
        // the picture to let the pointer through.
        setMouseEnabled(false);
        setMouseChildren(false);
        addFrameScript(0, [this] { stop(); });
    }
};
RT_REGISTER_CLASS(InertPicture, "元件58副本_1180");

// A rub area: the clip takes no pointer events, its child `aa` does.
class RubArea : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        // The children stay enabled on purpose: pointer moves must have `aa` as their target,
        // because the rub gesture goes by that name.
        setMouseEnabled(false);
        addFrameScript(0, [this] { stop(); });
    }
};
RT_REGISTER_CLASS(RubArea, "元件123副本_1091");

} // namespace

void HouseAdCue::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, [this] { stop(); });
    addFrameScript(9, [weak = weakAs<HouseAdCue>()] {
        auto self = weak.lock();
        if (!self)
            return;
        // Without a root or a banner service only the hiding is skipped; the interstitial is still
        // asked for.
        if (auto* root = shell::rootMain(self.get()))
            if (auto adMob = root->adMob())
                adMob->setVisibility(false);
        com::ombrix::OmbRix::showInterstitialAds(self.get());
        self->stop();
    });
}
RT_REGISTER_CLASS(HouseAdCue, "元件261_1374");

} // namespace photo
