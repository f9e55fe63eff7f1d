// The sounds on the virtual device's recorder: the two switches, loop fades,
// effect caps and the spacing of landing sounds.
#include <gtest/gtest.h>

#include "core/SoundsSystem.h"
#include "support/VirtualDevice.h"

namespace {

using support::SoundRecorder;

// Gives each test a system with five sounds loaded and an empty recorder log, so whatever the log
// holds afterwards was caused by the test itself.
class SoundsSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        sounds->init();
        for (const char* id : {"mus_menu_01", "mus_level_01", "mus_intro", "sfx_enemy_die_voice_01", "unitconnect1"}) {
            sounds->loadAsset(std::string("exports/AUDIO/") + id + ".mp3", id);
        }
        // Connected before load(), so the announcement cannot be missed.
        sounds->s_onInitialized.add(this, [this] { ++initialized; });
        sounds->load();
        // The recorder and the system move on only with frames; this one lets loading finish.
        device.runFrames(1);
        recorder().clearLog();
    }
    SoundRecorder& recorder() { return device.recorder(); }
    // The last log entry of an action on a channel.
    const SoundRecorder::Entry* last(const std::string& p_action, int p_channel) {
        const auto& log = device.recorder().log();
        // Searches from the newest entry back, because a channel can be faded more than once. The
        // result points into the recorder's log, so tests look it up again after each action.
        for (auto it = log.rbegin(); it != log.rend(); ++it) {
            if (it->action == p_action && it->channel == p_channel) return &*it;
        }
        return nullptr;
    }
    // Advances in frames of 10 ms and drops a remainder: 1100 becomes 110 frames.
    void runMs(double p_ms) { device.runFrames(static_cast<int>(p_ms / 10), 10); }

    // Declared before sounds, so the device outlives the system that plays through it.
    support::VirtualDevice device;
    base::Owned<core::SoundsSystem> sounds = base::makeOwned<core::SoundsSystem>(device.sound());
    int initialized = 0;
};

TEST_F(SoundsSystemTest, AnnouncesLoadingOnlyWhenEverySoundIsIn) {
    EXPECT_EQ(initialized, 1);
    support::VirtualDevice other;
    // One of the two sounds fails, and that alone must hold back the announcement however many
    // frames pass here.
    other.recorder().failLoading("b");
    auto partial = base::makeOwned<core::SoundsSystem>(other.sound());
    partial->init();
    partial->loadAsset("exports/AUDIO/a.mp3", "a");
    partial->loadAsset("exports/AUDIO/b.mp3", "b");
    int announced = 0;
    partial->s_onInitialized.add(this, [&] { ++announced; });
    partial->load();
    other.runFrames(2);
    EXPECT_EQ(announced, 0);
}

TEST_F(SoundsSystemTest, LoopsFadeInAndTheLastLoopFadesOut) {
    const auto menu = sounds->startLoop("mus_menu_01");
    ASSERT_TRUE(menu);
    EXPECT_EQ(recorder().log().front().loops, -1);  // endless
    ASSERT_NE(last("fade", *menu), nullptr);
    EXPECT_DOUBLE_EQ(last("fade", *menu)->volume, 1);
    EXPECT_DOUBLE_EQ(last("fade", *menu)->seconds, 3);

    const auto level = sounds->startLoop("mus_level_01");
    ASSERT_TRUE(level);
    // Starting a second loop fades the first one out in 1 second while the new one takes 3 seconds
    // to come in.
    EXPECT_DOUBLE_EQ(last("fade", *menu)->volume, 0);
    EXPECT_DOUBLE_EQ(last("fade", *menu)->seconds, 1);
    EXPECT_DOUBLE_EQ(last("fade", *level)->seconds, 3);
    runMs(1100);
    // After 1100 ms the fade-out of 1 second is over, and the old channel is stopped instead of
    // playing on at volume 0.
    EXPECT_FALSE(recorder().playing(*menu));
    EXPECT_TRUE(recorder().playing(*level));
    // 1.1 of 3 seconds gives a volume of about 0.367. The tolerance of 0.05 equals 150 ms of fade,
    // enough for a few frames of offset.
    EXPECT_NEAR(recorder().volume(*level), 1.1 / 3, 0.05);
    EXPECT_EQ(sounds->lastLoop(), "mus_level_01");
}

TEST_F(SoundsSystemTest, AFadeInCancelsAPendingFadeOutOfTheSameSound) {
    const auto menu = sounds->startLoop("mus_menu_01");
    runMs(3000);
    sounds->stopLastLoop();
    runMs(500);
    sounds->fadeFrom("mus_menu_01", 0.5, 1, 1000);
    // Long enough for the new fade of 1000 ms to end. A stop left over from stopLastLoop() would
    // have silenced the channel by now or held its volume below 1.
    runMs(2000);
    ASSERT_TRUE(recorder().playing(*menu));
    EXPECT_DOUBLE_EQ(recorder().volume(*menu), 1);
}

