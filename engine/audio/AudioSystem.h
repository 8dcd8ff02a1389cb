#pragma once
// The world's audio service. It keeps the list of sources that are sounding,
// moves their cursors on at the start of every frame by the real frame time
// (held while the listener or the application is paused), and at the end of
// the frame submits every voice to the backend. Idle sources cost nothing.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

class AudioSystem final : public System {
public:
    static AudioSystem& Of(World& world);

    AudioSystem();

    // Replaces the backend; null installs a NullAudioBackend. A backend with a
    // device thread must stop that thread before it is replaced or destroyed.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // The listener's master volume in [0, 1] and its pause.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
    // Cursors hold while this is true.
    bool paused() const { return listenerPaused_ || applicationPaused_; }

    size_t soundingSources() const { return sounding_.size(); }
    uint64_t NewVoiceId() { return nextVoice_++; }

    void OnFrameStart(World& world) override;
    void OnEndOfFrame(World& world) override;
    void OnApplicationPause(World& world, bool paused) override;
    void OnComponentDestroyed(World& world, Component& component) override;

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sounding_;
    std::vector<AudioVoice> voices_;  // reused every frame
    float volume_ = 1;
    bool listenerPaused_ = false;
    bool applicationPaused_ = false;
    uint64_t nextVoice_ = 1;
};

}  // namespace engine
