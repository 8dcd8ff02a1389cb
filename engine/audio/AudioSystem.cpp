/*
 * Tracks the sources that are sounding in a world, moves them on at frame start and hands their
 * voices to the backend at the end of the frame. The sounding_ list holds plain pointers, and each
 * source stores its own slot in it, so Add and Remove need no search.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* system = world.GetSystem<AudioSystem>()) return *system;
    return world.AddSystem(std::make_unique<AudioSystem>());
}

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null selects the silent backend, so backend_ can be used without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::OnFrameStart(World& world) {
    if (paused()) return;
    const double dt = world.time().unscaledDeltaTime;
    for (size_t i = 0; i < sounding_.size();) {
        AudioSource& source = *sounding_[i];
        if (source.Advance(dt)) {
            ++i;
        } else {
            Remove(source);  // swaps the last one into slot i
        }
    }
}

void AudioSystem::OnEndOfFrame(World&) {
    voices_.clear();
    for (const AudioSource* source : sounding_) source->AppendVoices(voices_);
    // Submitted during a pause as well, since this is how the backend learns of it.
    backend_->Submit(voices_, {volume_, paused()});
    // The snapshot holds clip references: let them go now rather than a frame later.
    voices_.clear();
}

void AudioSystem::OnApplicationPause(World&, bool paused) {
    applicationPaused_ = paused;
}

void AudioSystem::OnComponentDestroyed(World&, Component& component) {
    // The list does not own its sources, so a destroyed one must leave it or its pointer would
    // dangle.
    if (auto* source = dynamic_cast<AudioSource*>(&component); source && source->soundingSlot_ >= 0) Remove(*source);
}

void AudioSystem::Add(AudioSource& source) {
    if (source.soundingSlot_ >= 0) return;
    source.soundingSlot_ = static_cast<int32_t>(sounding_.size());
    sounding_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    if (source.soundingSlot_ < 0) return;
    const auto slot = static_cast<size_t>(source.soundingSlot_);
    // The last source fills the gap: removing B from A, B, C leaves A, C with C in slot 1. If the
    // source is itself the last, it is written onto itself, so its slot may be set to -1 only
    // afterwards.
    sounding_[slot] = sounding_.back();
    sounding_[slot]->soundingSlot_ = static_cast<int32_t>(slot);
    sounding_.pop_back();
    source.soundingSlot_ = -1;
}

}  // namespace engine
