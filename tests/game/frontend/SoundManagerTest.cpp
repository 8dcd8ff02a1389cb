/*
 * Checks a sound manager that plays looping music on one source and effects, one voice at a time,
 * on another. The fixture builds it in a fresh world and keeps references to both sources, so a
 * test calls the manager and then reads clip, position, volume and loop state from them. PlayAudio
 * sets the music; the fail sting and the timer stop it. The running instance is shared state: a
 * manager built while another runs removes itself, which the scene-load and wipe tests depend on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/SoundManagerBuilder.h"
#include "game/frontend/SoundManagerCV.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using engine::AudioSource;
using testing_support::TestWorld;

class SoundManagerTest : public ::testing::Test {
protected:
    // Declaration order matters, as members are initialised from top to bottom: the world first,
    // then the object built in it, the manager found on that object, and the two channels taken
    // from the manager.
    TestWorld tw;
    engine::GameObject& object = frontend::BuildSoundManager(tw.world());
    SoundManagerCV& sound = *object.GetComponent<SoundManagerCV>();
    AudioSource& music = *sound.musicChannel();
    AudioSource& effects = *sound.effectsChannel();

    // Counts the voices the effects source would hand to a mixer, which shows whether a cut-off
    // effect is really gone and not merely hidden behind a new clip.
    size_t EffectVoices() const {
        std::vector<engine::AudioVoice> voices;
        effects.AppendVoices(voices);
        return voices.size();
    }
};

TEST_F(SoundManagerTest, BuildsTheTaggedManagerWithItsChannelsAndClips) {
    EXPECT_EQ(SoundManagerCV::Instance(), &sound);
    EXPECT_EQ(object.tag(), "SoundManager");
    // Stops the test here if there are no children, since front() on an empty list is undefined.
    ASSERT_FALSE(object.transform().children().empty());
    EXPECT_EQ(&object.transform().children().front()->gameObject(), sound.resource.get())
        << "the menu's mute switches the first child's source as the effects channel";
    EXPECT_TRUE(music.loop());
    EXPECT_TRUE(effects.singleVoice());
    for (const auto* clip :
         {&sound.BgSound, &sound.menuSound, &sound.click, &sound.LevelComplete, &sound.levelFail, &sound.timer})
        EXPECT_NE(*clip, nullptr);
    EXPECT_NE(sound.BgSound, sound.menuSound);
}

TEST_F(SoundManagerTest, SceneLoadedAgainKeepsTheRunningManagerAndItsMusic) {
    // The scene's builder makes a further manager on each load, so each pass brings a copy that
    // has to give way to the running one.
    tw->RegisterScene("First", [](engine::World& world) { frontend::BuildSoundManager(world); });
    sound.PlayAudio(sound.menuSound);
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(tw->LoadSceneNow("First"));
        tw.Step(30);
        EXPECT_EQ(SoundManagerCV::Instance(), &sound);
        EXPECT_EQ(tw->FindObjectsOfType<SoundManagerCV>(true).size(), 1u) << "the copy removes itself";
        EXPECT_TRUE(music.isPlaying());
        // The bar rises with the loads, 0.4 s and then 0.8 s, so the second pass asks for playing
        // time built up across both.
        EXPECT_GT(music.time(), 0.4f * static_cast<float>(load)) << "the music ran on through the load";
    }
}

// Compares the clip handles of managers in two separate worlds; equal handles mean the same clip
// object, not just equal samples.
TEST_F(SoundManagerTest, EveryManagerSharesTheClipsSynthesisedOnce) {
    TestWorld restarted;
    const SoundManagerCV& other = *frontend::BuildSoundManager(restarted.world()).GetComponent<SoundManagerCV>();
    EXPECT_EQ(other.menuSound, sound.menuSound);
    EXPECT_EQ(other.BgSound, sound.BgSound);
    EXPECT_EQ(other.timer, sound.timer);
}

TEST_F(SoundManagerTest, PlayAudioRestartsTheMusicChannelWithTheClip) {
    sound.PlayAudio(sound.menuSound);
    tw.Step(30);
    // The position must have moved first, or the zero after the second PlayAudio would prove
    // nothing.
    ASSERT_GT(music.time(), 0.3f);
    sound.PlayAudio(sound.menuSound);
    EXPECT_EQ(music.time(), 0.0f);
    EXPECT_TRUE(music.isPlaying());
    sound.PlayAudio(sound.BgSound);
    EXPECT_EQ(music.clip(), sound.BgSound);
    EXPECT_TRUE(music.isPlaying());
    sound.PlayAudio(nullptr);
    EXPECT_FALSE(music.isPlaying()) << "a clip that is not set plays nothing";
}

TEST_F(SoundManagerTest, ASecondEffectCutsOffTheFirst) {
    sound.PlayOneShotSounds(sound.click);
    tw.Step(1);
    ASSERT_GT(effects.time(), 0.0f);
    sound.PlayOneShotSounds(sound.click);
    EXPECT_EQ(effects.time(), 0.0f) << "the second click starts over";
    EXPECT_EQ(EffectVoices(), 1u);
    sound.PlayOneShotSounds(sound.LevelComplete);
    EXPECT_EQ(effects.clip(), sound.LevelComplete);
    EXPECT_EQ(EffectVoices(), 1u);
}

TEST_F(SoundManagerTest, FailStingStopsTheMusic) {
    sound.PlayAudio(sound.BgSound);
    sound.PlayOneShotSoundsFail(sound.levelFail);
    EXPECT_EQ(effects.clip(), sound.levelFail);
    EXPECT_TRUE(effects.isPlaying());
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(SoundManagerTest, TimerTicksInALoopAtHalfVolumeUntilTurnedOff) {
    sound.PlayAudio(sound.BgSound);
    sound.PlayTimmerSound();
    EXPECT_EQ(effects.clip(), sound.timer);
    EXPECT_EQ(effects.volume(), SoundManagerCV::kTimerVolume);
    EXPECT_TRUE(effects.loop());
    EXPECT_FALSE(music.isPlaying());
    // 2.5 s is longer than two full ticks, so the source can still be playing only because it
    // loops.
    tw.StepSeconds(2.5);
    EXPECT_TRUE(effects.isPlaying()) << "the one-second tick loops";

    sound.OffPlayTimmerSound();
    tw.Step(5);
    EXPECT_FALSE(effects.isPlaying());
    // Loop and volume belong to the shared effects source, so both must return to normal or the
    // next effect would repeat at the timer's volume.
    EXPECT_FALSE(effects.loop());
    EXPECT_EQ(effects.volume(), 1.0f);
    EXPECT_FALSE(music.isPlaying()) << "the music waits for the next PlayAudio";
}

TEST_F(SoundManagerTest, MutedChannelsKeepTheClipForWhenTheyAreUnmuted) {
    music.SetEnabled(false);
    effects.SetEnabled(false);
    // Empties the log so that the later check sees just the two calls made on muted channels.
    tw.TakeLog();
    sound.PlayAudio(sound.BgSound);
    SoundManagerCV::PlayClickSound();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(tw.TakeLog().empty()) << "a muted channel is not an error";

    // Enabling the source is enough to start the clip stored while it was muted, and it starts
    // from the beginning.
    music.SetEnabled(true);
    EXPECT_EQ(music.clip(), sound.BgSound);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.time(), 0.0f);
}

TEST_F(SoundManagerTest, MissingEffectsObjectSilencesOnlyTheEffects) {
    // Clears the manager's link to the effects object. The object itself still exists, so the
    // fixture's effects reference stays valid for the checks below.
    sound.resource = nullptr;
    sound.PlayAudio(sound.BgSound);
    sound.PlayOneShotSounds(sound.click);
    sound.PlayTimmerSound();
    sound.OffPlayTimmerSound();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_FALSE(music.isPlaying()) << "the timer still stops the music";
}

TEST(SoundManagerAbsentTest, ClickWithoutAManagerDoesNothing) {
    TestWorld tw;
    EXPECT_EQ(SoundManagerCV::Instance(), nullptr);
    SoundManagerCV::PlayClickSound();
    EXPECT_TRUE(tw.TakeLog().empty());
}

struct WipeCase {
    const char* name;
    // Builds a first manager beforehand, which turns the one under test into a copy.
    bool managerRunsAlready;
    bool isDeletePrefs;
    bool wiped;
};

class SoundManagerWipeTest : public ::testing::TestWithParam<WipeCase> {};

// The reset option wipes the store when the manager wakes as the manager; a
// copy that removes itself touches nothing.
TEST_P(SoundManagerWipeTest, DeletesTheStoreOnlyWhenItBecomesTheManagerWithTheOption) {
    const WipeCase& c = GetParam();
    TestWorld tw;
    if (c.managerRunsAlready) frontend::BuildSoundManager(tw.world());
    // Stored after the first manager has woken, so only the second one can remove the key.
    engine::Prefs::SetInt("COINSEARNED", 750);
    tw->Construct([&] {
        // Set inside Construct because the option is read on waking; after the callback it would
        // come too late.
        frontend::BuildSoundManager(tw.world()).GetComponent<SoundManagerCV>()->isDeletePrefs = c.isDeletePrefs;
    });
    EXPECT_EQ(engine::Prefs::HasKey("COINSEARNED"), !c.wiped);
}

// The first and last rows both switch the option on and differ in whether a manager already runs,
// which decides between a wiped and a kept store.
INSTANTIATE_TEST_SUITE_P(Wipe, SoundManagerWipeTest,
                         ::testing::Values(WipeCase{"OptionOn", false, true, true},
                                           WipeCase{"OptionOff", false, false, false},
                                           WipeCase{"CopyWithOptionOn", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frontend_test
