/*
 * Drives an AudioSource through a test world stepped in frames of 1/60 s and checks it from two
 * sides: what the source reports itself, and the voices the audio system hands to a backend that
 * only records them. Changes to a source show on the source at once but reach the backend on the
 * next step, so tests step before they read voices(). Most expected times are therefore frame
 * counts, checked one frame before and at the moment a sound ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/AllocationCount.h"
#include "support/TestWorld.h"

namespace audio_test {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::NullAudioBackend;

// A quiet constant clip at 1 kHz so lengths are exact in frames.
std::shared_ptr<AudioClip> Clip(float seconds, const char* name = "clip") {
    // Rounding keeps a float product just under a whole number from losing a frame, so 0.3 s is
    // exactly 300 frames.
    return AudioClip::Create(name, 1, 1000,
                             std::vector<float>(static_cast<size_t>(std::lround(seconds * 1000)), 0.25f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : source(tw->Create<AudioSource>("speaker")) {}

    const NullAudioBackend& backend() {
        // Casting to a reference throws std::bad_cast if the world runs another backend, so a test
        // cannot go on with a wrong one.
        return dynamic_cast<const NullAudioBackend&>(AudioSystem::Of(tw.world()).backend());
    }
    // Frames of 1/60 s until `seconds` have passed, rounding up.
    static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-6)); }

    // Must stay declared before source: members are initialised in this order, and source is
    // created inside this world.
    testing_support::TestWorld tw;
    AudioSource& source;
};

TEST_F(AudioSourceTest, NonLoopingClipPlaysForItsLengthOnTheRealClockThenStops) {
    struct Case {
        float length, pitch, timeScale;
    };
    const Case cases[] = {
        {0.5f, 1, 1},
        {0.5f, 1, 0},  // a game paused by time scale 0 still hears its sounds
        {0.5f, 2, 1},
        {1.0f, 0.5f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch << " scale " << c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        source.SetClip(Clip(c.length));
        source.SetPitch(c.pitch);
        source.Play();
        // Pitch shortens or stretches the playing time and the time scale plays no part: 0.5 s at
        // pitch 2 takes 15 frames, 1 s at pitch 0.5 takes 120.
        const int frames = FramesFor(c.length / c.pitch);
        tw.Step(frames - 1);
        EXPECT_TRUE(source.isPlaying());
        // The cursor counts seconds of the clip, not of the clock, hence the factor: 14 frames at
        // pitch 2 put it at about 0.467.
        EXPECT_NEAR(source.time(), (frames - 1) / 60.0 * c.pitch, 1e-4);
        tw.Step(1);
        EXPECT_FALSE(source.isPlaying());
        // Running out rewinds the cursor instead of leaving it at the end.
        EXPECT_EQ(source.time(), 0);
        EXPECT_EQ(AudioSystem::Of(tw.world()).soundingSources(), 0u);
    }
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWrapsItsCursor) {
    source.SetClip(Clip(0.5f));
    source.SetLoop(true);
    source.Play();
    tw.Step(45);  // 0.75 s
    EXPECT_TRUE(source.isPlaying());
    // 0.75 s less one lap of 0.5 s.
    EXPECT_NEAR(source.time(), 0.25, 1e-4);
    tw.StepSeconds(10);
    EXPECT_TRUE(source.isPlaying());
    source.SetLoop(false);
    // The 10 s above were 20 whole laps, so about 0.25 s of the last lap remain and these 30
    // frames are more than enough to reach the end.
    tw.Step(FramesFor(0.5));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PausesHoldTheCursor) {
    struct Case {
        const char* what;
        void (*pause)(AudioSource&, bool);
    };
    // Three separate pause switches, which all have to freeze the cursor and let it go on from the
    // same place.
    const Case cases[] = {
        {"source", [](AudioSource& s, bool on) { on ? s.Pause() : s.UnPause(); }},
        {"listener", [](AudioSource&, bool on) { engine::AudioListener::SetPause(on); }},
        {"application", [](AudioSource& s, bool on) { s.world().SetApplicationPaused(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source.SetClip(Clip(0.5f));
        source.Play();
        tw.Step(12);  // 0.2 s
        c.pause(source, true);
        tw.StepSeconds(2);
        EXPECT_NEAR(source.time(), 0.2, 1e-4);
        c.pause(source, false);
        EXPECT_TRUE(source.isPlaying());
        // 12 frames before the pause and 17 after make 29; the clip lasts 30, so the next step
        // ends it. Any frame counted during the pause would end it early.
        tw.Step(17);  // 0.483 s in all
        EXPECT_TRUE(source.isPlaying());
        tw.Step(1);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, PausedSourceReportsNotPlayingAndPlayRestartsIt) {
    source.SetClip(Clip(0.5f));
    source.Play();
    tw.Step(6);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    ASSERT_EQ(backend().voices().size(), 1u);  // submitted before the pause
    tw.Step(1);
    // A paused source keeps its voice in the list, only flagged, so the backend can hold its
    // place.
    EXPECT_TRUE(backend().voices()[0].paused);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Play starts over from 0 even after a pause; UnPause is the call that resumes.
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, OneShotsReplaceEachOtherOnASingleVoiceSourceAndLayerOtherwise) {
    const auto click = Clip(0.3f, "click");
    const auto sting = Clip(0.6f, "sting");
    for (bool single : {true, false}) {
        SCOPED_TRACE(single ? "single voice" : "layered");
        // Both passes share one source, so sounds left from the first are ended before the mode
        // changes.
        source.Stop();
        source.SetSingleVoice(single);
        source.SetClip(Clip(2.0f, "music"));
        source.Play();
        source.PlayOneShot(sting);
        tw.Step(6);  // 0.1 s
        // The newest one-shot comes last in the list. Its id is copied because the next step
        // changes the list.
        const uint64_t firstShot = backend().voices().back().id;
        source.PlayOneShot(click, 0.5f);
        tw.Step(1);
        const auto& voices = backend().voices();
        if (single) {
            ASSERT_EQ(voices.size(), 1u);  // music and sting were cut off
            EXPECT_EQ(voices[0].clip, click);
            // The id has to change even on a single voice, as the mixer carries on from its old
            // position while the id stays the same.
            EXPECT_NE(voices[0].id, firstShot);
            EXPECT_NEAR(voices[0].cursor, 1 / 60.0, 1e-4);
            EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
            // The click lasts 18 frames and has already played one.
            tw.Step(FramesFor(0.3) - 1);
            EXPECT_FALSE(source.isPlaying());
        } else {
            // The source's own clip comes first, then the one-shots from oldest to newest.
            ASSERT_EQ(voices.size(), 3u);
            EXPECT_EQ(voices[1].clip, sting);
            EXPECT_EQ(voices[2].clip, click);
            // The sting has run for 6 frames alone and 1 beside the click.
            EXPECT_NEAR(voices[1].cursor, 7 / 60.0, 1e-4);
            tw.StepSeconds(0.6);
            EXPECT_EQ(backend().voices().size(), 1u);  // only the music is left
            EXPECT_TRUE(source.isPlaying());
        }
    }
}

TEST_F(AudioSourceTest, OneShotOnAnIdleSourceCountsAsPlayingUntilItEnds) {
    source.PlayOneShot(Clip(0.25f));
    EXPECT_TRUE(source.isPlaying());
    // 0.25 s is 15 frames: still playing after 14, over after the next.
    tw.Step(FramesFor(0.25) - 1);
    EXPECT_TRUE(source.isPlaying());
    tw.Step(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LayeringIsCappedByDroppingTheOldestOneShot) {
    // No step happens between the calls, so the cap holds without waiting for a frame.
    for (size_t i = 0; i < AudioSource::kMaxOneShots + 3; ++i) source.PlayOneShot(Clip(1.0f));
    EXPECT_EQ(source.oneShotCount(), AudioSource::kMaxOneShots);
}

TEST_F(AudioSourceTest, StopAndDisableEndEveryVoice) {
    // The unary plus turns each lambda into a plain function pointer; without it the list would
    // hold three different types and not compile.
    for (auto end : {+[](AudioSource& s) { s.Stop(); }, +[](AudioSource& s) { s.SetEnabled(false); },
                     +[](AudioSource& s) { s.gameObject().SetActive(false); }}) {
        // The pass before may have left the source disabled or its object inactive, and Play is
        // ignored in either state.
        source.SetEnabled(true);
        source.gameObject().SetActive(true);
        source.SetClip(Clip(1.0f));
        source.Play();
        source.PlayOneShot(Clip(1.0f));
        end(source);
        EXPECT_FALSE(source.isPlaying());
        tw.Step(1);
        EXPECT_TRUE(backend().voices().empty());
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabledAgain) {
    AudioSource* music = nullptr;
    // The clip and loop are set inside Construct so they are in place when play on awake takes
    // effect; nothing here calls Play.
    tw->Construct([&] {
        music = tw->CreateGameObject("music").AddComponent<AudioSource>();
        music->SetClip(Clip(5.0f));
        music->SetLoop(true);
    });
    EXPECT_TRUE(music->isPlaying());
    music->SetEnabled(false);
    // With the flag off, enabling stays silent, which shows that the flag and not the earlier
    // playback starts the sound.
    music->SetPlayOnAwake(false);
    music->SetEnabled(true);
    EXPECT_FALSE(music->isPlaying());
    music->SetEnabled(false);
    music->SetPlayOnAwake(true);
    music->SetEnabled(true);  // switching a muted music source back on restarts it
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrWhileDisabledPlaysNothing) {
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(tw.TakeLog().empty());  // a missing clip is a normal case for the game

    // Unlike Play without a clip, a one-shot without one is reported.
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(tw.LogContains("AudioSource on 'speaker': PlayOneShot was given no clip"));

    source.SetClip(Clip(1.0f));
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(
        tw.LogContains("AudioSource on 'speaker': Play ignored, the source is disabled or its object inactive"));
}

TEST_F(AudioSourceTest, BackendSeesVolumeMuteAndMasterSeparately) {
    source.SetClip(Clip(1.0f));
    source.SetVolume(0.8f);
    source.Play();
    engine::AudioListener::SetVolume(0.5f);
    tw.Step(1);
    ASSERT_EQ(backend().voices().size(), 1u);
    // Still 0.8 and not 0.4: the master volume travels beside the voices and the mixer applies it,
    // so multiplying it in here would count it twice.
    EXPECT_FLOAT_EQ(backend().voices()[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(backend().state().masterVolume, 0.5f);

    source.SetMute(true);
    tw.Step(6);
    // Muting sends volume 0 instead of dropping the voice, so unmuting can pick up at the right
    // place.
    EXPECT_FLOAT_EQ(backend().voices()[0].volume, 0.0f);
    EXPECT_NEAR(source.time(), 7 / 60.0, 1e-4);  // muted, yet still running

    // Values outside 0 to 1 are clamped, here 3 to 1 and -1 to 0.
    engine::AudioListener::SetVolume(3.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioSourceTest, SeekingMovesTheCursorAndRestartsTheVoice) {
    source.SetClip(Clip(1.0f));
    source.Play();
    tw.Step(1);
    const uint64_t before = backend().voices()[0].id;
    source.SetTime(0.9f);
    tw.Step(1);
    // The new id is what makes the mixer jump; under the old one it would keep its own position
    // and the seek would not be heard.
    EXPECT_NE(backend().voices()[0].id, before);
    EXPECT_NEAR(backend().voices()[0].cursor, 0.9 + 1 / 60.0, 1e-4);
    // A seek past the end stops at the clip's length.
    source.SetTime(7.0f);
    EXPECT_FLOAT_EQ(source.time(), 1.0f);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheSystem) {
    source.SetClip(Clip(1.0f));
    source.Play();
    tw->Destroy(&source.gameObject());
    tw.Step(2);
    // Both sides are checked: the system must forget the source and the backend must lose its
    // voice.
    EXPECT_EQ(AudioSystem::Of(tw.world()).soundingSources(), 0u);
    EXPECT_TRUE(backend().voices().empty());
}

// Idle sources cost nothing; steady playback reuses what the first frames made.
TEST_F(AudioSourceTest, FramesWithoutNewSoundsAllocateNothing) {
    std::vector<AudioSource*> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(&tw->Create<AudioSource>("idle"));
    source.SetClip(Clip(10.0f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Clip(5.0f));
    // Lets the buffers grow to their working size before the count is taken.
    tw.Step(2);
    const uint64_t before = testing_support::AllocationCount();
    // Half a second, well inside the 5 s one-shot and the 10 s loop, so no voice starts or ends
    // while allocations are counted.
    tw.Step(30);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    // Guards against a zero count that came from nothing playing.
    EXPECT_EQ(backend().voices().size(), 2u);
}

TEST(AudioReflection, GameFacingMembersAreRegistered) {
    const engine::TypeInfo& type = engine::TypeOf<AudioSource>();
    for (const char* field :
         {"clip", "volume", "pitch", "loop", "mute", "playOnAwake", "singleVoice", "time", "isPlaying", "enabled"})
        EXPECT_NE(type.FindField(field), nullptr) << field;
    // PlayOneShot appears twice because operations are looked up by name and argument count
    // together.
    for (auto [op, arity] :
         {std::pair{"Play", 0}, {"Stop", 0}, {"Pause", 0}, {"UnPause", 0}, {"PlayOneShot", 1}, {"PlayOneShot", 2}}) {
        const auto* found = type.FindOperation(op, arity);
        ASSERT_NE(found, nullptr) << op;
        EXPECT_EQ(found->arity, static_cast<size_t>(arity)) << op;
    }
}

TEST(AudioReflection, ClipTravelsAsAnObjectReference) {
    testing_support::TestWorld tw;
    auto& source = tw->Create<AudioSource>("s");
    const auto clip = Clip(0.5f);
    const engine::TypeInfo& type = engine::TypeOf<AudioSource>();
    // The arguments are the clip, passed as a reference to its Object base, and the volume.
    const engine::Value args[] = {engine::Value(engine::Ref<engine::Object>(clip.get())), engine::Value(0.5)};
    ASSERT_TRUE(type.Call(source, "PlayOneShot", args).ok);
    EXPECT_TRUE(source.isPlaying());

    // A setter returns an error text, empty on success. The source itself is an Object but no
    // clip, so it gets past the reference type and must be refused by the field.
    EXPECT_THAT(type.FindField("clip")->set(source, engine::Value(engine::Ref<engine::Object>(&source))),
                testing::StartsWith("clip: expected object"));
    EXPECT_EQ(type.FindField("clip")->set(source, engine::Value(engine::Ref<engine::Object>(clip.get()))), "");
    EXPECT_EQ(source.clip(), clip);
}

}  // namespace
}  // namespace audio_test
