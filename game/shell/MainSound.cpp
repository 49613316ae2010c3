// The root's sound: the switch `snd_mc`, background music by label, the global mute and
// unmute, one-shot sounds, and the ARM64 life-cycle handlers.
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/shell/Main.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/display/Events.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

namespace shell {
namespace {

using com::drelm::webgame::common::MusicController;

constexpr int kBackgroundLoops = 1000;

rt::Mixer* mixer() { return rt::services().mixer; }

} // namespace

// Labels must match exactly. A new frame with music needs an entry here: with 0, the switch cannot
// be turned back on there and activateSound(true) restarts no music.
int musicGroupForLabel(const std::string& label)
{
    if (label == "page1" || label == "level_select" || label == "intro" || label == "charSelect")
        return 1;
    if (label == "mainpage" || label == "game4" || label == "page4")
        return 2;
    if (label == "game3" || label == "game5")
        return 3;
    return 0;
}

bool Main::isSoundOn() const
{
    const auto* sw = snd_mc();
    // A missing switch counts as off, so neither background music nor one-shot sounds start
    // without it.
    return sw && sw->currentFrame() == 1;
}

void Main::startBackground(const std::shared_ptr<rt::Sound>& sound)
{
    // The old loop stops even when the switch is off or the new sound is null, so changing screens
    // never leaves the previous screen's music playing.
    if (m_bgsoundChannel)
        m_bgsoundChannel->stop();
    if (isSoundOn() && sound)
        m_bgsoundChannel = sound->play(0, kBackgroundLoops);
}

// The method numbers are the music groups, one ahead of the members: group 1 plays m_bgsound,
// group 2 m_bgsound1 and group 3 m_bgsound2.
void Main::bgSound1() { startBackground(m_bgsound); }
void Main::bgSound2() { startBackground(m_bgsound1); }
void Main::bgSound3() { startBackground(m_bgsound2); }

void Main::restartMusicOfLabel()
{
    switch (musicGroupForLabel(currentLabel())) {
    case 1: bgSound1(); break;
    case 2: bgSound2(); break;
    case 3: bgSound3(); break;
    default: break;
    }
}

void Main::installSoundSwitch()
{
    auto* sw = snd_mc();
    if (!sw)
        return;
    sw->setButtonMode(true);
    sw->setUseHandCursor(true);
    // Makes the switch itself the event's target rather than a clip inside it; snd_mc_func()
    // compares the target with the switch.
    sw->setMouseChildren(false);
    sw->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, "snd_mc_func"}, [weak = weakAs<Main>()](rt::Event& e) {
        if (auto self = weak.lock())
            self->snd_mc_func(e);
    });
}

// 1. On: off, with everything silenced; the framework's isRunning stays as it was.
// 2. Off: on again with the music of the current label's group; a label without music
//    (such as "refresh" passing) ignores the press.
void Main::snd_mc_func(rt::Event& event)
{
    auto* sw = snd_mc();
    if (!sw)
        return;
    if (event.target() == sw && sw->currentFrame() == 1) {
        if (m_bgsoundChannel)
            m_bgsoundChannel->stop();
        sw->gotoAndStop(2);
        if (auto* m = mixer())
            m->setGlobalVolume(0);
        MusicController::getInstance().stopAllSound();
        if (auto* m = mixer())
            m->stopAll();
        return;
    }
    if (sw->currentFrame() != 2)
        return;
    // Looked up before the switch moves, so it does not show "on" over a label that has no music
    // to start.
    const int group = musicGroupForLabel(currentLabel());
    if (group == 0)
        return;
    // The frame has to change first: startBackground() asks isSoundOn(), which is false until the
    // switch shows frame 1.
    sw->gotoAndStop(1);
    restartMusicOfLabel();
    if (auto* m = mixer())
        m->setGlobalVolume(1);
}

void Main::activateSound(bool activate)
{
    if (currentFrame() == 1)
        return;
    if (activate) {
        // The player's own choice wins: if the switch is off, coming back from an ad or from the
        // background leaves the game silent, and isRunning is not touched.
        if (!isSoundOn())
            return;
        if (auto* m = mixer())
            m->setGlobalVolume(1);
        restartMusicOfLabel();
        MusicController::getInstance().setIsRunning(true);
        return;
    }
    // Muting leaves the switch's frame alone. That is how a later activateSound(true) knows
    // whether the player had sound on.
    if (auto* m = mixer())
        m->setGlobalVolume(0);
    if (m_bgsoundChannel)
        m_bgsoundChannel->stop();
    auto& music = MusicController::getInstance();
    music.stopAllSound();
    music.setIsRunning(false);
    if (auto* m = mixer())
        m->stopAll();
}

void Main::playSound(const std::string& soundId, int)
{
    auto* m = mixer();
    if (!m)
        return;
    // The id and the sound are recorded even with the switch off, but the channel changes only
    // when something plays. Each new sound replaces the channel of the one before, so stopSound()
    // cannot reach an earlier sound that is still playing.
    m_subSoundClass = soundId;
    m_subSoundObj = m->sound(soundId);
    if (isSoundOn() && m_subSoundObj)
        m_subSoundChannel1 = m_subSoundObj->play();
}

void Main::stopSound(const std::string&)
{
    if (isSoundOn() && m_subSoundChannel1)
        m_subSoundChannel1->stop();
}

// --- ARM64 life cycle (home page, once) ---

void Main::installArm64Handlers()
{
    const auto* device = rt::services().device;
    const std::string architecture = device ? device->cpuArchitecture() : std::string();
    rt::log("Architecture: " + architecture);
    // Without device information the architecture is an empty string, and no handlers are
    // installed.
    if (architecture != "ARM64")
        return;
    // These listeners sit on the application object rather than on the root, so they hold the root
    // weakly and do nothing once it is gone.
    auto weak = weakAs<Main>();
    auto& app = rt::Application::instance();
    m_armActivate = app.listen(rt::Event::ACTIVATE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->handleActivate();
    });
    m_armDeactivate = app.listen(rt::Event::DEACTIVATE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->handleDeactivate();
    });
    m_armKeys = app.listen(rt::KeyboardEvent::KEY_DOWN, [weak](rt::Event& e) {
        if (auto self = weak.lock())
            self->handleKeys(e);
    });
}

void Main::handleActivate()
{
    // Goes through the same checks as any unmute: nothing sounds on frame 1 or with the switch
    // off. The idle mode is set either way.
    activateSound(true);
    rt::Application::instance().setSystemIdleMode("keepAwake");
}

void Main::handleDeactivate() { activateSound(false); }

void Main::handleKeys(rt::Event& event)
{
    // Suppresses the default action of the Back key; other keys pass through unchanged.
    if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&event); key && key->keyCode == rt::Keyboard::BACK)
        event.preventDefault();
}

} // namespace shell
