#pragma once
// Stirring hotspots: the player holds the hotspot while the sibling `whirlMC` advances one
// frame per held frame; the sibling `stepProgressBar` (or, where that sibling has a single
// frame, its own child `stepProgressBar`) shows the percent. The whirl keeps its frame across
// holds and the stir ends on its last frame. Siblings whose names begin with "bind" advance
// with the whirl; `showCircle` plays while held.
//
// The siblings are found when the hotspot is made, so the art lists the hotspot after them.
#include "game/com/drelm/webgame/handler/IHandlerAction.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

namespace rt {
class Sound;
class SoundChannel;
} // namespace rt

namespace com::drelm::webgame::commonLink {

// The common stirring mechanics; not a designer class of its own.
class StirBase : public rt::MovieClip {
public:
    StirBase();
    void afterCreate() override;

    rt::MovieClip* whirl() const { return m_whirlMC.lock().get(); }
    rt::MovieClip* progressBar() const { return m_progressBar.lock().get(); }

protected:
    virtual void onPress() = 0;
    virtual void onRelease() = 0;
    virtual void onHeldFrame() = 0;
    virtual void onRemoved();
    void startHold();     // Listens for the stage release and every frame.
    void endAllListening();
    // Steps 1 and 2 of a held frame; true when the whirl now shows its last frame.
    bool advanceWhirl();
    void advanceBinds();
    void findSiblings(const char* who);
    rt::MovieClip* showCircle() const { return m_showCircle.lock().get(); }
    rt::MovieClip* parentClip() const;

    std::weak_ptr<rt::MovieClip> m_progressBar;
    std::weak_ptr<rt::MovieClip> m_whirlMC;
    std::weak_ptr<rt::MovieClip> m_showCircle;

private:
    rt::ListenerHandle m_press, m_removed, m_stageRelease, m_frame;
};

class CircleCut : public StirBase {
public:
    CircleCut();
    void afterCreate() override;

    // Both before the whirl ends.
    void setEndHandler(std::shared_ptr<handler::IHandlerAction> handler) { m_endHadnler = std::move(handler); }
    // Little-level mode: "progressStep" on every held frame, none at the end.
    void setUseLittleLevel(bool useLittleLevel) { m_useLittleLevel = useLittleLevel; }

    rt::DisplayObject* handMC() const { return m_handMC.lock().get(); }

protected:
    void onPress() override;
    void onRelease() override;
    void onHeldFrame() override;
    void onRemoved() override;

private:
    std::shared_ptr<handler::IHandlerAction> m_endHadnler;
    bool m_useLittleLevel = false;
    std::weak_ptr<rt::DisplayObject> m_handMC;
    bool m_removedOnce = false;
    rt::ListenerHandle m_handOnStage;
};

// Stirring with a looped stir sound ("mixMusic") while held, started only while the music
// controller's bgIsRunning is true; the sound's position is kept across holds.
class CirlWhirlCut : public StirBase {
public:
    CirlWhirlCut();

    void setMusicName(std::string value = "mixMusic");

    const std::string& getMusicName() const { return musicName; }
    int position() const { return m_position; }
    const std::shared_ptr<rt::SoundChannel>& channel() const { return m_channel; }

protected:
    void onPress() override;
    void onRelease() override;
    void onHeldFrame() override;
    void onRemoved() override;

private:
    void stopSound();

    std::string musicName = "mixMusic";
    std::shared_ptr<rt::SoundChannel> m_channel;
    std::shared_ptr<rt::Sound> m_sound;   // Null when the library has no such sound.
    int m_position = 0;
};

} // namespace com::drelm::webgame::commonLink
