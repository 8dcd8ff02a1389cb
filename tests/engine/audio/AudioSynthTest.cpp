/*
 * Checks audio at the level of single samples: clips built from given data, and the synth
 * functions that generate float vectors, shape them in place with an envelope, lay notes on a
 * timeline and wrap the result in a clip. Expected values follow by arithmetic from rate,
 * frequency and duration. Bad input must throw std::invalid_argument with a text that names the
 * problem.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "engine/audio/AudioSynth.h"

namespace audio_test {
namespace {

namespace synth = engine::synth;
using engine::AudioClip;

// Counts crossings between negative and non-negative. Zero counts as non-negative, so a positive
// sample, a zero and a negative one make one change, not two.
int SignChanges(const std::vector<float>& s) {
    int changes = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++changes;
    return changes;
}

TEST(AudioClip, LengthComesFromFramesAndRate) {
    const auto mono = AudioClip::Create("m", 1, 8000, std::vector<float>(4000));
    EXPECT_FLOAT_EQ(mono->length(), 0.5f);
    EXPECT_EQ(mono->samples(), 4000);
    // The same 4000 floats are only 2000 frames in stereo, so the clip lasts half as long.
    const auto stereo = AudioClip::Create("s", 2, 8000, std::vector<float>(4000));
    EXPECT_FLOAT_EQ(stereo->length(), 0.25f);
    EXPECT_EQ(stereo->samples(), 2000);
}

TEST(AudioClip, Int16SamplesAreScaledToUnitRange) {
    const int16_t pcm[] = {0, 16384, -32768, 32767};
    const auto clip = AudioClip::CreateFromInt16("pcm", 2, 22050, pcm);
    // The int16 range is uneven: 32767 over 32768 is about 0.99997, which the tolerance accepts as
    // 1.
    EXPECT_THAT(std::vector<float>(clip->data().begin(), clip->data().end()),
                testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{0, 0.5f, -1, 1}));
}

TEST(AudioClip, BadFormatsAreRejectedWithTheClipAndTheProblem) {
    struct Case {
        int channels, rate;
        std::vector<float> samples;
        const char* message;
    };
    // Each case breaks one rule, and the whole text is compared, including the zero-based index of
    // the bad sample.
    const Case cases[] = {
        {3, 8000, {0, 0, 0}, "AudioClip 'bad': channels must be 1 or 2, got 3"},
        {1, 0, {0}, "AudioClip 'bad': frequency must be positive, got 0"},
        {2, 8000, {0, 0, 0}, "AudioClip 'bad': 3 samples do not fill whole frames of 2 channels"},
        {1, 8000, {0, NAN}, "AudioClip 'bad': sample 1 is not a number"},
    };
    for (const Case& c : cases) {
        try {
            AudioClip::Create("bad", c.channels, c.rate, c.samples);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Synth, ToneHasItsFrequencyLengthAndAmplitude) {
    for (auto waveform : {synth::Waveform::Sine, synth::Waveform::Square, synth::Waveform::Triangle}) {
        SCOPED_TRACE(static_cast<int>(waveform));
        // Start a quarter period in so no sample sits exactly on a zero crossing.
        auto tone = synth::Tone(100, 0.5f, 8000, waveform, 0.4f);
        ASSERT_EQ(tone.size(), 4000u);
        // One period is 8000 / 100 = 80 samples, so a quarter is 20.
        tone.erase(tone.begin(), tone.begin() + 20);
        EXPECT_NEAR(SignChanges(tone), 100, 1);  // two per cycle, 50 cycles
        const float peak = *std::max_element(tone.begin(), tone.end());
        EXPECT_NEAR(peak, 0.4f, 1e-3f);
    }
}

TEST(Synth, WaveformsHaveTheirShapeWithinOnePeriod) {
    // 1 Hz at 8 Hz sampling: samples at eighths of the period.
    struct Case {
        synth::Waveform waveform;
        std::vector<float> period;
    };
    // The sine of 45 degrees, the value an eighth of a period in.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {synth::Waveform::Sine, {0, h, 1, h, 0, -h, -1, -h}},
        {synth::Waveform::Square, {1, 1, 1, 1, -1, -1, -1, -1}},
        {synth::Waveform::Triangle, {-1, -0.5f, 0, 0.5f, 1, 0.5f, 0, -0.5f}},
        {synth::Waveform::Sawtooth, {-1, -0.75f, -0.5f, -0.25f, 0, 0.25f, 0.5f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.waveform));
        // One second at 8 Hz gives exactly the 8 samples of one period. Sine starts at zero and
        // square at its top, while triangle and sawtooth start at -1.
        EXPECT_THAT(synth::Tone(1, 1, 8, c.waveform, 1), testing::Pointwise(testing::FloatNear(1e-5f), c.period));
    }
}

TEST(Synth, NoiseIsBoundedCentredAndRepeatableBySeed) {
    const auto a = synth::Noise(1, 8000, 0.3f, 7);
    EXPECT_EQ(a, synth::Noise(1, 8000, 0.3f, 7));
    EXPECT_NE(a, synth::Noise(1, 8000, 0.3f, 8));
    // ASSERT stops at the first bad sample instead of reporting up to 8000.
    for (float s : a) ASSERT_LE(std::abs(s), 0.3f);
    EXPECT_NEAR(std::accumulate(a.begin(), a.end(), 0.0) / static_cast<double>(a.size()), 0, 0.02);
    // The bound alone would also pass for near silence, so some sample has to come close to it.
    EXPECT_GT(*std::max_element(a.begin(), a.end()), 0.25f);
    EXPECT_FALSE(synth::Noise(0.01f, 8000, 1, 0).empty());  // seed 0 still makes noise
    EXPECT_NE(synth::Noise(0.01f, 8000, 1, 0)[3], 0.0f);
}

TEST(Synth, EnvelopeRisesDecaysToSustainAndReleasesAtTheEnd) {
    // An input of all ones makes the output the envelope's gain itself.
    std::vector<float> s(100, 1.0f);
    synth::ApplyEnvelope(s, 100, {.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f});
    struct Point {
        size_t index;
        float level;
    };
    // One index is 0.01 s: the attack ends at 10, the decay at 30, and the release runs from 70 to
    // 100. Index 20 is halfway from 1 down to 0.5, so 0.75; index 84 is nearly halfway from 0.5 to
    // 0, about 0.27 and within the tolerance of 0.25.
    for (Point p : {Point{0, 0}, {5, 0.5f}, {10, 1}, {20, 0.75f}, {30, 0.5f}, {60, 0.5f}, {84, 0.25f}, {99, 0}})
        EXPECT_NEAR(s[p.index], p.level, 0.02f) << p.index;
}

TEST(Synth, SequencePlacesEachNoteAtItsStart) {
    const synth::Note notes[] = {
        {.start = 0, .duration = 0.1f, .frequency = 50, .amplitude = 0.5f, .waveform = synth::Waveform::Square},
        {.start = 0.3f, .duration = 0.1f, .frequency = 50, .amplitude = 0.25f, .waveform = synth::Waveform::Square},
    };
    // A flat envelope leaves the amplitudes untouched. The length runs to the end of the last
    // note: 0.3 + 0.1 s at 1000 Hz is 400 samples.
    const auto s = synth::Sequence(notes, 1000, {.attack = 0, .decay = 0, .sustain = 1, .release = 0});
    ASSERT_EQ(s.size(), 400u);
    // A period is 20 samples, so 5 and 305 both fall in the positive first half of their note's
    // square wave.
    EXPECT_FLOAT_EQ(s[5], 0.5f);
    EXPECT_FLOAT_EQ(s[200], 0.0f);  // the gap
    EXPECT_FLOAT_EQ(s[305], 0.25f);
    // The argument counts semitones from A at 440 Hz: 12 up doubles it.
    EXPECT_NEAR(synth::NoteFrequency(12), 880, 1e-3);
    EXPECT_NEAR(synth::NoteFrequency(-9), 261.63f, 1e-2);  // middle C
}

TEST(Synth, ClipsAreMonoAndClamped) {
    // ToClip clamps loud samples rather than rejecting them, unlike the NaN that AudioClip::Create
    // refuses.
    const auto clip = synth::ToClip("loud", 8000, {2.0f, -3.0f, 0.5f});
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->name(), "loud");
    EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()), (std::vector<float>{1, -1, 0.5f}));
}

TEST(Synth, BadArgumentsNameWhatIsWrong) {
    // Each name is also the text the error message has to contain.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"seconds", [] { synth::Tone(440, -1, 8000); }},
        {"rate", [] { synth::Noise(1, 0, 1, 1); }},
        {"frequency", [] { synth::Tone(-5, 1, 8000); }},
        {"sustain",
         [] {
             std::vector<float> s(4);
             synth::ApplyEnvelope(s, 8000, {.sustain = 2});
         }},
        {"envelope time",
         [] {
             std::vector<float> s(4);
             synth::ApplyEnvelope(s, 8000, {.attack = -1});
         }},
    };
    for (const auto& [what, call] : cases) {
        try {
            call();
            ADD_FAILURE() << what << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(what));
        }
    }
}

}  // namespace
}  // namespace audio_test
