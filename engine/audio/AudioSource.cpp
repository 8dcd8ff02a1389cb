/*
 * Keeps the playback state of one main clip and its one-shots, in seconds of clip time. Play,
 * Stop, SetClip and PlayOneShot change that state and then call UpdateRegistration, which enters
 * the source in the audio system's sounding list or takes it out. While listed, Advance moves the
 * cursors and AppendVoices describes what sounds. Each fresh start takes a new voice id, which
 * tells the backend to begin at the given cursor instead of continuing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PATROL_REFLECT(AudioSource) {
    type.property("clip", &AudioSource::clip, &AudioSource::SetClip);
    type.property("volume", &AudioSource::volume, &AudioSource::SetVolume);
    type.property("pitch", &AudioSource::pitch, &AudioSource::SetPitch);
    type.property("loop", &AudioSource::loop, &AudioSource::SetLoop);
    type.property("mute", &AudioSource::mute, &AudioSource::SetMute);
    type.property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);
    type.property("singleVoice", &AudioSource::singleVoice, &AudioSource::SetSingleVoice);
    type.property("time", &AudioSource::time, &AudioSource::SetTime);
    type.readonly("isPlaying", &AudioSource::isPlaying);
    type.method("Play", &AudioSource::Play);
    type.method("Stop", &AudioSource::Stop);
    type.method("Pause", &AudioSource::Pause);
    type.method("UnPause", &AudioSource::UnPause);
    type.method("PlayOneShot",
                static_cast<void (AudioSource::*)(std::shared_ptr<AudioClip>)>(&AudioSource::PlayOneShot));
    type.method("PlayOneShot",
                static_cast<void (AudioSource::*)(std::shared_ptr<AudioClip>, float)>(&AudioSource::PlayOneShot));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // Only the main clip ends here; one-shots play on and keep the source registered.
    mainPlaying_ = false;
    cursor_ = 0;
    UpdateRegistration();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ ? clip_->lengthSeconds() : 0.0;
    cursor_ = std::clamp(static_cast<double>(seconds), 0.0, length);
    // The mixer keeps its own position for a known id, so without a new one the seek would not be
    // heard.
    if (mainPlaying_) mainVoice_ = AudioSystem::Of(world()).NewVoiceId();  // a jump, not a drift
}

bool AudioSource::isPlaying() const {
    return sounding() && !paused_;
}

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource on '") + name() + "': " + operation +
                      " ignored, the source is disabled or its object inactive");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (singleVoice_) oneShots_.clear();
    paused_ = false;
    cursor_ = 0;
    // With no clip set, Play still rewinds and unpauses, but the main clip counts as stopped.
    mainPlaying_ = clip_ != nullptr;
    if (mainPlaying_) mainVoice_ = AudioSystem::Of(world()).NewVoiceId();
    UpdateRegistration();
}

void AudioSource::Stop() {
    mainPlaying_ = false;
    paused_ = false;
    cursor_ = 0;
    oneShots_.clear();
    UpdateRegistration();
}

void AudioSource::Pause() {
    // An idle source cannot be paused, so a later PlayOneShot on it is not held back by an old
    // Pause.
    if (sounding()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource on '" + name() + "': PlayOneShot was given no clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    if (singleVoice_) {
        mainPlaying_ = false;
        cursor_ = 0;
        oneShots_.clear();
    } else if (oneShots_.size() >= kMaxOneShots) {
        // One-shots are appended in start order, so the first is the oldest; a 17th pushes it out.
        oneShots_.erase(oneShots_.begin());
    }
    oneShots_.push_back({AudioSystem::Of(world()).NewVoiceId(), std::move(clip), 0.0, std::max(0.0f, volumeScale)});
    UpdateRegistration();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::Advance(double seconds) {
    // A paused source reports that it still sounds, which keeps it in the system's list with its
    // cursors held.
    if (paused_) return sounding();
    const double step = seconds * pitch_;
    if (mainPlaying_) {
        const double length = clip_->lengthSeconds();
        cursor_ += step;
        if (cursor_ >= length) {
            if (loop_ && length > 0) {
                // The overshoot carries into the next round: 2.1 s in a 2 s clip continues at 0.1
                // s. The length test above keeps an empty clip from reaching fmod with a divisor
                // of 0, which would give NaN.
                cursor_ = std::fmod(cursor_, length);
            } else {
                mainPlaying_ = false;
                cursor_ = 0;
            }
        }
    }
    for (OneShot& shot : oneShots_) shot.cursor += step;
    // One-shots ignore loop_ and go once their cursor reaches the clip's length.
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.cursor >= shot.clip->lengthSeconds(); });
    return sounding();
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out) const {
    const float volume = EffectiveVolume();
    // Paused and muted voices are still sent, with their flag set or volume 0, because the mixer
    // forgets any id left out of a submission.
    if (mainPlaying_) out.push_back({mainVoice_, clip_, cursor_, volume, pitch_, loop_, paused_});
    for (const OneShot& shot : oneShots_)
        out.push_back({shot.id, shot.clip, shot.cursor, volume * shot.volumeScale, pitch_, false, paused_});
}

void AudioSource::UpdateRegistration() {
    if (!sounding()) {
        // Once nothing sounds there is nothing to resume, so the pause is cleared too.
        paused_ = false;
        if (soundingSlot_ >= 0) AudioSystem::Of(world()).Remove(*this);
    } else if (soundingSlot_ < 0) {
        AudioSystem::Of(world()).Add(*this);
    }
}

}  // namespace engine