TEST_F(SoundsSystemTest, MusicOffOnlyFadesOutTheOldLoop) {
    const auto menu = sounds->startLoop("mus_menu_01");
    // Starts as the opposite of the expected value, so the check proves that the signal delivered
    // the new state.
    bool announced = true;
    sounds->signalOnToggle.add(this, [&](bool p_on) { announced = p_on; });
    sounds->toggle();
    EXPECT_FALSE(announced);
    // With music off no channel is returned and lastLoop() keeps its old value, but the loop that
    // was playing is still faded out.
    EXPECT_FALSE(sounds->startLoop("mus_level_01"));
    EXPECT_DOUBLE_EQ(last("fade", *menu)->volume, 0);
    EXPECT_EQ(recorder().played(), std::vector<std::string>{"mus_menu_01"});
    EXPECT_EQ(sounds->lastLoop(), "mus_menu_01");
}

TEST_F(SoundsSystemTest, EffectsOffSilencesEffectsAndJinglesWithoutCounting) {
    sounds->toggleGfx();
    EXPECT_FALSE(sounds->playFx("sfx_enemy_die_voice_01", 1, 0, 0, true, 1));
    // The second argument puts this sound under the effects switch, although it is started as a
    // loop and the music switch is still on.
    EXPECT_FALSE(sounds->startLoop("mus_intro", true));
    // A silenced effect must not be counted, or it would use up its cap with no completion to free
    // the place.
    EXPECT_EQ(sounds->count("sfx_enemy_die_voice_01"), 0);
    EXPECT_TRUE(recorder().played().empty());
}

TEST_F(SoundsSystemTest, ACappedEffectWaitsForItsCompletionOrStopAll) {
    // The last argument is the cap: with 1, a second play is refused while the first is still
    // counted.
    const auto first = sounds->playFx("sfx_enemy_die_voice_01", 1, 0, 0, true, 1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(sounds->playFx("sfx_enemy_die_voice_01", 1, 0, 0, true, 1));
    recorder().finish(*first);
    // The completion reaches the count with the next frame.
    device.runFrames(1);
    EXPECT_EQ(sounds->count("sfx_enemy_die_voice_01"), 0);
    ASSERT_TRUE(sounds->playFx("sfx_enemy_die_voice_01", 1, 0, 0, true, 1));
    // Stopped sounds must give back their places too, otherwise the capped effect would stay
    // refused.
    sounds->stopAll();
    EXPECT_TRUE(sounds->playFx("sfx_enemy_die_voice_01", 1, 0, 0, true, 1));
}

TEST_F(SoundsSystemTest, AnEffectThatCannotPlayTakesNoPlaceUnderItsCap) {
    EXPECT_FALSE(sounds->playFx("never_registered", 1, 0, 0, true, 1));
    EXPECT_EQ(sounds->count("never_registered"), 0);
}

TEST_F(SoundsSystemTest, OneEffectWithoutMultiplesCutsItsPreviousPlay) {
    const auto first = sounds->playFx("unitconnect1");
    sounds->playFx("unitconnect1", 1, 0, 0, false);
    EXPECT_FALSE(recorder().playing(*first));
}

TEST_F(SoundsSystemTest, LandingSoundsAreAtLeastFiftyMillisecondsOfWaitingTicksApart) {
    auto landed = [&] {
        int n = 0;
        // Adds 1 for each match. The list covers the whole test, so landed() is a running total.
        for (const std::string& id : recorder().played()) n += id == "unitconnect1";
        return n;
    };
    // The very first plays on the tick after its entry; three on one tick are one.
    sounds->soundsBuffer().push_back("land");
    sounds->onTick(17);
    EXPECT_EQ(landed(), 1);
    EXPECT_TRUE(sounds->soundsBuffer().empty());

    // A quiet spell does not shorten the wait: 50 ms of ticks with an entry waiting.
    sounds->onTick(2000);
    sounds->soundsBuffer().push_back("land");
    sounds->onTick(17);
    sounds->onTick(17);
    EXPECT_EQ(landed(), 1);
    // Ticks of 17 ms with an entry waiting add up to 34 after two, which is short of 50, and to 51
    // after the third, which plays.
    sounds->onTick(17);
    EXPECT_EQ(landed(), 2);
}

TEST_F(SoundsSystemTest, MutingLeavesTheSwitchesAndDestroyDropsEverySound) {
    sounds->setMute(true);
    EXPECT_TRUE(recorder().muted());
    sounds->setMute(false);
    EXPECT_TRUE(sounds->active());
    EXPECT_TRUE(sounds->gfx());
    // Destroys the system while the device lives on, so the recorder can still be asked what
    // happened last.
    sounds = nullptr;
    EXPECT_EQ(recorder().log().back().action, "unloadAll");
    EXPECT_FALSE(device.sound().loaded("mus_menu_01"));
}

}  // namespace
