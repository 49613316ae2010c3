#pragma once
// Press-and-hold cutting hotspots, placed invisible (alpha 0, still taking presses) on the
// frames of a step clip where the player cuts.
//
// 1. Arming stops the step clip (the parent) and waits for a press on the hotspot.
// 2. A release anywhere after less than 100 ms on the date clock: a new `TryAgain` on top of
//    the stage at (512, 250), the chef's face on frame 3 and the bubble on frame 7 (in the
//    grandparent's `charMc`.`mc` and `fb`); the hotspot stays armed.
// 3. 100 ms or more: face 1, bubble "none", the cut sound once through the music controller,
//    all listening ends, "progressStep" (data type "add") on the bus, "cutDown" on the
//    hotspot, and the step clip plays on.
// 4. Leaving the stage ends all listening.
#include "game/com/drelm/webgame/commonLink/IGoodCut.h"
#include "runtime/display/MovieClip.h"

#include <string>

namespace com::drelm::webgame::commonLink {

class BaseStageCut : public rt::MovieClip, public IGoodCut {
public:
    static constexpr double kLeastHoldMs = 100;

    BaseStageCut();
    void afterCreate() override;

    void structInit() override;
    void cutWithMusic(std::string musicName = "cutMusic") override;
    rt::EventDispatcher& cutDispatcher() override { return *this; }

    const std::string& cutMusicName() const { return m_cutMusicName; }

protected:
    // StageCutNoMusic: no sound, the face looked for one level higher too.
    bool m_withMusic = true;
    bool m_faceAlsoHigher = false;

private:
    void onPress();
    void onRelease();
    void endListening();
    void setFaces(int faceFrame, int bubbleFrame);

    double m_preTime = 0;
    std::string m_cutMusicName = "cutMusic";
    rt::ListenerHandle m_press, m_removed, m_stageRelease;
};

class StageCut1 : public BaseStageCut {};

class StageCutNoMusic : public BaseStageCut {
public:
    StageCutNoMusic();
    void cutWithMusic(std::string musicName = "cutMusic") override;
};

} // namespace com::drelm::webgame::commonLink
