/*
 * Checks clips whose samples come from a callback that runs on the first data() or Prepare() call,
 * not at creation. Creation fixes the format and length and rejects bad ones at once, while a
 * maker that throws leaves the clip unprepared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"

namespace audio_test {
namespace {

using engine::AudioClip;

// A deferred clip keeps the length it was given whatever its maker returns,
// and what it plays is cleaned the way a created clip's samples are checked.
TEST(DeferredAudioClip, KeepsItsLengthAndCleansWhatTheMakerReturns) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        int channels;
        int64_t frames;
        std::vector<float> made, expected;
    };
    // Lengths are in frames but the vectors hold samples: the long case has 1 frame of 2 channels,
    // so 2 of the 4 floats stay.
    const Case cases[] = {
        {"exact", 1, 3, {0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}},
        {"short: padded with silence", 1, 4, {0.5f}, {0.5f, 0, 0, 0}},
        {"long: cut", 2, 1, {0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.2f}},
        {"loud and not numbers", 1, 3, {2.0f, -3.0f, nan}, {1.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int makes = 0;
        const auto clip = AudioClip::CreateDeferred("d", c.channels, 100, c.frames, [&] {
            ++makes;
            return c.made;
        });
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FALSE(clip->prepared());
        EXPECT_EQ(clip->SampleAt(0, 0, false), 0.0f) << "silent, and not made, before it is prepared";
        EXPECT_EQ(makes, 0);
        // Asking for the data makes the clip, so the later Prepare() finds it done and the count
        // stays at 1.
        const auto data = clip->data();
        EXPECT_TRUE(clip->prepared());
        // Exact comparison works only because the NaN became 0; a NaN never equals anything.
        EXPECT_EQ(std::vector<float>(data.begin(), data.end()), c.expected);
        clip->Prepare();
        EXPECT_EQ(makes, 1) << "made once";
        EXPECT_FLOAT_EQ(clip->SampleAt(0, 0, false), c.expected[0]);
    }
}

TEST(DeferredAudioClip, RejectsWhatCannotBeAClipByName) {
    // A valid maker, so each of the three throws below comes from its one bad argument.
    const auto make = [] { return std::vector<float>{}; };
    EXPECT_THROW(AudioClip::CreateDeferred("x", 3, 100, 1, make), std::invalid_argument);
    EXPECT_THROW(AudioClip::CreateDeferred("x", 1, 0, 1, make), std::invalid_argument);
    EXPECT_THROW(AudioClip::CreateDeferred("x", 1, 100, -1, make), std::invalid_argument);
    try {
        AudioClip::CreateDeferred("Siren", 1, 100, 1, nullptr);
        FAIL() << "a clip without a maker was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Siren"), std::string::npos) << e.what();
    }
}

TEST(DeferredAudioClip, AMakerThatThrowsLeavesItSilentAndTriesAgainLater) {
    // Captured by reference, so clearing it lets the same maker succeed on the next call.
    bool fail = true;
    const auto clip = AudioClip::CreateDeferred("d", 1, 100, 2, [&] {
        if (fail) throw std::runtime_error("no");
        return std::vector<float>{0.5f, 0.5f};
    });
    EXPECT_THROW(clip->Prepare(), std::runtime_error);
    EXPECT_FALSE(clip->prepared());
    fail = false;
    EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
}

}  // namespace
}  // namespace audio_test
