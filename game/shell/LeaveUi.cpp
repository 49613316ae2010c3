/*
 * Answers application events with one clip that shows one of two faces. Deactivation leads to
 * displayResumeUI, Back or Menu to displayLeaveUI; each puts the clip on the stage, dispatches its
 * open event, then turns one face on and the other off. Placing, the promotion box and the ad
 * banner hang on the clip's own stage events, so they follow whichever face is up. m_resumeOn and
 * m_backgroundMode are the state that Main::doLoadGame polls before it starts the game. The
 * caption clips at the end are registered by class name during static initialisation.
 */
#include "game/shell/LeaveUi.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"
#include "game/shell/Neighbours.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

#include <functional>
#include <vector>

namespace shell {

std::shared_ptr<LeaveUi> LeaveUi::create(rt::Stage* stage, rt::DisplayObject* host, int width, int height)
{
    auto* library = rt::services().library;
    auto symbol = library ? library->symbol("LeaveUi") : nullptr;
    // A missing symbol is logged and creation goes on: every use of face() checks for null, so the
    // dialog still runs, without faces.
    if (!symbol)
        rt::log("[shell] symbol \"LeaveUi\" not found in assets/library: the dialog has no faces");
    return rt::makeSymbol<LeaveUi>(symbol, stage, host, width, height);
}

// Sizes follow the 800 x 480 design; each is cut to a whole number.
LeaveUi::LeaveUi(rt::Stage* stage, rt::DisplayObject* host, int width, int height)
    : m_stage(stage ? stage->weakAs<rt::Stage>() : std::weak_ptr<rt::Stage>{}),
      m_host(host ? host->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{})
{
    setName("leaveui");
    if (stage) {
        m_stageWidth = stage->stageWidth();
        m_stageHeight = stage->stageHeight();
    }
    // On a stage 800 wide with neither size given, width becomes 760 and height 760 x 480 / 800 =
    // 456, so both ratios are 0.95. A height of 240 alone gives a width of 400. Two given sizes
    // are kept as they are, and the ratios may then differ.
    if (width == 0 && height == 0) {
        width = int(0.95 * m_stageWidth);
        height = int(double(width) * kDesignHeight / kDesignWidth);
    } else if (height == 0) {
        height = int(double(width) * kDesignHeight / kDesignWidth);
    } else if (width == 0) {
        width = int(double(kDesignWidth) * height / kDesignHeight);
    }
    m_width = width;
    m_height = height;
    m_widthRatio = double(m_width) / kDesignWidth;
    m_heightRatio = double(m_height) / kDesignHeight;
    for (const char* name : {"resume_ui", "leave_ui"})
        if (auto* f = face(name)) {
            f->setWidth(m_width);
            f->setHeight(m_height);
        }
    setVisible(false);
}

LeaveUi::~LeaveUi() = default;

// The key and life-cycle listeners sit on the application, not on the clip, because they must work
// while the clip is off the stage: they are what brings it up. The lambdas hold weak pointers, so
// the application does not keep the dialog alive.
void LeaveUi::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<LeaveUi>();
    auto& app = rt::Application::instance();
    m_key = app.listen(rt::KeyboardEvent::KEY_DOWN, [weak](rt::Event& e) {
        if (auto self = weak.lock())
            self->onKeyDown(e);
    });
    m_deactivate = app.listen(rt::Event::DEACTIVATE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onDeactivate();
    });
    m_exiting = app.listen(rt::Event::EXITING, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onExiting();
    });
    m_activate = app.listen(rt::Event::ACTIVATE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onActivate();
    });
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onAddedToStage();
    });
    m_removed = listen(rt::Event::REMOVED_FROM_STAGE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->onRemovedFromStage();
    });
}

rt::MovieClip* LeaveUi::face(const char* name) const { return childAs<rt::MovieClip>(name); }

// False for a host that is gone as well as for a missing member, so true also tells the caller
// that the host was alive.
bool LeaveUi::hostFlag(const char* name) const
{
    auto host = m_host.lock();
    return host && isTruthy(host->prop(name));
}

