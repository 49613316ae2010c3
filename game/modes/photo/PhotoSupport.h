#pragma once
// Small helpers every photo-mode clip shares: sounds on the framework's sound service,
// the praise frame, listeners bound to a live clip, and the follower's swing.
#include <string_view>

namespace rt {
class DisplayObject;
class Event;
class MovieClip;
} // namespace rt

namespace photo {

// A sound that repeats until stopped by name.
void loopSound(std::string_view name);
// Stops the sound held under the name, then plays it once.
void playOnce(std::string_view name);
// Plays once without stopping an earlier channel first.
void playSoundOnce(std::string_view name);
void stopSound(std::string_view name);

// The praise frame of the feedback clip for a uniform r in [0, 1): 1 to 5.
int praiseFrame(double r);
// Draws a random praise and shows it on the feedback clip (if any); returns the frame drawn.
int showPraise(rt::MovieClip* fb);

// A listener body fn(clip, event) that runs only while the clip lives.
template <typename T, typename F>
auto boundTo(T& clip, F fn)
{
    return [weak = clip.template weakAs<T>(), fn](rt::Event& e) {
        if (auto self = weak.lock())
            fn(*self, e);
    };
}

// Takes no pointer events, itself or through its children (nothing for null).
void quiet(rt::DisplayObject* object);

// The follower's swing: one clip at a time follows the pointer tilted by its speed.
void swingFollow(rt::DisplayObject& clip);
// Ends the swing; the clip keeps its tilt.
void swingStop();
bool isSwinging();

} // namespace photo
