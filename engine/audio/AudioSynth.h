#pragma once
// Small generators for synthesised sounds: tones, noise, envelopes and note
// sequences, built as mono float buffers and turned into clips. Enough for menu
// music, clicks, ticks and stings without any sound files.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

enum class Waveform { Sine, Square, Triangle, Sawtooth };

// Attack, decay and release in seconds; sustain is a level in [0, 1]. The
// release is taken from the end of the buffer it is applied to.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
};

struct Note {
    float start = 0;         // seconds from the start of the sequence
    float duration = 0.25f;  // seconds, release included
    float frequency = 440;   // Hz
    float amplitude = 0.5f;
    Waveform waveform = Waveform::Sine;
};

// Bad arguments (negative lengths, a rate that is not positive, ...) throw
// std::invalid_argument naming the argument.
std::vector<float> Tone(float frequency, float seconds, int rate, Waveform waveform = Waveform::Sine,
                        float amplitude = 0.5f);
// White noise in [-amplitude, amplitude]; the same seed gives the same samples.
std::vector<float> Noise(float seconds, int rate, float amplitude, uint32_t seed);
std::vector<float> Silence(float seconds, int rate);

void ApplyEnvelope(std::span<float> samples, int rate, const Envelope& envelope);
// Adds `source` × gain into `target` from frame `offset`, growing `target` as needed.
void MixInto(std::vector<float>& target, std::span<const float> source, size_t offset, float gain = 1);
// Every note rendered with `envelope` and summed.
std::vector<float> Sequence(std::span<const Note> notes, int rate, const Envelope& envelope);

// Equal-tempered frequency `semitones` away from A4 (440 Hz).
float NoteFrequency(int semitones);

// A mono clip of `samples`, clamped to [-1, 1].
std::shared_ptr<AudioClip> ToClip(std::string name, int rate, std::vector<float> samples);

}  // namespace engine::synth
