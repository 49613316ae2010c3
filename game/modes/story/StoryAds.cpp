/*
 * Shows an interstitial between muting and unmuting the game, and goes straight to the callback
 * when the root is not a shell::Main or ads are unsupported.
 */
#include "game/modes/story/StoryAds.h"

#include "game/services/AdMobAsV3.h"
#include "game/shell/Main.h"

#include <memory>

namespace story {

void runInterstitial(rt::DisplayObject* root, const rt::ListenerKey& key, std::function<void()> done)
{
    auto* main = dynamic_cast<shell::Main*>(root);
    auto manager = main ? main->adMob() : nullptr;
    if (!manager || !manager->isSupported()) {
        if (done)
            done();
        return;
    }
    main->activateSound(false);
    main->setPreloaderActive(true);
    main->setProp("preloaderActive", 1);
    // Weak references keep a pending ad from extending the life of the root or the manager; done
    // runs even if either has gone.
    auto complete = [weakRoot = main->weakAs<shell::Main>(), weakManager = std::weak_ptr<services::AdMobAsV3>(manager),
                     key, done](rt::Event&) {
        auto rootObj = weakRoot.lock();
        auto ads = weakManager.lock();
        if (rootObj && ads && ads->isSupported() && ads->hasListener(services::AdMobAsV3::SCREEN_DISMISSED, key)) {
            rootObj->setProp("preloaderActive", 0);
            // Either outcome removes both listeners, so a later ad's events cannot reach this
            // handler.
            ads->removeEventListener(services::AdMobAsV3::SCREEN_DISMISSED, key);
            ads->removeEventListener(services::AdMobAsV3::FAILED_LOAD, key);
            rootObj->activateSound(true);
        }
        if (done)
            done();
    };
    // Listeners go in before the ad is shown, so an immediate failure is still caught.
    manager->addEventListener(services::AdMobAsV3::SCREEN_DISMISSED, key, complete);
    manager->addEventListener(services::AdMobAsV3::FAILED_LOAD, key, complete);
    manager->showInterstitialAd(true);
}

} // namespace story
