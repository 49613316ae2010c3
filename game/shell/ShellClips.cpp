/*
 * Attaches frame scripts to small clips as they are created and registers the clip classes under
 * their library names. Each afterCreate calls the base first and then adds scripts that hold the
 * clip weakly; the scripts stop the clip, set its input flags or steer its parent. The tap overlay
 * also listens on the stage until the right press removes it. At static initialization the file
 * also registers three caption clips built from a small table.
 */
#include "game/shell/ShellClips.h"

#include "game/localization/CaptionClips.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/shell/Main.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"

namespace shell {
namespace {

// A frame script that runs fn on the clip while it lives.
template <typename T, typename Fn>
std::function<void()> script(T& clip, Fn fn)
{
    // The clip owns its scripts, so a strong pointer here would form a cycle and keep the clip
    // alive for good.
    return [weak = clip.template weakAs<T>(), fn] {
        if (auto self = weak.lock())
            fn(*self);
    };
}

} // namespace

void Symbol17copy4_1381::afterCreate()
{
    MovieClip::afterCreate();
    // Script indices count from 0 while frames count from 1, so frame 440 is index 439.
    addFrameScript(kLastFrame - 1, script(*this, [](Symbol17copy4_1381& self) {
        self.stop();
        // Both the parent and its `skipBtn` may be absent; the story then just stops.
        if (auto* parent = self.parent())
            if (auto* skip = parent->childAs<rt::MovieClip>("skipBtn"))
                skip->gotoAndStop(2);
    }));
}

void PanelEntrance::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(4, script(*this, [](PanelEntrance& self) {
        // The sound state lives on the root, so a panel with no root found stays silent.
        if (auto* root = rootMain(&self); root && root->isSoundOn())
            root->playSound("panel2");
    }));
    // Stop frame 10, as in Symbol9_39, gives index 9; this script is separate from the sound
    // script at index 4.
    addFrameScript(m_stopFrame - 1, script(*this, [](PanelEntrance& self) { self.stop(); }));
}

void blur_763::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(9, script(*this, [](blur_763& self) {
        self.stop();
        // The cast leaves a parent that is not a movie clip alone, since only clips have frames to
        // go to.
        if (auto* parent = dynamic_cast<rt::MovieClip*>(self.parent()))
            parent->gotoAndStop(1);
    }));
}

void maskRect_293::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, script(*this, [](maskRect_293& self) {
        self.setMouseEnabled(false);
        self.setMouseChildren(false);
        self.setButtonMode(false);
        self.setUseHandCursor(false);
    }));
}

void RectCopy2_397::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, script(*this, [](RectCopy2_397& self) {
        self.setButtonMode(true);
        self.setUseHandCursor(true);
        // Hidden through alpha, not through visibility, so the clip stays in place as something to
        // press.
        self.setAlpha(0);
    }));
}

void midloadingMC_1361::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, script(*this, [](midloadingMC_1361& self) {
        self.setMouseEnabled(true);
        self.setMouseChildren(true);
        self.stop();
        // Stopping the parent holds the screen behind the overlay; nothing here starts it again.
        if (auto* parent = dynamic_cast<rt::MovieClip*>(self.parent()))
            parent->stop();
        if (auto* loading = self.childAs<rt::MovieClip>("loading_mc")) {
            // The loading animation takes no mouse input, so it does not become the target of a
            // press meant for the button.
            loading->setMouseEnabled(false);
            loading->play();
        }
        // Listening on the stage catches presses wherever they land, and onStagePress sorts them
        // by target name. The handle is a member, so the listener goes away with the clip.
        if (auto* stage = rt::services().stage)
            self.m_stagePress = stage->listen(rt::MouseEvent::MOUSE_DOWN, [weak = self.weakAs<midloadingMC_1361>()](rt::Event& e) {
                if (auto clip = weak.lock())
                    clip->onStagePress(e);
            });
    }));
}

void midloadingMC_1361::onStagePress(rt::Event& event)
{
    // A target that is not a display object gives an empty name, which is logged and ignored like
    // other wrong presses; the listener stays for the next one.
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    const std::string name = target ? target->name() : std::string();
    if (name != "nextbtn") {
        rt::log(name);
        return;
    }
    // Listening ends before the clip leaves its parent, so no later press can try to remove it
    // twice. The listener's locked pointer keeps the clip alive while removeChild drops the
    // parent's hold.
    m_stagePress.reset();
    if (auto* parent = this->parent())
        parent->removeChild(this);
}

RT_REGISTER_CLASS(Symbol17copy4_1381, "Symbol17copy4_1381");
// The panels are registered through subclasses without constructor arguments; PanelEntrance itself
// needs a stop frame and has no entry.
RT_REGISTER_CLASS(Symbol9_39, "Symbol9_39");
RT_REGISTER_CLASS(Symbol78_11, "Symbol78_11");
RT_REGISTER_CLASS(Symbol80_23, "Symbol80_23");
RT_REGISTER_CLASS(blur_763, "blur_763");
RT_REGISTER_CLASS(maskRect_293, "maskRect_293");
RT_REGISTER_CLASS(RectCopy2_397, "rect副本2_397");
RT_REGISTER_CLASS(midloadingMC_1361, "midloadingMC_1361");

namespace {

// Captions of the shell's own screens, filled like the game's caption clips.
const bool s_shellCaptions = [] {
    using K = localization::LocalizationGAMETITLE;
    const struct {
        const char* className;
        const char* key;
        int lines;
    } rows[] = {
        {"ShellModeTitle", K::IDS_TR_CHOOSE_MODE, 1},
        {"ShellComingSoon", K::IDS_TR_COMING_SOON, 2},
        {"ShellRateUsCaption", K::IDS_TR_RATE_US, 1},
    };
    // Key and line count are captured by value because the table is gone when a factory runs;
    // capturing `row` by reference would dangle.
    for (const auto& row : rows)
        rt::ClassRegistry::instance().add(row.className, [key = row.key, lines = row.lines] {
            return rt::make<localization::CaptionClip>(
                localization::CaptionSpec{"txt", lines, localization::RootThrough::OwnRoot, false, {{1, key, true}}});
        });
    // The value only gives the constant an initializer, which is what makes the registration run
    // at startup.
    return true;
}();

} // namespace

} // namespace shell
