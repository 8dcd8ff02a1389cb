/*
 * Builds each sound as a buffer of float samples and wraps it in a clip. AddLine and AddChords
 * turn patterns of pitches and lengths into timed notes, Kick and NoiseHit make the percussion,
 * and all of it is added into one mix. Finish comes last, because it fixes the length and limits
 * the peak of the complete mix. Times are in seconds until Frames turns them into sample
 * positions.
 */
#include "game/frontend/GameSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/AudioSynth.h"

namespace frontend::sounds {
namespace {

using engine::synth::Envelope;
using engine::synth::Note;
using engine::synth::Waveform;

// Lies outside the values of Pitch, so it can't be mistaken for a note. Only AddLine checks for
// it; a chord must not contain it.
constexpr int kRest = -100;

// Semitones from A4, the synth's reference pitch.
enum Pitch : int {
    // Adding 12 raises a pitch by an octave and adding 7 by a fifth: A2 + 12 is -12, which is A3.
    // The bass patterns below compute their notes this way.
    F2 = -28,
    G2 = -26,
    A2 = -24,
    As2 = -23,
    B2 = -22,
    C3 = -21,
    D3 = -19,
    E3 = -17,
    F3 = -16,
    G3 = -14,
    A3 = -12,
    B3 = -10,
    C4 = -9,
    D4 = -7,
    E4 = -5,
    F4 = -4,
    Fs4 = -3,
    G4 = -2,
    A4 = 0,
    B4 = 2,
    C5 = 3,
    D5 = 5,
    E5 = 7,
    F5 = 8,
    G5 = 10,
    A5 = 12,
    B5 = 14,
    C6 = 15,
};

// One entry of a line: a pitch or kRest, and its length. The length is multiplied by the `beat`
// passed along with it, so callers that pass a beat of 1 are giving plain seconds.
struct Step {
    int pitch;
    float beats;
};

struct Voice {
    Waveform waveform;
    float amplitude;
    Envelope envelope;
    float legato = 0.9f;  // share of each step that sounds, so repeated notes separate
};

// Rounds to the nearest frame: 0.05 s is 1102.5 frames and becomes 1103. The time must not be
// negative, since the result is unsigned.
size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// A line of consecutive steps from `start` seconds; returns where it ended.
double AddLine(std::vector<float>& mix, std::span<const Step> steps, double beat, const Voice& voice, double start) {
    std::vector<Note> notes;
    double t = 0;
    for (const Step& step : steps) {
        const double length = step.beats * beat;
        // A rest adds no note, but its time still passes below, so the notes after it keep their
        // place.
        if (step.pitch != kRest)
            notes.push_back({static_cast<float>(t), static_cast<float>(length * voice.legato),
                             engine::synth::NoteFrequency(step.pitch), voice.amplitude, voice.waveform});
        t += length;
    }
    // Note times count from the start of the line; `start` is applied once here, for the line as a
    // whole.
    engine::synth::MixInto(mix, engine::synth::Sequence(notes, kSampleRate, voice.envelope), Frames(start));
    return start + t;
}

// Chords held for `beatsEach` beats, one after another.
void AddChords(std::vector<float>& mix, std::span<const std::array<int, 3>> chords, float beatsEach, double beat,
               const Voice& voice) {
    std::vector<Note> notes;
    // Chord i starts at i * beatsEach * beat: with 4 beats of 0.5 s, chord 3 starts at 6 s. Its
    // three notes each get the full amplitude of the voice, so they add up to more than a single
    // note would.
    for (size_t i = 0; i < chords.size(); ++i)
        for (int pitch : chords[i])
            notes.push_back({static_cast<float>(static_cast<double>(i) * beatsEach * beat),
                             static_cast<float>(beatsEach * beat * voice.legato), engine::synth::NoteFrequency(pitch),
                             voice.amplitude, voice.waveform});
    engine::synth::MixInto(mix, engine::synth::Sequence(notes, kSampleRate, voice.envelope), 0);
}

// A drum hit whose pitch falls from `from` to `to` Hz as it decays.
std::vector<float> Kick(float from, float to, float seconds, float amplitude) {
    std::vector<float> out(Frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double fraction = t / seconds;
        // The distance to the final pitch shrinks by a factor of e^-6 over the hit: falling from
        // 140 to 48 Hz, it ends near 48.2 Hz.
        const double frequency = to + (from - to) * std::exp(-fraction * 6);
        out[i] = static_cast<float>(amplitude * std::exp(-fraction * 5) * std::sin(2 * std::numbers::pi * phase));
        // The phase, in cycles, is summed from the momentary frequency. Multiplying the changing
        // frequency by the elapsed time instead would bend the pitch wrongly.
        phase += frequency / kSampleRate;
    }
    return out;
}

std::vector<float> NoiseHit(float seconds, float amplitude, uint32_t seed, float decay) {
    std::vector<float> out = engine::synth::Noise(seconds, kSampleRate, amplitude, seed);
    // The last envelope time scales with the hit: 0.02 s for a sound of 0.05 s.
    engine::synth::ApplyEnvelope(out, kSampleRate, {0.001f, decay, 0.15f, seconds * 0.4f});
    return out;
}

void Place(std::vector<float>& mix, const std::vector<float>& sound, double seconds, float gain = 1) {
    engine::synth::MixInto(mix, sound, Frames(seconds), gain);
}

// Cuts or pads to exactly `seconds` and scales the peak down to `peak` if above it.
std::shared_ptr<engine::AudioClip> Finish(const char* name, std::vector<float> mix, double seconds,
                                          float peak = 0.85f) {
    // The length is fixed before the peak is measured, so a tail that is cut off can't make the
    // rest quieter.
    mix.resize(Frames(seconds));
    float loudest = 0;
    for (float s : mix) loudest = std::max(loudest, std::abs(s));
    // One factor for all samples keeps the balance between the voices: a peak of 1.7 halves
    // everything. Quieter mixes are not raised, and silence never reaches the division.
    if (loudest > peak)
        for (float& s : mix) s *= peak / loudest;
    return engine::synth::ToClip(name, kSampleRate, std::move(mix));
}

}  // namespace

std::shared_ptr<engine::AudioClip> MenuMusic() {
    constexpr double beat = 0.5;  // 120 bpm
    constexpr int bars = 8;
    // 8 bars of 4 beats at 0.5 s make 16 s, or 352800 frames.
    std::vector<float> mix(Frames(bars * 4 * beat));

    const std::array<std::array<int, 3>, bars> chords = {{
        {C4, E4, G4},
        {B3, D4, G4},
        {C4, E4, A4},
        {C4, F4, A4},
        {C4, E4, G4},
        {B3, D4, G4},
        {C4, F4, A4},
        {B3, D4, G4},
    }};
    AddChords(mix, chords, 4, beat, {Waveform::Triangle, 0.06f, {0.25f, 0.3f, 0.7f, 0.4f}, 0.98f});

    const std::array<int, bars> roots = {C3, G2, A2, F2, C3, G2, F2, G2};
    for (int bar = 0; bar < bars; ++bar) {
        // Root, octave, fifth and root again; 1.5 + 0.5 + 1 + 1 beats fill the bar. For C3 (-21)
        // the pitches are -21, -9, -14 and -21.
        const std::array<Step, 4> bass = {
            {{roots[bar], 1.5f}, {roots[bar] + 12, 0.5f}, {roots[bar] + 7, 1}, {roots[bar], 1}}};
        AddLine(mix, bass, beat, {Waveform::Triangle, 0.22f, {0.01f, 0.15f, 0.6f, 0.08f}, 0.85f}, bar * 4 * beat);
    }

    // The steps add up to 32 beats, the length of the 8 bars, with the closing rest included. An
    // edit has to keep that sum, or the tune is cut off or leaves a gap before the loop.
    const std::vector<Step> melody = {
        {E5, 1}, {G5, 1}, {E5, 0.5f}, {D5, 0.5f}, {C5, 1},    {D5, 1.5f}, {B4, 0.5f}, {G4, 1}, {B4, 1},
        {C5, 1}, {E5, 1}, {A5, 1},    {E5, 1},    {F5, 1.5f}, {E5, 0.5f}, {D5, 1},    {C5, 1}, {E5, 1},
        {G5, 1}, {C6, 1}, {G5, 1},    {B5, 1},    {A5, 0.5f}, {G5, 0.5f}, {D5, 2},    {C5, 1}, {A4, 1},
        {C5, 1}, {F5, 1}, {E5, 1},    {D5, 1},    {B4, 1},    {kRest, 1},
    };
    AddLine(mix, melody, beat, {Waveform::Sine, 0.2f, {0.01f, 0.1f, 0.7f, 0.12f}, 0.88f}, 0);

    // A soft shaker on the off-beats keeps the tune moving.
    const std::vector<float> shaker = NoiseHit(0.05f, 0.05f, 7, 0.03f);
    // Odd eighths fall halfway between the beats: the first at 0.25 s, the next at 0.75 s.
    for (int eighth = 0; eighth < bars * 8; ++eighth)
        if (eighth % 2 == 1) Place(mix, shaker, eighth * beat / 2);

    return Finish("Menu music", std::move(mix), bars * 4 * beat);
}

std::shared_ptr<engine::AudioClip> GameplayMusic() {
    // 132 beats a minute make a beat about 0.4545 s long, and the whole loop of 32 beats about
    // 14.55 s.
    constexpr double beat = 60.0 / 132.0;
    constexpr int bars = 8;
    std::vector<float> mix(Frames(bars * 4 * beat));

    const std::array<int, bars> roots = {A2, A2, F2, F2, C3, C3, G2, G2};
    for (int bar = 0; bar < bars; ++bar) {
        std::array<Step, 8> bass{};
        // Eight half-beat steps fill the bar; step 6, where the fourth beat begins, jumps up an
        // octave.
        for (size_t i = 0; i < bass.size(); ++i) bass[i] = {roots[bar] + (i == 6 ? 12 : 0), 0.5f};
        AddLine(mix, bass, beat, {Waveform::Square, 0.09f, {0.003f, 0.08f, 0.5f, 0.03f}, 0.8f}, bar * 4 * beat);
    }

    // Half as many chords as bars: each is held for 8 beats and so spans the two bars that share a
    // bass root.
    const std::array<std::array<int, 3>, bars / 2> chords = {{{A3, C4, E4}, {F3, A3, C4}, {G3, C4, E4}, {G3, B3, D4}}};
    AddChords(mix, chords, 8, beat, {Waveform::Sawtooth, 0.025f, {0.4f, 0.5f, 0.6f, 0.5f}, 0.98f});

    // Like the menu melody, these steps must add up to 32 beats.
    const std::vector<Step> riff = {
        {A4, 0.5f},    {C5, 0.5f},  {E5, 0.5f},  {A4, 0.5f},    {D5, 0.75f}, {C5, 0.75f},   {kRest, 0.5f}, {A4, 0.5f},
        {C5, 0.5f},    {E5, 0.5f},  {G5, 0.5f},  {E5, 1},       {kRest, 1},  {F4, 0.5f},    {A4, 0.5f},    {C5, 0.5f},
        {F5, 0.5f},    {E5, 0.75f}, {C5, 0.75f}, {kRest, 0.5f}, {F4, 0.5f},  {A4, 0.5f},    {C5, 0.5f},    {A4, 0.5f},
        {C5, 1},       {kRest, 1},  {G4, 0.5f},  {C5, 0.5f},    {E5, 0.5f},  {G5, 0.5f},    {E5, 0.75f},   {D5, 0.75f},
        {kRest, 0.5f}, {C5, 0.5f},  {E5, 0.5f},  {G5, 0.5f},    {C6, 0.5f},  {G5, 1},       {kRest, 1},    {G4, 0.5f},
        {B4, 0.5f},    {D5, 0.5f},  {G5, 0.5f},  {F5, 0.75f},   {D5, 0.75f}, {kRest, 0.5f}, {B4, 0.5f},    {D5, 0.5f},
        {E5, 1},       {E5, 1},     {kRest, 1},
    };
    AddLine(mix, riff, beat, {Waveform::Square, 0.06f, {0.005f, 0.1f, 0.5f, 0.05f}, 0.85f}, 0);

    const std::vector<float> kick = Kick(140, 48, 0.18f, 0.55f);
    const std::vector<float> snare = NoiseHit(0.14f, 0.22f, 3, 0.08f);
    const std::vector<float> hat = NoiseHit(0.035f, 0.07f, 11, 0.02f);
    // The kick falls on each beat, the snare on the second and fourth of a bar, and the hat half a
    // beat later. The last hat starts about 0.227 s before the end and lasts 0.035 s, so the loop
    // point doesn't cut it.
    for (int quarter = 0; quarter < bars * 4; ++quarter) {
        const double t = quarter * beat;
        Place(mix, kick, t);
        if (quarter % 2 == 1) Place(mix, snare, t);
        Place(mix, hat, t + beat / 2);
    }

    return Finish("Gameplay music", std::move(mix), bars * 4 * beat);
}

std::shared_ptr<engine::AudioClip> Click() {
    std::vector<float> mix = engine::synth::Tone(1760, 0.045f, kSampleRate, Waveform::Sine, 0.5f);
    engine::synth::ApplyEnvelope(mix, kSampleRate, {0.001f, 0.02f, 0.3f, 0.02f});
    // Mixed in after the tone's envelope is applied, so the noise is shaped only by its own.
    Place(mix, NoiseHit(0.012f, 0.15f, 5, 0.005f), 0);
    return Finish("Click", std::move(mix), 0.05);
}

std::shared_ptr<engine::AudioClip> LevelComplete() {
    std::vector<float> mix;
    // Lengths are in seconds here. The three short notes take 0.36 s, so the top note starts there
    // and its step ends at 1.26 s, inside the 1.3 s clip.
    const std::array<Step, 4> rise = {{{C5, 0.12f}, {E5, 0.12f}, {G5, 0.12f}, {C6, 0.9f}}};
    AddLine(mix, rise, 1, {Waveform::Square, 0.12f, {0.005f, 0.05f, 0.7f, 0.25f}, 0.95f}, 0);
    AddLine(mix, rise, 1, {Waveform::Triangle, 0.2f, {0.005f, 0.05f, 0.7f, 0.25f}, 0.95f}, 0);
    const std::array<std::array<int, 3>, 1> chord = {{{C4, E4, G4}}};
    // AddChords mixes from frame 0, so the chord gets its own buffer, which is then placed at 0.36
    // s, together with the top note.
    std::vector<float> held;
    AddChords(held, chord, 0.9f, 1, {Waveform::Triangle, 0.1f, {0.02f, 0.1f, 0.6f, 0.3f}, 1});
    Place(mix, held, 0.36);
    return Finish("Level complete", std::move(mix), 1.3);
}

std::shared_ptr<engine::AudioClip> LevelFail() {
    std::vector<float> mix;
    const std::array<Step, 4> fall = {{{G4, 0.28f}, {Fs4, 0.28f}, {F4, 0.28f}, {E4, 0.9f}}};
    AddLine(mix, fall, 1, {Waveform::Sawtooth, 0.14f, {0.01f, 0.1f, 0.6f, 0.3f}, 0.92f}, 0);
    AddLine(mix, fall, 1, {Waveform::Triangle, 0.18f, {0.01f, 0.1f, 0.6f, 0.3f}, 0.92f}, 0);
    // The step lengths match those of `fall`, so both lines move together, the lower one 19
    // semitones below throughout. They end at 1.74 s, just inside the clip.
    const std::array<Step, 4> low = {{{C3, 0.28f}, {B2, 0.28f}, {As2, 0.28f}, {A2, 0.9f}}};
    AddLine(mix, low, 1, {Waveform::Triangle, 0.2f, {0.01f, 0.1f, 0.6f, 0.3f}, 0.92f}, 0);
    return Finish("Level fail", std::move(mix), 1.75);
}

std::shared_ptr<engine::AudioClip> CountdownTick() {
    std::vector<float> mix = engine::synth::Tone(1000, 0.04f, kSampleRate, Waveform::Square, 0.25f);
    engine::synth::ApplyEnvelope(mix, kSampleRate, {0.001f, 0.015f, 0.4f, 0.015f});
    // The silence added up to 1.0 s sets the pace of the looped tick; a shorter clip would tick
    // faster.
    return Finish("Countdown tick", std::move(mix), 1.0);
}

}  // namespace frontend::sounds
