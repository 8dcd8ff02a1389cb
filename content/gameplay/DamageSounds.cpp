/*
 * Builds three crash clips and one explosion from noise and sine waves, sample by sample. Each
 * sound starts as a noise buffer that is filtered and overwritten in place, then gets an envelope
 * and is wrapped as a clip. The set is made on the first call to Get and the same object is
 * returned afterwards.
 */
#include "content/gameplay/DamageSounds.h"

#include <cmath>
#include <string>

#include "content/gameplay/SynthRate.h"
#include "engine/audio/AudioSynth.h"

namespace content::gameplay {
namespace {

namespace synth = engine::synth;

constexpr float kTwoPi = 6.2831853f;

// A low-passed noise burst under a falling thump, with a metallic ring:
// each variant differs in pitch and length.
std::vector<float> Crash(float pitch, float seconds, uint32_t seed) {
    std::vector<float> noise = synth::Noise(seconds, kSynthSampleRate, 0.9f, seed);
    float smooth = 0;
    const float keep = 0.55f + 0.1f * pitch;
    for (size_t i = 0; i < noise.size(); ++i) {
        smooth = smooth * keep + noise[i] * (1 - keep);
        const float t = static_cast<float>(i) / kSynthSampleRate;
        // The phase bends so that the pitch falls steadily: at pitch 1 from 70 Hz to 14 Hz at the
        // end.
        const float thump = std::sin(kTwoPi * (70 * pitch) * t * (1 - 0.4f * t / seconds)) * 0.8f;
        const float ring = std::sin(kTwoPi * (820 * pitch) * t) * 0.12f * std::exp(-9 * t);
        // Decay is measured against the clip's length, so long and short variants both fade to
        // about a thousandth.
        noise[i] = (smooth * 1.6f + thump) * std::exp(-7 * t / seconds) + ring;
    }
    synth::ApplyEnvelope(noise, kSynthSampleRate, {0.002f, 0, 1, 0.05f});
    return noise;
}

// A long rumble of filtered noise that starts with a crack.
std::vector<float> Explosion() {
    const float seconds = 2.2f;
    std::vector<float> samples = synth::Noise(seconds, kSynthSampleRate, 1, 99);
    float low = 0, lower = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSynthSampleRate;
        // The crack needs the raw noise, so it is taken before this sample is overwritten; it
        // drops to about a third in 33 ms.
        const float crack = samples[i] * std::exp(-30 * t);
        low = low * 0.9f + samples[i] * 0.1f;
        lower = lower * 0.97f + low * 0.03f;
        const float boom = std::sin(kTwoPi * 45 * t * (1 - 0.3f * t / seconds)) * std::exp(-2.2f * t);
        samples[i] = crack * 0.6f + lower * 5 * std::exp(-1.4f * t) + boom * 0.7f;
    }
    synth::ApplyEnvelope(samples, kSynthSampleRate, {0.001f, 0, 1, 0.3f});
    return samples;
}

std::shared_ptr<engine::AudioClip> Clip(std::string name, std::vector<float> samples) {
    return synth::ToClip(std::move(name), kSynthSampleRate, std::move(samples));
}

}  // namespace

const DamageSounds& DamageSounds::Get() {
    static const DamageSounds sounds = [] {
        DamageSounds made;
        const struct { float pitch, seconds; } variants[] = {{1.0f, 0.45f}, {0.8f, 0.6f}, {1.25f, 0.35f}};
        // A new seed for each variant gives it its own noise and its own clip name.
        uint32_t seed = 7;
        for (const auto& v : variants) {
            made.crashes.push_back(Clip("Crash " + std::to_string(seed), Crash(v.pitch, v.seconds, seed)));
            ++seed;
        }
        made.explosion = Clip("Explosion", Explosion());
        return made;
    }();
    return sounds;
}

}  // namespace content::gameplay
