#pragma once
// The mixing half of a sound-device backend, and the one place where a thread
// other than the main thread (a sound device's callback) touches engine data.
//
// The main thread submits the voices once per frame; the device thread pulls
// mixed PCM with Mix. Both take one mutex for a short time. The device thread
// reads only clip samples, which never change, and never frees anything: clips
// of voices that went away are released on the submitting thread, after the
// lock is dropped. Each voice keeps its own position at the device's pace,
// starting from the engine's cursor when its id first appears; a new id (a
// restart or a seek) starts it afresh. A voice whose clip is deferred and not
// yet made follows the engine's cursor in silence while the mixer's own
// worker makes it (ClipPreparer.h), then plays on from there.

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipPreparer.h"

namespace engine {

class AudioMixer final : public AudioBackend {
public:
    // Output format: `rate` frames per second of `channels` (1 or 2) interleaved
    // floats. Throws std::invalid_argument for anything else.
    AudioMixer(int rate, int channels);

    void Submit(std::span<const AudioVoice> voices, const AudioMixState& state) override;

    // Any thread. Fills `out` (whole frames) with the mix, clamped to [-1, 1].
    void Mix(std::span<float> out);

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    size_t voiceCount() const;

private:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;
        double frame = 0;  // fractional position in the clip's frames
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool finished = false;  // ran out here before the engine dropped it
        bool unheard = true;    // follows the engine's cursor until its clip is made
        bool submitted = false;
    };

    void MixVoice(Voice& voice, std::span<float> out, float master) const;

    const int rate_;
    const int channels_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;                                // guarded by mutex_
    AudioMixState state_;                                      // guarded by mutex_
    std::vector<std::shared_ptr<const AudioClip>> released_;   // submitting thread only
    std::vector<std::shared_ptr<const AudioClip>> toPrepare_;  // submitting thread only
    ClipPreparer preparer_;                                    // declared last: joined first
};

}  // namespace engine
