#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/audio/AudioMixer.h"

namespace audio_test {
namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioVoice;

std::shared_ptr<AudioClip> Constant(int channels, int rate, int frames, std::vector<float> frame) {
    std::vector<float> data;
    for (int i = 0; i < frames; ++i) data.insert(data.end(), frame.begin(), frame.end());
    return AudioClip::Create("constant", channels, rate, std::move(data));
}

AudioVoice Voice(uint64_t id, std::shared_ptr<AudioClip> clip, float volume = 1, double cursor = 0) {
    AudioVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.volume = volume;
    v.cursor = cursor;
    return v;
}

std::vector<float> Pull(AudioMixer& mixer, size_t frames) {
    std::vector<float> out(frames * static_cast<size_t>(mixer.channels()), -9.0f);
    mixer.Mix(out);
    return out;
}

TEST(AudioMixer, AppliesVolumesAndConvertsBetweenMonoAndStereo) {
    struct Case {
        const char* what;
        int clipChannels, outChannels;
        std::vector<float> clipFrame, expectedFrame;
        float volume, master;
    };
    const Case cases[] = {
        {"mono to mono", 1, 1, {0.5f}, {0.125f}, 0.5f, 0.5f},
        {"mono to stereo", 1, 2, {0.5f}, {0.5f, 0.5f}, 1, 1},
        {"stereo to stereo", 2, 2, {0.5f, -0.25f}, {0.25f, -0.125f}, 0.5f, 1},
        {"stereo to mono", 2, 1, {0.5f, -0.25f}, {0.125f}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer mixer(8000, c.outChannels);
        mixer.Submit(std::vector{Voice(1, Constant(c.clipChannels, 8000, 100, c.clipFrame), c.volume)},
                     {c.master, false});
        const auto out = Pull(mixer, 10);
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_FLOAT_EQ(out[i], c.expectedFrame[i % c.expectedFrame.size()]) << i;
    }
}

TEST(AudioMixer, ResamplesByClipRateAndPitch) {
    // A ramp of one step per clip frame shows how far each output frame moves.
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100;
    const auto clip = AudioClip::Create("ramp", 1, 4000, ramp);
    struct Case {
        float pitch;
        float stepPerFrame;  // clip frames per output frame at 8 kHz
    };
    for (const Case& c : {Case{1, 0.5f}, Case{2, 1.0f}, Case{0.5f, 0.25f}}) {
        SCOPED_TRACE(c.pitch);
        AudioMixer mixer(8000, 1);
        AudioVoice v = Voice(1, clip, 1, 0.0025);  // 10 clip frames in
        v.pitch = c.pitch;
        mixer.Submit(std::vector{v}, {});
        const auto out = Pull(mixer, 4);
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], (10 + c.stepPerFrame * static_cast<float>(i)) / 100, 1e-5) << i;
    }
}

TEST(AudioMixer, NonLoopingVoiceFallsSilentAtItsEndWhileALoopWraps) {
    const auto clip = Constant(1, 8000, 4, {0.5f});
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        AudioMixer mixer(8000, 1);
        AudioVoice v = Voice(1, clip);
        v.loop = loop;
        mixer.Submit(std::vector{v}, {});
        const auto out = Pull(mixer, 12);
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(out[i], 0.5f) << i;
        for (size_t i = 4; i < 12; ++i) EXPECT_FLOAT_EQ(out[i], loop ? 0.5f : 0.0f) << i;
    }
}

TEST(AudioMixer, KeepsItsOwnPositionUntilTheVoiceIdChanges) {
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000;
    const auto clip = AudioClip::Create("ramp", 1, 1000, ramp);
    AudioMixer mixer(1000, 1);
    mixer.Submit(std::vector{Voice(1, clip, 1, 0.1)}, {});
    Pull(mixer, 50);
    // The engine's cursor lags a little behind the device: the device keeps going.
    mixer.Submit(std::vector{Voice(1, clip, 1, 0.12)}, {});
    EXPECT_NEAR(Pull(mixer, 1)[0], 0.150f, 1e-5);
    // A restart or seek arrives as a new id and jumps.
    mixer.Submit(std::vector{Voice(2, clip, 1, 0.5)}, {});
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_NEAR(Pull(mixer, 1)[0], 0.5f, 1e-5);
}