void LeaveUi::hostActivateSound(bool activate)
{
    if (auto host = m_host.lock())
        if (auto fn = host->propAs<ActivateSoundFn>("activateSound"))
            fn(activate);
}

void LeaveUi::setHostBannerVisible(bool visible)
{
    auto host = m_host.lock();
    auto ads = host ? host->propAs<std::shared_ptr<services::AdMobAsV3>>("adMob") : nullptr;
    if (ads && ads->isSupported())
        ads->setVisibility(visible);
}

void LeaveUi::onAddedToStage()
{
    setVisible(true);
    // Centred by the stage size noted at construction: a dialog 760 wide on a stage of 800 sits at
    // x = 20.
    setX((m_stageWidth - m_width) / 2.0);
    setY((m_stageHeight - m_height) / 2.0);
    // In design units the box is 386 by 148 at (206, 300). k and j bring measures from a 780 by
    // 300 layout down to it: 742 x k is about 367.2 and 264 x j about 130.2. The ratios then scale
    // everything to the dialog's real size.
    const double wr = m_widthRatio, hr = m_heightRatio;
    const double k = 386.0 / 780.0, j = 148.0 / 300.0;
    com::ombrix::OmbRix::show("horizontal", 206 * wr, 300 * hr, 386 * wr, 148 * hr, this, 20 * k * wr, 20 * j * hr,
                              742 * k * wr, 264 * j * hr, 242 * k * wr);
    // Paired with onRemovedFromStage, which shows the banner again however the dialog was closed.
    setHostBannerVisible(false);
}

void LeaveUi::onRemovedFromStage()
{
    setVisible(false);
    setHostBannerVisible(true);
}

void LeaveUi::addToStage()
{
    if (auto stage = m_stage.lock())
        stage->addChild(sharedAs<LeaveUi>());
}

// Without a parent there is nothing to do, so a call while the clip is already off the stage has
// no effect.
void LeaveUi::removeFromStage()
{
    if (auto* p = parent())
        p->removeChild(this);
}

// 1. The app is in the background from now on.
// 2. The overlay comes up unless the host is busy with a full-screen service or promotion.
// 3. A promotion flag covers one deactivation only.
void LeaveUi::onDeactivate()
{
    m_backgroundMode = true;
    if (!hostFlag("preloaderActive") && !hostFlag("ombrixInterstitial"))
        displayResumeUI();
    // Cleared only after the test above has read it; the other way round, the overlay would come
    // up for the promotion's own deactivation. hostFlag has just answered true, so the host is
    // there to lock.
    if (hostFlag("ombrixInterstitial"))
        m_host.lock()->setProp("ombrixInterstitial", false);
}

// Sets up what onResumeClicked takes down: sound off, clip on the stage, resume face visible.
// While m_resumeOn is true, Main::doLoadGame holds the game back and Main::ombrixOnActivate leaves
// the sound off.
void LeaveUi::displayResumeUI()
{
    rt::log("[LEAVEUI] displayResumeUIonResumeUI");
    hostActivateSound(false);
    addToStage();
    dispatch(EVENT_RESUME_OPEN);
    if (auto* leave = face("leave_ui"))
        leave->setVisible(false);
    if (auto* resume = face("resume_ui")) {
        resume->setVisible(true);
        resume->addEventListener(rt::MouseEvent::CLICK, {this, "resume"}, [weak = weakAs<LeaveUi>()](rt::Event&) {
            if (auto self = weak.lock())
                self->onResumeClicked();
        });
    }
    m_resumeOn = true;
}

void LeaveUi::onResumeClicked()
{
    dispatch(EVENT_RESUME_CLOSE);
    if (auto* resume = face("resume_ui"))
        resume->setVisible(false);
    removeFromStage();
    m_resumeOn = false;
    hostActivateSound(true);
}

