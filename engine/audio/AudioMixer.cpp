/*
 * Resamples and sums the submitted voices into an output buffer. Submit matches incoming voices to
 * its own by id, refreshes their settings and drops those no longer sent; Mix then advances each
 * playing voice at the output rate. Both work on voices_ and state_ under mutex_, while releasing
 * clips and requesting their preparation wait until the lock is gone.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

AudioMixer::AudioMixer(int rate, int channels) : rate_(rate), channels_(channels) {
    if (rate <= 0) throw std::invalid_argument("AudioMixer: rate must be positive, got " + std::to_string(rate));
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("AudioMixer: channels must be 1 or 2, got " + std::to_string(channels));
}

void AudioMixer::Submit(std::span<const AudioVoice> voices, const AudioMixState& state) {
    {
        std::lock_guard lock(mutex_);
        state_ = state;
        for (Voice& v : voices_) v.submitted = false;
        for (const AudioVoice& in : voices) {
            if (!in.clip) continue;
            auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == in.id; });
            if (it == voices_.end()) {
                // The engine's cursor is in seconds and the voice's position in clip frames: 0.5 s
                // at 44100 Hz is frame 22050.
                voices_.push_back({in.id, in.clip, in.cursor * in.clip->frequency()});
                it = voices_.end() - 1;
            } else if (it->unheard) {
                // Only a voice not yet heard follows the engine. Once mixed, it keeps its own
                // position, as resetting it each frame would make audible jumps.
                it->frame = in.cursor * in.clip->frequency();
            }
            if (!in.clip->prepared()) toPrepare_.push_back(in.clip);
            it->volume = in.volume;
            it->pitch = in.pitch;
            it->loop = in.loop;
            it->paused = in.paused;
            it->submitted = true;
        }
        for (Voice& v : voices_)
            if (!v.submitted) released_.push_back(std::move(v.clip));
        std::erase_if(voices_, [](const Voice& v) { return !v.submitted; });
    }
    released_.clear();  // the last reference to a clip may go here, off the device thread
    for (std::shared_ptr<const AudioClip>& clip : toPrepare_) preparer_.Request(std::move(clip));
    toPrepare_.clear();
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(mutex_);
    // Returning here leaves silence in the buffer and every position where it was.
    if (state_.paused) return;
    for (Voice& v : voices_)
        if (!v.paused && !v.finished) MixVoice(v, out, state_.masterVolume);
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Voice& v, std::span<float> out, float master) const {
    const AudioClip& clip = *v.clip;
    if (!clip.prepared()) return;  // held at the engine's cursor by Submit until made
    v.unheard = false;
    const auto frames = static_cast<double>(clip.samples());
    if (frames == 0) {
        // A finished voice stays in the list until the engine stops sending it; if it were erased
        // here, the next Submit with its id would start it again.
        v.finished = true;
        return;
    }
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output moves 0.5 each
    // time.
    const double step = static_cast<double>(clip.frequency()) / rate_ * v.pitch;
    const float gain = v.volume * master;
    const size_t outFrames = out.size() / static_cast<size_t>(channels_);
    for (size_t f = 0; f < outFrames; ++f) {
        if (v.frame >= frames) {
            if (!v.loop) {
                v.finished = true;
                return;
            }
            v.frame = std::fmod(v.frame, frames);
        }
        float* frame = &out[f * static_cast<size_t>(channels_)];
        if (channels_ == 1) {
            float sum = 0;
            for (int c = 0; c < clip.channels(); ++c) sum += clip.SampleAt(v.frame, c, v.loop);
            // Mono output averages the clip's channels; stereo output, below, plays a mono clip's
            // only channel on both sides.
            frame[0] += gain * sum / static_cast<float>(clip.channels());
        } else {
            for (int c = 0; c < 2; ++c)
                frame[c] += gain * clip.SampleAt(v.frame, std::min(c, clip.channels() - 1), v.loop);
        }
        v.frame += step;
    }
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

}  // namespace engine
