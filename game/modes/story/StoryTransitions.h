#pragma once
// The story mode's motions, all with a strong ease-out: a slide of x, and the platform's
// fly, zoom and photo transitions (a fly-in shows its clip, a fly-out hides it at the end).
#include "runtime/tween/Transition.h"

#include <functional>

namespace rt {
class DisplayObject;
}

namespace story {

void slideX(rt::DisplayObject& clip, double x, int ms, std::function<void()> done = {});
void transition(rt::DisplayObject& clip, rt::TransitionType type, rt::TransitionDirection direction, int ms,
                int anchor = 5);

} // namespace story
