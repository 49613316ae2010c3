/*
 * Checks how MusicController holds sound channels by name and by key, how its on/off switch acts
 * on named sounds and on the background loop, and how MusicButton flips the shared instance.
 * SoundAssets writes WAV files into a temporary folder and the harness plays them from there. The
 * tests move time on with h.step(), then read the channels, the log and the mixer's record of
 * played sounds. The fixture tests get a new controller apiece, while the button test works on the
 * shared instance and resets it before and after.
 */
#include "FrameworkFixture.h"

#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/commonLink/MusicButton.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/SoundChannel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

using namespace fwtest;
using com::drelm::webgame::common::MusicController;
using com::drelm::webgame::commonLink::MusicButton;

namespace {

// An assets folder of its own: no library files, short silent WAV sounds.
class SoundAssets {
public:
    explicit SoundAssets(bool withBackground)
    {
        // The process id keeps parallel test processes apart and the counter keeps folders within
        // one process apart, so no destructor deletes a folder that another test still reads.
        static int s_count = 0;
        m_dir = std::filesystem::temp_directory_path() /
                ("fw_music_" + std::to_string(::getpid()) + "_" + std::to_string(++s_count));
        std::filesystem::create_directories(m_dir / "library");
        std::filesystem::create_directories(m_dir / "sounds");
        writeWav("Tan", 800);   // 100 ms.
        writeWav("Cut", 800);
        if (withBackground)
            writeWav("BgMusic1", 8000);
    }
    ~SoundAssets() { std::filesystem::remove_all(m_dir); }
    const std::filesystem::path& dir() const { return m_dir; }

private:
    // One frame is one byte here (mono, 8 bits), so the frame count is also the size of the data
    // chunk: 800 frames at 8000 Hz last 100 ms, 8000 last a second.
    void writeWav(const std::string& name, std::uint32_t frames)
    {
        // Appends the low bytes of v, least significant first, as RIFF stores its numbers: 8000 is
        // 0x1F40 and goes out as 40 1F 00 00.
        auto put = [](std::string& b, std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                b += char((v >> (8 * i)) & 0xFF);
        };
        std::string b = "RIFF";
        // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format
        // chunk and 8 for the data header make 36, then the samples.
        put(b, 36 + frames, 4);
        b += "WAVEfmt ";
        // In order: chunk size 16, format 1 (PCM), one channel, 8000 samples a second, 8000 bytes
        // a second, one byte per frame, 8 bits per sample.
        put(b, 16, 4), put(b, 1, 2), put(b, 1, 2), put(b, 8000, 4), put(b, 8000, 4), put(b, 1, 2), put(b, 8, 2);
        b += "data";
        put(b, frames, 4);
        // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80; zeros would be a
        // constant full deflection.
        b += std::string(frames, char(0x80));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a harness can read it.
        std::ofstream(m_dir / "sounds" / (name + ".wav"), std::ios::binary) << b;
    }
    std::filesystem::path m_dir;
};

struct MusicFixture : ::testing::Test {
    // Must stay above h: the lambda that builds h reads assets.dir(), and destruction in reverse
    // order drops the harness before its folder is deleted.
    SoundAssets assets{true};
    rt::testing::Harness h{[this] {
        rt::testing::HarnessOptions o = rt::testing::HarnessOptions::withoutLibrary();
        o.assetsDir = assets.dir();
        return o;
    }()};
    std::shared_ptr<MusicController> music = MusicController::create();

