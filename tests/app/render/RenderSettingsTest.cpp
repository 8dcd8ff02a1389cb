/*
 * Runs DescribeProblem over the default settings, which must give an empty text, and over copies
 * with something spoilt, which must give a message that names the bad field.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/render/RenderSettings.h"

namespace render_test {
namespace {

using app::render::DescribeProblem;
using app::render::RenderSettings;

TEST(RenderSettings, DefaultsAreUsable) {
    EXPECT_EQ(DescribeProblem(RenderSettings{}), "");
}

TEST(RenderSettings, EachBadValueIsNamedWithItsValue) {
    struct Case {
        std::function<void(RenderSettings&)> spoil;
        const char* problem;
    };
    // Covers order (an end of 100 before a start of 120), ranges, colour channels and NaN, which
    // plain range comparisons can let through because they are false for it.
    const Case cases[] = {
        {[](RenderSettings& s) { s.fogEnd = 100, s.fogStart = 120; }, "fogEnd 100 must be beyond fogStart 120"},
        {[](RenderSettings& s) { s.fogStart = -1; }, "fogStart is -1, it must be 0 or more"},
        {[](RenderSettings& s) { s.fogColor.g = 1.5f; }, "fogColor has a channel outside 0..1 (0.7, 1.5, 0.85, 1)"},
        {[](RenderSettings& s) { s.ambientGround.r = -0.1f; }, "ambientGround has a channel outside 0..1"},
        {[](RenderSettings& s) { s.shadowOpacity = 2; }, "shadowOpacity is 2, it must lie in 0..1"},
        {[](RenderSettings& s) { s.shadowFadeHeight = 0; }, "shadowFadeHeight is 0, it must be above 0"},
        {[](RenderSettings& s) { s.cloudCover = 1.5f; }, "cloudCover is 1.5, it must lie in 0..1"},
        {[](RenderSettings& s) { s.groundHeight = std::numeric_limits<float>::quiet_NaN(); },
         "groundHeight is not a finite number"},
    };
    for (const Case& c : cases) {
        // Fresh defaults for every case, so that one spoilt value cannot show up in the next
        // message.
        RenderSettings settings;
        c.spoil(settings);
        // Looks for a part of the text, so a case may leave out details such as the channel values
        // of ambientGround.
        EXPECT_NE(DescribeProblem(settings).find(c.problem), std::string::npos)
            << "got: " << DescribeProblem(settings) << "\nwanted: " << c.problem;
    }
}

}  // namespace
}  // namespace render_test
