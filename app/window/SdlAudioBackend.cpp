/*
 * Plays the engine's mix through an SDL audio device. Open starts the audio subsystem, then the
 * driver if one is named, then the device, whose thread calls Pull from then on; Submit hands
 * voices to the same mixer from the game's side. InstallSdlAudio gives the finished backend to the
 * world.
 */
#include "app/window/SdlAudioBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace app::window {

// On any failure the half-built backend is destroyed on return, which undoes whatever had started.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const std::string& driver, std::string& error) {
    auto backend = std::make_unique<SdlAudioBackend>(Private{});
    if (!backend->audio_.started()) {
        error = "SDL audio does not start: " + backend->audio_.error();
        return nullptr;
    }
    if (!driver.empty() && SDL_AudioInit(driver.c_str()) != 0) {
        error = "audio driver '" + driver + "' does not start: " + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;  // about 21 ms: short enough for engine sounds, long enough not to starve
    wanted.callback = Pull;
    // The device keeps this raw pointer. Moving the unique_ptr later leaves the object where it
    // is, so the pointer stays good until the destructor closes the device.
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts to the device, and the mixer keeps its format.
    SDL_AudioSpec obtained{};
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (backend->device_ == 0) {
        error = std::string("no audio device opens: ") + SDL_GetError();
        return nullptr;
    }
    // SDL opens devices paused; the callback runs only from here on.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioBackend::Submit(std::span<const engine::AudioVoice> voices, const engine::AudioMixState& state) {
    mixer_.Submit(voices, state);
}

void SdlAudioBackend::Pull(void* self, Uint8* stream, int bytes) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    // Bytes to samples: 8192 bytes are 2048 floats, which in stereo count as 1024 frames below.
    const size_t count = static_cast<size_t>(bytes) / sizeof(float);
    backend.mixer_.Mix({reinterpret_cast<float*>(stream), count});
    backend.framesPulled_.fetch_add(count / kChannels, std::memory_order_relaxed);
}

bool InstallSdlAudio(engine::World& world, const std::string& driver) {
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(driver, error);
    if (!backend) {
        engine::Debug::LogWarning("Sound is off: " + error);
        return false;
    }
    engine::AudioSystem::Of(world).SetBackend(std::move(backend));
    return true;
}

}  // namespace app::window
