/*
 * Builds PCM clips from ready floats, 16-bit integers or a maker that runs later, and reads them
 * at fractional frame positions. The factories check their arguments before constructing, so bad
 * input throws before a clip exists. A ready clip starts with prepared_ set; a deferred one keeps
 * its maker until Prepare runs it, fits the result to the promised length and sets prepared_.
 * SampleAt tests that flag before touching data_, so it does not read a vector still being filled.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

PATROL_REFLECT(AudioClip) {
    type.readonly("name", &AudioClip::name);
    type.readonly("length", &AudioClip::length);
    type.readonly("channels", &AudioClip::channels);
    type.readonly("frequency", &AudioClip::frequency);
    type.readonly("samples", &AudioClip::samples);
}

namespace {

void Check(bool ok, const std::string& clip, const std::string& problem) {
    if (!ok) throw std::invalid_argument("AudioClip '" + clip + "': " + problem);
}

void Validate(const std::string& name, int channels, int frequency, size_t values) {
    Check(channels == 1 || channels == 2, name, "channels must be 1 or 2, got " + std::to_string(channels));
    Check(frequency > 0, name, "frequency must be positive, got " + std::to_string(frequency));
    // The channel check above has to come first, since a count of 0 would make this remainder a
    // division by zero. Five values with 2 channels leave 1 over and are refused.
    Check(values % static_cast<size_t>(channels) == 0, name,
          std::to_string(values) + " samples do not fill whole frames of " + std::to_string(channels) + " channels");
}

}  // namespace

// Members initialise in declaration order, so frames_ reads the size before data_ takes the vector
// away; swapping those two fields in the header would give 0 frames.
AudioClip::AudioClip(Private, std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int64_t>(samples.size()) / channels),
      data_(std::move(samples)),
      prepared_(true) {}

AudioClip::AudioClip(Private, std::string name, int channels, int frequency, int64_t frames, Maker make)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(frames),
      make_(std::move(make)),
      prepared_(false) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    Validate(name, channels, frequency, samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        Check(std::isfinite(samples[i]), name, "sample " + std::to_string(i) + " is not a number");
    return std::make_shared<AudioClip>(Private{}, std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::CreateFromInt16(std::string name, int channels, int frequency,
                                                      std::span<const int16_t> samples) {
    Validate(name, channels, frequency, samples.size());
    std::vector<float> converted(samples.size());
    // -32768 becomes exactly -1, while 32767 lands just below 1.
    for (size_t i = 0; i < samples.size(); ++i) converted[i] = static_cast<float>(samples[i]) / 32768.0f;
    return std::make_shared<AudioClip>(Private{}, std::move(name), channels, frequency, std::move(converted));
}

std::shared_ptr<AudioClip> AudioClip::CreateDeferred(std::string name, int channels, int frequency, int64_t frames,
                                                     Maker make) {
    Validate(name, channels, frequency, 0);
    Check(frames >= 0, name, "frames must not be negative, got " + std::to_string(frames));
    Check(static_cast<bool>(make), name, "a deferred clip needs a maker");
    return std::make_shared<AudioClip>(Private{}, std::move(name), channels, frequency, frames, std::move(make));
}

void AudioClip::Prepare() const {
    if (prepared()) return;
    std::call_once(made_, [this] {
        // If the maker throws, call_once does not count the call as done, so a later Prepare runs
        // the maker again.
        std::vector<float> samples = make_();
        samples.resize(static_cast<size_t>(frames_ * channels_), 0.0f);
        // NaN needs its own test because std::clamp would let it through.
        for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        data_ = std::move(samples);
        make_ = nullptr;
        // Stored last and with release order, so a thread that reads true also sees the finished
        // data_.
        prepared_.store(true, std::memory_order_release);
    });
}

float AudioClip::SampleAt(double frame, int channel, bool wrap) const {
    const int64_t frames = samples();
    if (frames == 0 || frame < 0 || !prepared()) return 0;
    if (wrap && frame >= static_cast<double>(frames)) frame = std::fmod(frame, static_cast<double>(frames));
    const auto i0 = static_cast<int64_t>(frame);
    if (i0 >= frames) return 0;
    int64_t i1 = i0 + 1;
    // In a loop the last frame blends into the first; otherwise it fades towards 0. With 8 frames,
    // position 7.5 mixes frames 7 and 0 equally.
    if (i1 >= frames && wrap) i1 = 0;
    const auto c = static_cast<size_t>(channel);
    const float a = data_[static_cast<size_t>(i0 * channels_) + c];
    const float b = i1 < frames ? data_[static_cast<size_t>(i1 * channels_) + c] : 0.0f;
    const auto t = static_cast<float>(frame - static_cast<double>(i0));
    return a + (b - a) * t;
}

}  // namespace engine
