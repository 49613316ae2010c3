// The sound switch, music by label, the global mute and one-shot sounds, on the silent mixer.
#include "ShellFixture.h"

#include "runtime/sound/SoundChannel.h"

#include <algorithm>

namespace {

using com::drelm::webgame::common::MusicController;
using shelltest::Shell;

int plays(Shell& s, const std::string& name)
{
    const auto& p = s.mixer().played();
    return int(std::count_if(p.begin(), p.end(), [&](const rt::PlayRecord& r) { return r.name == name; }));
}

rt::MovieClip& soundSwitch(Shell& s) { return *s.harness.findAs<rt::MovieClip>("root.snd_mc"); }

TEST(ShellSound, MusicGroupsByLabel)
{
    const struct {
        const char* label;
        int group;
    } rows[] = {{"page1", 1}, {"level_select", 1}, {"intro", 1}, {"charSelect", 1}, {"mainpage", 2},
                {"game4", 2}, {"page4", 2},        {"game3", 3}, {"game5", 3},      {"refresh", 0}, {"", 0}};
    for (const auto& row : rows)
        EXPECT_EQ(shell::musicGroupForLabel(row.label), row.group) << "label: " << row.label;
}

TEST(ShellSound, EachScreenStartsItsMusicFromTheBeginning)
{
    Shell s;
    s.toHomePage();
    ASSERT_FALSE(s.mixer().played().empty());
    EXPECT_EQ(s.mixer().played().back(), (rt::PlayRecord{"bg1", 0, 1000}));
    s.harness.tap("root.btnPlay");
    s.harness.tap("root.skipBtn");
    s.mixer().clearPlayed();
    s.harness.tap("root.char1");
    EXPECT_EQ(plays(s, "bg1"), 1) << "the mode panel restarts bg1";
    const struct {
        const char* button;
        const char* music;
    } rows[] = {{"root.level_mc.level1", "bg2"}, {"root.level_mc.level3", "bg3"}, {"root.level_mc.level4", "bg2"}};
    for (const auto& row : rows) {
        s.harness.step(12);
        s.mixer().clearPlayed();
        s.harness.tap(row.button);
        EXPECT_EQ(plays(s, row.music), 1) << row.button;
        s.root->gotoAndStop("level_select");
    }
}

// Off and on again on the mode panel restarts bg1 and leaves the framework's switch alone.
TEST(ShellSound, SwitchOffAndOnAgain)
{
    Shell s;
    s.toModePanel();
    const bool running = MusicController::getInstance().isRunning();
    auto channel = s.root->bgsoundChannel();
    ASSERT_TRUE(channel && channel->isPlaying());
    s.harness.tap("root.snd_mc");
    EXPECT_EQ(soundSwitch(s).currentFrame(), 2);
    EXPECT_FALSE(s.root->isSoundOn());
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(s.mixer().globalVolume(), 0);
    EXPECT_EQ(s.mixer().activeChannels(), 0);
    EXPECT_EQ(MusicController::getInstance().isRunning(), running);

    s.mixer().clearPlayed();
    s.harness.tap("root.snd_mc");
    EXPECT_EQ(soundSwitch(s).currentFrame(), 1);
    EXPECT_EQ(s.mixer().globalVolume(), 1);
    EXPECT_EQ(s.mixer().played(), (std::vector<rt::PlayRecord>{{"bg1", 0, 1000}}));
    EXPECT_EQ(MusicController::getInstance().isRunning(), running);
}

TEST(ShellSound, MuteAndUnmute)
{
    Shell s;
    s.harness.step();
    s.root->activateSound(false);
    EXPECT_EQ(s.mixer().globalVolume(), 1) << "nothing on frame 1";

    s.toModePanel();
    s.root->activateSound(false);
    EXPECT_EQ(s.mixer().globalVolume(), 0);
    EXPECT_FALSE(MusicController::getInstance().isRunning());
    EXPECT_EQ(soundSwitch(s).currentFrame(), 1) << "a mute leaves the switch on";
    s.mixer().clearPlayed();
    s.root->activateSound(true);
    EXPECT_EQ(s.mixer().globalVolume(), 1);
    EXPECT_TRUE(MusicController::getInstance().isRunning());
    EXPECT_EQ(plays(s, "bg1"), 1);

    // Muted and then switched off: an unmute changes nothing.
    s.root->activateSound(false);
    s.harness.tap("root.snd_mc");
    s.mixer().clearPlayed();
    s.root->activateSound(true);
    EXPECT_EQ(s.mixer().globalVolume(), 0);
    EXPECT_TRUE(s.mixer().played().empty());
}

// stopSound stops the last one-shot played while the switch was on, whatever name it gets;
// with the switch off playSound plays nothing.
TEST(ShellSound, OneShotSounds)
{
    Shell s;
    s.toModePanel();
    s.mixer().clearPlayed();
    s.root->playSound("bg2", 1);
    s.root->playSound("bg3", 1);
    EXPECT_EQ(s.mixer().played(), (std::vector<rt::PlayRecord>{{"bg2", 0, 0}, {"bg3", 0, 0}}));
    const int playing = s.mixer().activeChannels();
    s.root->stopSound("Dian");
    EXPECT_EQ(s.mixer().activeChannels(), playing - 1) << "only the last one-shot stops";

    s.harness.tap("root.snd_mc");   // Off.
    s.mixer().clearPlayed();
    s.root->playSound("bg3", 1);
    EXPECT_TRUE(s.mixer().played().empty());
}

TEST(ShellSound, Arm64MutesOnDeactivationAndKeepsTheScreenAwake)
{
    shelltest::ShellOptions options;
    options.cpuArchitecture = "ARM64";
    Shell s(options);
    s.toModePanel();
    EXPECT_TRUE(s.harness.log().contains("Architecture: ARM64"));
    s.harness.tap("root.snd_mc");   // Off.
    s.harness.deactivate();
    EXPECT_EQ(s.mixer().globalVolume(), 0);
    s.harness.activate();
    EXPECT_EQ(s.mixer().globalVolume(), 0) << "the switch is off";
    EXPECT_EQ(rt::Application::instance().systemIdleMode(), "keepAwake");
}

TEST(ShellSound, OtherProcessorsLeaveTheLifeCycleToTheDialog)
{
    shelltest::ShellOptions options;
    options.cpuArchitecture = "x86";
    Shell s(options);
    s.toModePanel();
    EXPECT_TRUE(s.harness.log().contains("Architecture: x86"));
    s.harness.deactivate();
    s.harness.activate();
    EXPECT_EQ(rt::Application::instance().systemIdleMode(), "normal");
    EXPECT_EQ(s.mixer().globalVolume(), 0) << "muted by the resume overlay until it is tapped";
    s.harness.tap("leaveui.resume_ui");
    EXPECT_EQ(s.mixer().globalVolume(), 1);
}

} // namespace
