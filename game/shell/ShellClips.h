#pragma once
// Small designer clips of the root screens, each with a script on one or two frames.
#include "runtime/display/MovieClip.h"

namespace shell {

// The intro story: its last frame stops and turns the parent's `skipBtn` into a play button.
class Symbol17copy4_1381 : public rt::MovieClip {
public:
    static constexpr int kLastFrame = 440;
    void afterCreate() override;
};

// A panel entrance: "panel2" at frame 5 while sound is on, then stops at its last frame.
class PanelEntrance : public rt::MovieClip {
public:
    explicit PanelEntrance(int stopFrame) : m_stopFrame(stopFrame) {}
    void afterCreate() override;

private:
    int m_stopFrame;
};

// The mode panel `level_mc`.
class Symbol9_39 : public PanelEntrance {
public:
    Symbol9_39() : PanelEntrance(10) {}
};

class Symbol78_11 : public PanelEntrance {
public:
    Symbol78_11() : PanelEntrance(240) {}
};

class Symbol80_23 : public PanelEntrance {
public:
    Symbol80_23() : PanelEntrance(24) {}
};

// A one-shot effect: at frame 10 it stops and sends its parent to frame 1.
class blur_763 : public rt::MovieClip {
public:
    void afterCreate() override;
};

// A mask rectangle that takes no input.
class maskRect_293 : public rt::MovieClip {
public:
    void afterCreate() override;
};

// An invisible hit area with a hand cursor ("rect副本2_397").
class RectCopy2_397 : public rt::MovieClip {
public:
    void afterCreate() override;
};

// The tap-to-continue overlay: stops itself and its parent and waits for a press on a clip
// named "nextbtn", then takes itself away; whoever placed it moves the parent on.
class midloadingMC_1361 : public rt::MovieClip {
public:
    void afterCreate() override;

private:
    void onStagePress(rt::Event& event);
    rt::ListenerHandle m_stagePress;
};

} // namespace shell
