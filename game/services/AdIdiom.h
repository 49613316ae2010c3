#pragma once
// The one way a screen asks the ad manager for an interstitial or a reward ad.
//
// With the root's manager missing or unsupported, done(false) runs at once. Otherwise the
// game is muted through the root's "activateSound", "preloaderActive" is raised, one handler
// keyed `key` waits for the close ("SCREEN_DISMISSED" / "REWARDED_CLOSED") or "FAILED_LOAD",
// and the show is asked for. On the first of those events, while the handler is still
// registered, it lowers "preloaderActive", removes both registrations and unmutes; then
// done(granted) runs, granted being true only for a reward ad that paid (didReceiveReward).
#include "runtime/core/EventDispatcher.h"

#include <functional>

namespace rt {
class DisplayObject;
}

namespace services {

enum class AdKind { Interstitial, Reward };

void runAdIdiom(rt::DisplayObject& root, AdKind kind, const rt::ListenerKey& key,
                std::function<void(bool granted)> done);

} // namespace services
