/*
 * Runs the SDL audio backend on SDL's "dummy" driver, so no sound hardware is needed. One test
 * opens the backend directly, submits a voice and waits for the device's thread to pull frames.
 * The other installs it into a world's audio system, and checks that a driver that can't start
 * leaves the null backend in place with a single warning.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/window/SdlAudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestWorld.h"

namespace app_window_test {
namespace {

using app::window::InstallSdlAudio;
using app::window::SdlAudioBackend;

TEST(SdlAudioBackend, TheDeviceThreadPullsTheMixOfWhatWasSubmitted) {
    std::string error;
    auto backend = SdlAudioBackend::Open("dummy", error);
    ASSERT_TRUE(backend) << error;
    auto clip = engine::AudioClip::Create("tone", 1, 8000, std::vector<float>(8000, 0.5f));
    engine::AudioVoice voice;
    voice.id = 1;
    voice.clip = clip;
    // Looping keeps the voice going however long the wait below lasts.
    voice.loop = true;
    backend->Submit({&voice, 1}, {0.8f, false});
    EXPECT_EQ(backend->mixer().voiceCount(), 1u);
    // The dummy device pulls on its own thread at its own pace: wait for its first buffers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a device that never pulls into a failed check instead of a hang.
    while (backend->framesPulled() < 2048 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(backend->framesPulled(), 2048u);
    // A submit replaces the whole set of voices rather than adding to it, so an empty one brings
    // the count back to 0.
    backend->Submit({}, {1, false});
    EXPECT_EQ(backend->mixer().voiceCount(), 0u);
}

TEST(SdlAudioBackend, InstalledInTheWorldOrOneWarningAndSilence) {
    testing_support::TestWorld tw;
    ASSERT_TRUE(InstallSdlAudio(tw.world(), "dummy"));
    EXPECT_NE(dynamic_cast<SdlAudioBackend*>(&engine::AudioSystem::Of(tw.world()).backend()), nullptr);
    tw.Step(2);
    engine::AudioSystem::Of(tw.world()).SetBackend(nullptr);  // the device closes here, not with the world

    testing_support::TestWorld silent;
    EXPECT_FALSE(InstallSdlAudio(silent.world(), "no-such-driver"));
    const auto log = silent.TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log[0].text.find("Sound is off: audio driver 'no-such-driver' does not start"), std::string::npos)
        << log[0].text;
    EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(&engine::AudioSystem::Of(silent.world()).backend()), nullptr);
}

}  // namespace
}  // namespace app_window_test
