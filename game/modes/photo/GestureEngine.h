#pragma once
// The gestures of a photo-mode stage clip: a frame script stops the clip's timeline and arms
// one gesture; completing it plays the timeline on. One engine per stage clip, with the
// clip's own variant given as options.
//
// 1. Drag: press the armed item, carry it (or its follower) and hold the pointer over the
//    target's drawn shape for one frame's test; a release before that puts it back, armed.
// 2. Swipe: the pointer crosses `aa`, then `hit`; the next frame check completes it.
// 3. Tap: a press on the named clip. The follower `gensui`, if any, follows and swings.
// 4. Rub: pointer moves whose target is named "aa" advance the rub clip `mca` to its last frame.
// 5. Pick: a press on `bt1`, `bt2` or `bt3` appends 1, 2 or 3 to ToolMain.oneArr.
// Everything the engine starts is ended by distory(): stage listeners, the swipe check, the
// delay, the follower swing and the clip's sounds.
#include "runtime/core/EventDispatcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace photo {

enum class Gesture { None, Drag, Swipe, Tap, Rub, Pick };
const char* gestureName(Gesture g);

// Where a rub shows its progress.
enum class RubProgress {
    None,
    HolderChild,   // The child `mc` of the named holder.
    Holder,        // The named holder itself.
};

struct EngineOptions {
    bool dragItemFrame2 = true;          // An armed item shows its frame 2.
    bool dragArmResetsFace = false;      // Face neutral and feedback "none" when a drag is armed.
    bool swipeArmResetsFace = false;     // ... when a swipe is armed.
    bool swipeEndFace = true;            // A finished swipe sets the face neutral.
    bool swipeEndClearsFeedback = false; // A finished swipe sets the feedback to "none".
    bool tapPressResetsFace = false;     // A tap's press sets face neutral and feedback "none".
    int rubStep = 1;                     // Frames per move, never past the last.
    bool rubArmFace = true;              // Face neutral and feedback "none" when a rub is armed.
    bool rubEndFace = true;              // Face neutral when a rub ends.
    bool rubEndSound = false;            // "Tan" once when a rub ends.
    RubProgress rubProgress = RubProgress::None;
    std::vector<std::string> cleanupSounds;
    // The chef clip and the feedback clip; by default the stage clip's own `charMc` and `fb`.
    std::function<rt::MovieClip*(const char* name)> faceClip;
};

class GestureEngine : public std::enable_shared_from_this<GestureEngine> {
public:
    using HitTest = std::function<void(double stageX, double stageY)>;
    using Callback = std::function<void()>;

    // The clip owns its engine; listeners reach both through weak references.
    static std::shared_ptr<GestureEngine> create(rt::MovieClip& clip, EngineOptions options);
    ~GestureEngine();
    GestureEngine(const GestureEngine&) = delete;
    GestureEngine& operator=(const GestureEngine&) = delete;

    EngineOptions& options() { return m_options; }

    // Start position and depth 0, no zones, and isEff as given.
    void reset(bool eff);

    void onOneTargetDownUp(const std::string& item, const std::string& follower = "", const std::string& target = "hit",
                           HitTest hitTest = {}, Callback callBack = {});
    void moveObj(const std::string& sound = "Qie");
    void onGoToTimeline(const std::string& name);
    void onl5(const std::string& holder = "");
    void onlv515();
    void setTipShadow(const std::string& name, bool shown);
    void distory();

    // The chef clip "charMc" or the feedback clip "fb" the engine drives.
    rt::MovieClip* face(const char* name) const;
    // Face neutral; feedback "none"; a random praise.
    void faceNeutral();
    void feedbackNone();
    int praise();

    // What is armed now, and the names it waits on (for tests and the tree dump).
    Gesture armed() const { return m_armed; }
    std::vector<std::string> armedNames() const;
    bool isDragging() const { return m_hitFrame.isActive(); }
    bool hasStageListeners() const { return m_release.isActive() || m_hitFrame.isActive(); }
    bool hasSwipeCheck() const { return m_check.isActive(); }

    bool isEff = true;
    double gensuiX = 0, gensuiY = 0, rottt = 0;
    int Index = 0;
    std::string curName, gensuiName2, curSound = "Qie";
    std::vector<std::string> tipArr;
    std::uint32_t timeID = 0;
    std::weak_ptr<rt::DisplayObject> curMC, gensuiMC;

private:
    GestureEngine(rt::MovieClip& clip, EngineOptions options);
    template <typename F>
    auto bound(F fn);
    rt::MovieClip* child(const std::string& name) const;
    void ond2(rt::DisplayObject& item);
    void onE();
    void onHitFunction(double stageX, double stageY);
    void onu2();
    void onMoveTT(rt::DisplayObject& zone);
    void onCheck();
    void onPlay1(rt::DisplayObject& clip);
    void onmove51(rt::Event& e);
    void endRub();
    void ong15(int n);
    void playOn();
    void endDragListeners();

    rt::MovieClip& m_clip;
    std::weak_ptr<rt::MovieClip> m_clipWeak;
    EngineOptions m_options;
    Gesture m_armed = Gesture::None;
    std::vector<std::string> m_armedNames;
    HitTest m_callHitFun;
    Callback m_callBack;
    std::string m_rubHolder;

    rt::ListenerHandle m_itemPress, m_release, m_hitFrame;
    rt::ListenerHandle m_zoneMove[2], m_check;
    rt::ListenerHandle m_tapPress;
    rt::ListenerHandle m_rubMove;
    rt::ListenerHandle m_pickPress[3];
};

} // namespace photo
