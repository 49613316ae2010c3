/*
 * Wraps one ad request in the root's mute and busy state and turns the manager's events into a
 * single answer for the caller.
 */
#include "game/services/AdIdiom.h"

#include "game/services/AdMobAsV3.h"
#include "runtime/display/DisplayObject.h"

#include <any>
#include <memory>
#include <string>

namespace services {
namespace {

using ActivateSoundFn = std::function<void(bool)>;

void activateSound(rt::DisplayObject& root, bool on)
{
    // The root publishes this function as a property; without one, muting is skipped.
    if (auto fn = root.propAs<ActivateSoundFn>("activateSound"))
        fn(on);
}

} // namespace

void runAdIdiom(rt::DisplayObject& root, AdKind kind, const rt::ListenerKey& key,
                std::function<void(bool granted)> done)
{
    auto manager = root.propAs<std::shared_ptr<AdMobAsV3>>("adMob");
    if (!manager || !manager->isSupported()) {
        if (done)
            done(false);
        return;
    }
    const bool reward = kind == AdKind::Reward;
    const std::string closeType = reward ? AdMobAsV3::REWARDED_CLOSED : AdMobAsV3::SCREEN_DISMISSED;
    activateSound(root, false);
    root.setProp("preloaderActive", 1);

    // The manager stores this handler, so a strong pointer to it would make it own itself.
    auto complete = [weakRoot = root.weakAs<rt::DisplayObject>(), weakManager = std::weak_ptr<AdMobAsV3>(manager),
                     key, closeType, reward, done](rt::Event&) {
        auto rootObj = weakRoot.lock();
        auto ads = weakManager.lock();
        // The first event removes both registrations, so the root is restored only while this key
        // is still registered.
        if (rootObj && ads && ads->isSupported() && ads->hasListener(closeType, key)) {
            rootObj->setProp("preloaderActive", 0);
            ads->removeEventListener(closeType, key);
            ads->removeEventListener(AdMobAsV3::FAILED_LOAD, key);
            activateSound(*rootObj, true);
        }
        if (done)
            done(reward && ads && ads->didReceiveReward());
    };
    // Both registrations come before the show call, which can dispatch FAILED_LOAD before it
    // returns, for instance while ads are off.
    manager->addEventListener(closeType, key, complete);
    manager->addEventListener(AdMobAsV3::FAILED_LOAD, key, complete);
    if (reward)
        manager->showRewardAd();
    else
        manager->showInterstitialAd(true);
}

} // namespace services
