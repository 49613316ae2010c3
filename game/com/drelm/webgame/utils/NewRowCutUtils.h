#pragma once
// Drives a cutting step: its step clip's timeline shows one row of food cut piece by piece,
// with a cutting hotspot (IGoodCut) on each frame where a cut is due.
//
// 1. Frames 1 to N - 2 (of N) get a script that arms the first cutting hotspot among the
//    clip's children (the clip stops, the knife `knif` follows the pointer until "cutDown");
//    the last frame gets the end script; frame N - 1 keeps its own script.
// 2. At the end of a row the clip slides out to the right (+700 px over 0.5 s), comes back
//    from the left on frame 1 (-700 px to its resting x over 0.5 s) and plays the next row.
// 3. After the last row the clip stops on its last frame and "MENU_CHANGE" goes on the bus.
// The driver lives by the clip's scripts and holds the clip weakly; the slide ends when the
// clip leaves the stage.
#include "runtime/core/EventDispatcher.h"
#include "runtime/tween/TweenEngine.h"

#include <memory>

namespace rt {
class MovieClip;
}

namespace com::drelm::webgame::commonLink {
class IGoodCut;
}

namespace com::drelm::webgame::utils {

class NewRowCutUtils final : public std::enable_shared_from_this<NewRowCutUtils> {
public:
    static constexpr double kSlide = 700;
    static constexpr int kSlideMs = 500;

    static std::shared_ptr<NewRowCutUtils> create() { return std::make_shared<NewRowCutUtils>(); }

    // Keeps the clip and its x, and installs the scripts at once; the first row begins as the
    // clip plays from frame 1.
    void setData(rt::MovieClip& stepMC, int time = 3);

    int currentIndex() const { return m_currentIndex; }
    int rows() const { return m_time; }
    double initX() const { return m_initX; }
    bool isSliding() const;

private:
    void start();
    void middle();
    void end();
    void slideIn();
    void onCutDown();
    void onClipRemoved();

    std::weak_ptr<rt::MovieClip> m_stepMC;
    int m_currentIndex = 0;
    int m_time = 3;
    double m_initX = 0;
    rt::TweenId m_slide = 0;
    std::weak_ptr<rt::EventDispatcher> m_armed;   // The hotspot whose "cutDown" is heard.
    rt::ListenerHandle m_cutDown, m_removed;
};

} // namespace com::drelm::webgame::utils
