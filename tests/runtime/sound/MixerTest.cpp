/*
 * Drives the silent mixer with hand-fed clock values and checks positions, loops, completion
 * events, volumes, log lines and the play record against exact milliseconds. Time reaches the
 * mixer through update(), which takes absolute milliseconds, so the order of play() and update()
 * calls decides the expected numbers. The fixture gives each of its tests a fresh sounds folder
 * and a mixer whose clock already stands at 10'000. The later tests cover the choice between the
 * silent and the SDL mixer, and repeat some of the checks on SDL's dummy device.
 */
#include "runtime/backend/SdlMixer.h"
#include "runtime/core/Event.h"
#include "runtime/core/Log.h"
#include "runtime/sound/SilentMixer.h"

#include "TempSounds.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Counts SOUND_COMPLETE on one channel.
struct CompleteCounter {
    int count = 0;
    rt::ListenerHandle handle;
    // The listener captures this counter's address, so a counter must stay where it was built for
    // as long as its channel can send events.
    explicit CompleteCounter(rt::SoundChannel& channel)
        : handle(channel.listen(rt::Event::SOUND_COMPLETE, [this](rt::Event&) { ++count; }))
    {
    }
};

class SilentMixerTest : public ::testing::Test {
protected:
    SilentMixerTest()
    {
        sounds.writeWav("beep.wav", {});                 // 1000 ms.
        sounds.writeWav("pop.wav", {.frames = 4000});    // 500 ms.
        mixer = std::make_unique<rt::SilentMixer>(sounds.dir());
        mixer->update(10'000);   // The frame clock does not start at 0.
    }
    // Declared before the mixer and therefore destroyed after it, so the folder still exists while
    // the mixer is torn down.
    TempSounds sounds;
    std::unique_ptr<rt::Mixer> mixer;
};

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // A later setenv may invalidate the pointer from getenv, so the old value is copied first.
        // An empty optional records that the variable was unset, which the destructor keeps apart
        // from a variable set to empty text.
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Holds the pointer and not a copy, so the name must outlive this object; the tests pass
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST_F(SilentMixerTest, LengthsComeFromTheFiles)
{
    EXPECT_EQ(mixer->sound("beep")->length(), 1000);
    EXPECT_EQ(mixer->sound("pop")->length(), 500);
    // Compares the objects themselves: a second request for a name must give the sound already
    // loaded.
    EXPECT_EQ(mixer->sound("beep"), mixer->sound("beep"));
}

TEST_F(SilentMixerTest, EndsAfterAllLoopsWithOneEvent)
{
    // Each pass runs from startMs to the end of the 1000 ms sound, so a row lasts passes * (1000 -
    // start). Start 400 with 2 loops lasts 2 * 600 = 1200 ms; after 700 ms the first pass has used
    // 600, and the second stands at 400 + 100 = 500. Loop counts of 0 and below play once, and a
    // negative start counts as 0. A start of 1500 leaves nothing to play, so that row lasts 0 ms
    // and its position is the sound's length.
    const struct {
        double startMs;
        int loops;
        double totalMs;
        double positionAt700;
    } rows[] = {
        {0, 0, 1000, 700}, {0, 1, 1000, 700}, {0, -2, 1000, 700}, {0, 3, 3000, 700},
        {400, 2, 1200, 500}, {-50, 1, 1000, 700}, {1500, 4, 0, 1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "start " << row.startMs << " loops " << row.loops);
        auto channel = mixer->sound("beep")->play(row.startMs, row.loops);
        CompleteCounter complete(*channel);
        // The mixer's clock reads 10'000 here in each row, set by the fixture for the first and by
        // the end of the loop body for the others, so elapsed time can be counted from it.
        std::int64_t now = 10'000;
        auto advanceTo = [&](double elapsed) { mixer->update(10'000 + std::int64_t(elapsed)); now = 10'000 + std::int64_t(elapsed); };
        mixer->update(now);
        if (row.totalMs > 700) {
            advanceTo(700);
            EXPECT_EQ(channel->position(), row.positionAt700);
        }
        if (row.totalMs > 0) {
            // One millisecond before the end the channel must still play, and at the exact total
            // it must have ended. The zero-length row has no such moment and skips this.
            advanceTo(row.totalMs - 1);
            EXPECT_TRUE(channel->isPlaying());
            EXPECT_EQ(complete.count, 0);
        }
        advanceTo(row.totalMs);
        EXPECT_FALSE(channel->isPlaying());
        EXPECT_EQ(complete.count, 1);
        EXPECT_EQ(channel->position(), 1000);
        EXPECT_EQ(mixer->activeChannels(), 0);
        // A channel that has ended must not send its event again on later updates.
        advanceTo(row.totalMs + 5000);
        EXPECT_EQ(complete.count, 1);
        mixer->update(10'000);   // Back to the common time base for the next row.
    }
}

TEST_F(SilentMixerTest, FirstUpdateOnlySetsTheTimeBase)
{
    rt::SilentMixer fresh(sounds.dir());
    // Played before the mixer has seen any clock value. If the first update counted as elapsed
    // time, the jump to 5'000'000 would end this 500 ms sound at once; it must end 500 ms after
    // that update instead.
    auto channel = fresh.sound("pop")->play();
    fresh.update(5'000'000);
    EXPECT_EQ(channel->position(), 0);
    fresh.update(5'000'499);
    EXPECT_TRUE(channel->isPlaying());
    fresh.update(5'000'500);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SilentMixerTest, StopSendsNoEventAndFreezesPosition)
{
    auto channel = mixer->sound("beep")->play(0, 5);
    CompleteCounter complete(*channel);
    // 1250 ms after the start the second pass is 250 ms in, which is the position that has to
    // survive stop(). The second stop() must change nothing.
    mixer->update(11'250);
    channel->stop();
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(channel->position(), 250);
    EXPECT_EQ(mixer->activeChannels(), 0);
    mixer->update(30'000);
    EXPECT_EQ(complete.count, 0);
    EXPECT_EQ(channel->position(), 250);
}

TEST_F(SilentMixerTest, StopAllStopsEveryChannelWithoutEvents)
{
    auto a = mixer->sound("beep")->play();
    auto b = mixer->sound("pop")->play(0, 3);
    CompleteCounter ca(*a), cb(*b);
    EXPECT_EQ(mixer->activeChannels(), 2);
    mixer->stopAll();
    EXPECT_EQ(mixer->activeChannels(), 0);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    // Far past the natural ends at 11'000 and 11'500, so an event still pending for either channel
    // would show up here.
    mixer->update(20'000);
    EXPECT_EQ(ca.count + cb.count, 0);
}

TEST_F(SilentMixerTest, VolumesClamp)
{
    auto channel = mixer->sound("beep")->play();
    // The same input goes to the global and the channel volume, and both must land in 0 to 1. NaN
    // has to become 0, since a plain pair of comparisons could let it through. The last row shows
    // that a valid value still takes effect afterwards.
    const struct {
        double set, expected;
    } rows[] = {{0.25, 0.25}, {1.5, 1}, {-1, 0}, {std::nan(""), 0}, {1, 1}};
    for (const auto& row : rows) {
        mixer->setGlobalVolume(row.set);
        channel->setVolume(row.set);
        EXPECT_EQ(mixer->globalVolume(), row.expected) << row.set;
        EXPECT_EQ(channel->volume(), row.expected) << row.set;
    }
}

TEST_F(SilentMixerTest, MissingSoundIsLoggedOnceAndStillEnds)
{
    rt::LogCapture log;
    // The missing sound is kept as an object like any other, which is why the second request gives
    // the same one and adds no log line.
    auto sound = mixer->sound("nope");
    EXPECT_EQ(mixer->sound("nope"), sound);
    EXPECT_EQ(log.count("[rt.sound] missing sound nope"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(sound->isMissing());
    EXPECT_EQ(sound->length(), 0);

    // A missing sound still hands out a channel, so callers waiting for completion are not left
    // hanging. With length 0 its three loops also last 0 ms: it plays until the next update and
    // then sends its one event.
    auto channel = sound->play(0, 3);
    ASSERT_TRUE(channel);
    CompleteCounter complete(*channel);
    EXPECT_TRUE(channel->isPlaying());
    mixer->update(10'033);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(complete.count, 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

// hasSound asks without a log line: files on disk yes, unknown or empty names no, a name
// already found missing no.
TEST_F(SilentMixerTest, HasSoundAsksQuietly)
{
    rt::LogCapture log;
    EXPECT_FALSE(mixer->hasSound("nope"));
    EXPECT_FALSE(mixer->hasSound(""));
    EXPECT_TRUE(log.lines().empty());
    (void)mixer->sound("nope");
    // By now the mixer holds an object for this name, so hasSound must not take a known name for
    // an existing sound.
    EXPECT_FALSE(mixer->hasSound("nope"));
}

TEST_F(SilentMixerTest, UnreadableFileUsesTheDefaultLength)
{
    // The file exists but has no readable header, so it gets 1000 ms, unlike a missing sound,
    // whose length is 0.
    sounds.writeFile("broken.wav", "not a wave");
    rt::LogCapture log;
    EXPECT_EQ(mixer->sound("broken")->length(), 1000);
    EXPECT_EQ(log.count("[rt.sound] cannot read the length of sound broken"), 1);
}

TEST_F(SilentMixerTest, PlayedRecordsEveryPlayInOrder)
{
    rt::LogCapture log;
    mixer->sound("beep")->play();
    mixer->sound("pop")->play(250, 3);
    mixer->sound("nope")->play(0, 1);
    // The record keeps the arguments as given to play(), and the missing sound is listed too.
    const std::vector<rt::PlayRecord> expected = {{"beep", 0, 0}, {"pop", 250, 3}, {"nope", 0, 1}};
    EXPECT_EQ(mixer->played(), expected);
    mixer->clearPlayed();
    EXPECT_TRUE(mixer->played().empty());
}

TEST_F(SilentMixerTest, ListenerCanRestartTheSound)
{
    // The usual music loop: play again on completion. The new channel starts counting from
    // that update, not within it.
    auto sound = mixer->sound("pop");
    std::shared_ptr<rt::SoundChannel> current = sound->play();
    int restarts = 0;
    // A std::function declared ahead of its body lets the lambda refer to itself by reference and
    // register itself again on the new channel.
    std::function<void(rt::Event&)> restart;
    // Handles pile up here instead of replacing one another, so the handle of the listener now
    // running is not destroyed from inside its own call.
    std::vector<rt::ListenerHandle> handles;
    restart = [&](rt::Event&) {
        ++restarts;
        current = sound->play();
        handles.push_back(current->listen(rt::Event::SOUND_COMPLETE, restart));
    };
    handles.push_back(current->listen(rt::Event::SOUND_COMPLETE, restart));
    // The 500 ms sound ends at 10'500 and its listener plays it again during the update. The new
    // channel starts there at position 0, so it is still going at 10'999 and ends at 11'000.
    mixer->update(10'500);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(current->position(), 0);
    mixer->update(10'999);
    EXPECT_EQ(restarts, 1);
    mixer->update(11'000);
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(mixer->activeChannels(), 1);
}

TEST_F(SilentMixerTest, SoundsAndChannelsOutliveTheMixer)
{
    auto sound = mixer->sound("beep");
    auto channel = sound->play();
    // Sounds and channels may be held longer than their mixer. Calls on them must then do no harm,
    // and play() still gives a channel, one that is already over, so callers need no null check.
    mixer.reset();
    EXPECT_FALSE(channel->isPlaying());
    channel->stop();
    channel->setVolume(0.5);
    auto late = sound->play();
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->isPlaying());
}

TEST(MakeMixer, HeadlessIsSilentWithoutLogging)
{
    TempSounds sounds;
    rt::LogCapture log;
    auto mixer = rt::makeMixer(sounds.dir(), true);
    EXPECT_NE(dynamic_cast<rt::SilentMixer*>(mixer.get()), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST(MakeMixer, FallsBackToSilenceWhenTheDeviceCannotOpen)
{
    TempSounds sounds;
    // SDL picks its audio driver from this variable, so an unknown name makes opening the device
    // fail on any machine.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    rt::LogCapture log;
    auto mixer = rt::makeMixer(sounds.dir(), false);
    EXPECT_NE(dynamic_cast<rt::SilentMixer*>(mixer.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("[rt.sound] audio device unavailable"), 1);
}

TEST(SdlMixerDummyDevice, KeepsTheSameBookKeeping)
{
    // The dummy driver consumes audio in real time, so nothing here waits for a natural end.
    TempSounds sounds;
    sounds.writeWav("beep.wav", {.rate = 22050, .bits = 16, .frames = 22050});
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto mixer = rt::SdlMixer::open(sounds.dir());
    ASSERT_TRUE(mixer);
    auto sound = mixer->sound("beep");
    // Allows 1 ms of difference, where the silent mixer's lengths are compared exactly.
    EXPECT_NEAR(sound->length(), 1000, 1);
    mixer->update(0);

    auto channel = sound->play(250, 2);
    CompleteCounter complete(*channel);
    EXPECT_EQ(mixer->activeChannels(), 1);
    channel->setVolume(0.5);
    mixer->setGlobalVolume(0.5);
    channel->stop();
    EXPECT_EQ(mixer->activeChannels(), 0);
    mixer->update(10);
    EXPECT_EQ(complete.count, 0);

    // Starting past the end gives no voice: it ends on the next update like a silent one.
    auto pastEnd = sound->play(5000);
    CompleteCounter pastEndComplete(*pastEnd);
    // The past-end channel gets its completion event from update(), not from within play(), so a
    // listener added after play() still hears it.
    mixer->update(20);
    EXPECT_EQ(pastEndComplete.count, 1);

    // A hundred passes of a one-second sound cannot run out before the mixer is destroyed below.
    // The record now counts three plays, including the stopped one and the one past the end.
    auto playing = sound->play(0, 100);
    EXPECT_EQ(mixer->played().size(), 3u);
    mixer.reset();   // Closing the device with a voice playing.
    EXPECT_FALSE(playing->isPlaying());
}
