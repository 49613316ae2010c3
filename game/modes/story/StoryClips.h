#pragma once
// The story mode's small clips: the cover, the shop's basket, counter and bag, the kitchen's
// drag proxy, surfaces, bin and gauge strips, the praise pop-up and two animations. Each
// reaches the running mode object through root `game` for its sounds and callbacks.
#include "game/localization/CaptionClips.h"
#include "runtime/display/MovieClip.h"

#include <functional>
#include <vector>

namespace story {

// A clip whose frame scripts are given as (frame from 1, action on the clip) pairs.
class ScriptedClip : public rt::MovieClip {
public:
    using Script = std::function<void(ScriptedClip&)>;
    // stopLoopsWhenRemoved: the clip ends the mode's mixing and heat loops when it leaves the stage.
    explicit ScriptedClip(std::vector<std::pair<int, Script>> scripts, bool stopLoopsWhenRemoved = false)
        : m_scripts(std::move(scripts)), m_stopLoopsWhenRemoved(stopLoopsWhenRemoved)
    {
    }
    void afterCreate() override;

private:
    std::vector<std::pair<int, Script>> m_scripts;
    bool m_stopLoopsWhenRemoved;
    rt::ListenerHandle m_removed;
};

// The story's cover: rate check on frame 2, Play on frame 4 behind an interstitial.
class 元件2copy1_699 : public rt::MovieClip {
public:
    void afterCreate() override;
    void playButfunc1();
    void playHdCover();

private:
    void rateCheck();
    void armPlay();
};

// A replay animation: plays once, stops on its stop frame, and from then on a press on its
// `play1` plays it again from frame 2 (also while it replays).
class ReplayAnim : public rt::MovieClip {
public:
    explicit ReplayAnim(int stopFrame) : m_stopFrame(stopFrame) {}
    void afterCreate() override;
    bool isArmed() const { return m_armed; }

private:
    int m_stopFrame;
    bool m_armed = false;
    rt::ListenerHandle m_press;
};

// Six praise texts and an empty, stopping "end".
class StoryPraiseMc : public localization::CaptionClip {
public:
    StoryPraiseMc();
};

} // namespace story
