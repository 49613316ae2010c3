// The sound switch, music by label, the global mute and one-shot sounds, on the silent mixer.
#include "ShellFixture.h"

#include "runtime/sound/SoundChannel.h"

#include <algorithm>

namespace {

using com::drelm::webgame::common::MusicController;
using shelltest::Shell;

// Counts each record of that exact name since the last clearPlayed, whatever its other two values,
// so a test that wants the effect of one tap clears the list just before it.
int plays(Shell& s, const std::string& name)
{
    const auto& p = s.mixer().played();
    return int(std::count_if(p.begin(), p.end(), [&](const rt::PlayRecord& r) { return r.name == name; }));
}

// Dereferences the lookup at once, so call it only on a screen that holds snd_mc. The tests read
// frame 1 as on and frame 2 as off.
rt::MovieClip& soundSwitch(Shell& s) { return *s.harness.findAs<rt::MovieClip>("root.snd_mc"); }

TEST(ShellSound, MusicGroupsByLabel)
{
    // The digit in a label does not give its group: game4 is in group 2 while game3 and game5
    // share group 3. Group 0 is the result for a label outside the three, the empty one included.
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
    // Background music is recorded with 1000 as its last value, where a one-shot from playSound
    // has 0.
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
        // Cleared for each row because level1 and level4 both expect bg2: with the first play
        // still listed, the third row would count 2.
        s.mixer().clearPlayed();
        s.harness.tap(row.button);
        EXPECT_EQ(plays(s, row.music), 1) << row.button;
        // The level buttons are looked up under level_mc, so the next row needs this screen back.
        s.root->gotoAndStop("level_select");
    }
}

// Off and on again on the mode panel restarts bg1 and leaves the framework's switch alone.
TEST(ShellSound, SwitchOffAndOnAgain)
{
    Shell s;
    s.toModePanel();
    // Read before the first tap and compared after both, so the test holds whichever state the
    // framework starts in.
    const bool running = MusicController::getInstance().isRunning();
    // Held from before the tap, so the later check looks at the very channel that was playing, not
    // at whatever the root holds by then.
    auto channel = s.root->bgsoundChannel();
    ASSERT_TRUE(channel && channel->isPlaying());
    s.harness.tap("root.snd_mc");
    EXPECT_EQ(soundSwitch(s).currentFrame(), 2);
    EXPECT_FALSE(s.root->isSoundOn());
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(s.mixer().globalVolume(), 0);
    // A volume of 0 would also fit a tune still running unheard; no active channel shows that it
    // was really stopped.
    EXPECT_EQ(s.mixer().activeChannels(), 0);
    EXPECT_EQ(MusicController::getInstance().isRunning(), running);

    s.mixer().clearPlayed();
    s.harness.tap("root.snd_mc");
    EXPECT_EQ(soundSwitch(s).currentFrame(), 1);
    EXPECT_EQ(s.mixer().globalVolume(), 1);
    // Compares the whole list, so a second tune or an extra sound would fail here too.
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
    // Emptied first so that the m_bgSound message found below can only come from this mute.
    s.harness.log().clear();
    s.root->activateSound(false);
    EXPECT_EQ(s.mixer().globalVolume(), 0);
    // The assets hold no framework background tune: the framework's switch only logs.
    EXPECT_TRUE(s.harness.log().contains("m_bgSound"));
    EXPECT_TRUE(MusicController::getInstance().isRunning());
    // Mute and switch are separate states: the mute takes the volume to 0 but the switch stays on
    // frame 1, which is why the unmute below may bring bg1 back.
    EXPECT_EQ(soundSwitch(s).currentFrame(), 1) << "a mute leaves the switch on";
    s.mixer().clearPlayed();
    s.root->activateSound(true);
    EXPECT_EQ(s.mixer().globalVolume(), 1);
    EXPECT_TRUE(MusicController::getInstance().isRunning());
    EXPECT_EQ(s.mixer().played(), (std::vector<rt::PlayRecord>{{"bg1", 0, 1000}})) << "the root's tune alone";

    // Muted and then switched off: an unmute changes nothing.
    s.root->activateSound(false);
    // The volume is already 0 here; what the tap changes is the switch, and that must now hold
    // back the unmute.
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
    // Taken as a base because bg1 is also sounding: the stop is checked as one channel fewer, not
    // as a fixed number.
    const int playing = s.mixer().activeChannels();
    // The root keeps one channel for one-shots, so this is bg3's, and bg2 plays on when stopSound
    // is called.
    const auto last = s.root->subSoundChannel1();
    ASSERT_TRUE(last && last->isPlaying());
    s.root->stopSound("Dian");
    EXPECT_EQ(s.mixer().activeChannels(), playing - 1) << "only the last one-shot stops";
    EXPECT_FALSE(last->isPlaying());

    // Played while off: nothing plays and the channel kept is still the last played while on.
    s.root->playSound("btn", 1);
    const auto lastWhileOn = s.root->subSoundChannel1();
    s.harness.tap("root.snd_mc");   // Off.
    s.mixer().clearPlayed();
    s.root->playSound("bg3", 1);
    EXPECT_TRUE(s.mixer().played().empty());
    EXPECT_EQ(s.root->subSoundChannel1(), lastWhileOn);
    s.root->stopSound("x");   // Off: stops nothing.
    s.harness.tap("root.snd_mc");   // On again (bg1 restarts).
    EXPECT_EQ(s.root->subSoundChannel1(), lastWhileOn);
    s.root->playSound("panel2", 1);
    const auto panel = s.root->subSoundChannel1();
    ASSERT_NE(panel, lastWhileOn);
    // The name given is that of an earlier sound, yet panel2's channel is the one that stops,
    // while the background tune goes on.
    s.root->stopSound("btn");
    EXPECT_FALSE(panel->isPlaying()) << "whichever sound was played last";
    EXPECT_TRUE(s.root->bgsoundChannel()->isPlaying());
}

