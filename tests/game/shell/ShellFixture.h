#pragma once
// A running shell for tests: the real assets, the plug-in fakes (ads, push and rating
// unsupported unless a test says otherwise), class-wide state reset before and after.
#include "game/boot/BootUp.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/data/DataVo.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/services/AdMobAsV3.h"
#include "game/shell/LeaveUi.h"
#include "game/shell/Main.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Application.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/sound/Mixer.h"
#include "runtime/testing/FakePlugins.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace shelltest {

inline void resetClassState()
{
    boot::BootUp::resetForTests();   // With the privacy facade, the ad-network consent and the id.
    com::ombrix::OmbRix::resetForTests();
    shell::ToolMain::resetForTests();
    com::drelm::webgame::common::MusicController::resetForTests();
    localization::LocalizationGAMETITLE::resetInstanceForTests();
    com::ombrix::localization::LocOMBRIX::resetInstanceForTests();
    com::drelm::webgame::data::DataVo::charSelect = 1;
    services::AdMobAsV3::rewardOverwriteByInterstitial = false;
}

struct ClassStateGuard {
    ClassStateGuard() { resetClassState(); }
    ~ClassStateGuard() { resetClassState(); }
};

struct ShellOptions {
    bool adsSupported = false;
    std::optional<std::string> cpuArchitecture;
    nlohmann::json settings = nlohmann::json::object();   // Merged over the defaults.
    std::optional<std::filesystem::path> dataDir;          // Kept: a later shell on it is a second launch.
};

inline rt::testing::HarnessOptions harnessOptions(const ShellOptions& o)
{
    rt::testing::HarnessOptions h;
    if (o.cpuArchitecture)
        h.settings.set("device.cpuArchitecture", *o.cpuArchitecture);
    h.settings.merge(o.settings);
    h.dataDir = o.dataDir;
    return h;
}

// The shell on the stage, before its first frame has run.
class Shell {
public:
    explicit Shell(ShellOptions options = {}) : harness(harnessOptions(options))
    {
        fakes.ads->supported = options.adsSupported;
        fakes.push->supported = false;
        fakes.appRater->supported = options.adsSupported;
        root = dynamic_cast<shell::Main*>(harness.createRoot("Main"));
        if (!root)
            throw rt::testing::HarnessError("the library class Main is not shell::Main");
    }

    bool bootInit() const { return boot::BootUp::hasInstance() && boot::BootUp::instance().isInit(); }
    rt::Stage& stage() { return harness.stage(); }
    rt::Mixer& mixer() { return harness.player().mixer(); }
    std::int64_t now() { return harness.player().clock().nowMs(); }
    std::string text(const std::string& path)
    {
        auto* field = harness.findAs<rt::TextField>(path);
        return field ? field->text() : "<no field " + path + ">";
    }
    shell::LeaveUi& leaveui() { return *root->leaveui(); }
    // From start to the home page, stopped there.
    void toHomePage() { harness.untilLabel("root", "page1", 600); }
    // Home page, Play, skip, chef 1: the mode panel.
    void toModePanel()
    {
        toHomePage();
        harness.tap("root.btnPlay");
        harness.untilLabel("root", "intro", 60);
        harness.tap("root.skipBtn");
        harness.tap("root.char1");
        harness.untilLabel("root", "level_select", 10);
    }

private:
    ClassStateGuard m_guard;   // First: reset before anything is made, again after all is gone.

public:
    rt::testing::Harness harness;
    rt::testing::FakePlugins fakes;
    shell::Main* root = nullptr;
};

} // namespace shelltest
