#pragma once
// The interstitial form of the ad idiom as the story mode's screens use it: done runs once
// the ad was closed or failed (at once without ad support), with the game muted and
// "preloaderActive" raised in between. Only the handler keyed `key` may finish it.
#include "runtime/core/EventDispatcher.h"

#include <functional>

namespace rt {
class DisplayObject;
}

namespace story {

void runInterstitial(rt::DisplayObject* root, const rt::ListenerKey& key, std::function<void()> done);

} // namespace story
