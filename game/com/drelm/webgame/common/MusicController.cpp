/*
 * Plays library sounds and keeps each new channel in a map under a holder name, either the sound's
 * own name or a separate key, so that later calls can find, adjust or stop it. playSound(), play()
 * and playKeySound() all go through start(), which resolves the class in the mixer, deals with the
 * channel already held and sets the volume from the switch. The background loop has its own
 * channel outside the map, which applySwitch() starts or stops.
 */
#include "game/com/drelm/webgame/common/MusicController.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

#include <fmt/format.h>

#include <limits>

namespace com::drelm::webgame::common {
namespace {

std::shared_ptr<MusicController>& instanceSlot()
{
    // Allocated once and never freed, so no static destructor tears the shared controller down at
    // program exit.
    static auto* slot = new std::shared_ptr<MusicController>;
    return *slot;
}

// A library sound that the assets hold, or null.
std::shared_ptr<rt::Sound> librarySound(std::string_view className)
{
    auto* mixer = rt::services().mixer;
    if (!mixer || !mixer->hasSound(className))
        return nullptr;
    auto sound = mixer->sound(className);
    // A sound object can exist and still report itself missing; both are turned into null here, so
    // callers need just one check.
    return sound && !sound->isMissing() ? sound : nullptr;
}

} // namespace

MusicController& MusicController::getInstance()
{
    auto& slot = instanceSlot();
    if (!slot)
        slot = create();
    return *slot;
}

// The slot owns the shared controller, so references returned earlier by getInstance() must not be
// used after this.
void MusicController::resetForTests() { instanceSlot().reset(); }

std::shared_ptr<MusicController> MusicController::create()
{
    // The controller has to be owned by a shared_ptr, because start() hands weak_from_this() to
    // its end listener.
    return std::shared_ptr<MusicController>(new MusicController);
}

// The background sound is looked up just once, here. If the mixer lacks it at this moment,
// m_bgSound stays null for the controller's lifetime.
MusicController::MusicController() : m_bgSound(librarySound(kBackgroundClass)) {}

// 1. A loop of -1 plays (in effect) without end; a loop other than 0 and -1 is listened to,
//    and the name is forgotten when that channel ends.
// 2. The channel goes in under its holder name. The one held there before plays on, no longer
//    held (two quick taps are both heard), unless it was endless: nothing could stop that.
// 3. While the switch is off the channel plays at volume 0.
void MusicController::start(std::string_view soundName, std::string holder, int loop, bool logMissing)
{
    auto sound = librarySound(soundName);
    if (!sound) {
        if (logMissing)
            rt::log("soundError:" + std::string(soundName));
        return;
    }
    auto channel = sound->play(0, loop == -1 ? std::numeric_limits<int>::max() : loop);
    Held held{channel, {}, loop == -1};
    // With loop 0 there is no end listener, so the name stays held after the sound ends, until a
    // stop or a new start under that name. The raw channel pointer in the listener serves only for
    // comparison.
    if (loop != 0 && loop != -1)
        held.end = channel->listen(rt::Event::SOUND_COMPLETE,
                                   [weak = weak_from_this(), ch = channel.get()](rt::Event&) {
                                       if (auto self = weak.lock())
                                           self->onChannelEnd(ch);
                                   });
    if (auto it = m_held.find(holder); it != m_held.end()) {
        if (it->second.endless)
            stop(holder);
        else
            m_held.erase(it);   // Its end listener goes with it; the sound plays to its end.
    }
    // The volume is m_volumeSize, not the 0.5 that setBgSoundVolume() gives to channels already
    // held.
    channel->setVolume(m_isRunning ? m_volumeSize : 0);
    m_held.insert_or_assign(std::move(holder), std::move(held));
}

void MusicController::onChannelEnd(const rt::SoundChannel* channel)
{
    for (auto it = m_held.begin(); it != m_held.end(); ++it)
        if (it->second.channel.get() == channel) {
            auto ended = std::move(it->second);   // Its listener is the one running.
            m_held.erase(it);
            return;
        }
}

// Unlike play(), this starts the sound even while the switch is off. It then runs at volume 0 and
// stays held, so a later setBgSoundVolume() can make it audible.
void MusicController::playSound(std::string_view soundName, int loop)
{
    start(soundName, std::string(soundName), loop, true);
}

void MusicController::play(std::string_view soundName, int loop, double)
{
    if (!m_isRunning)
        return;
    start(soundName, std::string(soundName), loop, true);
}

void MusicController::playKeySound(std::string_view soundName, std::string_view key, int loop)
{
    start(soundName, std::string(key.empty() ? soundName : key), loop, false);
}

void MusicController::stop(std::string_view soundName)
{
    auto it = m_held.find(soundName);
    if (it == m_held.end())
        return;
    // The entry leaves the map and its listener is dropped before the channel stops, so nothing
    // set off by the stop can reach onChannelEnd() or find the name still held.
    auto held = std::move(it->second);
    m_held.erase(it);
    held.end.reset();
    held.channel->stop();
}

void MusicController::stopSound(std::string_view soundName) { stop(soundName); }

void MusicController::stopAllSound()
{
    // The map is emptied before the loop, so a sound started while the old ones are stopping
    // cannot disturb the iteration. The background channel is not touched.
    auto all = std::move(m_held);
    m_held.clear();
    for (auto& [name, held] : all) {
        held.end.reset();
        held.channel->stop();
    }
}

void MusicController::stopKeySound(std::string_view key)
{
    if (auto it = m_held.find(key); it != m_held.end())
        m_held.erase(it);
}

// Needs a non-null m_bgSound, which both callers check. A channel that is still playing is reused,
// so switching on twice does not restart the loop.
void MusicController::applySwitch(bool value)
{
    m_isRunning = value;
    rt::log("m channel : " + (m_bgChannel ? m_bgChannel->toString() : std::string("null")));
    if (!m_bgChannel || !m_bgChannel->isPlaying())
        m_bgChannel = m_bgSound->play(0, 9999);
    m_bgChannel->setVolume(value ? 1 : 0);
    if (!value) {
        rt::log("m_channel stop");
        m_bgChannel->stop();
        m_bgChannel.reset();
    }
}

void MusicController::setIsRunning(bool value)
{
    // Without a background sound the switch keeps its value here, whereas setBgSoundVolume() still
    // changes it.
    if (!m_bgSound) {
        rt::log("m_bgSound");
        return;
    }
    applySwitch(value);
}

void MusicController::setBgSoundVolume(double value)
{
    rt::log(fmt::format("setBgSoundVolume : {}", value));
    m_volumeSize = value;
    const bool on = value != 0;
    if (m_bgSound)
        applySwitch(on);
    else
        m_isRunning = on;
    // Must follow applySwitch(), which sets the background to 1. For a value of 0.8 the background
    // ends at 0.8, held sounds go to 0.5 and sounds started later begin at 0.8.
    if (m_isRunning && m_bgChannel)
        m_bgChannel->setVolume(value);
    for (auto& [name, held] : m_held)
        held.channel->setVolume(m_isRunning ? 0.5 : 0);
}

double MusicController::getSoundVolume(std::string_view soundName) const
{
    auto it = m_held.find(soundName);
    return it == m_held.end() ? -1 : it->second.channel->volume();
}

void MusicController::setSoundVolume(std::string_view soundName, double value)
{
    if (!m_isRunning)
        return;
    if (auto it = m_held.find(soundName); it != m_held.end())
        it->second.channel->setVolume(value);
}

bool MusicController::isActive(std::string_view soundName) const { return m_held.count(soundName) > 0; }

std::shared_ptr<rt::SoundChannel> MusicController::getActiveChannel(std::string_view soundName) const
{
    auto it = m_held.find(soundName);
    return it == m_held.end() ? nullptr : it->second.channel;
}

void MusicController::muteSound(double value)
{
    // A call with 0 remembers whether the switch was on, and a later nonzero value is applied only
    // if it was.
    if (value == 0)
        previousSoundState = m_isRunning;
    if (previousSoundState)
        setBgSoundVolume(value);
}

} // namespace com::drelm::webgame::common
