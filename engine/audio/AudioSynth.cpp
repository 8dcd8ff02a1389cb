/*
 * Generates mono sample buffers from waveforms and noise, shapes them and turns them into clips.
 * Sequence ties the parts together: it renders each note with Tone, fades it with ApplyEnvelope
 * and adds it at its start frame with MixInto. Lengths in seconds become frames through
 * FrameCount, which also rejects bad lengths and rates. Sums may leave [-1, 1] on the way; ToClip
 * clamps them at the end.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine::synth {
namespace {

void Require(bool ok, const char* what, float value) {
    if (!ok)
        throw std::invalid_argument(std::string("synth: ") + what + " is out of range (" + std::to_string(value) + ")");
}

size_t FrameCount(float seconds, int rate) {
    Require(std::isfinite(seconds) && seconds >= 0, "seconds", seconds);
    Require(rate > 0, "rate", static_cast<float>(rate));
    // Rounds to the nearest frame: 0.25 s at 44100 Hz gives 11025.
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * rate));
}

float Wave(Waveform waveform, double phase) {  // phase in [0, 1)
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Rises from -1 at phase 0 to 1 at phase 0.5, then falls back; phases 0.25 and 0.75
            // both give 0.
            return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Waveform::Sawtooth:
            return static_cast<float>(2 * phase - 1);
    }
    return 0;
}

}  // namespace

std::vector<float> Tone(float frequency, float seconds, int rate, Waveform waveform, float amplitude) {
    Require(std::isfinite(frequency) && frequency >= 0, "frequency", frequency);
    const size_t frames = FrameCount(seconds, rate);
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        // Computed from the index rather than added up step by step, so rounding errors do not
        // pile up over a long tone. At 100 Hz and rate 1000, sample 25 is at 2.5 cycles, which is
        // phase 0.5.
        const double cycles = static_cast<double>(frequency) * static_cast<double>(i) / rate;
        out[i] = amplitude * Wave(waveform, cycles - std::floor(cycles));
    }
    return out;
}

std::vector<float> Noise(float seconds, int rate, float amplitude, uint32_t seed) {
    std::vector<float> out(FrameCount(seconds, rate));
    uint32_t state = seed ? seed : 0x9E3779B9u;  // xorshift must not start at zero
    for (float& s : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing the 32-bit state by 2^31 gives 0 to 2, and subtracting 1 centres it on zero.
        s = amplitude * (static_cast<float>(state) / 2147483648.0f - 1.0f);
    }
    return out;
}

std::vector<float> Silence(float seconds, int rate) {
    return std::vector<float>(FrameCount(seconds, rate));
}

void ApplyEnvelope(std::span<float> samples, int rate, const Envelope& e) {
    Require(rate > 0, "rate", static_cast<float>(rate));
    Require(e.attack >= 0 && e.decay >= 0 && e.release >= 0, "envelope time", std::min({e.attack, e.decay, e.release}));
    Require(e.sustain >= 0 && e.sustain <= 1, "sustain", e.sustain);
    // Times become sample counts, with one sample per frame, so the buffer has to be mono. A stage
    // of length 0 fails its comparison below and is skipped, which also avoids dividing by zero.
    const double attack = e.attack * rate, decay = e.decay * rate, release = e.release * rate;
    const auto n = static_cast<double>(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto t = static_cast<double>(i);
        double level = e.sustain;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1 - (1 - e.sustain) * (t - attack) / decay;
        // The release fades from whatever level the note had reached.
        const double fromEnd = n - 1 - t;
        // The last sample has fromEnd 0, so any release above zero ends the buffer in silence.
        if (fromEnd < release) level *= fromEnd / release;
        samples[i] *= static_cast<float>(level);
    }
}

void MixInto(std::vector<float>& target, std::span<const float> source, size_t offset, float gain) {
    // New space is filled with zeros, so a gap between notes stays silent and notes may come in
    // any order.
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

std::vector<float> Sequence(std::span<const Note> notes, int rate, const Envelope& envelope) {
    std::vector<float> out;
    for (const Note& note : notes) {
        std::vector<float> tone = Tone(note.frequency, note.duration, rate, note.waveform, note.amplitude);
        ApplyEnvelope(tone, rate, envelope);
        MixInto(out, tone, FrameCount(note.start, rate));
    }
    return out;
}

float NoteFrequency(int semitones) {
    // Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

std::shared_ptr<AudioClip> ToClip(std::string name, int rate, std::vector<float> samples) {
    // Three overlapping notes at 0.5 can reach 1.5, which is cut to 1 here.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip::Create(std::move(name), 1, rate, std::move(samples));
}

}  // namespace engine::synth
