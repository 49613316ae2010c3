#pragma once
// A photo-mode stage clip: a designer timeline whose frame scripts arm the gestures of its
// engine. Frames in `at` count from 1, as the timelines are told.
#include "game/modes/photo/GestureEngine.h"
#include "runtime/display/MovieClip.h"

#include <functional>
#include <memory>
#include <utility>

namespace photo {

class StageContainer;

class PhotoStage : public rt::MovieClip {
public:
    void afterCreate() override;

    GestureEngine& engine() { return *m_engine; }
    const GestureEngine& engine() const { return *m_engine; }
    // The clean-up the container calls when the player leaves the stage.
    virtual void distory();
    // Decoration frame only; nothing elsewhere.
    virtual void onReset() {}

    // The stage container this clip is placed on (null off it).
    StageContainer* container() const;

    // Installs a frame script at frame (from 1); the body runs only while the clip lives.
    void at(int frame, std::function<void(PhotoStage&)> body);
    // Stops and calls the container's showWin.
    void finish();
    // Shows a kind (1 to 3) on a clip found by a dotted path below this one.
    void showKind(const char* path, int kind);
    // The chef clip the engine drives at the chosen chef, the feedback at "none", the face neutral.
    void setUpChef();
    // Frame 1 of a stage that cooks the two chosen burgers: stops, shows their kinds on the two
    // clips, arms the drag of `dragItem` to "hit", resets the engine and sets up the chef.
    // Returns the two kinds.
    std::pair<int, int> startTwoBurgers(const char* first, const char* second, const char* dragItem);

protected:
    // Options of this clip's engine variant.
    virtual EngineOptions engineOptions() const = 0;
    // Installs the frame scripts.
    virtual void scripts() = 0;

    std::shared_ptr<GestureEngine> m_engine;
};

// Element i of ToolMain.oneArr, or 1 (logged once) when it is missing.
int kindAt(int i);

} // namespace photo