TEST(AudioMixer, PausesAndRemovalsSilenceAndSumsAreClamped) {
    const auto loud = Constant(1, 8000, 100, {0.75f});
    AudioMixer mixer(8000, 1);
    mixer.Submit(std::vector{Voice(1, loud), Voice(2, loud)}, {});
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 1.0f);

    AudioVoice paused = Voice(1, loud);
    paused.paused = true;
    mixer.Submit(std::vector{paused, Voice(2, loud)}, {});
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.75f);

    mixer.Submit(std::vector{Voice(1, loud), Voice(2, loud)}, {1, true});
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.0f);

    mixer.Submit({}, {});
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.0f);
}

TEST(AudioMixer, RejectsFormatsItCannotProduce) {
    EXPECT_THROW(AudioMixer(0, 2), std::invalid_argument);
    EXPECT_THROW(AudioMixer(44100, 6), std::invalid_argument);
}

// The device thread pulls while the main thread submits; run under the
// sanitizers this shows the two sides share nothing unguarded.
TEST(AudioMixer, DeviceThreadPullsWhileTheMainThreadSubmits) {
    AudioMixer mixer(8000, 2);
    std::atomic<bool> stop{false};
    std::thread device([&] {
        std::vector<float> out(256);
        while (!stop) {
            mixer.Mix(out);
            std::this_thread::yield();  // a device asks at intervals, not back to back
        }
    });
    for (uint64_t frame = 0; frame < 500; ++frame) {
        // Fresh clips every few frames, so the last reference often goes with a submission.
        std::vector<AudioVoice> voices;
        for (uint64_t k = 0; k < frame % 5; ++k)
            voices.push_back(Voice(frame / 4 * 8 + k, Constant(1, 8000, 64, {0.1f})));
        mixer.Submit(voices, {});
    }
    stop = true;
    device.join();
    SUCCEED();
}

// A deferred clip is made on the mixer's worker, never on the submitting or
// the mixing thread; until then its voice is silent and follows the engine's
// cursor, then plays on from where the engine is.
TEST(AudioMixer, MakesDeferredClipsOnItsWorkerAndPlaysThemOnceMade) {
    AudioMixer mixer(100, 1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> madeOnThisThread{false};
    const std::thread::id self = std::this_thread::get_id();
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 200.0f;
    const auto clip = AudioClip::CreateDeferred("ramp", 1, 100, 100, [&] {
        madeOnThisThread = std::this_thread::get_id() == self;
        released.wait();
        return ramp;
    });

    mixer.Submit(std::vector{Voice(1, clip, 1, 0.1)}, {});
    EXPECT_EQ(Pull(mixer, 4), std::vector<float>(4, 0.0f)) << "silent while the clip is being made";
    release.set_value();
    for (int i = 0; i < 2000 && !clip->prepared(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(clip->prepared());
    EXPECT_FALSE(madeOnThisThread);

    mixer.Submit(std::vector{Voice(1, clip, 1, 0.5)}, {});
    const auto out = Pull(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], ramp[50]) << "starts where the engine's cursor is, not where it was first heard";
    EXPECT_FLOAT_EQ(out[1], ramp[51]);
}

// A mixer that goes while its worker is making a clip waits for it.
TEST(AudioMixer, GoesCleanlyWhileAClipIsBeingMade) {
    std::atomic<bool> started{false};
    const auto slow = AudioClip::CreateDeferred("slow", 1, 100, 10, [&] {
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector<float>(10, 0.25f);
    });
    {
        AudioMixer mixer(100, 1);
        mixer.Submit(std::vector{Voice(1, slow), Voice(2, slow)}, {});
        for (int i = 0; i < 2000 && !started; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(slow->prepared());
}

}  // namespace
}  // namespace audio_test
