#pragma once
// Where the audio system sends what should be heard. Once per frame, on the main
// thread, the system submits every sounding voice (a source's clip or one of its
// one-shots) with its cursor on the engine's clock. A backend that outputs sound
// copies what it needs under its own lock; the submitted span is only valid
// during the call.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    uint64_t id = 0;  // new for every start or seek, so a mixer knows when to jump
    std::shared_ptr<const AudioClip> clip;
    double cursor = 0;  // seconds into the clip, on the engine's clock
    float volume = 1;   // the source's volume, mute and one-shot scale; not the master
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

struct AudioMixState {
    float masterVolume = 1;
    bool paused = false;  // the listener's pause or the application's
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Submit(std::span<const AudioVoice> voices, const AudioMixState& state) = 0;
};

// Headless runs and tests: keeps the last submission to be looked at.
class NullAudioBackend final : public AudioBackend {
public:
    void Submit(std::span<const AudioVoice> voices, const AudioMixState& state) override;
    const std::vector<AudioVoice>& voices() const { return voices_; }
    const AudioMixState& state() const { return state_; }
    uint64_t submissions() const { return submissions_; }

private:
    std::vector<AudioVoice> voices_;
    AudioMixState state_;
    uint64_t submissions_ = 0;
};

}  // namespace engine
