/*
 * Gives the start-up tests one object that builds the stage, runs the start and records what
 * happened. A BootRig is only prepared by its constructor: stored consent and the answers of the
 * fakes are set next, then start() puts BootUp on the root, and settle() steps frames until it
 * reports isInit(). Singletons are cleared at both ends of a rig's life, so a test neither sees
 * nor leaves start-up state.
 */
#pragma once
// The start-up object on a small root (the shell's preloader panel, its text function and an
// ad manager slot), over the plug-in fakes, with the consent singletons reset around it.
#include "game/boot/AdId.h"
#include "game/boot/AdvertConsent.h"
#include "game/boot/BootUp.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/privacy/PrivacyPolicy.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/localization/RootText.h"
#include "game/services/NetworkInfoState.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/Library.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"
#include "runtime/testing/TestServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace boottest {

inline void resetAll()
{
    boot::BootUp::resetForTests();
    com::ombrix::OmbRix::resetForTests();
    localization::LocalizationGAMETITLE::resetInstanceForTests();
}

// Clears at both ends, so a test is also protected from one that used the singletons without a
// rig.
struct Reset {
    Reset() { resetAll(); }
    ~Reset() { resetAll(); }
};

inline rt::testing::HarnessOptions options(const nlohmann::json& settings)
{
    rt::testing::HarnessOptions o;
    o.settings.merge(settings);
    return o;
}

class BootRig {
public:
    explicit BootRig(nlohmann::json settings = nlohmann::json::object()) : harness(options(settings))
    {
        root = rt::make<rt::MovieClip>();
        root->setName("root");
        harness.addRoot(root);
        if (auto bar = harness.library().create("ShellPreloaderPanel")) {
            bar->setName("bar_content");
            root->addChild(bar);
            // Moves the panel off its first frame, so that a test can tell whether the start
            // brought it back.
            if (auto* clip = dynamic_cast<rt::MovieClip*>(bar.get()))
                clip->gotoAndStop(2);
        }
        localization::attachToRoot(*root);
    }

    // The consent store as a previous launch left it.
    void storeConsent(const nlohmann::json& level, const std::string& script)
    {
        // Has to be filled before start(), which is when an earlier launch's data is looked for.
        auto store = rt::services().stores->getLocal("vumEU");
        store->data()["level"] = level;
        store->data()["defaultSettingsData"] = script;
    }

    // Adds the start-up object and records "CONSENT_ACQUIRE" with what its listeners see.
    void start()
    {
        boot = boot::BootUp::init();
        root->addChild(boot);
        m_acquire = boot->listen(boot::BootUp::CONSENT_ACQUIRE, [this](rt::Event&) {
            // Copies the state at the moment of the event; by the time a test looks, isInit() has
            // changed.
            acquired.push_back({boot->isInit(), boot->networkState != nullptr});
        });
    }

    // Answers false when the frames run out. At the default frame rate 160 frames outlast the
    // five-second id fallback, so 400 leave room for it.
    bool settle(int frames = 400)
    {
        return harness.stepUntil([&] { return boot && boot->isInit(); }, frames);
    }

    com::privacy::PrivacyPolicy& kit() { return com::privacy::PrivacyPolicy::INS(); }
    int lines(const std::string& text) const { return harness.log().count(text); }
    bool preloaderActive() const
    {
        // A property that is missing or is not an int counts as inactive.
        auto* v = root->prop("preloaderActive");
        return v && v->type() == typeid(int) && std::any_cast<int>(*v) != 0;
    }

    struct Acquired {
        bool isInit;
        bool hasNetworkState;
    };

private:
    // Declared first, so it clears before the harness is built and again after everything below
    // has been destroyed.
    Reset m_reset;

public:
    rt::testing::Harness harness;
    rt::testing::FakePlugins fakes;
    std::shared_ptr<rt::MovieClip> root;
    std::shared_ptr<boot::BootUp> boot;
    std::vector<Acquired> acquired;

private:
    // Declared last, so the subscription ends before the objects its listener uses.
    rt::ListenerHandle m_acquire;
};

} // namespace boottest
