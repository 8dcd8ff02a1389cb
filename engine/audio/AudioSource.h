#pragma once
// A component that plays clips: one main clip (Play, Pause, loop) and any number
// of one-shots layered over it. Playback runs on the engine's real (unscaled)
// clock: a non-looping clip stops by itself once its length has passed, and a
// paused source holds its cursor. A single-voice source never layers: each Play
// or PlayOneShot cuts off whatever it was playing, which makes it a channel for
// effects that must not overlap.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Behaviour {
    PATROL_OBJECT(AudioSource, Behaviour);

    // Layered one-shots beyond this many replace the oldest.
    static constexpr size_t kMaxOneShots = 16;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the main clip.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to [0, 3]; scales the playback speed
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }  // silent, yet the cursor runs on
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool singleVoice() const { return singleVoice_; }
    void SetSingleVoice(bool single) { singleVoice_ = single; }

    // Position of the main clip in seconds; setting it seeks.
    float time() const { return static_cast<float>(cursor_); }
    void SetTime(float seconds);
    // The main clip or a one-shot is sounding and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    // Plays the clip from its start; without a clip nothing plays.
    void Play();
    // Ends the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale);
    void PlayOneShot(std::shared_ptr<AudioClip> clip) { PlayOneShot(std::move(clip), 1.0f); }

    void OnEnable() override;
    void OnDisable() override;

    // --- Driven by the audio system ---
    // Moves the cursors on by `seconds`; false once nothing sounds any more.
    bool Advance(double seconds);
    void AppendVoices(std::vector<AudioVoice>& out) const;
    size_t oneShotCount() const { return oneShots_.size(); }

private:
    friend class AudioSystem;
    struct OneShot {
        uint64_t id;
        std::shared_ptr<AudioClip> clip;
        double cursor;
        float volumeScale;
    };

    bool CanPlay(const char* operation) const;
    bool sounding() const { return mainPlaying_ || !oneShots_.empty(); }
    void UpdateRegistration();
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool singleVoice_ = false;

    bool mainPlaying_ = false;
    bool paused_ = false;
    double cursor_ = 0;
    uint64_t mainVoice_ = 0;
    std::vector<OneShot> oneShots_;
    int32_t soundingSlot_ = -1;  // position in the audio system's list of sounding sources
};

}  // namespace engine
