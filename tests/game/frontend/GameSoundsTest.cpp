/*
 * Checks the synthesised sounds as raw sample data, without playing them to a device. Table-driven
 * tests call each sound's factory and measure loudness, peak, length and, for the music, the loop
 * seam. The last test compares the shared library's lazily made clips with freshly made ones,
 * after first running a world with music on to show that playing alone creates no samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "game/frontend/GameSounds.h"
#include "game/frontend/SoundLibrary.h"
#include "game/frontend/SoundManagerBuilder.h"
#include "game/frontend/SoundManagerCV.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

namespace sounds = frontend::sounds;

// A factory rather than a finished clip is stored, so the sound is synthesised inside the test
// that measures it and not while the test table is being set up.
struct ClipCase {
    const char* name;
    std::function<std::shared_ptr<engine::AudioClip>()> make;
    double minSeconds;
    double maxSeconds;
};

class GameSoundsTest : public ::testing::TestWithParam<ClipCase> {};

// Every clip is audible, not clipped and of a length fit for its use.
TEST_P(GameSoundsTest, ClipIsAudibleUnclippedAndOfItsLength) {
    const ClipCase& c = GetParam();
    const auto clip = c.make();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), sounds::kSampleRate);
    EXPECT_GE(clip->lengthSeconds(), c.minSeconds);
    EXPECT_LE(clip->lengthSeconds(), c.maxSeconds);
    // The sum is kept in double because a music clip adds up a very large number of small squares,
    // which would lose precision in a float.
    double energy = 0;
    float peak = 0;
    for (float s : clip->data()) {
        energy += static_cast<double>(s) * s;
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LT(peak, 0.99f) << "the mix was clipped flat";
    // This is the root mean square over the whole clip, so one loud sample in a silent clip does
    // not pass for sound, whereas the peak check above reacts to a single sample.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples())), 0.01) << "the clip is (nearly) silent";
}

// The lengths are inclusive bounds in seconds. CountdownTick has 1 for both, so it must last
// exactly one second, and the menu loop of 16 s sits right on its upper bound.
INSTANTIATE_TEST_SUITE_P(Clips, GameSoundsTest,
                         ::testing::Values(ClipCase{"MenuMusic", sounds::MenuMusic, 8, 16},
                                           ClipCase{"GameplayMusic", sounds::GameplayMusic, 8, 16},
                                           ClipCase{"Click", sounds::Click, 0.02, 0.1},
                                           ClipCase{"LevelComplete", sounds::LevelComplete, 0.8, 3},
                                           ClipCase{"LevelFail", sounds::LevelFail, 0.8, 3},
                                           ClipCase{"CountdownTick", sounds::CountdownTick, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoopCase {
    const char* name;
    std::function<std::shared_ptr<engine::AudioClip>()> make;
    double beats;
    double bpm;
};

class MusicLoopTest : public ::testing::TestWithParam<LoopCase> {};

// A loop of whole bars keeps the beat when it wraps, and silence at both ends
// means no click at the seam.
TEST_P(MusicLoopTest, LoopIsWholeBarsAndQuietAtTheSeam) {
    const LoopCase& c = GetParam();
    const auto clip = c.make();
    // 32 beats at 120 a minute last 16 s; at 132 they last about 14.545 s, which need not be a
    // whole number of samples, hence the tolerance of one sample.
    EXPECT_NEAR(clip->lengthSeconds(), c.beats * 60 / c.bpm, 1.0 / sounds::kSampleRate);
    const auto data = clip->data();
    EXPECT_LT(std::abs(data.front()), 0.02f);
    EXPECT_LT(std::abs(data.back()), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLoopTest,
                         ::testing::Values(LoopCase{"Menu", sounds::MenuMusic, 32, 120},
                                           LoopCase{"Gameplay", sounds::GameplayMusic, 32, 132}),
                         [](const auto& info) { return std::string(info.param.name); });

// A looped clip repeats at its own length, so a one-second clip with a single sound at its start
// ticks once a second. The sound must be heard within the first 0.05 s, and from 0.1 s to the end
// the samples must be exactly zero, not merely quiet.
TEST(CountdownTickTest, LoopingTicksOnceASecond) {
    const auto tick = sounds::CountdownTick();
    const auto data = tick->data();
    const auto at = [&](double seconds) { return static_cast<size_t>(seconds * sounds::kSampleRate); };
    // Peak of the half-open range from `from` up to but not including `to`, so data.size() is a
    // valid end.
    const auto loudest = [&](size_t from, size_t to) {
        float peak = 0;
        for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(data[i]));
        return peak;
    };
    EXPECT_GT(loudest(0, at(0.05)), 0.1f);
    EXPECT_EQ(loudest(at(0.1), data.size()), 0.0f) << "nothing but the one tick";
}

// The library's clips are the sounds above, made only when a device needs
// them: a run without one, music playing and all, synthesises nothing.
TEST(SoundLibraryTest, ClipsAreTheSoundsMadeOnlyWhenADeviceNeedsThem) {
    // The library is reached through a static accessor and outlives the world below, so its clips
    // can still be examined once that world is gone.
    const frontend::SoundLibrary& library = frontend::SoundLibrary::Get();
    {
        testing_support::TestWorld tw;
        frontend::BuildSoundManager(tw.world());
        tw.Step();
        SoundManagerCV::Instance()->PlayAudio(library.menuMusic);
        SoundManagerCV::PlayClickSound();
        tw.StepSeconds(0.5);
        ASSERT_TRUE(tw->FindObjectOfType<engine::AudioSource>()->isPlaying()) << "the music plays, silently";
    }
    const std::pair<std::shared_ptr<engine::AudioClip>, std::shared_ptr<engine::AudioClip> (*)()> clips[] = {
        {library.menuMusic, sounds::MenuMusic}, {library.gameplayMusic, sounds::GameplayMusic},
        {library.click, sounds::Click},         {library.levelComplete, sounds::LevelComplete},
        {library.levelFail, sounds::LevelFail}, {library.countdownTick, sounds::CountdownTick},
    };
    for (const auto& [clip, make] : clips) {
        SCOPED_TRACE(clip->name());
        // This has to come before the samples are read below, since reading them is what makes
        // them.
        EXPECT_FALSE(clip->prepared());
        const auto eager = make();
        EXPECT_EQ(clip->name(), eager->name());
        EXPECT_EQ(clip->samples(), eager->samples()) << "a loop of another length would lose the beat";
        // The four-iterator form of equal also fails when the lengths differ, so neither clip is
        // read past its end.
        EXPECT_TRUE(std::equal(clip->data().begin(), clip->data().end(), eager->data().begin(), eager->data().end()));
    }
}

}  // namespace
}  // namespace frontend_test