// Leaves the overlay and the sound as they are: after a return to the app, the player still has to
// tap the resume face.
void LeaveUi::onActivate()
{
    m_backgroundMode = false;
    rt::log("onActivate");
}

void LeaveUi::onExiting() { hostActivateSound(false); }

void LeaveUi::onKeyDown(rt::Event& event)
{
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    if (!key)
        return;
    switch (key->keyCode) {
    case rt::Keyboard::BACK:
        // Cancels the platform's own action for Back, which could otherwise close the app instead
        // of leaving the dialog up.
        event.preventDefault();
        displayLeaveUI();
        break;
    case rt::Keyboard::MENU:
        displayLeaveUI();
        break;
    case rt::Keyboard::SEARCH:
        break;
    default:
        hostActivateSound(false);
        break;
    }
}

// Both buttons act on the press, not on a full click. No takes the clip off the stage, and the
// banner then returns through onRemovedFromStage. A missing button is skipped and the face is
// shown all the same.
void LeaveUi::displayLeaveUI()
{
    addToStage();
    dispatch(EVENT_LEAVE_OPEN);
    auto weak = weakAs<LeaveUi>();
    if (auto* leave = face("leave_ui")) {
        if (auto* yes = leave->getChildByName("leaveui_yes"))
            yes->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "leave"}, [](rt::Event&) {
                rt::Application::instance().exit(0);
            });
        if (auto* no = leave->getChildByName("leaveui_no"))
            no->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "close"}, [weak](rt::Event&) {
                if (auto self = weak.lock()) {
                    self->removeFromStage();
                    self->m_resumeOn = false;
                }
            });
        leave->setVisible(true);
    }
    if (auto* resume = face("resume_ui"))
        resume->setVisible(false);
    m_resumeOn = false;
}

namespace {

// One text to fill: the field's child name, the text key and the letter case handed to
// sharedLocText.
struct LeaveCaption {
    const char* field;
    const char* key;
    const char* textCase;
};

// The dialog's caption clips: each writes its fields once, on its first frame.
class LeaveText : public rt::MovieClip {
public:
    explicit LeaveText(std::vector<LeaveCaption> captions) : m_captions(std::move(captions)) {}
    void afterCreate() override
    {
        MovieClip::afterCreate();
        // Script index 0 is the first frame; stop() holds the clip there.
        addFrameScript(0, [weak = weakAs<LeaveText>()] {
            if (auto self = weak.lock()) {
                self->stop();
                for (const auto& c : self->m_captions)
                    sharedLocText()(self->childAs<rt::TextField>(c.field), c.key, 1, true, c.textCase, true);
            }
        });
    }

private:
    std::vector<LeaveCaption> m_captions;
};

// The constant exists to run this lambda at start-up. `rows` must stay static: each factory keeps
// a reference to its row and uses it when a clip is made, long after the lambda has returned.
const bool s_registered = [] {
    struct Row {
        const char* className;
        std::vector<LeaveCaption> captions;
    };
    // The resume face's note under its button reads the key made for it.
    static const Row rows[] = {
        {"resume_guicopy2_1453",
         {{"resume", "IDS_TR_RESUME_THE_GAME", "caseUpFirst"}, {"tapNote", "IDS_TR_TAP_HERE_TO_RESUME", "caseUpFirst"}}},
        {"ok_buttoncopy2_1454", {{"ok", "IDS_TR_OK", "caseUp"}}},
        {"exit_containercopy2_1456", {{"exit", "IDS_TR_EXIT_THE_GAME", "caseUpFirst"}}},
        {"exit_yescopy2_1457", {{"yes", "IDS_TR_YES", "caseUp"}}},
        {"exit_nocopy2_1458", {{"no", "IDS_TR_NO", "caseUp"}}},
    };
    for (const auto& row : rows)
        rt::ClassRegistry::instance().add(row.className, [&row] { return rt::make<LeaveText>(row.captions); });
    return true;
}();

} // namespace

} // namespace shell