// Whatever brings the sound back, one background tune plays, never the root's and another.
TEST(ShellSound, EveryUnmuteLeavesOneLoopingTune)
{
    const struct {
        const char* path;
        bool ads;
        const char* cpu;
    } rows[] = {{"resume tap", false, "x86"}, {"end of an ad", true, "x86"}, {"promotion return", false, "x86"},
                {"ARM64 activation", false, "ARM64"}, {"switch on again", false, "x86"}};
    for (const auto& row : rows) {
        shelltest::ShellOptions options;
        options.adsSupported = row.ads;
        options.cpuArchitecture = row.cpu;
        Shell s(options);
        const std::string path = row.path;
        if (path == "end of an ad") {
            s.toHomePage();
            ASSERT_TRUE(s.harness.stepUntil([&] { return s.now() > 7100; }, 100));
            ASSERT_TRUE(s.fakes.ads->last(rt::AdFormat::Interstitial));
            // Must be set before the tap that shows the ad. A held ad stays open until
            // fireDismissed, which lets the muted stretch be checked.
            s.fakes.ads->last(rt::AdFormat::Interstitial)->script.show = rt::testing::FakeShow::Held;
            s.harness.tap("root.btnPlay");
            // Without this check the row could end with one tune simply because the ad had never
            // silenced it.
            ASSERT_EQ(s.mixer().activeLoopingChannels(), 0) << path << ": muted for the ad";
            s.fakes.ads->last(rt::AdFormat::Interstitial)->fireDismissed();
            s.harness.step();
        } else {
            s.toModePanel();
            if (path == "resume tap") {
                s.harness.deactivate();
                s.harness.activate();
                s.harness.tap("leaveui.resume_ui");
            } else if (path == "promotion return") {
                // Sent before the deactivation, so the return counts as coming from a promotion
                // and the sound is back without a tap on resume_ui.
                com::ombrix::OmbRix::DISPACHER().dispatch(com::ombrix::OmbRix::BANNER_CLICKED);
                s.harness.deactivate();
                s.harness.activate();
            } else if (path == "ARM64 activation") {
                s.harness.deactivate();
                s.harness.activate();
            } else {
                s.harness.tap("root.snd_mc");
                s.harness.tap("root.snd_mc");
            }
        }
        s.harness.step(3);
        EXPECT_EQ(s.mixer().globalVolume(), 1) << path;
        // Zero would mean the tune never came back, and two that the root's tune and another play
        // together.
        EXPECT_EQ(s.mixer().activeLoopingChannels(), 1) << path;
    }
}

TEST(ShellSound, Arm64MutesOnDeactivationAndKeepsTheScreenAwake)
{
    shelltest::ShellOptions options;
    options.cpuArchitecture = "ARM64";
    Shell s(options);
    s.toModePanel();
    EXPECT_TRUE(s.harness.log().contains("Architecture: ARM64"));
    // Switched off first, so the activation below has a reason to leave the volume at 0; with the
    // switch on, the ARM64 row of the test above expects 1.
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
    // The idle mode is where the processors differ after the same two events: keepAwake on ARM64,
    // normal here.
    EXPECT_EQ(rt::Application::instance().systemIdleMode(), "normal");
    EXPECT_EQ(s.mixer().globalVolume(), 0) << "muted by the resume overlay until it is tapped";
    // On this processor activation alone leaves the sound muted; the tap on the overlay is what
    // lifts the volume from 0 to 1.
    s.harness.tap("leaveui.resume_ui");
    EXPECT_EQ(s.mixer().globalVolume(), 1);
}

} // namespace
