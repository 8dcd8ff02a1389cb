#pragma once
// Sound for the window: the engine's mixer behind an SDL audio device. SDL's
// device thread pulls the mix in its callback; the main thread submits voices
// once a frame (AudioMixer.h has the locking). The listener's volume and pause
// travel with each submission, so a paused game plays silence.

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "app/window/SdlSubsystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace app::window {

class SdlAudioBackend final : public engine::AudioBackend {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    // The default output device of `driver` (empty: SDL's choice, which honours
    // SDL_AUDIODRIVER), or null with `error` saying why not.
    static std::unique_ptr<SdlAudioBackend> Open(const std::string& driver, std::string& error);
    // Stops the device thread before the mixer goes.
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Submit(std::span<const engine::AudioVoice> voices, const engine::AudioMixState& state) override;

    const engine::AudioMixer& mixer() const { return mixer_; }
    // Frames the device has taken so far (any thread).
    uint64_t framesPulled() const { return framesPulled_.load(std::memory_order_relaxed); }

    struct Private {};
    explicit SdlAudioBackend(Private) {}

private:
    static void Pull(void* self, Uint8* stream, int bytes);

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    engine::AudioMixer mixer_{kRate, kChannels};
    SDL_AudioDeviceID device_ = 0;
    std::atomic<uint64_t> framesPulled_{0};
};

// Installs an SDL device as `world`'s audio backend. When there is none to be
// had, logs one warning and leaves the world silent (its null backend).
bool InstallSdlAudio(engine::World& world, const std::string& driver = {});

}  // namespace app::window
