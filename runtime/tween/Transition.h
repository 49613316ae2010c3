#pragma once
// Entrance and exit effects on a clip, run by the installed tween engine (services().tweens).
//
// 1. Every transition makes its clip visible when it starts. An entrance (In) ends with the
//    clip exactly as it was when the transition started (its rest); an exit (Out) ends with
//    the clip put back at rest and hidden, so that a later entrance knows where to go.
// 2. Fly: anchor k (1 top left, 2 top centre, 3 top right, 4 left centre, 5 centre,
//    6 right centre, 7 bottom left, 8 bottom centre, 9 bottom right) names a place of the
//    clip's box relative to the stage: left column, the box's right edge on the stage's left
//    edge; middle column, the box centred on the stage; right column, the box's left edge on
//    the stage's right edge; rows likewise with top and bottom. So 1 to 4 and 6 to 9 are
//    just off the stage on that side or corner and 5 is the stage's centre. In flies from
//    there to the rest position, Out from the rest position to there.
// 3. Zoom: the scale grows from 0 to the rest scale (In) or shrinks to 0 (Out), about the
//    centre of the clip's box.
// 4. Photo: a flash: the clip fades in while brightening to white over the first half, then
//    the white fades away to its own colours (Out runs the same backwards).
// 5. One transition per clip: starting one ends the one running there, without its
//    callback, with the clip back at rest. A destroyed clip ends its transition silently.
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEngine.h"

#include <chrono>
#include <functional>
#include <memory>

namespace rt {

class DisplayObject;

enum class TransitionType { Fly, Zoom, Photo };
enum class TransitionDirection { In, Out };

struct TransitionParams {
    TransitionType type = TransitionType::Fly;
    TransitionDirection direction = TransitionDirection::In;
    std::chrono::milliseconds duration{1000};
    Easing easing = nullptr;   // Null: easing::None::easeNone.
    int startPoint = 4;        // Fly only: the anchor, 1 to 9.
    std::function<void()> onStart{};    // Called from start(), once the clip shows its first state.
    std::function<void()> onComplete{}; // Called on the frame loop when it ends (not when replaced).
};

class TransitionManager {
public:
    // Returns the engine's id of the transition, 0 (and a log line) for a null clip.
    static TweenId start(std::shared_ptr<DisplayObject> clip, TransitionParams params);
    // Ends the transition of clip without its callback; the clip is put back at rest.
    static void stop(const DisplayObject* clip);
    static bool isRunning(const DisplayObject* clip);
};

} // namespace rt