    // Counts starts, not sounds playing now: a finished or stopped sound stays in the mixer's
    // record until clearPlayed().
    int plays(const std::string& name)
    {
        int n = 0;
        for (const auto& p : h.player().mixer().played())
            n += p.name == name;
        return n;
    }
};

constexpr int kEndless = std::numeric_limits<int>::max();

TEST_F(MusicFixture, ANameHoldsOneChannel)
{
    // Two quick one-shots of one name are both heard; stop() reaches only the second.
    for (int loop : {1, 0, 3}) {
        music->play("Tan", loop);
        auto first = music->getActiveChannel("Tan");
        music->play("Tan", loop);
        auto second = music->getActiveChannel("Tan");
        ASSERT_TRUE(first && second) << loop;
        EXPECT_NE(first, second) << loop;
        EXPECT_TRUE(first->isPlaying()) << loop;
        EXPECT_TRUE(second->isPlaying()) << loop;
        music->stop("Tan");
        EXPECT_FALSE(second->isPlaying()) << loop;
        EXPECT_TRUE(first->isPlaying()) << loop << ": no longer held, it plays to its end";
        EXPECT_FALSE(music->isActive("Tan")) << loop;
        h.step(60);   // Two seconds: every pass of 100 ms is over.
        EXPECT_FALSE(first->isPlaying()) << loop;
        EXPECT_FALSE(music->isActive("Tan")) << loop;
    }
    // Three loop counts with two plays each; neither stop() nor a sound's end takes an entry out
    // of the record.
    EXPECT_EQ(plays("Tan"), 6);

    // An endless loop replaced under its name is stopped: nothing else could reach it.
    music->play("Tan");
    // play() without a count starts an endless loop. The pointer is taken now because the name
    // leads to the new channel after the next play().
    auto endless = music->getActiveChannel("Tan");
    music->play("Tan");
    ASSERT_TRUE(endless);
    EXPECT_FALSE(endless->isPlaying());
    EXPECT_TRUE(music->getActiveChannel("Tan")->isPlaying());
    music->stopAllSound();
}

// A positive count goes to the mixer unchanged and the name is dropped when the sound ends. With 0
// the name stays held after the single pass is over, so isActive() tells that a channel is held,
// not that it can be heard. With -1 the loop is still running when the row is checked.
TEST_F(MusicFixture, LoopCountDecidesWhetherTheNameIsForgottenAtTheEnd)
{
    const struct {
        int loop;
        int passedLoops;
        bool heldAfterEnd;
    } rows[] = {{1, 1, false}, {2, 2, false}, {0, 0, true}, {-1, kEndless, true}};
    for (const auto& row : rows) {
        // Makes played()[0] the sound of this row.
        h.player().mixer().clearPlayed();
        music->play("Tan", row.loop);
        ASSERT_EQ(h.player().mixer().played().size(), 1u) << row.loop;
        EXPECT_EQ(h.player().mixer().played()[0].loops, row.passedLoops) << row.loop;
        h.step(20);   // Over half a second: two passes of 100 ms are long over.
        EXPECT_EQ(music->isActive("Tan"), row.heldAfterEnd) << row.loop;
        music->stopAllSound();
    }
}

TEST_F(MusicFixture, SwitchOffSilencesPlayButNotPlaySound)
{
    music->setIsRunning(false);
    // Drops the lines that setIsRunning(false) has just written, so that an empty log speaks for
    // play() alone. playSound() ignores the switch as far as starting goes, but its channel gets
    // volume 0.
    h.log().clear();
    music->play("Tan");
    EXPECT_FALSE(music->isActive("Tan"));
    EXPECT_TRUE(h.log().lines().empty());
    music->playSound("Cut");
    ASSERT_TRUE(music->isActive("Cut"));
    EXPECT_EQ(music->getSoundVolume("Cut"), 0);
    EXPECT_EQ(plays("Tan"), 0);
}

TEST_F(MusicFixture, BackgroundLoopFollowsTheSwitch)
{
    music->setIsRunning(false);   // No loop yet: started and stopped at once.
    EXPECT_EQ(linesAmong(h.log(), {"m channel : null", "m_channel stop"}),
              (std::vector<std::string>{"m channel : null", "m_channel stop"}));
    EXPECT_FALSE(music->backgroundChannel());
    music->setIsRunning(true);
    music->setIsRunning(true);
    // One start came from switching off without a loop and one from the first switch-on; the
    // repeated setIsRunning(true) adds none.
    EXPECT_EQ(plays("BgMusic1"), 2);
    ASSERT_TRUE(music->backgroundChannel());
    EXPECT_EQ(music->backgroundChannel()->loops(), 9999);
    EXPECT_EQ(music->backgroundChannel()->volume(), 1);
    EXPECT_TRUE(h.log().contains("m channel : [object SoundChannel]"));

    music->play("Tan");
    music->stopAllSound();   // The background loop is not held by name.
    EXPECT_TRUE(music->backgroundChannel()->isPlaying());
    // stopAllSound() leaves the switch on, so a later play() is still accepted.
    music->play("Tan");
    EXPECT_TRUE(music->isActive("Tan"));
}

// One sound may be held under several keys at once, here "Tan" under "left" and "right". An empty
// key falls back to the sound's own name, so "Cut" is held as "Cut".
TEST_F(MusicFixture, KeysHoldChannelsBesideNames)
{
    music->playKeySound("Tan", "left");
    music->playKeySound("Tan", "right");
    music->playKeySound("Cut", "");
    EXPECT_TRUE(music->isActive("left") && music->isActive("right") && music->isActive("Cut"));
    auto left = music->getActiveChannel("left");
    music->stopKeySound("left");
    EXPECT_FALSE(music->isActive("left"));
    EXPECT_TRUE(left->isPlaying());   // Forgotten, not stopped.
    // The key no longer leads to this channel, so stopping it takes the pointer fetched earlier.
    left->stop();
}

TEST_F(MusicFixture, MissingSoundsAreLoggedByPlayOnly)
{
    music->play("Nope");
    music->playSound("Nope2");
    music->playKeySound("Nope3", "k");
    EXPECT_TRUE(h.log().contains("soundError:Nope"));
    EXPECT_TRUE(h.log().contains("soundError:Nope2"));
    EXPECT_FALSE(h.log().contains("soundError:Nope3"));
    EXPECT_FALSE(music->isActive("Nope") || music->isActive("k"));
}

TEST_F(MusicFixture, VolumeAndMute)
{
    music->play("Tan");
    music->setBgSoundVolume(0.5);
    EXPECT_TRUE(h.log().contains("setBgSoundVolume : 0.5"));
    EXPECT_EQ(music->getSoundVolume("Tan"), 0.5);
    // The background loop is already running here, although the test has not called
    // setIsRunning(true).
    EXPECT_EQ(music->backgroundChannel()->volume(), 0.5);
    // -1 means that no channel is held under the name, which keeps it apart from the 0 of a muted
    // sound.
    EXPECT_EQ(music->getSoundVolume("Cut"), -1);

    // Muting saves the switch in previousSoundState before turning it off. "Tan" stays held at
    // volume 0, while the background channel is dropped.
    music->muteSound(0);
    EXPECT_TRUE(music->previousSoundState);
    EXPECT_FALSE(music->isRunning());
    EXPECT_EQ(music->getSoundVolume("Tan"), 0);
    EXPECT_FALSE(music->backgroundChannel());
    music->muteSound(0);   // A mute while off remembers "off"...
    music->muteSound(1);   // ...so this unmute does nothing.
    EXPECT_FALSE(music->isRunning());
}

// Switching off depends on the background sound: without its file the call logs "m_bgSound", and
// isRunning() stays true.
TEST(MusicWithoutBackground, SwitchStaysOn)
{
    SoundAssets assets(false);
    auto o = rt::testing::HarnessOptions::withoutLibrary();
    o.assetsDir = assets.dir();
    rt::testing::Harness h(o);
    auto music = MusicController::create();
    music->setIsRunning(false);
    EXPECT_TRUE(h.log().contains("m_bgSound"));
    EXPECT_TRUE(music->isRunning());
    music->play("Tan");
    EXPECT_TRUE(music->isActive("Tan"));
}

TEST_F(MusicFixture, MusicButtonTogglesTheSharedSwitch)
{
    // The button acts on getInstance(), not on the fixture's own controller, and state left in it
    // could change the button's first frame.
    MusicController::resetForTests();
    // The fixture's harness starts without a library, so the button's symbol has to be loaded
    // before create() can find it.
    h.library().loadFile(std::filesystem::path(QB_ASSETS_DIR) / "library" / "framework.json");
    auto button = std::dynamic_pointer_cast<MusicButton>(h.library().create("MusicButton"));
    ASSERT_TRUE(button);
    button->setX(100);
    button->setY(100);
    h.addRoot(button);
    auto& shared = MusicController::getInstance();
    // Frame 1 shows the switch on and frame 2 shows it off.
    EXPECT_EQ(button->currentFrame(), 1);
    ASSERT_TRUE(shared.backgroundChannel());

    h.tap("root");
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_FALSE(shared.backgroundChannel());
    shared.play("Tan");
    EXPECT_FALSE(shared.isActive("Tan"));

    h.tap("root");
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_TRUE(shared.backgroundChannel()->isPlaying());
    shared.play("Tan");
    EXPECT_TRUE(shared.isActive("Tan"));
    // The shared instance would otherwise outlive the harness whose sounds it has been playing.
    MusicController::resetForTests();
}

} // namespace
