#pragma once
// A sound held in memory as interleaved float PCM (mono or stereo). Clips are
// shared resources: sources, one-shots and the mixer thread hold them through
// shared_ptr, and their samples never change once made, so the mixer may read
// them without a lock.
//
// A deferred clip knows its length from the start but makes its samples only
// when first needed (Prepare, or data()): a synthesised sound costs nothing in
// a run that never plays it, and a device's backend can make it off the main
// thread. Until then it reads as silence.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

class AudioClip final : public Object, public std::enable_shared_from_this<AudioClip> {
    PATROL_OBJECT(AudioClip, Object);

    // `samples` are interleaved frames of `channels` values in [-1, 1]. Throws
    // std::invalid_argument naming the clip and the bad parameter.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> samples);
    static std::shared_ptr<AudioClip> CreateFromInt16(std::string name, int channels, int frequency,
                                                      std::span<const int16_t> samples);
    // `frames` sample frames that `make` returns when first needed; what it
    // returns is cut or padded with silence to that length and clamped to [-1, 1].
    using Maker = std::function<std::vector<float>()>;
    static std::shared_ptr<AudioClip> CreateDeferred(std::string name, int channels, int frequency, int64_t frames,
                                                     Maker make);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    int64_t samples() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(lengthSeconds()); }
    double lengthSeconds() const { return static_cast<double>(samples()) / frequency_; }
    // The samples, made first if the clip is deferred (Prepare).
    std::span<const float> data() const {
        Prepare();
        return data_;
    }
    // True once the samples exist (any thread).
    bool prepared() const { return prepared_.load(std::memory_order_acquire); }
    // Makes a deferred clip's samples, once; concurrent callers wait for the
    // first. Any thread. A maker that throws leaves the clip silent and unprepared.
    void Prepare() const;

    // The value of `channel` at fractional frame `frame`, linearly interpolated;
    // 0 outside the clip, and everywhere before it is prepared: it never makes
    // samples itself, so a device thread reading it never waits. `wrap` reads
    // past the end from the start (loops).
    float SampleAt(double frame, int channel, bool wrap) const;

    struct Private {};  // lets make_shared reach the constructor, nobody else
    AudioClip(Private, std::string name, int channels, int frequency, std::vector<float> samples);
    AudioClip(Private, std::string name, int channels, int frequency, int64_t frames, Maker make);

private:
    std::string name_;
    int channels_;
    int frequency_;
    int64_t frames_;
    mutable std::vector<float> data_;  // written once, by Prepare, before prepared_
    mutable Maker make_;               // empty once prepared
    mutable std::once_flag made_;
    mutable std::atomic<bool> prepared_;
};

// Clips are fields of game behaviours: they travel as object references.
template <>
struct ValueTraits<std::shared_ptr<AudioClip>> {
    static constexpr const char* kName = "object";
    static Value To(const std::shared_ptr<AudioClip>& v) { return Ref<Object>(v.get()); }
    static bool From(const Value& v, std::shared_ptr<AudioClip>& out, std::string& error) {
        if (v.isNull()) return out = nullptr, true;
        if (!v.is<Ref<Object>>()) return false;
        Object* object = v.as<Ref<Object>>().get();
        if (!object) return out = nullptr, true;
        auto* clip = dynamic_cast<AudioClip*>(object);
        if (!clip) {
            error = "the object is not an audio clip";
            return false;
        }
        out = clip->shared_from_this();
        return true;
    }
};

}  // namespace engine
