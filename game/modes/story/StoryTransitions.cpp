/*
 * Starts the story's slides and transitions on the runtime's tween engine and transition manager,
 * keeping no state of its own. Both functions pass on the clip's shared handle, not the bare
 * reference.
 */
#include "game/modes/story/StoryTransitions.h"

#include "runtime/core/Services.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TweenEngine.h"

namespace story {

void slideX(rt::DisplayObject& clip, double x, int ms, std::function<void()> done)
{
    auto* tweens = rt::services().tweens;
    if (!tweens) {
        // Without a tween engine the clip jumps to `x` and `done` runs before slideX returns, so
        // callers must accept a synchronous callback.
        clip.setX(x);
        if (done)
            done();
        return;
    }
    rt::TweenProps props;
    props.x = x;
    tweens->to(clip.sharedSelf(), props, std::chrono::milliseconds(ms), &rt::easing::Strong::easeOut, std::move(done));
}

void transition(rt::DisplayObject& clip, rt::TransitionType type, rt::TransitionDirection direction, int ms, int anchor)
{
    rt::TransitionParams params;
    params.type = type;
    params.direction = direction;
    params.duration = std::chrono::milliseconds(ms);
    params.easing = &rt::easing::Strong::easeOut;
    params.startPoint = anchor;
    rt::TransitionManager::start(clip.sharedSelf(), std::move(params));
}

} // namespace story
