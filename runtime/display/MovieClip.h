#pragma once
// A sprite with a timeline: frames, labels, one script per frame, and the designer's
// children placed per frame span.
//
// Frame scripts (see ARCHITECTURE.md, "The frame loop"):
// 1. gotoAndStop/gotoAndPlay are synchronous: the target frame's children exist and its
//    script has run when they return. From inside the clip's own script, the target's
//    script runs right after the current one returns. A goto to the frame shown runs nothing.
// 2. A clip made during a script runs its first frame's script once the outermost script
//    returns (or in the frame loop's script phase), never before.
#include "runtime/display/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

class MovieClip : public Sprite {
public:
    MovieClip();
    std::string className() const override;

    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const { return m_totalFrames; }
    // The label of the current frame or the nearest one before it ("" if none).
    std::string currentLabel() const;
    // The label placed exactly on the current frame ("" if none).
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return m_labels; }
    bool hasLabel(std::string_view label) const { return frameForLabel(label).has_value(); }
    std::optional<int> frameForLabel(std::string_view label) const;
    bool isPlaying() const { return m_playing; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();

    // Installs the one script of a frame (index from 0), replacing the designer's; an empty
    // function removes it.
    void addFrameScript(int frameIndex, std::function<void()> script);
    bool hasFrameScript(int frameIndex) const;
    // Whether the current frame's script is still to run (queued by the frame loop or by
    // the clip's creation inside another script).
    bool isScriptPending() const { return m_scriptQueued || m_rerunScript; }
    // Runs the current frame's script now, unless it is already pending (then it runs once,
    // when its turn comes).
    void runFrameScript();

    // Frame loop: a playing clip moves on one frame (looping); its script is queued.
    void advanceFrame();
    // Runs the scripts of clips queued by the frame loop and by creation, in order.
    static void flushScripts();
    // Clips made by code with no timeline data use this many frames.
    void setTotalFramesForCode(int frames);

    void afterCreate() override;

private:
    void gotoFrame(int frame, bool playing);
    void showFrame(int frame);
    void buildSpan(int span);
    void runScriptNow();
    void queueScript();
    std::shared_ptr<DisplayObject> spanChild(int span) const;

    int m_currentFrame = 1;
    int m_totalFrames = 1;
    bool m_playing = true;
    bool m_inScript = false;
    bool m_rerunScript = false;
    bool m_scriptQueued = false;
    std::vector<FrameLabel> m_labels;
    std::vector<std::function<void()>> m_scripts;   // Index = frame - 1.
};

} // namespace rt
